/*
 * Turns the saved event text into maps keyed by eventId and back. FromJson parses the text, then
 * ReadInto passes each list through SavedRecord::ReadList, where a check for that kind of entry
 * bounds its numbers, and moves the entries into their map. One refused list gives up the whole
 * record. ToJson writes the maps under the same list names that FromJson reads, so a name has to
 * change in both places.
 */
#include "app/playerdata/LiveEventData.h"

#include <algorithm>
#include <limits>

namespace {

// Reads a number member into the nearest value of lo..hi, with a line when it was outside.
void Clamp(int& aValue, int aLo, int aHi, const char* aMember, const SavedRecord::Entry& aEntry) {
  // With bounds 0..999, a gameStreak of 1200 becomes 999 with the note "above 999", and -3 becomes
  // 0 with "below 0".
  if (aValue >= aLo && aValue <= aHi) return;
  const int lRead = std::clamp(aValue, aLo, aHi);
  aEntry.ReadAs(aMember, aValue < aLo ? "below " + std::to_string(aLo) : "above " + std::to_string(aHi),
                std::to_string(lRead));
  aValue = lRead;
}

// The map is filled only after ReadList has accepted the whole list, so a refused list leaves aMap
// untouched.
template <typename E, typename Check>
bool ReadInto(const OrderedJson& aJson, const char* aList, LiveEventData::Map<E>& aMap, SavedRecord::Notes* aNotes,
              std::string* aError, Check aCheck) {
  std::vector<E> lRead;
  auto lReadEntry = [&](const OrderedJson& aEntryJson, E& aOut, const SavedRecord::Entry& aEntry) {
    Json::ReadValue(aEntryJson, aOut);
    aCheck(aOut, aEntry);
  };
  if (!SavedRecord::ReadList(aJson, aList, lRead, aNotes, aError, "eventId", lReadEntry)) return false;
  for (E& lEntry : lRead) {
    // Copied out first because the next line moves from lEntry, and function arguments have no
    // fixed order of evaluation.
    const std::string lId = lEntry.eventId;
    aMap.Set(lId, std::make_shared<E>(std::move(lEntry)));
  }
  return true;
}

// Walks the map in its own order and skips null records; an empty map still gives an empty list.
template <typename E>
OrderedJson ListOf(const LiveEventData::Map<E>& aMap) {
  OrderedJson lList = OrderedJson::array();
  for (const auto& [lId, lEntry] : aMap)
    if (lEntry) lList.push_back(*lEntry);
  return lList;
}

}  // namespace

std::shared_ptr<LiveEventData> LiveEventData::FromJson(std::string_view aText, std::string* aError,
                                                       SavedRecord::Notes* aNotes) {
  auto lRecord = std::make_shared<LiveEventData>();
  if (aText.empty()) return lRecord;
  const std::optional<OrderedJson> lJson = SavedRecord::ParseObject(aText, aError);
  if (!lJson) return nullptr;
  auto lNone = [](auto&, const SavedRecord::Entry&) {};
  auto lStreak = [](SpecialEventEntry& aE, const SavedRecord::Entry& aEntry) {
    Clamp(aE.gameStreak, 0, kMaxStreak, "gameStreak", aEntry);
  };
  auto lLeague = [](LeagueEventEntry& aE, const SavedRecord::Entry& aEntry) {
    Clamp(aE.currentPos, 0, std::numeric_limits<int>::max(), "currentPos", aEntry);
    Clamp(aE.leaderboardSize, 0, std::numeric_limits<int>::max(), "leaderboardSize", aEntry);
    // For the version and the tier -1 is a meaning of its own (not read yet, unchanged), so their
    // lower bound is -1 rather than 0.
    Clamp(aE.leaderboardVersion, -1, std::numeric_limits<int>::max(), "leaderboardVersion", aEntry);
    Clamp(aE.targetTier, -1, kMaxTier, "targetTier", aEntry);
  };
  auto lTier = [](LeagueTierEntry& aE, const SavedRecord::Entry& aEntry) {
    Clamp(aE.leagueTier, 0, kMaxTier, "leagueTier", aEntry);
  };
  auto lSide = [](SideLevelEventEntry& aE, const SavedRecord::Entry& aEntry) {
    Clamp(aE.currentLevel, 0, std::numeric_limits<int>::max(), "currentLevel", aEntry);
  };
  LiveEventData& r = *lRecord;
  // The chain stops at the first list that fails, so no later list is read and the partly filled
  // record is dropped.
  if (!ReadInto(*lJson, "simpleEventList", r.simpleEventData, aNotes, aError, lNone) ||
      !ReadInto(*lJson, "specialEventList", r.specialEventData, aNotes, aError, lStreak) ||
      !ReadInto(*lJson, "leagueEventList", r.leagueEventData, aNotes, aError, lLeague) ||
      !ReadInto(*lJson, "leagueTierList", r.leagueTierData, aNotes, aError, lTier) ||
      !ReadInto(*lJson, "sideLevelEventList", r.sideLevelEventData, aNotes, aError, lSide))
    return nullptr;
  return lRecord;
}

std::string LiveEventData::ToJson() const {
  OrderedJson lJson = OrderedJson::object();
  lJson["simpleEventList"] = ListOf(simpleEventData);
  lJson["specialEventList"] = ListOf(specialEventData);
  lJson["leagueEventList"] = ListOf(leagueEventData);
  lJson["leagueTierList"] = ListOf(leagueTierData);
  lJson["sideLevelEventList"] = ListOf(sideLevelEventData);
  return lJson.dump();
}
