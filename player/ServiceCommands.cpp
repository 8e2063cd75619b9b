/*
 * Carries out the "ads" and "store" console commands, which set in advance how coming videos and
 * purchases end. Both refuse to act outside development mode, pick a branch by the lower-cased
 * second word, and check the remaining words before they script anything, so a refused command
 * changes nothing. Two name tables and the shared helpers Find and ReadTimes turn words into
 * outcomes and repeat counts. Each path returns a success flag with the text to show.
 */
#include "player/ServiceCommands.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "app/scenes/DevelopmentMode.h"
#include "engine/Files.h"
#include "services/AdMediation.h"
#include "services/AppStore.h"

namespace ServiceCommands {
namespace {
constexpr int kMaxTimes = 1000;
constexpr const char* kNoStore = "store: the store did not open in this run (see its line at the start)";
Result Fail(std::string aText) { return {false, std::move(aText)}; }

// Reads the optional repeat count at aAt; a missing word means 1. The whole word must be a number
// in range, so "3x", "0" and "1001" all fail. aTimes may already hold the refused number then, so
// use it only after true.
bool ReadTimes(const std::vector<std::string>& aWords, size_t aAt, int& aTimes) {
  aTimes = 1;
  if (aWords.size() <= aAt) return true;
  const std::string& lWord = aWords[aAt];
  const auto [lPtr, lErr] = std::from_chars(lWord.data(), lWord.data() + lWord.size(), aTimes);
  return lErr == std::errc() && lPtr == lWord.data() + lWord.size() && aTimes >= 1 && aTimes <= kMaxTimes;
}

// Only the typed word is lower-cased, so names in the tables must be lower case to be found. On a
// miss aOutcome keeps its value.
template <typename Outcome, size_t N>
bool Find(const std::array<std::pair<const char*, Outcome>, N>& aNames, const std::string& aWord, Outcome& aOutcome) {
  for (const auto& [lName, lOutcome] : aNames)
    if (Files::Lower(aWord) == lName) {
      aOutcome = lOutcome;
      return true;
    }
  return false;
}

constexpr std::array<std::pair<const char*, AdMediation::Outcome>, 4> kAdOutcomes{{
    {"rewarded", AdMediation::Outcome::Rewarded},
    {"unrewarded", AdMediation::Outcome::NotRewarded},
    {"fail", AdMediation::Outcome::Fail},
    {"hide", AdMediation::Outcome::Hide},
}};
constexpr std::array<std::pair<const char*, AppStore::Outcome>, 5> kStoreOutcomes{{
    {"buy", AppStore::Outcome::Buy},
    {"cancel", AppStore::Outcome::Cancel},
    {"fail", AppStore::Outcome::Fail},
    {"defer", AppStore::Outcome::Defer},
    {"interrupt", AppStore::Outcome::Interrupt},
}};
}  // namespace

Result Ads(const std::vector<std::string>& aWords) {
  if (!DevelopmentMode::Enabled()) return Fail("ads: scripted videos need the development option (--dev)");
  const std::string lWhat = aWords.size() > 1 ? Files::Lower(aWords[1]) : "";
  AdMediation& lAds = AdMediation::Current();
  if (lWhat == "next") {
    AdMediation::Outcome lOutcome{};
    int lTimes = 1;
    // The size test must stay first, since it guarantees that aWords[2] exists when Find reads it.
    // "ads next FAIL 3" matches "fail", reads 3 and so calls ScriptNext three times.
    if (aWords.size() < 3 || aWords.size() > 4 || !Find(kAdOutcomes, aWords[2], lOutcome) || !ReadTimes(aWords, 3, lTimes))
      return Fail("ads next: expected \"ads next rewarded|unrewarded|fail|hide [TIMES]\" (TIMES 1 to 1000)");
    for (int i = 0; i < lTimes; ++i) lAds.ScriptNext(lOutcome);
    return {true, fmt::format("ads: the next {} video(s) end {}\n", lTimes, Files::Lower(aWords[2]))};
  }
  if (lWhat == "unavailable" && aWords.size() == 3) {
    // The placement id goes through as typed, unlike the keywords, which ignore case.
    lAds.ScriptUnavailable(aWords[2]);
    return {true, fmt::format("ads: no video for {}\n", aWords[2])};
  }
  if (lWhat == "offerwall" && aWords.size() == 3) {
    double lDelta = 0;
    const std::string& lWord = aWords[2];
    const auto [lPtr, lErr] = std::from_chars(lWord.data(), lWord.data() + lWord.size(), lDelta);
    // from_chars accepts "inf" and "nan", which the finite test turns away; "12x" fails because
    // the x is left over. Negative numbers pass.
    if (lErr != std::errc() || lPtr != lWord.data() + lWord.size() || !std::isfinite(lDelta))
      return Fail("ads offerwall: COINS is a number");
    lAds.ScriptOfferWallDelta(lDelta);
    return {true, fmt::format("ads: the offer wall pays {} coins\n", lWord)};
  }
  // A known keyword with the wrong number of words also ends here, except "next", which has its
  // own message.
  return Fail("ads: expected \"ads next rewarded|unrewarded|fail|hide [TIMES]\", \"ads unavailable PLACEMENT_ID\" or "
              "\"ads offerwall COINS\"");
}

Result Store(const std::vector<std::string>& aWords) {
  if (!DevelopmentMode::Enabled()) return Fail("store: scripted purchases need the development option (--dev)");
  // May be null when no store opened, so each branch tests it before use.
  AppStore* lStore = AppStore::Current();
  const std::string lWhat = aWords.size() > 1 ? Files::Lower(aWords[1]) : "";
  if (lWhat == "next") {
    AppStore::Outcome lOutcome{};
    int lTimes = 1;
    if (aWords.size() < 3 || aWords.size() > 4 || !Find(kStoreOutcomes, aWords[2], lOutcome) || !ReadTimes(aWords, 3, lTimes))
      return Fail("store next: expected \"store next buy|cancel|fail|defer|interrupt [TIMES]\" (TIMES 1 to 1000)");
    // Tested after the words, so a mistyped command gets the usage message even when there is no
    // store.
    if (!lStore) return Fail(kNoStore);
    for (int i = 0; i < lTimes; ++i) lStore->ScriptNext(lOutcome);
    return {true, fmt::format("store: the next {} purchase(s) end {}\n", lTimes, Files::Lower(aWords[2]))};
  }
  if (lWhat == "approve" && aWords.size() == 2) {
    if (!lStore) return Fail(kNoStore);
    lStore->ApproveDeferred();
    return {true, "store: the deferred purchase is paid\n"};
  }
  return Fail("store: expected \"store next buy|cancel|fail|defer|interrupt [TIMES]\" or \"store approve\"");
}
}  // namespace ServiceCommands
