/*
 * Keeps the saved state of buildings as a flat list of entries, looked up by building id, and
 * stamps builds, collections and research with the server clock. Saved text becomes entries in
 * FromJson and goes back out through ToJson; in between, queries such as IsInProgress work out the
 * state from the stored texts on each call, so no timer runs here. The Mark methods and SelectSkin
 * raise onDataChanged after the change, whereas recording research or merely creating an entry
 * stays silent. Entries live in a vector, so a pointer or reference to one holds only until
 * another entry is appended.
 */
#include "story/TaskObjectData.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Log.h"
#include "online/PlayFabManager.h"

namespace {
// Empty and unreadable texts both give the minimum date-time, so a caller that must know whether a
// time was set checks the text itself, as HasBuildTime does. The stored form names no time zone,
// hence the marking as UTC.
DateTime ParseUtc(const std::string& aText) {
  if (aText.empty()) return DateTime::MinValue();
  std::optional<DateTime> lTime = DateTime::TryParse(aText);
  return lTime ? DateTime::SpecifyKind(*lTime, DateTimeKind::Utc) : DateTime::MinValue();
}
}  // namespace

DateTime TaskObjectDataEntry::BuildTime() const { return ParseUtc(buildTimeUtc); }
DateTime TaskObjectDataEntry::LastCollectionTime() const { return ParseUtc(lastCollectionTimeUtc); }

void TaskObjectDataEntry::SetBuildTime(DateTime aTime) {
  if (aTime.Kind() != DateTimeKind::Utc) {
    Log::Error("Please only use UTC time for BuildTime. Ignoring.");
    return;
  }
  buildTimeUtc = aTime.ToString();
}

void TaskObjectDataEntry::SetLastCollectionTime(DateTime aTime) {
  if (aTime.Kind() != DateTimeKind::Utc) {
    Log::Error("Please only use UTC time for LastCollectionTime. Ignoring.");
    return;
  }
  lastCollectionTimeUtc = aTime.ToString();
}

// The three fields belong together: the value is the points at the stamp, and the rate counts from
// that stamp. A rate of 2 and a value of 10 recorded now mean 30 points ten seconds later, so
// changing one field alone would shift the result.
void TaskObjectDataEntry::RecordResearchChange(int aRate, int aValue) {
  lastResearchChangeUtc = PlayFabManager::ServerTime().ToString();
  lastResearchRate = aRate;
  lastResearchValue = aValue;
}

bool TaskObjectDataEntry::GetResearchValues(int& aRate, int& aValue, DateTime& aTimestamp) const {
  std::optional<DateTime> lTime =
      lastResearchChangeUtc.empty() ? std::nullopt : DateTime::TryParse(lastResearchChangeUtc);
  // A damaged stamp counts as no research: the stored rate and value are ignored, since they mean
  // nothing without their start time.
  if (!lTime) {
    aRate = 0;
    aValue = 0;
    aTimestamp = PlayFabManager::ServerTime();
    return false;
  }
  aRate = lastResearchRate;
  aValue = lastResearchValue;
  aTimestamp = DateTime::SpecifyKind(*lTime, DateTimeKind::Utc);
  return true;
}

std::shared_ptr<TaskObjectData> TaskObjectData::FromJson(std::string_view aText, std::string* aError,
                                                         SavedRecord::Notes* aNotes) {
  auto lRecord = std::make_shared<TaskObjectData>();
  if (aText.empty()) return lRecord;
  std::optional<OrderedJson> lJson = SavedRecord::ParseObject(aText, aError);
  if (!lJson) return nullptr;
  auto lReadEntry = [](const OrderedJson& aJson, TaskObjectDataEntry& aOut, const SavedRecord::Entry& aEntry) {
    Json::ReadValue(aJson, aOut);
    // Only the lower bound can be checked here, because the number of looks is in the building's
    // asset; GetSkinId checks the upper one.
    if (aOut.skinId < 0) {
      aEntry.ReadAs("skinId", fmt::format("look {} is below 0", aOut.skinId), "0");
      aOut.skinId = 0;
    }
  };
  if (!SavedRecord::ReadList(*lJson, "entries", lRecord->entries, aNotes, aError, "taskObjectId", lReadEntry)) return nullptr;
  return lRecord;
}

std::string TaskObjectData::ToJson() const {
  OrderedJson lJson = OrderedJson::object();
  lJson["entries"] = entries;
  return lJson.dump();
}

TaskObjectDataEntry* TaskObjectData::Find(const std::string& aId) {
  for (TaskObjectDataEntry& lEntry : entries)
    if (lEntry.taskObjectId == aId) return &lEntry;
  return nullptr;
}

bool TaskObjectData::TryGetData(const TaskObject* aTask, TaskObjectDataEntry*& aEntry) {
  aEntry = aTask ? Find(aTask->id) : nullptr;
  return aEntry != nullptr;
}

TaskObjectDataEntry& TaskObjectData::GetOrCreateData(const TaskObject& aTask) {
  if (TaskObjectDataEntry* lEntry = Find(aTask.id)) return *lEntry;
  TaskObjectDataEntry lEntry;
  lEntry.taskObjectId = aTask.id;
  entries.push_back(std::move(lEntry));
  // The local entry has been moved from and the push may have moved the whole list, so the
  // reference is taken from the vector afterwards.
  return entries.back();
}

void TaskObjectData::MarkBuildTimeNow(const TaskObject& aTask) {
  GetOrCreateData(aTask).SetBuildTime(PlayFabManager::ServerTime());
  onDataChanged.Invoke();
}

// The start time stays as it was; IsInProgress tests this flag before it looks at the elapsed
// time.
void TaskObjectData::MarkBuildAsSkipped(const TaskObject& aTask) {
  GetOrCreateData(aTask).buildSkipped = true;
  onDataChanged.Invoke();
}

bool TaskObjectData::TryGetBuildTime(const TaskObject& aTask, DateTime& aBuildTime) {
  TaskObjectDataEntry* lEntry = Find(aTask.id);
  // The presence of the text decides, not whether it parses: an unreadable one returns true with
  // the minimum date-time.
  if (!lEntry || !lEntry->HasBuildTime()) {
    aBuildTime = DateTime::MinValue();
    return false;
  }
  aBuildTime = lEntry->BuildTime();
  return true;
}

bool TaskObjectData::HasProgressStarted(const TaskObject& aTask) {
  TaskObjectDataEntry* lEntry = Find(aTask.id);
  return lEntry && lEntry->HasBuildTime();
}

bool TaskObjectData::IsInProgress(const TaskObject& aTask) {
  // A building without a build time is never in progress, so IsComplete holds for it as soon as a
  // start is stamped.
  if (aTask.buildDurationSeconds <= 0) return false;
  TaskObjectDataEntry* lEntry = Find(aTask.id);
  if (!lEntry || lEntry->buildTimeUtc.empty() || lEntry->buildSkipped) return false;
  // A 60 second build started 59 seconds ago is still running; at exactly 60 it is done. An
  // unreadable start reads as the minimum date-time, which makes the elapsed time huge, so that
  // build counts as finished instead of running forever.
  const double lElapsed = (PlayFabManager::ServerTime() - lEntry->BuildTime()).TotalSeconds();
  return lElapsed < static_cast<double>(aTask.buildDurationSeconds);
}

// The lookup may append an entry, so even this question can invalidate entry pointers a caller
// still holds.
bool TaskObjectData::IsResearchConcluded(const TaskObject& aTask) { return GetOrCreateData(aTask).researchConcluded; }

void TaskObjectData::MarkResearchConcluded(const TaskObject& aTask) {
  GetOrCreateData(aTask).researchConcluded = true;
  onDataChanged.Invoke();
}

void TaskObjectData::MarkCollectionTimeNow(const TaskObject& aTask) {
  GetOrCreateData(aTask).SetLastCollectionTime(PlayFabManager::ServerTime());
  onDataChanged.Invoke();
}

bool TaskObjectData::TryGetCollectionTime(const TaskObject& aTask, DateTime& aCollectionTime) {
  TaskObjectDataEntry* lEntry = Find(aTask.id);
  if (!lEntry || !lEntry->HasLastCollectionTime()) {
    aCollectionTime = DateTime::MinValue();
    return false;
  }
  aCollectionTime = lEntry->LastCollectionTime();
  return true;
}

bool TaskObjectData::SelectSkin(const TaskObject& aTask, int aSkinId) {
  // With 3 skins, 0 to 2 pass and 3 is refused. The check comes before GetOrCreateData, so a
  // refusal leaves no new entry and raises no event.
  if (aTask.skins.empty() || aSkinId < 0 || aSkinId >= static_cast<int>(aTask.skins.size())) return false;
  GetOrCreateData(aTask).skinId = aSkinId;
  onDataChanged.Invoke();
  return true;
}

int TaskObjectData::GetSkinId(const TaskObject& aTask) {
  TaskObjectDataEntry* lEntry = Find(aTask.id);
  if (!lEntry) return 0;
  // A saved look the building does not have (a save of another build, a hand edit) is read as the
  // nearest look it has, once: the entry keeps the fixed value, and the change is saved.
  const int lLooks = static_cast<int>(aTask.skins.size());
  // With 3 looks a saved 5 becomes 2. The inner max keeps the upper bound at 0 for a building
  // without looks, since std::clamp needs a low bound that is not above the high one.
  const int lValid = std::clamp(lEntry->skinId, 0, std::max(lLooks - 1, 0));
  if (lValid != lEntry->skinId) {
    Log::WarningF("Building {}: the saved look {} is not one of its {} looks; look {} is used", aTask.id,
                  lEntry->skinId, lLooks, lValid);
    // Stored before the event, so a listener that asks for the look again finds it valid and does
    // not set off another correction.
    lEntry->skinId = lValid;
    onDataChanged.Invoke();
  }
  return lValid;
}

void TaskObjectData::RecordResearchChange(const TaskObject& aTask, int aRate, int aValue) {
  GetOrCreateData(aTask).RecordResearchChange(aRate, aValue);
}

bool TaskObjectData::GetResearchValues(const TaskObject& aTask, int& aRate, int& aValue, DateTime& aTimestamp) {
  TaskObjectDataEntry* lEntry = Find(aTask.id);
  // The stamp of a false result depends on the cause: the minimum date-time without an entry, the
  // server time for an entry without a valid change time.
  if (!lEntry) {
    aRate = 0;
    aValue = 0;
    aTimestamp = DateTime::MinValue();
    return false;
  }
  return lEntry->GetResearchValues(aRate, aValue, aTimestamp);
}

ResearchDataPayload TaskObjectData::GetResearchValues(const TaskObject& aTask) {
  int lRate = 0, lValue = 0;
  DateTime lStamp;
  if (TaskObjectDataEntry* lEntry = Find(aTask.id)) {
    // The result can be ignored: without a valid change time this fills in 0, 0 and the server
    // time, the same values as the return at the end.
    lEntry->GetResearchValues(lRate, lValue, lStamp);
    return ResearchDataPayload(lRate, lValue, lStamp);
  }
  // Stamped with the minimum date-time, a building that was never researched would overflow and read
  // as finished research; it has none, so it is stamped now.
  return ResearchDataPayload(0, 0, PlayFabManager::ServerTime());
}
