#pragma once
// What the story uses of the park and the cast that are not here yet. Each hook is empty until its
// subsystem (or a test) installs it, and the story then does what an offline park with no map, no cast
// and no toasts does:
// - persistSamLocation: CharacterManager.PersistSamLocation (label, world position). Empty: the
//   position (unless it is the no-position (-1, -1, -1)) becomes the player data's Sam world position
//   and the save is marked dirty; the map cell is the cast's to fill.
// - enqueueTaskToasts: TaskToastManager.EnqueueTasks, when a toast manager exists. Empty: no toasts.
// - checkTasks: ParkController.checkTasks, when a park controller exists. Empty: nothing to refresh.
// - cutsceneParent: the root of OverworldMap.Current, under which cutscenes are mounted. Empty (or
//   null): the cutscene is mounted at the top of the active scene.
// - stopCameraFollow: the main camera's CameraAim.FollowTarget = none, when it has one. Empty: through
//   the cutscenes' camera seam (CutsceneNeighbours::SetFollowTarget on the main camera).
// - currentMap: the park map the cast stands on. Empty: OverworldMap.Current when the map scene is
//   loaded; null: no map yet, so no figure is made and Sam's placement waits for one.
// - warpCameraToCell: the main camera's CameraAim.WarpToCoord (cell, not immediate), when it has one.
//   Empty: nothing.
// With no hook installed, Sam's saved position goes to the cast (CharacterManager) and new tasks to the
// toasts (TaskToastManager) when the scene has them. The park's own answers (its map, figures, nodes
// and buildings) are in StoryPark.h, which the park defines.
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

class StoryTask;
class Transform;

// What the story reads of the park's map: the root that figures are placed under and its global grid
// (1 x 1 cells on the ground plane).
class ParkMapView {
 public:
  virtual ~ParkMapView() = default;
  virtual Transform& Root() = 0;
  virtual Vector3Int WorldToCell(const Vector3& aWorld) const = 0;
  virtual Vector3 CellToWorld(const Vector3Int& aCell) const = 0;
};

struct StoryNeighbours {
  std::function<void(const std::string&, const Vector3&)> persistSamLocation;
  std::function<void(const std::vector<StoryTask*>&)> enqueueTaskToasts;
  std::function<void()> checkTasks;
  std::function<Transform*()> cutsceneParent;
  std::function<void()> stopCameraFollow;
  std::function<ParkMapView*()> currentMap;
  std::function<void(const Vector3Int&)> warpCameraToCell;

  static StoryNeighbours& Current() {
    static StoryNeighbours sNeighbours;
    return sNeighbours;
  }
  static void Reset() { Current() = StoryNeighbours{}; }

  // The calls the story makes, each with its offline default.
  static void PersistSamLocation(const std::string& aLabel, const Vector3& aPosition);
  static void EnqueueTaskToasts(const std::vector<StoryTask*>& aTasks);
  static void CheckTasks();
  static Transform* CutsceneParent();
  static void StopCameraFollow();
  static ParkMapView* CurrentMap();
  static void WarpCameraToCell(const Vector3Int& aCell);
};
