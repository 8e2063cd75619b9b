#pragma once
// The panels of what the terminal view shows, read one by one: a `show` in a script's output, or the
// view's UI lines joined. A panel is its heading line "[Name]" and the lines indented under it (two
// spaces, then the line; a text of several lines is a line each), up to the first line that is not:
// the next heading, the "(tap to continue" line, the next drawing's board or map.
#include <cstddef>
#include <string>
#include <vector>

struct ShownPanel {
  size_t at = std::string::npos;   // where its heading starts in the text; npos: no such panel
  std::vector<std::string> lines;  // its lines, without their indent, top first

  bool Shown() const { return at != std::string::npos; }
  // One of its lines is exactly aLine.
  bool Has(const std::string& aLine) const;
  // aLines are lines of it, exactly and one right after the other.
  bool HasLines(const std::vector<std::string>& aLines) const;
  // Its lines, one a line, each ending with a newline (as the view printed them, without the indent).
  std::string Text() const;
};

// The first panel named aName whose heading starts at aFrom or later.
ShownPanel FindPanel(const std::string& aShown, const std::string& aName, size_t aFrom = 0);
// The last panel named aName (of the last `show` that drew one).
ShownPanel LastPanel(const std::string& aShown, const std::string& aName);
