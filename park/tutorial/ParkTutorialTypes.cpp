/*
 * Keeps one table, indexed by tutorial id, of enum names and template suffixes, and the name,
 * suffix and path lookups all read it. An empty suffix marks an id without a template; that
 * emptiness carries through Suffix into TemplatePath, so a caller can test the path alone.
 */
#include "park/tutorial/ParkTutorialTypes.h"

#include <array>

namespace ParkTutorials {
namespace {
struct Row {
  const char* name;
  const char* suffix;
};
// Lookups index by the id itself, so the row order must match the ids; the extra row is NONE at 0.
constexpr std::array<Row, kLastId + 1> kRows{{
    {"NONE", ""},
    {"FIRST_MATCH3", "FirstMatch3"},
    {"FIRST_TASKS", "FirstTasks"},
    {"FIRST_LIVES", "FirstLives"},
    {"FIRST_RIDE_INCOME", "FirstIncomeNEW"},
    {"FIRST_TEST_OF_STRENGTH", "FirstTestOfStrength"},
    {"FIRST_RESEARCH", "FirstResearch"},
    {"TIMED_TASK", ""},
    {"REDIRECT_TICKETS", "RedirectTickets"},
    {"IAP_SHOWCASE", "IAP_Showcase"},
    {"VIDEOS_FOR_COINS", "VideoForCoins"},
    {"EVENT_ST_PATS", "EventStPats"},
    {"COIN_COLLECTOR", "CoinCollector"},
    {"BOOSTER_BANK", "BoosterBank"},
    {"LIVES_EXTENSION", "LivesExtension"},
}};
// Kept by hand beside kRows: an id belongs here when its suffix there is not empty, which leaves
// out 0 and 7.
constexpr std::array<int, 13> kSpawnable{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14};
}  // namespace

std::string IdName(int aId) {
  if (aId < 0 || aId > kLastId) return std::to_string(aId);
  return kRows[static_cast<size_t>(aId)].name;
}

const char* ChangeTypeName(ParkTutorialDetectChangeType aType) {
  switch (aType) {
    case ParkTutorialDetectChangeType::NONE: return "NONE";
    case ParkTutorialDetectChangeType::TICKETS: return "TICKETS";
    case ParkTutorialDetectChangeType::COINS: return "COINS";
    case ParkTutorialDetectChangeType::SKIN: return "SKIN";
    case ParkTutorialDetectChangeType::TIME: return "TIME";
    case ParkTutorialDetectChangeType::RESEARCH_MENU: return "RESEARCH_MENU";
  }
  return "NONE";
}

std::string_view Suffix(int aId) {
  if (aId < 1 || aId > kLastId) return {};
  return kRows[static_cast<size_t>(aId)].suffix;
}

// Id 2 gives "TutorialSeq/ParkTutorialST_FirstTasks"; id 7 gives an empty string, not the bare
// prefix.
std::string TemplatePath(int aId) {
  const std::string_view lSuffix = Suffix(aId);
  return lSuffix.empty() ? std::string() : std::string(kSequencePrefix) + std::string(lSuffix);
}

const int* SpawnableIds(size_t& aCount) {
  aCount = kSpawnable.size();
  return kSpawnable.data();
}
}  // namespace ParkTutorials
