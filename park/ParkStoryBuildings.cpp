/*
 * Joins the buildings among this component's children to the story. A start-up pass settles
 * buildings whose task is already done, and a listener begins a building when its task completes
 * later. Both match task and building by asset path, ignoring case. The pass must wait until story
 * progress is loaded, since HasCompletedTask answers false before that. The static queries need no
 * placed component.
 */
#include "park/ParkStoryBuildings.h"

#include <algorithm>
#include <cctype>

#include "app/playerdata/PersistentGameData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "park/buildings/OverworldTaskObject.h"
#include "park/buildings/OverworldTaskObjectManager.h"
#include "park/map/OverworldMap.h"
#include "story/StoryManager.h"
#include "story/TaskObject.h"
#include "story/TaskObjectData.h"

namespace {
// The lambda takes unsigned char because tolower is undefined for negative char values.
std::string Lower(std::string aText) {
  std::transform(aText.begin(), aText.end(), aText.begin(), [](unsigned char c) { return std::tolower(c); });
  return aText;
}
}  // namespace

// An empty path returns null before the search, so it cannot match a building whose own path is
// empty. If two buildings share a path, the first one found wins.
OverworldTaskObject* ParkStoryBuildings::BuildingOf(const std::string& aTaskObjectPath) {
  if (aTaskObjectPath.empty()) return nullptr;
  OverworldMap* lMap = OverworldMap::Current();
  if (!lMap) return nullptr;
  const std::string lWanted = Lower(aTaskObjectPath);
  for (OverworldTaskObject* lBuilding : lMap->GetGameObject().GetComponentsInChildren<OverworldTaskObject>(true))
    if (Lower(lBuilding->taskObjectPath) == lWanted) return lBuilding;
  return nullptr;
}

bool ParkStoryBuildings::HasCompletedTask(const OverworldTaskObject& aBuilding) {
  StoryManager* lStory = StoryManager::Instance();
  if (!lStory || !lStory->IsProgressLoaded() || !lStory->Chapters()) return false;
  const std::string lPath = Lower(aBuilding.taskObjectPath);
  for (const auto& lChapter : *lStory->Chapters())
    for (const auto& lEvent : lChapter->events)
      if (auto* lTasked = dynamic_cast<TaskedStoryEvent*>(lEvent.get()))
        for (StoryTask& lTask : lTasked->tasks)
          if (Lower(lTask.taskData) == lPath && lStory->IsTaskComplete(lTask)) return true;
  return false;
}

// A saved start counts only when both the save record and the building's task data exist. Without
// them, only the finished animation can make the building count as begun.
bool ParkStoryBuildings::IsLocked(const OverworldTaskObject& aBuilding) {
  TaskObjectData* lSave = aBuilding.SaveData();
  const bool lStarted = lSave && aBuilding.TaskData() && lSave->HasProgressStarted(*aBuilding.TaskData());
  return !lStarted && !aBuilding.TaskAnimComplete();
}

Routine ParkStoryBuildings::DoStart() {
  while (!StoryManager::Instance() || !StoryManager::Instance()->IsProgressLoaded()) co_await NextFrame();
  // The listener holds a handle instead of the raw pointer, so a call after this component is gone
  // does nothing.
  Handle<ParkStoryBuildings> lSelf(this);
  storyListener = StoryManager::Instance()->OnStoryPartCompleted().Connect(
      [lSelf](IStoryPart* aPart) {
        if (ParkStoryBuildings* lBuildings = lSelf.Get()) lBuildings->HandleStoryPartCompleted(aPart);
      },
      Handle<Object>(this));
  for (OverworldTaskObject* lBuilding : GetGameObject().GetComponentsInChildren<OverworldTaskObject>(true)) {
    // Running builds are skipped before either completion check, so loading the park cannot mark
    // them finished early.
    if (lBuilding->IsInProgress()) continue;
    if (lBuilding->IsComplete()) {
      lBuilding->MarkTaskAnimComplete();
      continue;
    }
    if (!HasCompletedTask(*lBuilding)) continue;
    // A timed build whose task is done but whose start is not saved is never given away finished.
    if (lBuilding->StartBuildWithoutSavedStart()) continue;
    lBuilding->MarkTaskAnimComplete();
  }
}

void ParkStoryBuildings::HandleStoryPartCompleted(IStoryPart* aPart) {
  auto* lTask = dynamic_cast<StoryTask*>(aPart);
  if (!lTask) return;
  OverworldTaskObject* lBuilding = BuildingOf(lTask->taskData);
  // When several tasks name one building, the lock check stops a later one from beginning it
  // again.
  if (!lBuilding || !IsLocked(*lBuilding)) return;
  lBuilding->BeginTask(nullptr);
  if (PersistentGameData* lData = PersistentGameData::Instance()) lData->MarkDirty();
}
