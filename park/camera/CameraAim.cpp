/*
 * Drives the camera's transform with coroutines. A move first calls StopMove, which raises serial,
 * then hands Begin a routine stamped with the new number. A timed routine sets the position once a
 * frame and at its end asks Finish whether its number is still current, so a replaced one can't
 * clear the newer move's state or report completion. Callbacks hold a handle to the rig and do
 * nothing once it is gone.
 */
#include "park/camera/CameraAim.h"

#include <limits>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/Bezier/BezierCurve.h"
#include "park/map/OverworldMap.h"

using Brassfern::Bezier::BezierCurve;

namespace {
constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

// Clamps the curve's value, so an easing that overshoots, say to 1.2, counts as 1 and the camera
// doesn't pass the end point.
float Eased(const AnimationCurve& aEasing, float aT) { return Mathf::Clamp01(aEasing.Evaluate(aT)); }
}  // namespace

const AnimationCurve& CameraAim::DefaultEasing() {
  static const AnimationCurve sLinear = AnimationCurve::Linear(0, 0, 1, 1);
  return sLinear;
}

// A copy keeps the scene data and the target, not a running move.
CameraAim::CameraAim(const CameraAim& aOther)
    : Component(aOther),
      moveMaxDuration(aOther.moveMaxDuration),
      moveMaxDist(aOther.moveMaxDist),
      followTarget(aOther.followTarget) {}

Vector3 CameraAim::GetCameraPositionForFocalPoint(const Vector3& aFocalPoint) const {
  return aFocalPoint - GetTransform().Forward() * kFocalDistance;
}

Vector3 CameraAim::CellWorldPoint(const Vector3Int& aCell) {
  if (OverworldMap* lMap = OverworldMap::Current()) return lMap->CellToWorld(aCell);
  // Cell y runs along world z: without a map, cell (3, 5) gives (3, 0, 5).
  return {static_cast<float>(aCell.x), 0.0f, static_cast<float>(aCell.y)};
}

bool CameraAim::IsMoving() const {
  // An empty handle still counts as moving, because Begin sets moving before it has a handle to
  // store; a stored handle that no longer runs means the routine was ended from outside.
  if (!moving || (!moveRoutine.IsEmpty() && !moveRoutine.IsRunning())) return false;
  if (!following) return true;
  const Transform* lTarget = followTarget.Get();
  if (!lTarget) return false;
  const Vector3 lDesired = GetCameraPositionForFocalPoint(lTarget->Position());
  return glm::length(lDesired - GetTransform().Position()) > kArrivedDistance;
}

void CameraAim::StopMove() {
  if (!moveRoutine.IsEmpty()) StopRoutine(moveRoutine);
  moveRoutine = {};
  moving = false;
  following = false;
  ++serial;
}

void CameraAim::Begin(Routine aRoutine, uint64_t aSerial, bool aFollowing) {
  // Set before the start, because a cell move of zero duration runs to its end inside
  // StartRoutine, and flags set afterwards would mark a finished move as running.
  moving = true;
  following = aFollowing;
  const RoutineHandle lHandle = StartRoutine(std::move(aRoutine));
  // The routine may have ended within the call, and its callback may have started the next one.
  if (serial == aSerial && moving) moveRoutine = lHandle;
}

// Clears the state before the caller runs its callback, so that a callback which starts a new move
// finds no handle to stop and doesn't end the routine it is called from.
bool CameraAim::Finish(uint64_t aSerial) {
  if (serial != aSerial) return false;
  moveRoutine = {};
  moving = false;
  following = false;
  return true;
}

void CameraAim::OnDisable() {
  // Routines end with a deactivated object; a disabled rig keeps moving, as routines do.
  if (!GetGameObject().ActiveInHierarchy()) {
    moveRoutine = {};
    moving = false;
    following = false;
  }
}

void CameraAim::WarpToCoord(const Vector3Int& aCell, bool aImmediate, std::function<void()> aOnRelocated) {
  (void)aImmediate;
  StopMove();
  GetTransform().SetPosition(GetCameraPositionForFocalPoint(CellWorldPoint(aCell)));
  if (aOnRelocated) aOnRelocated();
}

void CameraAim::MoveToCoord(const Vector3Int& aCell, IOverworldMovable::MoveCallback aCallback) {
  StopMove();
  const Vector3 lStart = GetTransform().Position();
  const Vector3 lDestination = GetCameraPositionForFocalPoint(CellWorldPoint(aCell));
  // With the defaults, 5 units take 0.6 x 0.5 = 0.3 s and 25 units take the full 0.6 s; a
  // moveMaxDist of 0 gives the full duration instead of a division by zero.
  const float lRatio = moveMaxDist > 0 ? glm::length(lDestination - lStart) / moveMaxDist : 1.0f;
  const float lDuration = moveMaxDuration * Mathf::Clamp01(lRatio);
  Handle<CameraAim> lSelf(this);
  auto lDone = [lSelf, lCallback = std::move(aCallback)] {
    if (CameraAim* lLive = lSelf.Get(); lLive && lCallback) lCallback(*lLive);
  };
  Begin(DoCellAnimation(aCell, DefaultEasing(), lDuration, serial, std::move(lDone)), serial, false);
}

void CameraAim::AnimateToCoord(const Vector3Int& aCell, const AnimationCurve& aEasing, float aDuration,
                               IOverworldAnimatable::Completed aCallback) {
  StopMove();
  Handle<CameraAim> lSelf(this);
  auto lDone = [lSelf, lCallback = std::move(aCallback)] {
    if (CameraAim* lLive = lSelf.Get(); lLive && lCallback) lCallback(*lLive);
  };
  Begin(DoCellAnimation(aCell, aEasing, aDuration, serial, std::move(lDone)), serial, false);
}

void CameraAim::MoveAlongCurve(const BezierCurve& aCurve, IOverworldMovable::MoveCallback aCallback) {
  StopMove();
  Handle<CameraAim> lSelf(this);
  auto lDone = [lSelf, lCallback = std::move(aCallback)] {
    if (CameraAim* lLive = lSelf.Get(); lLive && lCallback) lCallback(*lLive);
  };
  Handle<Component> lCurve(const_cast<BezierCurve*>(&aCurve));
  Begin(DoCurveAnimation(lCurve, DefaultEasing(), smoothTime, serial, std::move(lDone)), serial, false);
}

void CameraAim::AnimateAlongCurve(const BezierCurve& aCurve, const AnimationCurve& aEasing, float aDuration,
                                  IOverworldAnimatable::Completed aCallback) {
  StopMove();
  Handle<CameraAim> lSelf(this);
  auto lDone = [lSelf, lCallback = std::move(aCallback)] {
    if (CameraAim* lLive = lSelf.Get(); lLive && lCallback) lCallback(*lLive);
  };
  Handle<Component> lCurve(const_cast<BezierCurve*>(&aCurve));
  Begin(DoCurveAnimation(lCurve, aEasing, aDuration, serial, std::move(lDone)), serial, false);
}

void CameraAim::SetFollowTarget(Transform* aTarget) {
  StopMove();
  // Stored before Begin, since DoFollow's first step runs within that call and reads it.
  followTarget = aTarget;
  if (aTarget) Begin(DoFollow(serial), serial, true);
}

// Parameters are taken by value because the routine goes on after the caller has returned, when a
// reference to its easing curve could dangle.
Routine CameraAim::DoCellAnimation(Vector3Int aCell, AnimationCurve aEasing, float aDuration, uint64_t aSerial,
                                   std::function<void()> aDone) {
  const Vector3 lStart = GetTransform().Position();
  const Vector3 lDestination = GetCameraPositionForFocalPoint(CellWorldPoint(aCell));
  float lElapsed = 0;
  // For 0.6 s and frames of 0.25 s the camera stands at the eased points for 0, 0.25 and 0.5 s,
  // then at the destination.
  while (lElapsed < aDuration) {
    const float lT = Eased(aEasing, lElapsed / aDuration);
    GetTransform().SetPosition(lStart + (lDestination - lStart) * lT);
    co_await NextFrame();
    lElapsed += Time::DeltaTime();
  }
  // Lands exactly, whatever the frame times or the easing's last value.
  GetTransform().SetPosition(lDestination);
  if (Finish(aSerial) && aDone) aDone();
}

Routine CameraAim::DoCurveAnimation(Handle<Component> aCurve, AnimationCurve aEasing, float aDuration, uint64_t aSerial,
                                    std::function<void()> aDone) {
  if (aDuration == 0.0f) {
    Finish(aSerial);
    co_return;
  }
  auto lCurve = [&aCurve]() { return static_cast<const BezierCurve*>(aCurve.Get()); };
  if (!lCurve()) {
    Finish(aSerial);
    co_return;
  }
  // Sampled up front, so that the last step needs no curve: it may vanish during the final wait.
  const Vector3 lEnd = lCurve()->CalculatePositionOnCurve(1.0f);
  float lElapsed = 0;
  while (lElapsed < aDuration) {
    const BezierCurve* lLive = lCurve();
    if (!lLive) {
      // The curve went away under the move: end it where the camera stands.
      if (Finish(aSerial) && aDone) aDone();
      co_return;
    }
    const float lS = Eased(aEasing, lElapsed / aDuration);
    GetTransform().SetPosition(GetCameraPositionForFocalPoint(lLive->CalculatePositionOnCurve(lS)));
    co_await NextFrame();
    lElapsed += Time::DeltaTime();
  }
  GetTransform().SetPosition(GetCameraPositionForFocalPoint(lEnd));
  if (Finish(aSerial) && aDone) aDone();
}

Routine CameraAim::DoFollow(uint64_t aSerial) {
  (void)aSerial;
  Vector3 lVelocity{0, 0, 0};
  for (;;) {
    // A lost target leaves the loop idling; StopMove or the object's deactivation ends it.
    if (const Transform* lTarget = followTarget.Get()) {
      const Vector3 lDesired = GetCameraPositionForFocalPoint(lTarget->Position());
      GetTransform().SetPosition(
          Vec::SmoothDamp(GetTransform().Position(), lDesired, lVelocity, smoothTime, kNoSpeedLimit, Time::DeltaTime()));
    }
    co_await NextFrame();
  }
}
