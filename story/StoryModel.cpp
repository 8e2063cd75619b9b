// The derived counts of the story model and the rule that decides which tasks are active.
#include <algorithm>

#include "engine/Guid.h"
#include "engine/Log.h"
#include "story/StoryChapter.h"
#include "story/StoryManager.h"
#include "story/StoryProgressData.h"

namespace {
// Null both when there is no manager and when the manager has no progress loaded. Callers that
// must tell the two apart check the manager themselves first.
const StoryProgressData* Progress() {
  StoryManager* lManager = StoryManager::Instance();
  return lManager ? lManager->SavedProgress() : nullptr;
}
}  // namespace

StorySubtask StorySubtask::Create() {
  StorySubtask lSubtask;
  lSubtask.id = Guid::NewGuid().ToString();
  return lSubtask;
}

StoryTask StoryTask::Create() {
  StoryTask lTask;
  lTask.id = Guid::NewGuid().ToString();
  return lTask;
}

std::string StoryTask::Icon() const { return iconSpriteResourcePath; }

// A lone subtask counts as none, so the result is 0 or at least 2: one entry gives 0, three
// entries give 3.
int StoryTask::SubtaskCount() const {
  const int lCount = static_cast<int>(subtasks.size());
  return lCount >= 2 ? lCount : 0;
}

// Growing keeps the existing steps with their ids and appends new ones; shrinking drops steps from
// the end. Any count below 2, negative ones included, empties the list.
void StoryTask::SetSubtaskCount(int aCount) {
  if (aCount < 2) {
    subtasks.clear();
    return;
  }
  while (static_cast<int>(subtasks.size()) < aCount) subtasks.push_back(StorySubtask::Create());
  // After the loop the list is at least this long, so this only cuts; every added step has come
  // from Create and has an id.
  subtasks.resize(static_cast<size_t>(aCount));
}

// Returns -1 without a manager but 0 without loaded progress, so callers must test for a negative
// before using it as an index.
int StoryTask::CompletedSubtaskCount() const {
  if (!StoryManager::Instance()) return -1;
  const StoryProgressData* lProgress = Progress();
  return lProgress ? lProgress->GetSubtaskCompletionCount(id) : 0;
}

// The number of completed steps is also the index of the current one: with 1 of 3 done, this reads
// subtasks[1]. A task with no subtasks takes the warning path too, as 0 is not below 0.
std::string StoryTask::CurrentSubtaskOutroPrefabPath() const {
  const int lCompleted = CompletedSubtaskCount();
  if (lCompleted < 0) return {};
  if (lCompleted < static_cast<int>(subtasks.size())) return subtasks[static_cast<size_t>(lCompleted)].outroPrefabPath;
  Log::WarningF("Attempted to locate subtask prefab {} for task {} which only has {} subtasks", lCompleted, id,
                subtasks.size());
  return {};
}

Vector3 StoryTask::CurrentSubtaskOutroSameEndPosition() const {
  const int lCompleted = CompletedSubtaskCount();
  if (lCompleted >= 0 && lCompleted < static_cast<int>(subtasks.size()))
    return subtasks[static_cast<size_t>(lCompleted)].samEndPosition;
  return StoryPositions::kNoPosition;
}

// A task with no prerequisites is ready at once, since all_of is true for an empty range. If B
// needs A and C needs B, completing A leaves just B active. The pointers refer into tasks and go
// stale if that vector reallocates.
std::vector<StoryTask*> TaskedStoryEvent::ActiveTasks() {
  static const StoryProgressData::IdSet kNone;
  const StoryProgressData* lProgress = Progress();
  const StoryProgressData::IdSet& lCompleted = lProgress ? lProgress->CompletedTaskIds() : kNone;
  std::vector<StoryTask*> lActive;
  for (StoryTask& lTask : tasks) {
    if (lCompleted.contains(lTask.id)) continue;
    const bool lReady = std::all_of(lTask.prerequisiteTaskIds.begin(), lTask.prerequisiteTaskIds.end(),
                                    [&](const std::string& aId) { return lCompleted.contains(aId); });
    if (lReady) lActive.push_back(&lTask);
  }
  return lActive;
}

int TaskedStoryEvent::CompletedTaskCount() const {
  const StoryProgressData* lProgress = Progress();
  if (!lProgress) return 0;
  // A completed event counts all its tasks, whichever of their ids are saved: 5 tasks with 3 saved
  // ids still give 5.
  if (lProgress->CompletedEventIds().contains(id)) return static_cast<int>(tasks.size());
  return static_cast<int>(std::count_if(tasks.begin(), tasks.end(), [&](const StoryTask& aTask) {
    return lProgress->CompletedTaskIds().contains(aTask.id);
  }));
}

// Counted on the first call and then kept; a negative taskCount means not counted yet. Tasks added
// after that call do not change the result.
int StoryChapter::TaskCount() {
  if (taskCount >= 0) return taskCount;
  int lCount = 0;
  for (const auto& lEvent : events)
    if (auto* lTasked = dynamic_cast<const TaskedStoryEvent*>(lEvent.get())) lCount += static_cast<int>(lTasked->tasks.size());
  taskCount = lCount;
  return taskCount;
}

// Recounted on each call because it follows the saved progress. It skips the same events as
// TaskCount, those without tasks.
int StoryChapter::CompletedTaskCount() const {
  int lCount = 0;
  for (const auto& lEvent : events)
    if (auto* lTasked = dynamic_cast<const TaskedStoryEvent*>(lEvent.get())) lCount += lTasked->CompletedTaskCount();
  return lCount;
}
