#include "story/StoryProgressData.h"

#include <algorithm>

#include "engine/Log.h"

namespace {
std::vector<std::string> SortedCopy(const StoryProgressData::IdSet& aSet) {
  // Sorted so that the same progress always writes the same text.
  std::vector<std::string> lIds(aSet.begin(), aSet.end());
  std::sort(lIds.begin(), lIds.end());
  return lIds;
}

// A member that is absent or null reads as its default; any other kind than asked is an error.
template <typename T>
bool ReadMember(const OrderedJson& aJson, const char* aName, T& aValue, std::string& aError) {
  auto lIt = aJson.find(aName);
  if (lIt == aJson.end() || lIt->is_null()) return true;
  try {
    lIt->get_to(aValue);
    return true;
  } catch (const nlohmann::json::exception&) {
    aError = std::string("member \"") + aName + "\" has the wrong kind";
    return false;
  }
}
}  // namespace

std::shared_ptr<StoryProgressData> StoryProgressData::FromJson(std::string_view aText, std::string* aError) {
  auto lRecord = std::make_shared<StoryProgressData>();
  if (aText.empty()) return lRecord;
  std::string lError;
  std::optional<OrderedJson> lJson = Json::Parse(aText, &lError);
  if (lJson && !lJson->is_object()) lError = "not a JSON object";
  const bool lRead = lJson && lJson->is_object() && ReadMember(*lJson, "activeChapterId", lRecord->activeChapterId, lError) &&
                     ReadMember(*lJson, "completedEventIdArray", lRecord->completedEventIdArray, lError) &&
                     ReadMember(*lJson, "completedTaskIdArray", lRecord->completedTaskIdArray, lError) &&
                     ReadMember(*lJson, "introducedTaskIdArray", lRecord->introducedTaskIdArray, lError) &&
                     ReadMember(*lJson, "completedSubtaskCounts", lRecord->completedSubtaskCounts, lError);
  if (!lRead) {
    if (aError) *aError = lError;
    return nullptr;
  }
  lRecord->OnAfterDeserialize();
  return lRecord;
}

std::string StoryProgressData::ToJson() const {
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
  RemoveSubtaskEntry(aTaskId);
  onChanged.Invoke();
}

void StoryProgressData::RecordSubtaskCompletion(const std::string& aTaskId) {
  if (completedTaskIdSet.contains(aTaskId)) {
    Log::WarningF("Task {} is already completed. Subtask completion will be ignored.", aTaskId);
    return;
  }
  GetOrCreateSubtaskEntry(aTaskId).count += 1;
  onChanged.Invoke();
}

void StoryProgressData::RecordTaskIntro(const std::string& aTaskId) {
  introducedTaskIdSet.insert(aTaskId);
  onChanged.Invoke();
}

int StoryProgressData::GetSubtaskCompletionCount(const std::string& aTaskId) const {
  if (completedTaskIdSet.contains(aTaskId)) return -1;
  const SubtaskEntry* lEntry = GetSubtaskEntry(aTaskId);
  return lEntry ? lEntry->count : 0;
}

const StoryProgressData::SubtaskEntry* StoryProgressData::GetSubtaskEntry(const std::string& aTaskId) const {
  for (const SubtaskEntry& lEntry : completedSubtaskCounts)
    if (lEntry.taskId == aTaskId) return &lEntry;
  return nullptr;
}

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
