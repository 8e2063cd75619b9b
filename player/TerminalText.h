#pragma once
// Text the terminal prints that came from outside the front end (content, the save, another player,
// a command script, a log line): made safe to print. Control characters (C0, DEL and the C1 range,
// written as UTF-8 or as a lone byte) and bytes that are not UTF-8 are shown as \x1B or \u009B, so an
// escape sequence in a translation is seen on the screen rather than obeyed by the terminal. The
// front end's own colour codes are added after this, around text already made safe.
#include <string>
#include <string_view>

namespace TerminalText {
// aText with every control character and every byte that is not UTF-8 shown as its code.
std::string Escaped(std::string_view aText);
// The same, keeping the line breaks of a text of several lines.
std::string EscapedLines(std::string_view aText);
// Whether aText holds anything Escaped would show as a code.
bool HasControl(std::string_view aText);
}  // namespace TerminalText
