/*
 * Fills the function slots of CutsceneNeighbours::Current with lambdas that look up the needed
 * park component on the object at call time. The lambdas keep nothing between calls, so objects
 * created or destroyed after Install need no registration. Movers are reached through
 * IOverworldMovable, and Answer turns a plain Done into the callback that interface expects. Where
 * the component is missing, a hook falls back to an offline answer, returns an empty or false
 * value, or does nothing.
 */
#include "park/ParkCutsceneHooks.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "framework/Bezier/BezierCurve.h"
#include "park/OverworldCharacter.h"
#include "park/OverworldCharacterIdleManager.h"
#include "park/camera/CameraAim.h"
#include "park/camera/PinchToZoom.h"
#include "park/camera/SortingMasks.h"
#include "app/menus/VisibilityDetector.h"
#include "story/actions/CutsceneNeighbours.h"

namespace {
using Done = CutsceneNeighbours::Done;

// A figure is looked for first, so an object with both parts moves as a figure; null sends the
// caller to its fallback.
IOverworldMovable* MovableOf(GameObject& aObject) {
  if (auto* lFigure = aObject.GetComponent<OverworldCharacter>()) return lFigure;
  if (auto* lRig = aObject.GetComponent<CameraAim>()) return lRig;
  return nullptr;
}

Vector3Int Cell(Vector2Int aCell) { return {aCell.x, aCell.y, 0}; }

// The answer of a move, once: the mover's callback may come inside the call or frames later.
IOverworldMovable::MoveCallback Answer(Done aDone) {
  return [lDone = std::move(aDone)](IOverworldMovable&) {
    if (lDone) lDone();
  };
}

OverworldCharacterIdleManager* IdleManager() { return GameObject::FindObjectOfType<OverworldCharacterIdleManager>(); }
}  // namespace

namespace ParkCutsceneHooks {

void Install() {
  CutsceneNeighbours& lHooks = CutsceneNeighbours::Current();
  lHooks.isMovable = [](GameObject& aObject) {
    return MovableOf(aObject) != nullptr || CutsceneNeighbours::OfflineIsMovable(aObject);
  };
  lHooks.isMoving = [](GameObject& aObject) {
    IOverworldMovable* lMovable = MovableOf(aObject);
    return lMovable && lMovable->IsMoving();
  };
  lHooks.moveToCoord = [](GameObject& aObject, Vector2Int aCell, Done aDone) {
    // The return keeps the offline jump for objects without a mover and also means that aDone is
    // not read after it was moved from.
    if (IOverworldMovable* lMovable = MovableOf(aObject)) return lMovable->MoveToCoord(Cell(aCell), Answer(std::move(aDone)));
    CutsceneNeighbours::OfflineJump(aObject, aCell, true, aDone);
  };
  lHooks.warpToCoord = [](GameObject& aObject, Vector2Int aCell, bool aImmediate, Done aDone) {
    // Needs no Answer, since a relocation callback takes no argument. OverworldCharacter drops
    // this callback when a newer warp replaces the running one, so Done then does not come.
    if (IOverworldMovable* lMovable = MovableOf(aObject)) return lMovable->WarpToCoord(Cell(aCell), aImmediate, std::move(aDone));
    CutsceneNeighbours::OfflineJump(aObject, aCell, aImmediate, aDone);
  };
  lHooks.moveAlongCurve = [](GameObject& aObject, Brassfern::Bezier::BezierCurve* aCurve, Done aDone) {
    IOverworldMovable* lMovable = MovableOf(aObject);
    // Null is tested before the points are read. The refusal still answers, so a step waiting for
    // Done can go on.
    if (!lMovable || !aCurve || aCurve->AllPoints().empty()) {
      Log::ErrorF("{} was given an empty curve to follow; it stays where it is.", aObject.GetName());
      if (aDone) aDone();
      return;
    }
    lMovable->MoveAlongCurve(*aCurve, Answer(std::move(aDone)));
  };
  lHooks.warpDestination = [](GameObject& aObject) -> std::optional<Vector3> {
    OverworldCharacter* lFigure = aObject.GetComponent<OverworldCharacter>();
    // WarpDest keeps its value after a warp has ended, so it counts only while IsWarping holds.
    if (lFigure && lFigure->IsWarping()) return lFigure->WarpDest();
    return std::nullopt;
  };
  lHooks.isAnimatable = [](GameObject& aObject) { return aObject.GetComponent<CameraAim>() != nullptr; };
  lHooks.animateToCoord = [](GameObject& aObject, Vector2Int aCell, const AnimationCurve& aCurve, float aDuration, Done aDone) {
    CameraAim* lRig = aObject.GetComponent<CameraAim>();
    if (!lRig) return CutsceneNeighbours::OfflineJump(aObject, aCell, false, aDone);
    lRig->AnimateToCoord(Cell(aCell), aCurve, aDuration, [lDone = std::move(aDone)](IOverworldAnimatable&) {
      if (lDone) lDone();
    });
  };
  lHooks.setFollowTarget = [](GameObject& aCamera, Transform* aTarget) {
    CameraAim* lRig = aCamera.GetComponent<CameraAim>();
    // False tells the caller that there is no rig to follow the target.
    if (!lRig) return false;
    lRig->SetFollowTarget(aTarget);
    return true;
  };
  lHooks.pinchToZoom = [](GameObject& aCamera) -> std::optional<PinchZoomLimits> {
    const PinchToZoom* lZoom = aCamera.GetComponent<PinchToZoom>();
    if (!lZoom) return std::nullopt;
    return PinchZoomLimits{lZoom->min, lZoom->max};
  };
  lHooks.setZoom = [](GameObject& aCamera, float aSize) {
    if (PinchToZoom* lZoom = aCamera.GetComponent<PinchToZoom>()) lZoom->SetZoom(aSize);
  };
  lHooks.idleManager = []() -> Object* { return IdleManager(); };
  lHooks.warpToIdle = [](OverworldCharacter& aFigure, bool aImmediate) {
    if (OverworldCharacterIdleManager* lManager = IdleManager()) lManager->WarpToIdle(aFigure, aImmediate);
  };
  // An empty result means that the figure has no detector to ask, which is different from false,
  // not visible.
  lHooks.isVisible = [](OverworldCharacter& aFigure) -> std::optional<bool> {
    const MaskedAgent3D* lAgent = aFigure.GetGameObject().GetComponent<MaskedAgent3D>();
    const VisibilityDetector* lDetector = lAgent ? lAgent->Visibility() : nullptr;
    if (!lDetector) return std::nullopt;
    return lDetector->IsVisible();
  };
}

}  // namespace ParkCutsceneHooks
