/*
 * Routes each park call of the cutscene actions to the hook installed in Current(), or to a fixed
 * offline answer when that hook is empty. The hook is looked up on each call, so one installed
 * later takes effect from the next call. The offline moves share Jump, which runs the callback
 * before it returns, so a caller must have its own state ready before it starts a move.
 */
#include "story/actions/CutsceneNeighbours.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/Bezier/BezierCurve.h"
#include "story/StoryNeighbours.h"
#include "story/StoryPark.h"

namespace {
// Compares object identity, so a second camera does not count; with no main camera the answer is
// false.
bool IsMainCamera(GameObject& aObject) {
  Camera* lMain = Camera::Main();
  return lMain && &lMain->GetGameObject() == &aObject;
}

// The offline move: a figure warps, the camera jumps, and the answer comes at once.
void Jump(GameObject& aObject, Vector2Int aCell, bool aImmediate, const CutsceneNeighbours::Done& aDone) {
  // The figure test comes first, and aImmediate matters only here, since the camera warp takes no
  // such flag. An object that is neither stays put, yet aDone still runs, so a script waiting for
  // it goes on.
  if (OverworldCharacter* lFigure = StoryPark::FigureOn(aObject)) {
    StoryPark::WarpToCoord(*lFigure, {aCell.x, aCell.y, 0}, aImmediate);
  } else if (IsMainCamera(aObject)) {
    StoryNeighbours::WarpCameraToCell({aCell.x, aCell.y, 0});
  }
  if (aDone) aDone();
}
}  // namespace

void CutsceneNeighbours::OfflineJump(GameObject& aObject, Vector2Int aCell, bool aImmediate, const Done& aDone) {
  Jump(aObject, aCell, aImmediate, aDone);
}

bool CutsceneNeighbours::OfflineIsMovable(GameObject& aObject) {
  return StoryPark::FigureOn(aObject) != nullptr || IsMainCamera(aObject);
}

Vector2Int CutsceneNeighbours::CellOf(const Vector3& aWorld) {
  if (std::optional<Vector2Int> lCell = StoryPark::MapCell(aWorld)) return *lCell;
  // Floor rather than a plain cast keeps negative points in the right cell: x 2.7 and z -0.3 give
  // {2, -1}, where a cast would give {2, 0}.
  return {static_cast<int>(std::floor(aWorld.x)), static_cast<int>(std::floor(aWorld.z))};
}

bool CutsceneNeighbours::IsMovable(GameObject& aObject) {
  if (Current().isMovable) return Current().isMovable(aObject);
  return OfflineIsMovable(aObject);
}

bool CutsceneNeighbours::IsMoving(GameObject& aObject) {
  if (Current().isMoving) return Current().isMoving(aObject);
  if (OverworldCharacter* lFigure = StoryPark::FigureOn(aObject)) return StoryPark::IsMoving(*lFigure);
  return false;
}

void CutsceneNeighbours::MoveToCoord(GameObject& aObject, Vector2Int aCell, Done aDone) {
  // Moving aDone away is harmless to the fallback below, because it happens only on the branch
  // that returns.
  if (Current().moveToCoord) return Current().moveToCoord(aObject, aCell, std::move(aDone));
  // Arriving at once means standing there at once: no fade.
  Jump(aObject, aCell, true, aDone);
}

void CutsceneNeighbours::WarpToCoord(GameObject& aObject, Vector2Int aCell, bool aImmediate, Done aDone) {
  if (Current().warpToCoord) return Current().warpToCoord(aObject, aCell, aImmediate, std::move(aDone));
  Jump(aObject, aCell, aImmediate, aDone);
}

void CutsceneNeighbours::MoveAlongCurve(GameObject& aObject, Brassfern::Bezier::BezierCurve* aCurve, Done aDone) {
  if (Current().moveAlongCurve) return Current().moveAlongCurve(aObject, aCurve, std::move(aDone));
  // Tested after the hook, so an installed hook also receives null or empty curves and has to
  // handle them itself.
  if (!aCurve || aCurve->AllPoints().empty()) {
    Log::ErrorF("{} was given an empty curve to follow; it stays where it is.", aObject.GetName());
    if (aDone) aDone();
    return;
  }
  // Parameter 1 is the end of the curve; the path before it is skipped. Unlike MoveToCoord, this
  // warp passes false for aImmediate.
  Jump(aObject, CellOf(aCurve->CalculatePositionOnCurve(1)), false, aDone);
}

std::optional<Vector3> CutsceneNeighbours::WarpDestination(GameObject& aObject) {
  if (Current().warpDestination) return Current().warpDestination(aObject);
  return std::nullopt;
}

bool CutsceneNeighbours::IsAnimatable(GameObject& aObject) {
  if (Current().isAnimatable) return Current().isAnimatable(aObject);
  return IsMainCamera(aObject);
}

void CutsceneNeighbours::AnimateToCoord(GameObject& aObject, Vector2Int aCell, const AnimationCurve& aCurve, float aDuration,
                                        Done aDone) {
  if (Current().animateToCoord) return Current().animateToCoord(aObject, aCell, aCurve, aDuration, std::move(aDone));
  Jump(aObject, aCell, false, aDone);
}

bool CutsceneNeighbours::SetFollowTarget(GameObject& aCamera, Transform* aTarget) {
  // False tells the caller that no target was set, so it must not count on the camera following.
  return Current().setFollowTarget ? Current().setFollowTarget(aCamera, aTarget) : false;
}

std::optional<PinchZoomLimits> CutsceneNeighbours::PinchToZoom(GameObject& aCamera) {
  return Current().pinchToZoom ? Current().pinchToZoom(aCamera) : std::nullopt;
}

void CutsceneNeighbours::SetZoom(GameObject& aCamera, float aSize) {
  if (Current().setZoom) Current().setZoom(aCamera, aSize);
}

Object* CutsceneNeighbours::IdleManager() { return Current().idleManager ? Current().idleManager() : nullptr; }

void CutsceneNeighbours::WarpToIdle(OverworldCharacter& aFigure, bool aImmediate) {
  if (Current().warpToIdle) Current().warpToIdle(aFigure, aImmediate);
}

// An empty result means that nothing can tell, which differs from false, a figure known to be out
// of sight.
std::optional<bool> CutsceneNeighbours::IsVisible(OverworldCharacter& aFigure) {
  return Current().isVisible ? Current().isVisible(aFigure) : std::nullopt;
}

bool CutsceneNeighbours::PopulatePark(bool aSpawnOutsideOfPark) {
  return Current().populatePark ? Current().populatePark(aSpawnOutsideOfPark) : false;
}

void CutsceneNeighbours::RefreshFog(bool aFadeOut, Done aDone) {
  if (Current().refreshFog) return Current().refreshFog(aFadeOut, std::move(aDone));
  // Without a hook aDone runs inside this call; a caller whose script is not yet waiting has to
  // put its answer off, as TovRefreshFog does.
  if (aDone) aDone();
}

void CutsceneNeighbours::ShowNamePrompt(NameType aType, Done aDone) {
  if (Current().showNamePrompt) return Current().showNamePrompt(aType, std::move(aDone));
  Log::InfoF("No name prompt in this park (name type {}); the name stays as it is.", static_cast<int>(aType));
  if (aDone) aDone();
}
