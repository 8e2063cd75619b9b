/*
 * Converts story progress to and from its saved JSON text and applies each change to it. While the
 * game runs, the id sets answer for completed and introduced parts; their arrays are filled from
 * the sets just before writing and poured back into them after reading. Step counts have no such
 * second form and are edited directly in the saved list. The recording methods change the data
 * first and raise onChanged last, so a listener reads the new state.
 */
#include "story/StoryProgressData.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Log.h"

namespace {
std::vector<std::string> SortedCopy(const StoryProgressData::IdSet& aSet) {
  // Sorted so that the same progress always writes the same text.
  std::vector<std::string> lIds(aSet.begin(), aSet.end());
  std::sort(lIds.begin(), lIds.end());
  return lIds;
}

// A step entry: its task id and a count of 0 or more (a negative count is read as 0).
struct StepEntry {
  // The entry is read first and corrected afterwards, so a count of -3 keeps its task id, becomes
  // 0 and is reported through aEntry instead of losing the whole entry.
  void operator()(const OrderedJson& aJson, StoryProgressData::SubtaskEntry& aOut, const SavedRecord::Entry& aEntry) const {
    Json::ReadValue(aJson, aOut);
    if (aOut.count < 0) {
      aEntry.ReadAs("count", fmt::format("{} steps is below 0", aOut.count), "0");
      aOut.count = 0;
    }
  }
};
}  // namespace

// The reads are chained with &&, so the first field that fails ends the reading and the
// half-filled record is dropped. An empty text is not a failure: it returns before any parsing.
std::shared_ptr<StoryProgressData> StoryProgressData::FromJson(std::string_view aText, std::string* aError,
                                                               SavedRecord::Notes* aNotes) {
  auto lRecord = std::make_shared<StoryProgressData>();
  if (aText.empty()) return lRecord;
  std::optional<OrderedJson> lJson = SavedRecord::ParseObject(aText, aError);
  if (!lJson) return nullptr;
  const bool lRead = SavedRecord::ReadMember(*lJson, "activeChapterId", lRecord->activeChapterId, aError) &&
                     SavedRecord::ReadList(*lJson, "completedEventIdArray", lRecord->completedEventIdArray, aNotes, aError) &&
                     SavedRecord::ReadList(*lJson, "completedTaskIdArray", lRecord->completedTaskIdArray, aNotes, aError) &&
                     SavedRecord::ReadList(*lJson, "introducedTaskIdArray", lRecord->introducedTaskIdArray, aNotes, aError) &&
                     SavedRecord::ReadList(*lJson, "completedSubtaskCounts", lRecord->completedSubtaskCounts, aNotes,
                                           aError, "taskId", StepEntry{});
  if (!lRead) return nullptr;
  // Reading has filled only the arrays. The queries look in the sets, so without this step a
  // loaded record would report no completed events or tasks.
  lRecord->OnAfterDeserialize();
  return lRecord;
}

std::string StoryProgressData::ToJson() const {
  // The arrays are refreshed on a copy because this method is const; the arrays of the live record
  // may therefore lag behind its sets.
  StoryProgressData lCopy(*this);
  lCopy.OnBeforeSerialize();
  OrderedJson lJson = OrderedJson::object();
  lJson["activeChapterId"] = lCopy.activeChapterId;
  lJson["completedEventIdArray"] = lCopy.completedEventIdArray;
  lJson["completedTaskIdArray"] = lCopy.completedTaskIdArray;
  lJson["introducedTaskIdArray"] = lCopy.introducedTaskIdArray;
  lJson["completedSubtaskCounts"] = lCopy.completedSubtaskCounts;
  return lJson.dump();
}

void StoryProgressData::OnBeforeSerialize() {
  completedEventIdArray = SortedCopy(completedEventIdSet);
  completedTaskIdArray = SortedCopy(completedTaskIdSet);
  introducedTaskIdArray = SortedCopy(introducedTaskIdSet);
}

// An id that stands twice in a saved array ends up once in its set.
void StoryProgressData::OnAfterDeserialize() {
  completedEventIdSet = IdSet(completedEventIdArray.begin(), completedEventIdArray.end());
  completedTaskIdSet = IdSet(completedTaskIdArray.begin(), completedTaskIdArray.end());
  introducedTaskIdSet = IdSet(introducedTaskIdArray.begin(), introducedTaskIdArray.end());
}

void StoryProgressData::SetActiveChapterId(const std::string& aId) {
  if (aId != activeChapterId) {
    completedEventIdSet.clear();
    completedTaskIdSet.clear();
    introducedTaskIdSet.clear();
    completedSubtaskCounts.clear();
  }
  activeChapterId = aId;
  onChanged.Invoke();
}

// Once the task ids are cleared, GetSubtaskCompletionCount answers 0 instead of -1 for the tasks
// of the finished event.
void StoryProgressData::RecordEventCompletion(const std::string& aEventId) {
  completedEventIdSet.insert(aEventId);
  completedTaskIdSet.clear();
  introducedTaskIdSet.clear();
  completedSubtaskCounts.clear();
  onChanged.Invoke();
}

void StoryProgressData::RecordTaskCompletion(const std::string& aTaskId) {
  completedTaskIdSet.insert(aTaskId);
  introducedTaskIdSet.erase(aTaskId);
  // The completed set now decides the answer for this task: a count of 2 is removed and later
  // queries give -1.
  RemoveSubtaskEntry(aTaskId);
  onChanged.Invoke();
}

void StoryProgressData::RecordSubtaskCompletion(const std::string& aTaskId) {
  if (completedTaskIdSet.contains(aTaskId)) {
    Log::WarningF("Task {} is already completed. Subtask completion will be ignored.", aTaskId);
    return;
  }
  // No upper limit is applied here; the count may pass the task's number of steps.
  GetOrCreateSubtaskEntry(aTaskId).count += 1;
  onChanged.Invoke();
}

void StoryProgressData::RecordTaskIntro(const std::string& aTaskId) {
  // Recording the same intro twice leaves the set as it was, but the event is raised again.
  introducedTaskIdSet.insert(aTaskId);
  onChanged.Invoke();
}

int StoryProgressData::GetSubtaskCompletionCount(const std::string& aTaskId) const {
  if (completedTaskIdSet.contains(aTaskId)) return -1;
  const SubtaskEntry* lEntry = GetSubtaskEntry(aTaskId);
  return lEntry ? lEntry->count : 0;
}

// The pointer leads into the vector, so it holds only until an entry is added or removed.
const StoryProgressData::SubtaskEntry* StoryProgressData::GetSubtaskEntry(const std::string& aTaskId) const {
  for (const SubtaskEntry& lEntry : completedSubtaskCounts)
    if (lEntry.taskId == aTaskId) return &lEntry;
  return nullptr;
}

// Adding an entry can move the vector's storage, so references taken earlier must not be used
// after this call.
StoryProgressData::SubtaskEntry& StoryProgressData::GetOrCreateSubtaskEntry(const std::string& aTaskId) {
  for (SubtaskEntry& lEntry : completedSubtaskCounts)
    if (lEntry.taskId == aTaskId) return lEntry;
  completedSubtaskCounts.push_back({aTaskId, 0});
  return completedSubtaskCounts.back();
}

bool StoryProgressData::RemoveSubtaskEntry(const std::string& aTaskId) {
  const auto lBefore = completedSubtaskCounts.size();
  std::erase_if(completedSubtaskCounts, [&](const SubtaskEntry& aEntry) { return aEntry.taskId == aTaskId; });
  return completedSubtaskCounts.size() != lBefore;
}

void StoryProgressData::SetSubtaskCompletionCount(const std::string& aTaskId, int aCount) {
  if (completedTaskIdSet.contains(aTaskId)) return;
  // Asking for 0 on a task without an entry adds one with count 0 and raises no event, since the
  // count reads as 0 either way.
  SubtaskEntry& lEntry = GetOrCreateSubtaskEntry(aTaskId);
  if (lEntry.count == aCount) return;
  lEntry.count = aCount;
  onChanged.Invoke();
}
