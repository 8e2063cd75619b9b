#pragma once
// The saved progress of every daily-login calendar (a sub-record of the player data, embedded in the
// save as "dailyLoginJson"), and the time of the last check, shared by all calendars.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/playerdata/DailyLoginEntry.h"
#include "app/playerdata/SavedRecordReader.h"
#include "app/playerdata/InsertionOrderedMap.h"
#include "engine/DateTime.h"
#include "engine/Event.h"

class DailyLoginData {
 public:
  DailyLoginData() = default;
  DailyLoginData(const DailyLoginData&) = delete;
  DailyLoginData& operator=(const DailyLoginData&) = delete;

  // The entry of a calendar, or null.
  std::shared_ptr<DailyLoginEntry> GetDailyLoginEntry(const std::string& aEntryId) const;
  // Stores aEntry under its id (replacing one there), listens to its changes, raises OnDataChanged.
  std::shared_ptr<DailyLoginEntry> AddOrUpdateDailyLoginEntry(std::shared_ptr<DailyLoginEntry> aEntry);
  // Keeps the entries of exactly the calendars given that have one; raises OnDataChanged.
  void ClearOldEntries(const std::vector<std::string>& aActiveLogins);
  // The time of the last check; the earliest time when never checked or not readable.
  DateTime DailyLoginTimestamp() const;
  // Only UTC times are taken (another kind logs an error and stores nothing); raises OnDataChanged
  // when the stored text changes.
  void SetDailyLoginTimestamp(DateTime aTime);
  void Refresh() { onDataChanged.Invoke(); }
  Event<>& OnDataChanged() { return onDataChanged; }
  size_t EntryCount() const { return dailyLoginData.Size(); }

  // The embedded text: {"dailyLoginList":[{"loginId","currentRewardDay","rewardClaimedToday"}...],
  // "dailyLoginTimestamp":"..."}. Entries in map order.
  std::string ToJson();
  // A record from its text; an empty text gives a new record. Null (aError set) when the text is not
  // a JSON object, "dailyLoginList" is not a list or the time stamp is not a text. A calendar's entry
  // that does not read, or repeats a calendar, is left out with one line in aNotes (that calendar
  // starts again at its first day); a day before day 1 reads as day 1.
  static std::shared_ptr<DailyLoginData> FromJson(std::string_view aText, std::string* aError = nullptr,
                                                  SavedRecord::Notes* aNotes = nullptr);

  // Refill the list from the map before writing; rebuild the map from the list after reading, and
  // listen to every entry read.
  void OnBeforeSerialize();
  void OnAfterDeserialize();

 private:
  std::vector<std::shared_ptr<DailyLoginEntry>> dailyLoginList;                    // serialized
  InsertionOrderedMap<std::string, std::shared_ptr<DailyLoginEntry>> dailyLoginData;  // run-time index
  std::string dailyLoginTimestamp;                                                  // serialized
  Event<> onDataChanged;
  std::vector<EventConnection> mEntryListeners;
};
