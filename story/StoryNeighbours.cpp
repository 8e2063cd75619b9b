/*
 * Routes what the story asks of the park and the cast: an installed hook comes first, then, for
 * some calls, the scene's own manager, camera or map, and otherwise nothing happens. Hooks are
 * looked up on each call, so installing or resetting one takes effect from the next call.
 */
#include "story/StoryNeighbours.h"

#include "app/playerdata/PersistentGameData.h"
#include "story/CharacterManager.h"
#include "story/StoryPart.h"
#include "story/TaskToastManager.h"
#include "story/StoryPark.h"
#include "engine/Camera.h"
#include "story/actions/CutsceneNeighbours.h"
#include "engine/GameObject.h"

void StoryNeighbours::PersistSamLocation(const std::string& aLabel, const Vector3& aPosition) {
  if (Current().persistSamLocation) {
    Current().persistSamLocation(aLabel, aPosition);
    return;
  }
  if (CharacterManager* lCast = CharacterManager::Instance()) {
    lCast->PersistSamLocation(aLabel, aPosition);
    return;
  }
  // The no-position marker must not overwrite Sam's last real position in the save. The label is
  // dropped on this path.
  if (StoryPositions::IsNoPosition(aPosition)) return;
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  lData->SetSamWorldPosition(aPosition);
  lData->MarkDirty();
}

void StoryNeighbours::EnqueueTaskToasts(const std::vector<StoryTask*>& aTasks) {
  if (Current().enqueueTaskToasts) {
    Current().enqueueTaskToasts(aTasks);
    return;
  }
  if (TaskToastManager* lToasts = TaskToastManager::Instance()) lToasts->EnqueueTasks(aTasks);
}

void StoryNeighbours::CheckTasks() {
  if (Current().checkTasks) Current().checkTasks();
}

// Null here covers both a hook that is not installed and one that returns null.
Transform* StoryNeighbours::CutsceneParent() { return Current().cutsceneParent ? Current().cutsceneParent() : nullptr; }

void StoryNeighbours::StopCameraFollow() {
  if (Current().stopCameraFollow) {
    Current().stopCameraFollow();
    return;
  }
  // The camera's aim, as the cutscenes reach it.
  if (Camera* lCamera = Camera::Main()) CutsceneNeighbours::SetFollowTarget(lCamera->GetGameObject(), nullptr);
}

ParkMapView* StoryNeighbours::CurrentMap() {
  // An installed hook has the last word: if it returns null, StoryPark is not asked.
  if (Current().currentMap) return Current().currentMap();
  return StoryPark::CurrentMap();
}

void StoryNeighbours::WarpCameraToCell(const Vector3Int& aCell) {
  if (Current().warpCameraToCell) Current().warpCameraToCell(aCell);
}
