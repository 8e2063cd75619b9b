#pragma once
// The player's per-building state: when each building's timed build started and whether it was sped
// up, the chosen skin, the last coin collection and the building's research. Saved inside the save file
// as the text under "taskObjectDataJson":
//
//   {"entries":[{"taskObjectId":"...","skinId":0,"buildTimeUtc":"","buildSkipped":false,
//     "lastCollectionTimeUtc":"","lastResearchChangeUtc":"","lastResearchRate":0,
//     "lastResearchValue":0,"researchConcluded":false}]}
//
// Times are UTC date-times in the save file's time-stamp text ("12/26/2026 9:30:21 PM"), read back with
// the lenient parser; a text that does not parse reads as the minimum date-time. Every time stamp comes
// from the server clock (PlayFabManager::ServerTime).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/playerdata/SavedRecordReader.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/Json.h"
#include "story/ResearchDataPayload.h"
#include "story/TaskObject.h"

struct TaskObjectDataEntry {
  std::string taskObjectId;
  int skinId = 0;
  std::string buildTimeUtc;           // empty until set
  bool buildSkipped = false;
  std::string lastCollectionTimeUtc;  // empty until set
  std::string lastResearchChangeUtc;  // empty until set
  int lastResearchRate = 0;           // research points per second since the change
  int lastResearchValue = 0;          // research points at the change
  bool researchConcluded = false;

  bool HasBuildTime() const { return !buildTimeUtc.empty(); }
  bool HasLastCollectionTime() const { return !lastCollectionTimeUtc.empty(); }
  // The stored time as UTC; the minimum date-time when empty or not a time.
  DateTime BuildTime() const;
  DateTime LastCollectionTime() const;
  // A time that is not UTC is refused with an error line; the text stays.
  void SetBuildTime(DateTime aTime);
  void SetLastCollectionTime(DateTime aTime);
  // Stamps the change with the server clock.
  void RecordResearchChange(int aRate, int aValue);
  // False (0, 0, the server time now) when no valid change time is stored.
  bool GetResearchValues(int& aRate, int& aValue, DateTime& aTimestamp) const;
};

JR_JSON_RECORD(TaskObjectDataEntry, taskObjectId, skinId, buildTimeUtc, buildSkipped, lastCollectionTimeUtc,
               lastResearchChangeUtc, lastResearchRate, lastResearchValue, researchConcluded)

class TaskObjectData {
 public:
  std::vector<TaskObjectDataEntry> entries;

  TaskObjectData() = default;
  TaskObjectData(const TaskObjectData&) = default;

  // A record from its saved text (read as SavedRecordReader.h says): empty gives an empty record; a text
  // that is not a JSON object, or "entries" that is not a list, gives null with aError set. An entry
  // with a member of the wrong kind, without its building id or repeating one is left out with one
  // line in aNotes (its building then has no saved state: see docs/saves.md); a negative look reads
  // as look 0.
  static std::shared_ptr<TaskObjectData> FromJson(std::string_view aText, std::string* aError = nullptr,
                                                  SavedRecord::Notes* aNotes = nullptr);
  std::string ToJson() const;

  Event<>& OnDataChanged() { return onDataChanged; }

  // The first entry of the building; false and null for no match.
  bool TryGetData(const TaskObject* aTask, TaskObjectDataEntry*& aEntry);
  // The building's entry, appended when there is none (no event).
  TaskObjectDataEntry& GetOrCreateData(const TaskObject& aTask);
  void MarkBuildTimeNow(const TaskObject& aTask);
  void MarkBuildAsSkipped(const TaskObject& aTask);
  bool TryGetBuildTime(const TaskObject& aTask, DateTime& aBuildTime);
  bool HasProgressStarted(const TaskObject& aTask);
  // A timed build runs: a duration, a start, not sped up, and less than the duration since the start.
  bool IsInProgress(const TaskObject& aTask);
  bool IsComplete(const TaskObject& aTask) { return HasProgressStarted(aTask) && !IsInProgress(aTask); }
  // Creates an empty entry (without an event) when none exists.
  bool IsResearchConcluded(const TaskObject& aTask);
  void MarkResearchConcluded(const TaskObject& aTask);
  void MarkCollectionTimeNow(const TaskObject& aTask);
  bool TryGetCollectionTime(const TaskObject& aTask, DateTime& aCollectionTime);
  // False for a skin id outside the asset's skins.
  bool SelectSkin(const TaskObject& aTask, int aSkinId);
  // The saved look; one outside the building's looks is put back to the nearest one, with one line.
  int GetSkinId(const TaskObject& aTask);
  // No event: the caller saves.
  void RecordResearchChange(const TaskObject& aTask, int aRate, int aValue);
  bool GetResearchValues(const TaskObject& aTask, int& aRate, int& aValue, DateTime& aTimestamp);
  // The building's research as of now. A building with no saved research has none: rate 0, value 0,
  // stamped now, so it is neither complete nor in progress.
  ResearchDataPayload GetResearchValues(const TaskObject& aTask);

 private:
  TaskObjectDataEntry* Find(const std::string& aId);
  Event<> onDataChanged;
};
