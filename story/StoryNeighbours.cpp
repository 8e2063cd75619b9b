#include "story/StoryNeighbours.h"

#include "app/playerdata/PersistentGameData.h"
#include "story/CharacterManager.h"
#include "story/StoryPart.h"
#include "story/TaskToastManager.h"
#include "park/map/OverworldMap.h"
#include "engine/Camera.h"
#include "story/actions/CutsceneNeighbours.h"
#include "engine/GameObject.h"

namespace {
// The park's own map, when the map scene is loaded.
class OverworldMapView : public ParkMapView {
 public:
  Transform& Root() override { return OverworldMap::Current()->GetTransform(); }
  Vector3Int WorldToCell(const Vector3& aWorld) const override {
    const Vector2Int lCell = OverworldMap::Current()->WorldToCell(aWorld);
    return {lCell.x, lCell.y, 0};
  }
  Vector3 CellToWorld(const Vector3Int& aCell) const override { return OverworldMap::Current()->CellToWorld(aCell); }
};
}  // namespace

void StoryNeighbours::PersistSamLocation(const std::string& aLabel, const Vector3& aPosition) {
  if (Current().persistSamLocation) {
    Current().persistSamLocation(aLabel, aPosition);
    return;
  }
  if (CharacterManager* lCast = CharacterManager::Instance()) {
    lCast->PersistSamLocation(aLabel, aPosition);
    return;
  }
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
  if (Current().currentMap) return Current().currentMap();
  static OverworldMapView sView;
  return OverworldMap::Current() ? &sView : nullptr;
}

void StoryNeighbours::WarpCameraToCell(const Vector3Int& aCell) {
  if (Current().warpCameraToCell) Current().warpCameraToCell(aCell);
}
