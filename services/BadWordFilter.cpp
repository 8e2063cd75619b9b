/*
 * Finds listed words and domain endings in a text by running the lists and the text through the
 * same Decode, so both sides compare as lowered code points. Load fills the two vectors through
 * ReadList and sets mReady last; both searches look at mReady first. The game's own filter sits in
 * one static slot, filled on the first Current call. ResetCurrent and ReplaceCurrent destroy the
 * filter held there, so a reference taken from Current must not be kept across them.
 */
#include "services/BadWordFilter.h"

#include <memory>
#include <optional>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
std::unique_ptr<BadWordFilter>& Slot() {
  static std::unique_ptr<BadWordFilter> sFilter;
  return sFilter;
}

bool ReadList(std::string_view aText, std::vector<std::u32string>& aOut, std::string& aError, const char* aWhat) {
  size_t lStart = 0;
  int lLine = 0;
  // The end of the text closes the last line too: "a\nb" has size 3, so lines start at 0 and 2,
  // and the next start, 4, ends the loop. An empty text gives one empty line, which is skipped.
  while (lStart <= aText.size()) {
    size_t lEnd = aText.find('\n', lStart);
    if (lEnd == std::string_view::npos) lEnd = aText.size();
    ++lLine;
    std::string_view lEntry = aText.substr(lStart, lEnd - lStart);
    while (!lEntry.empty() && (lEntry.back() == '\r' || lEntry.back() == ' ' || lEntry.back() == '\t'))
      lEntry.remove_suffix(1);
    while (!lEntry.empty() && (lEntry.front() == ' ' || lEntry.front() == '\t')) lEntry.remove_prefix(1);
    if (!lEntry.empty() && lEntry.front() != '#') {
      std::u32string lWord;
      if (!BadWordFilter::Decode(lEntry, lWord)) {
        aError = std::string(aWhat) + " line " + std::to_string(lLine) + " is not UTF-8 text";
        return false;
      }
      aOut.push_back(std::move(lWord));
    }
    lStart = lEnd + 1;
  }
  return true;
}

// Expects code points from Decode: A to Z are not listed here because Decode has already lowered
// them. Everything above 0x7F counts, whether or not it is a letter.
bool IsWordChar(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9') || c > 0x7F;
}
}  // namespace

bool BadWordFilter::Decode(std::string_view aText, std::u32string& aOut) {
  aOut.clear();
  for (size_t i = 0; i < aText.size();) {
    const auto c = static_cast<unsigned char>(aText[i]);
    int lMore = 0;
    char32_t lPoint = 0;
    if (c < 0x80) {
      lPoint = c;
    } else if ((c & 0xE0) == 0xC0) {
      lPoint = c & 0x1F;
      lMore = 1;
    } else if ((c & 0xF0) == 0xE0) {
      lPoint = c & 0x0F;
      lMore = 2;
    } else if ((c & 0xF8) == 0xF0) {
      lPoint = c & 0x07;
      lMore = 3;
    } else {
      return false;
    }
    // i + lMore is the index of the sequence's last byte, so a text cut off inside a character
    // fails here before the loop reads past the end.
    if (lMore > 0 && i + lMore >= aText.size()) return false;
    for (int k = 1; k <= lMore; ++k) {
      const auto d = static_cast<unsigned char>(aText[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      // Each following byte adds six bits: C3 89 starts as 0x03 and becomes (0x03 << 6) | 0x09 =
      // 0xC9.
      lPoint = (lPoint << 6) | (d & 0x3F);
    }
    // The smallest code point each length may carry, indexed by lMore. C0 AF would decode to 0x2F,
    // below 0x80, and is refused, so one character has just one accepted spelling.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (lPoint < kMin[lMore] || lPoint > 0x10FFFF || (lPoint >= 0xD800 && lPoint <= 0xDFFF)) return false;
    if (lPoint >= U'A' && lPoint <= U'Z') lPoint += U'a' - U'A';
    aOut.push_back(lPoint);
    i += 1 + lMore;
  }
  return true;
}

BadWordFilter& BadWordFilter::Current() {
  auto& lSlot = Slot();
  if (!lSlot) {
    // The slot is filled before the lists are read, so after a failure later calls return the same
    // filter that is not ready, without loading or logging again until ResetCurrent.
    lSlot = std::make_unique<BadWordFilter>();
    const std::optional<TextAsset> lWords = Resources::LoadText(kWordsPath);
    const std::optional<TextAsset> lDomains = Resources::LoadText(kDomainsPath);
    std::string lError;
    if (!lWords || !lDomains) {
      Log::ErrorF("The bad-word filter is not ready: {} does not load; every name is refused.",
                  !lWords ? kWordsPath : kDomainsPath);
    } else if (!lSlot->Load(lWords->text, lDomains->text, &lError)) {
      Log::ErrorF("The bad-word filter is not ready: {}; every name is refused.", lError);
    }
  }
  return *lSlot;
}

void BadWordFilter::ResetCurrent() { Slot().reset(); }
void BadWordFilter::ReplaceCurrent(BadWordFilter aFilter) { Slot() = std::make_unique<BadWordFilter>(std::move(aFilter)); }

bool BadWordFilter::Load(std::string_view aWords, std::string_view aDomains, std::string* aError) {
  // Cleared first so that a failed reload does not leave the previous lists in use.
  mReady = false;
  mWords.clear();
  mDomains.clear();
  std::string lError;
  if (!ReadList(aWords, mWords, lError, "the word list") || !ReadList(aDomains, mDomains, lError, "the domain list")) {
    mWords.clear();
    mDomains.clear();
    if (aError) *aError = lError;
    return false;
  }
  // ".com" and "com" end up the same, because ContainsDomain compares from the character after the
  // dot. A lone "." becomes empty and is passed over there.
  for (std::u32string& lDomain : mDomains)
    if (!lDomain.empty() && lDomain.front() == U'.') lDomain.erase(0, 1);
  mReady = true;
  return true;
}

bool BadWordFilter::ContainsBadWord(std::string_view aText) const {
  if (!mReady) return false;
  std::u32string lText;
  if (!Decode(aText, lText)) return false;
  // Whole words only: "Hello" holds no "hell".
  for (size_t i = 0; i < lText.size();) {
    if (!IsWordChar(lText[i])) {
      ++i;
      continue;
    }
    size_t lEnd = i;
    while (lEnd < lText.size() && IsWordChar(lText[lEnd])) ++lEnd;
    const std::u32string_view lName(lText.data() + i, lEnd - i);
    for (const std::u32string& lWord : mWords)
      if (lName == lWord) return true;
    i = lEnd;
  }
  return false;
}

bool BadWordFilter::ContainsDomain(std::string_view aText) const {
  if (!mReady) return false;
  std::u32string lText;
  if (!Decode(aText, lText)) return false;
  // Every dot is tried: in "shop.example.net" the first is followed by "example", the second by
  // the listed "net". An ending may hold a dot itself, as "co.uk" matches at the first dot of
  // "foo.co.uk".
  for (size_t lDot = lText.find(U'.'); lDot != std::u32string::npos; lDot = lText.find(U'.', lDot + 1)) {
    if (lDot == 0 || !IsWordChar(lText[lDot - 1])) continue;
    for (const std::u32string& lEnding : mDomains) {
      if (lEnding.empty() || lText.compare(lDot + 1, lEnding.size(), lEnding) != 0) continue;
      const size_t lAfter = lDot + 1 + lEnding.size();
      // With "com" listed, "foo.com," matches but "foo.community" does not, since an "m" follows
      // the ending.
      if (lAfter == lText.size() || !IsWordChar(lText[lAfter])) return true;
    }
  }
  return false;
}
