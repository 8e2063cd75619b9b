/*
 * Cuts single panels out of printed terminal text. A search first finds the heading's offset, then
 * PanelAt collects the indented lines below it into a ShownPanel that holds its own copies. When
 * no heading matches, the default panel comes back, with no lines and Shown() false.
 */
#include "support/ShownPanels.h"

#include <algorithm>

namespace {
constexpr const char* kIndent = "  ";

// For "[Shop]\n  Coins\n\n[Map]" the lines are just "Coins": the bare empty line has no indent and
// ends the panel.
ShownPanel PanelAt(const std::string& aShown, size_t aAt, size_t aHeadingLength) {
  ShownPanel lPanel;
  lPanel.at = aAt;
  size_t lLine = aShown.find('\n', aAt + aHeadingLength);
  while (lLine != std::string::npos && lLine + 1 < aShown.size()) {
    const size_t lStart = lLine + 1;
    // The last line may lack a newline; find then gives npos, which min turns into the text's end.
    const size_t lEnd = std::min(aShown.find('\n', lStart), aShown.size());
    const std::string lText = aShown.substr(lStart, lEnd - lStart);
    // A panel's line is indented once (an empty text line is the indent alone); a board's column
    // numbers are indented further.
    if (lText.rfind(kIndent, 0) != 0 || (lText.size() > 2 && lText[2] == ' ')) break;
    lPanel.lines.push_back(lText.substr(2));
    lLine = lEnd < aShown.size() ? lEnd : std::string::npos;
  }
  return lPanel;
}

// Where a heading line "[aName]" starts at or after aFrom (looking forward) or at or before it
// (backward); npos when there is none.
size_t HeadingAt(const std::string& aShown, const std::string& aHeading, size_t aFrom, bool aBackward) {
  // Going backward, a rejected match at offset 0 must end the search, since lAt - 1 would wrap
  // round to npos and start again from the end.
  for (size_t lAt = aBackward ? aShown.rfind(aHeading, aFrom) : aShown.find(aHeading, aFrom); lAt != std::string::npos;
       lAt = aBackward ? (lAt == 0 ? std::string::npos : aShown.rfind(aHeading, lAt - 1)) : aShown.find(aHeading, lAt + 1)) {
    // The heading has to fill its whole line, so "[Map]" inside an indented text or before other
    // words is passed over.
    const bool lLineStart = lAt == 0 || aShown[lAt - 1] == '\n';
    const size_t lAfter = lAt + aHeading.size();
    const bool lLineEnd = lAfter == aShown.size() || aShown[lAfter] == '\n';
    if (lLineStart && lLineEnd) return lAt;
  }
  return std::string::npos;
}
}  // namespace

bool ShownPanel::Has(const std::string& aLine) const {
  return std::find(lines.begin(), lines.end(), aLine) != lines.end();
}

bool ShownPanel::HasLines(const std::vector<std::string>& aLines) const {
  return std::search(lines.begin(), lines.end(), aLines.begin(), aLines.end()) != lines.end();
}

std::string ShownPanel::Text() const {
  std::string lText;
  for (const std::string& lLine : lines) lText += lLine + "\n";
  return lText;
}

ShownPanel FindPanel(const std::string& aShown, const std::string& aName, size_t aFrom) {
  const std::string lHeading = "[" + aName + "]";
  const size_t lAt = HeadingAt(aShown, lHeading, aFrom, false);
  return lAt == std::string::npos ? ShownPanel{} : PanelAt(aShown, lAt, lHeading.size());
}

ShownPanel LastPanel(const std::string& aShown, const std::string& aName) {
  const std::string lHeading = "[" + aName + "]";
  // Starting from npos lets rfind begin at the very end of the text.
  const size_t lAt = HeadingAt(aShown, lHeading, std::string::npos, true);
  return lAt == std::string::npos ? ShownPanel{} : PanelAt(aShown, lAt, lHeading.size());
}
