#pragma once
// The bad-word filter: a list of words and a list of web domain endings, both content
// ("BadWords/Words.txt" and "BadWords/Domains.txt", one entry a line, "#" starts a comment line).
// Matching works on code points of UTF-8 text, never on bytes (ASCII letters in any case): a listed
// word matches a whole word of the text (a run of letters and digits, any letter beyond ASCII counting
// as a letter), so a multi-byte letter is never split and "Hello" holds no "hell". A domain is a run of letters or digits, a ".", and one of the listed
// endings not followed by another letter or digit ("foo.com", "shop.example.net").
//
// Ready once both lists loaded; a list that does not load leaves the filter not ready (one error line
// naming the file), and a filter that is not ready reports nothing found: callers refuse then.
#include <string>
#include <string_view>
#include <vector>

class BadWordFilter {
 public:
  static constexpr const char* kWordsPath = "BadWords/Words";
  static constexpr const char* kDomainsPath = "BadWords/Domains";

  // The game's filter, loaded from content on first use.
  static BadWordFilter& Current();
  static void ResetCurrent();
  // Puts aFilter in place of the game's (tests and tools).
  static void ReplaceCurrent(BadWordFilter aFilter);

  BadWordFilter() = default;
  // Reads both lists from their texts; false (and not ready) when a text holds text that is not UTF-8.
  bool Load(std::string_view aWords, std::string_view aDomains, std::string* aError = nullptr);
  bool IsReady() const { return mReady; }
  bool ContainsBadWord(std::string_view aText) const;
  bool ContainsDomain(std::string_view aText) const;

  // The code points of a UTF-8 text, ASCII letters lowered; false for text that is not UTF-8.
  static bool Decode(std::string_view aText, std::u32string& aOut);

 private:
  bool mReady = false;
  std::vector<std::u32string> mWords;
  std::vector<std::u32string> mDomains;
};
