#pragma once
// What the cutscene actions use of the park neighbours that are not here yet: the moving figures and
// the camera rig (IOverworldMovable, IOverworldAnimatable), the camera's aim (CameraAim) and zoom
// (PinchToZoom), the idle manager (OverworldCharacterIdleManager), the figures' visibility
// (MaskedAgent3D), the guests (OverworldGuestManager), the fog (FogManager) and the name prompt of the
// online services (NameMenuController). Each hook is empty until its subsystem (or a test) installs it;
// the actions then do what an offline park with still figures, a fixed camera, no idle places, no
// guests, no fog and no name prompt does, and every move answers at once:
// - isMovable / isMoving: a park figure (OverworldCharacter) or the main camera is movable and never
//   moving.
// - moveToCoord / warpToCoord / animateToCoord: a figure warps to the cell (OverworldCharacter
//   WarpToCoord), the camera warps through StoryNeighbours::WarpCameraToCell; the callback runs at once.
// - moveAlongCurve: the figure warps to the cell of the curve's last point and calls back at once; an
//   empty curve (none, or no points) logs one line and calls back at once.
// - warpDestination: none (warps end at once), so facing measures from where the figure stands.
// - isAnimatable: the main camera.
// - setFollowTarget: false (no CameraAim on the camera).
// - pinchToZoom: none (no PinchToZoom: a zoom does nothing); setZoom: nothing.
// - idleManager: none (the idle-place actions do nothing); warpToIdle: nothing.
// - isVisible: none (no visibility detector: the figure stays).
// - populatePark: false (no guest manager).
// - refreshFog: no fog to lift; calls back at once.
// - showNamePrompt: no prompt; logs one line and calls back at once (the name stays as it is).
#include <functional>
#include <optional>
#include <string_view>

#include "engine/AnimationCurve.h"
#include "engine/Math.h"

class GameObject;
class Object;
class OverworldCharacter;
class Transform;
namespace Brassfern::Bezier {
class BezierCurve;
}

// NameMenuController.NameType of the online services.
enum class NameType : int { Player = 0, Park = 1, Pet = 2 };

struct PinchZoomLimits {
  float min = 5;   // orthographic size, closest
  float max = 15;  // farthest
};

struct CutsceneNeighbours {
  using Done = std::function<void()>;

  std::function<bool(GameObject&)> isMovable;
  std::function<bool(GameObject&)> isMoving;
  std::function<void(GameObject&, Vector2Int, Done)> moveToCoord;
  std::function<void(GameObject&, Vector2Int, bool, Done)> warpToCoord;
  std::function<void(GameObject&, Brassfern::Bezier::BezierCurve*, Done)> moveAlongCurve;
  std::function<std::optional<Vector3>(GameObject&)> warpDestination;
  std::function<bool(GameObject&)> isAnimatable;
  std::function<void(GameObject&, Vector2Int, const AnimationCurve&, float, Done)> animateToCoord;
  std::function<bool(GameObject&, Transform*)> setFollowTarget;
  std::function<std::optional<PinchZoomLimits>(GameObject&)> pinchToZoom;
  std::function<void(GameObject&, float)> setZoom;
  std::function<Object*()> idleManager;
  std::function<void(OverworldCharacter&, bool)> warpToIdle;
  std::function<std::optional<bool>(OverworldCharacter&)> isVisible;
  std::function<bool(bool)> populatePark;
  std::function<void(bool, Done)> refreshFog;
  std::function<void(NameType, Done)> showNamePrompt;

  static CutsceneNeighbours& Current() {
    static CutsceneNeighbours sNeighbours;
    return sNeighbours;
  }
  static void Reset() { Current() = CutsceneNeighbours{}; }

  // The calls the actions make, each with its offline default.
  static bool IsMovable(GameObject& aObject);
  static bool IsMoving(GameObject& aObject);
  static void MoveToCoord(GameObject& aObject, Vector2Int aCell, Done aDone);
  static void WarpToCoord(GameObject& aObject, Vector2Int aCell, bool aImmediate, Done aDone);
  static void MoveAlongCurve(GameObject& aObject, Brassfern::Bezier::BezierCurve* aCurve, Done aDone);
  static std::optional<Vector3> WarpDestination(GameObject& aObject);
  static bool IsAnimatable(GameObject& aObject);
  static void AnimateToCoord(GameObject& aObject, Vector2Int aCell, const AnimationCurve& aCurve, float aDuration, Done aDone);
  static bool SetFollowTarget(GameObject& aCamera, Transform* aTarget);
  static std::optional<PinchZoomLimits> PinchToZoom(GameObject& aCamera);
  static void SetZoom(GameObject& aCamera, float aSize);
  static Object* IdleManager();
  static void WarpToIdle(OverworldCharacter& aFigure, bool aImmediate);
  static std::optional<bool> IsVisible(OverworldCharacter& aFigure);
  static bool PopulatePark(bool aSpawnOutsideOfPark);
  static void RefreshFog(bool aFadeOut, Done aDone);
  static void ShowNamePrompt(NameType aType, Done aDone);

  // The offline answers, for hooks that meet an object without the part they drive: a figure warps
  // to the cell, the main camera jumps there; aDone (may be empty) runs at once.
  static void OfflineJump(GameObject& aObject, Vector2Int aCell, bool aImmediate, const Done& aDone);
  static bool OfflineIsMovable(GameObject& aObject);

  // The map cell of a world point: through the current park map's grid, else the floor of x and z.
  static Vector2Int CellOf(const Vector3& aWorld);
};
