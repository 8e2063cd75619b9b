/*
 * Follows a list of buildings and puts the ground on the stage of the last complete one. A routine
 * first waits for each listed task's building, then subscribes to their events in one go and
 * refreshes. From then on the events drive Refresh, which recomputes the stage from scratch, so
 * their order and number do not matter.
 */
#include "park/skins/MultiGroundController.h"

#include "engine/GameObject.h"
#include "park/buildings/OverworldTaskObject.h"
#include "park/buildings/OverworldTaskObjectManager.h"
#include "park/skins/SkinKinds.h"
#include "story/TaskObject.h"

Routine MultiGroundController::DoFindBuildings() {
  while (!OverworldTaskObjectManager::Instance()) co_await NextFrame();
  // Handles, because a building found early can be destroyed during the frames spent waiting for
  // later ones.
  std::vector<Handle<OverworldTaskObject>> lFound;
  for (const std::shared_ptr<TaskObject>& lTask : orderedTasks) {
    OverworldTaskObject* lBuilding = nullptr;
    while (true) {
      OverworldTaskObjectManager* lManager = OverworldTaskObjectManager::Instance();
      if (lTask && lManager && lManager->TryGetOverworldTaskObject(*lTask, lBuilding) && lBuilding) break;
      co_await NextFrame();
    }
    lFound.emplace_back(lBuilding);
  }
  Handle<MultiGroundController> lSelf(this);
  const auto lRefresh = [lSelf] {
    if (MultiGroundController* lGround = lSelf.Get()) lGround->Refresh();
  };
  for (const Handle<OverworldTaskObject>& lHandle : lFound) {
    // A building gone while the later ones were awaited keeps its place (stage positions stay).
    Followed lFollowed;
    lFollowed.building = lHandle;
    if (OverworldTaskObject* lBuilding = lHandle.Get()) {
      lFollowed.animListener = lBuilding->onTaskAnimComplete.AddListener(lRefresh, Handle<Object>(this));
      lFollowed.clearedListener = lBuilding->OnSkinCleared.AddListener(lRefresh, Handle<Object>(this));
    }
    buildings.push_back(lFollowed);
  }
  following = true;
  // Buildings already complete when found may raise no further event, so the first stage is set
  // here.
  Refresh();
}

void MultiGroundController::Refresh() {
  // Complete buildings at positions 0 and 2 give stage 2; with none, the ground keeps its current
  // material.
  int lLast = -1;
  for (size_t i = 0; i < buildings.size(); ++i)
    if (OverworldTaskObject* lBuilding = buildings[i].building.Get(); lBuilding && lBuilding->IsComplete())
      lLast = static_cast<int>(i);
  if (lLast < 0) return;
  if (MaterialSwapHelper* lHelper = GetComponent<MaterialSwapHelper>()) lHelper->DoSwap(lLast);
}

void MultiGroundController::OnDestroy() {
  StopAllRoutines();
  for (const Followed& lFollowed : buildings)
    if (OverworldTaskObject* lBuilding = lFollowed.building.Get()) {
      lBuilding->onTaskAnimComplete.RemoveListener(lFollowed.animListener);
      lBuilding->OnSkinCleared.RemoveListener(lFollowed.clearedListener);
    }
  buildings.clear();
  following = false;
}
