// Text from outside the front end, made safe to print: control characters and bytes that are not
// UTF-8 show as their codes; printable text, in any script, is left as it is.
#include "player/TerminalText.h"

#include <string>

#include <gtest/gtest.h>

namespace {

struct EscapeCase {
  const char* name;
  std::string text;
  std::string shown;
};
void PrintTo(const EscapeCase& aCase, std::ostream* aOut) { *aOut << aCase.name; }
class TerminalTextEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(TerminalTextEscape, ShowsControlsAsCodesAndLeavesPrintableTextAlone) {
  EXPECT_EQ(TerminalText::Escaped(GetParam().text), GetParam().shown);
  EXPECT_EQ(TerminalText::HasControl(GetParam().text), GetParam().text != GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TerminalTextEscape,
    ::testing::Values(
        EscapeCase{"Plain", "Level 12: 3 moves", "Level 12: 3 moves"},
        EscapeCase{"OtherScripts", "Größe ♥ 日本 🎢", "Größe ♥ 日本 🎢"},
        EscapeCase{"TitleAndClear", "\x1b]0;owned\x07\x1b[2J", "\\x1B]0;owned\\x07\\x1B[2J"},
        EscapeCase{"LineBreaksTabsAndReturns", "a\nb\tc\rd", "a\\x0Ab\\x09c\\x0Dd"},
        EscapeCase{"NulAndDelete", std::string("a\0b\x7f", 4), "a\\x00b\\x7F"},
        EscapeCase{"C1AsUtf8", "\xc2\x9b" "2J \xc2\x85", "\\u009B2J \\u0085"},
        EscapeCase{"C1AsALoneByte", "\x9b" "2J", "\\x9B2J"},
        EscapeCase{"OverlongAndCutOff", "\xc0\xaf \xe2\x82", "\\xC0\\xAF \\xE2\\x82"},
        EscapeCase{"Surrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80"}),
    [](const ::testing::TestParamInfo<EscapeCase>& aInfo) { return std::string(aInfo.param.name); });

TEST(TerminalText, TheLinesFormKeepsLineBreaksOnly) {
  EXPECT_EQ(TerminalText::EscapedLines("one\x1b[2J\ntwo\r\n"), "one\\x1B[2J\ntwo\\x0D\n");
}

}  // namespace
