#pragma once
// The park tutorials by id, as saved in the player data's lastTutorialCompletedID, and what a running
// tutorial can watch for.
#include <string>
#include <string_view>

enum class ParkTutorialID : int {
  NONE = 0,
  FIRST_MATCH3 = 1,
  FIRST_TASKS = 2,
  FIRST_LIVES = 3,
  FIRST_RIDE_INCOME = 4,
  FIRST_TEST_OF_STRENGTH = 5,
  FIRST_RESEARCH = 6,
  TIMED_TASK = 7,  // no template: never spawned
  REDIRECT_TICKETS = 8,
  IAP_SHOWCASE = 9,
  VIDEOS_FOR_COINS = 10,
  EVENT_ST_PATS = 11,
  COIN_COLLECTOR = 12,
  BOOSTER_BANK = 13,
  LIVES_EXTENSION = 14,
};

enum class ParkTutorialDetectChangeType : int { NONE = 0, TICKETS = 1, COINS = 2, SKIN = 3, TIME = 4, RESEARCH_MENU = 5 };

namespace ParkTutorials {
inline constexpr std::string_view kSequencePrefix = "TutorialSeq/ParkTutorialST_";
inline constexpr int kLastId = 14;

// The enum's own name of an id ("FIRST_TASKS"); an id outside it as its decimal value.
std::string IdName(int aId);
inline std::string IdName(ParkTutorialID aId) { return IdName(static_cast<int>(aId)); }
const char* ChangeTypeName(ParkTutorialDetectChangeType aType);
// The template suffix of an id ("FirstTasks"); empty for NONE, TIMED_TASK and ids outside 1..14.
std::string_view Suffix(int aId);
// kSequencePrefix + Suffix; empty where Suffix is.
std::string TemplatePath(int aId);
// The ids that have a template, in id order.
const int* SpawnableIds(size_t& aCount);
}  // namespace ParkTutorials
