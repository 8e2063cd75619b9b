/*
 * Turns tagged text into plain characters and measures it by counting code points, with no font
 * involved. ExpandStyles first swaps style tags for their definitions, StripTags then drops the
 * tags that remain, and the visible text, the wrapped lines and the sizes are built on that
 * result. TagLength alone decides what counts as a tag, so both passes agree. The style table is
 * shared by the whole process and read on each call; nothing is cached, so a new definition shows
 * in labels whose text was set earlier.
 */
#include "engine/Text.h"

#include <cctype>
#include <optional>

#include "engine/RectTransform.h"

namespace {
struct Style {
  std::string opening;
  std::string closing;
};
std::map<std::string, Style, std::less<>>& Styles() {
  static std::map<std::string, Style, std::less<>> sStyles;
  return sStyles;
}

constexpr float kAdvancePerFontSize = 0.5f;
constexpr float kLineHeightPerFontSize = 1.2f;

// Length of the tag starting at aText[aAt] ('<'), or 0 when none starts there.
size_t TagLength(std::string_view aText, size_t aAt) {
  // True when '<' is the last character. It also keeps the read of aText[aAt] within the text.
  if (aAt + 2 >= aText.size() + 1 || aText[aAt] != '<') return 0;
  size_t i = aAt + 1;
  if (i < aText.size() && aText[i] == '/') ++i;
  // A letter or '#' must follow '<' or '</', so "a < b" and "<3" stay ordinary text while
  // "<#ff0000>" is a tag.
  if (i >= aText.size() || !(std::isalpha(static_cast<unsigned char>(aText[i])) || aText[i] == '#')) return 0;
  for (; i < aText.size(); ++i) {
    if (aText[i] == '>') return i - aAt + 1;
    // A second '<' or a line break before '>' makes the first '<' a plain character. In "<b <i>"
    // only "<i>" is a tag.
    if (aText[i] == '<' || aText[i] == '\n') return 0;
  }
  return 0;
}

// UTF-8 bytes of the form 10xxxxxx continue a character. Counting the other bytes counts code
// points: "é" is two bytes but one character.
bool IsContinuation(char aC) { return (static_cast<unsigned char>(aC) & 0xC0) == 0x80; }

// The style name of an opening style tag ("<style=\"name\">" or "<style=name>"), or nullopt.
std::optional<std::string> StyleName(std::string_view aTag) {
  constexpr std::string_view kOpen = "<style=";
  // The shortest tag accepted is "<style=>", eight characters, so the length computed below cannot
  // wrap under zero.
  if (aTag.size() < kOpen.size() + 1) return std::nullopt;
  std::string lHead(aTag.substr(0, kOpen.size()));
  for (char& c : lHead) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lHead != kOpen) return std::nullopt;
  // Leaves out the closing '>': "<style=H1>" has 10 characters, so 10 - 7 - 1 = 2 are taken.
  std::string_view lName = aTag.substr(kOpen.size(), aTag.size() - kOpen.size() - 1);
  // Two characters are needed so that a lone quote is not taken as both the opening and the
  // closing one.
  if (lName.size() >= 2 && (lName.front() == '"' || lName.front() == '\'') && lName.back() == lName.front())
    lName = lName.substr(1, lName.size() - 2);
  return std::string(lName);
}

bool IsStyleClose(std::string_view aTag) {
  if (aTag.size() != 8) return false;
  std::string lLower(aTag);
  for (char& c : lLower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lLower == "</style>";
}
}  // namespace

void TextStyleSheet::Define(std::string aName, std::string aOpening, std::string aClosing) {
  Styles()[std::move(aName)] = {std::move(aOpening), std::move(aClosing)};
}
bool TextStyleSheet::Has(std::string_view aName) { return Styles().count(aName) > 0; }
void TextStyleSheet::Clear() { Styles().clear(); }

std::string Text::ExpandStyles(std::string_view aText) {
  std::string lOut;
  std::vector<std::string> lOpen;  // closing tags of the styles opened
  for (size_t i = 0; i < aText.size();) {
    const size_t lLength = TagLength(aText, i);
    if (lLength == 0) {
      lOut += aText[i++];
      continue;
    }
    const std::string_view lTag = aText.substr(i, lLength);
    i += lLength;
    if (auto lName = StyleName(lTag)) {
      auto lIt = Styles().find(*lName);
      if (lIt != Styles().end()) {
        // The opening text is expanded in turn, so a style may be built from other styles.
        lOut += ExpandStyles(lIt->second.opening);
        lOpen.push_back(lIt->second.closing);
      } else {
        // An unknown style still pushes an empty entry, so its own close pops that and not the
        // entry of the style around it. With A defined as <b> and </b>, and B unknown,
        // "<style=A><style=B>x</style>y</style>" gives "<b>xy</b>".
        lOpen.emplace_back();
      }
    } else if (IsStyleClose(lTag)) {
      // A close with no open style is dropped.
      if (!lOpen.empty()) {
        lOut += lOpen.back();
        lOpen.pop_back();
      }
    } else {
      lOut += lTag;
    }
  }
  return lOut;
}

std::string Text::StripTags(std::string_view aText, bool aExpandStyles) {
  // Without expansion the style tags are removed like the others, and any plain characters in
  // their definitions do not appear.
  const std::string lSource = aExpandStyles ? ExpandStyles(aText) : std::string(aText);
  std::string lOut;
  for (size_t i = 0; i < lSource.size();) {
    const size_t lLength = TagLength(lSource, i);
    if (lLength) {
      i += lLength;
    } else {
      lOut += lSource[i++];
    }
  }
  return lOut;
}

int Text::CountCodePoints(std::string_view aText) {
  int lCount = 0;
  for (char c : aText)
    if (!IsContinuation(c)) ++lCount;
  return lCount;
}

std::string Text::ExpandedText() const { return richText ? ExpandStyles(mText) : mText; }
std::string Text::ParsedText() const { return richText ? StripTags(mText) : mText; }
int Text::CharacterCount() const { return CountCodePoints(ParsedText()); }

std::string Text::VisibleText() const {
  std::string lParsed = ParsedText();
  if (mMaxVisible < 0) return lParsed;
  int lSeen = 0;
  for (size_t i = 0; i < lParsed.size(); ++i) {
    if (IsContinuation(lParsed[i])) continue;
    // Cuts at the first byte of the first character past the limit, so a multi-byte character is
    // never split. With limit 2, "aéb" returns its first three bytes; limit 0 returns an empty
    // string.
    if (lSeen == mMaxVisible) return lParsed.substr(0, i);
    ++lSeen;
  }
  return lParsed;
}

std::vector<std::string> Text::WrappedLines(std::string_view aText, float aWidth) const {
  const std::string lParsed = richText ? StripTags(aText) : std::string(aText);
  const float lAdvance = fontSize * kAdvancePerFontSize;
  // The characters that fit on a line, or -1 for no wrapping. At font size 36 the advance is 18,
  // so width 180 gives 10. The small addend keeps a quotient that rounds to just under a whole
  // number from losing a character, and the minimum of 1 covers very narrow widths.
  const int lMaxChars = (wordWrapping && aWidth > 0 && lAdvance > 0)
                            ? std::max(1, static_cast<int>(std::floor(aWidth / lAdvance + 1e-4f)))
                            : -1;
  std::vector<std::string> lLines;
  size_t lStart = 0;
  // Runs once more after a final line break, so "a\n" gives "a" and an empty line, and empty text
  // gives one empty line. The result therefore has at least one line.
  while (true) {
    const size_t lEnd = lParsed.find('\n', lStart);
    const std::string lParagraph = lParsed.substr(lStart, lEnd == std::string::npos ? std::string::npos : lEnd - lStart);
    if (lMaxChars < 0) {
      lLines.push_back(lParagraph);
    } else {
      // Greedy word wrap on spaces.
      std::string lLine;
      size_t i = 0;
      // Tells "no word yet" from "the line so far is empty". Testing lLine.empty() instead would
      // lose leading spaces, whose words are empty.
      bool lAny = false;
      while (i <= lParagraph.size()) {
        const size_t lSpace = lParagraph.find(' ', i);
        const std::string lWord = lParagraph.substr(i, lSpace == std::string::npos ? std::string::npos : lSpace - i);
        const std::string lCandidate = lAny ? lLine + " " + lWord : lWord;
        // The joining space counts too. With a limit of 5, "ab cd ef" becomes "ab cd" and "ef",
        // and the space at the break is dropped.
        if (lAny && CountCodePoints(lCandidate) > lMaxChars) {
          lLines.push_back(lLine);
          lLine = lWord;
        } else {
          lLine = lCandidate;
        }
        lAny = true;
        if (lSpace == std::string::npos) break;
        i = lSpace + 1;
      }
      lLines.push_back(lLine);
    }
    if (lEnd == std::string::npos) break;
    lStart = lEnd + 1;
  }
  return lLines;
}

Vector2 Text::GetPreferredValues(std::string_view aText, float aWidth, float aHeight) const {
  (void)aHeight;
  const auto lLines = WrappedLines(aText, aWidth);
  int lWidest = 0;
  for (const auto& lLine : lLines) lWidest = std::max(lWidest, CountCodePoints(lLine));
  // Only a single empty line measures 0 high; the empty lines in "\n" count as two full lines.
  const bool lEmpty = lLines.size() == 1 && lLines.front().empty();
  return {static_cast<float>(lWidest) * fontSize * kAdvancePerFontSize,
          lEmpty ? 0.0f : static_cast<float>(lLines.size()) * fontSize * kLineHeightPerFontSize * lineSpacing};
}

float Text::PreferredWidth() const {
  // Without a RectTransform the width passed is 0, so only line breaks split the text.
  const RectTransform* lRect = GetRectTransform();
  return GetPreferredValues(mText, lRect ? lRect->Size().x : 0.0f, 0).x;
}

float Text::PreferredHeight() const {
  const RectTransform* lRect = GetRectTransform();
  return GetPreferredValues(mText, lRect ? lRect->Size().x : 0.0f, 0).y;
}
