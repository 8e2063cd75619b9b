/*
 * Turns a language number into its name by direct table lookup, falling back to decimal text for
 * numbers the table does not cover.
 */
#include "framework/SystemLanguage.h"

#include <array>
#include <string>

namespace {
// The order must match the enum's numbering, because the value itself is the index: Chinese is 6
// and Unknown is 42.
constexpr std::array<std::string_view, 43> kNames = {
    "Afrikaans", "Arabic",    "Basque",   "Belarusian", "Bulgarian",  "Catalan",    "Chinese",
    "Czech",     "Danish",    "Dutch",    "English",    "Estonian",   "Faroese",    "Finnish",
    "French",    "German",    "Greek",    "Hebrew",     "Hungarian",  "Icelandic",  "Indonesian",
    "Italian",   "Japanese",  "Korean",   "Latvian",    "Lithuanian", "Norwegian",  "Polish",
    "Portuguese", "Romanian", "Russian",  "SerboCroatian", "Slovak",  "Slovenian",  "Spanish",
    "Swedish",   "Thai",      "Turkish",  "Ukrainian",  "Vietnamese", "ChineseSimplified",
    "ChineseTraditional", "Unknown"};
}  // namespace

std::string_view EnumName(SystemLanguage aLanguage) {
  const auto lIndex = static_cast<int32_t>(aLanguage);
  if (lIndex < 0 || lIndex >= static_cast<int32_t>(kNames.size())) {
    // The returned view needs storage that outlives the call. This per-thread buffer is
    // overwritten by the thread's next out-of-range lookup, so copy the text to keep it.
    static thread_local std::string sNumber;
    sNumber = std::to_string(lIndex);
    return sNumber;
  }
  return kNames[lIndex];
}
