#pragma once
// The saved progress of the live events (the save's "eventDataJson"): one entry per event the
// activation pass initialised, by kind, and the league tiers, which outlive the league's seasons.
//
// The maps are where the work happens; the lists, the saved form, are rebuilt from the maps before
// every write and the maps from the lists after a read (both in order). Plain, discount and
// daily-login events share the simple map.
//
// Choices: an entry whose eventId repeats one read before it is left out with one line (the first
// one counts), so a save that names an id twice still loads; a league entry's settled result
// (`settled`, `prizeItem`, `targetTier`) is saved with it, so a quit in the middle of settling a league
// neither loses nor repeats its prize.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/playerdata/SavedRecordReader.h"
#include "app/playerdata/InsertionOrderedMap.h"
#include "engine/Event.h"
#include "engine/Json.h"

// The earliest date-time as time-stamp text: "never".
inline constexpr const char* kNeverTimeStamp = "1/1/0001 12:00:00 AM";

struct LiveEventEntry {
  std::string eventId;
  std::string initializeTime = kNeverTimeStamp;  // server time of the first initialisation
  std::string activateTime = kNeverTimeStamp;    // server time of the last activation
  bool shownMenu = false;                        // the player acknowledged the event popup
};
JR_JSON_RECORD(LiveEventEntry, eventId, initializeTime, activateTime, shownMenu)

struct SpecialEventEntry : LiveEventEntry {
  int gameStreak = 0;  // wins in a row, 0..999
};
JR_JSON_RECORD(SpecialEventEntry, eventId, initializeTime, activateTime, shownMenu, gameStreak)

struct LeagueEventEntry : LiveEventEntry {
  int currentStatValue = 0;     // the season's league score
  int currentPos = 0;           // position on the league board as last read, from 0
  int leaderboardSize = 0;      // the worst player's position as last read, from 0
  int leaderboardVersion = -1;  // the season's board version; -1 until read
  // Settling, once the season ended: the answers so far, then the result, written before it is paid.
  bool settled = false;         // prize and tier worked out (below); paid with the entry's removal
  std::string prizeItem;        // "prizetable1".."prizetable4", or "" for none
  int targetTier = -1;          // the tier after settling; -1: unchanged
};
JR_JSON_RECORD(LeagueEventEntry, eventId, initializeTime, activateTime, shownMenu, currentStatValue, currentPos,
               leaderboardSize, leaderboardVersion, settled, prizeItem, targetTier)

struct SideLevelEventEntry : LiveEventEntry {
  int currentLevel = 0;     // side levels won = index of the next one
  bool advanceNode = true;  // the map still has to walk to the current node and pay its rewards
};
JR_JSON_RECORD(SideLevelEventEntry, eventId, initializeTime, activateTime, shownMenu, currentLevel, advanceNode)

struct LeagueTierEntry {
  LeagueTierEntry() = default;
  LeagueTierEntry(std::string aId, int aTier) : eventId(std::move(aId)), leagueTier(aTier) {}
  std::string eventId;
  int leagueTier = 0;  // 0 (lowest) .. 2
};
JR_JSON_RECORD(LeagueTierEntry, eventId, leagueTier)

class LiveEventData {
 public:
  static constexpr int kMaxTier = 2;
  static constexpr int kMaxStreak = 999;

  template <typename E>
  using Map = InsertionOrderedMap<std::string, std::shared_ptr<E>>;

  LiveEventData() = default;
  LiveEventData(const LiveEventData&) = delete;
  LiveEventData& operator=(const LiveEventData&) = delete;

  // The working maps (eventId -> record), in saved order.
  Map<LiveEventEntry> simpleEventData;
  Map<SpecialEventEntry> specialEventData;
  Map<LeagueEventEntry> leagueEventData;
  Map<LeagueTierEntry> leagueTierData;
  Map<SideLevelEventEntry> sideLevelEventData;

  template <typename E>
  Map<E>& GetEventData();

  Event<>& OnDataChanged() { return mChanged; }

  // An empty text gives a new record; a text that is not an object, or a list member that is not a
  // list, is refused (null, aError set). An entry that does not read, or repeats an eventId of its
  // list, is left out with a line in aNotes; numbers out of range are read as the nearest valid one
  // (a streak past 0..999, a tier past 0..2, a negative position or size) with a line.
  static std::shared_ptr<LiveEventData> FromJson(std::string_view aText, std::string* aError = nullptr,
                                                SavedRecord::Notes* aNotes = nullptr);
  // {"simpleEventList":[...],"specialEventList":[...],"leagueEventList":[...],"leagueTierList":[...],
  //  "sideLevelEventList":[...]}, each list in its map's order.
  std::string ToJson() const;

 private:
  Event<> mChanged;
};

template <>
inline LiveEventData::Map<LiveEventEntry>& LiveEventData::GetEventData<LiveEventEntry>() { return simpleEventData; }
template <>
inline LiveEventData::Map<SpecialEventEntry>& LiveEventData::GetEventData<SpecialEventEntry>() { return specialEventData; }
template <>
inline LiveEventData::Map<LeagueEventEntry>& LiveEventData::GetEventData<LeagueEventEntry>() { return leagueEventData; }
template <>
inline LiveEventData::Map<SideLevelEventEntry>& LiveEventData::GetEventData<SideLevelEventEntry>() {
  return sideLevelEventData;
}
