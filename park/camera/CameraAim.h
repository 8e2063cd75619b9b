#pragma once
// Where the park's main camera stands: it always looks along its own forward axis at a focal point on
// the map from 40 units away, and this rig moves that focal point. It warps to a map cell, moves or
// animates to one or along a Bezier curve, or follows a target smoothly. At most one routine moves the
// camera at a time: every operation that starts one first stops the one that runs (without its
// callback). Its tilt and its orthographic size are never changed here.
//
// A following camera counts as arrived (IsMoving false) while it stands within kArrivedDistance of the
// position for its target, or when the target is gone, so a cutscene that waits for the camera to
// arrive goes on; it keeps following all the same.
#include <functional>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "park/OverworldMovable.h"

class Transform;

class CameraAim : public Component, public IOverworldMovable, public IOverworldAnimatable {
  JR_COMPONENT(CameraAim)
 public:
  static constexpr float kFocalDistance = 40.0f;   // world units between the camera and its focal point
  static constexpr float smoothTime = 0.6f;        // seconds: follow smoothing, and MoveAlongCurve's duration
  static constexpr float kArrivedDistance = 0.01f; // world units: a follower this close stands on its target
  // Linear from (0, 0) to (1, 1).
  static const AnimationCurve& DefaultEasing();

  CameraAim() = default;
  CameraAim(const CameraAim& aOther);

  // Scene data.
  float moveMaxDuration = 0.6f;  // seconds a MoveToCoord over moveMaxDist or more takes
  float moveMaxDist = 10.0f;     // world units at and beyond which a move takes moveMaxDuration

  // The camera position that looks at aFocalPoint: aFocalPoint - forward x 40.
  Vector3 GetCameraPositionForFocalPoint(const Vector3& aFocalPoint) const;
  // The world point of a map cell: the current map's global grid, else (x, 0, y).
  static Vector3 CellWorldPoint(const Vector3Int& aCell);

  // IOverworldMovable.
  bool IsMoving() const override;
  // Stops the running routine and puts the camera at the cell at once; aImmediate changes nothing.
  // The follow target keeps its value, but nothing follows it any more.
  void WarpToCoord(const Vector3Int& aCell, bool aImmediate, std::function<void()> aOnRelocated) override;
  // moveMaxDuration x clamp(distance / moveMaxDist, 0, 1) seconds, linear; a move of no distance
  // ends (and calls back) within the call.
  void MoveToCoord(const Vector3Int& aCell, IOverworldMovable::MoveCallback aCallback) override;
  // smoothTime seconds whatever the curve's length.
  void MoveAlongCurve(const Brassfern::Bezier::BezierCurve& aCurve, IOverworldMovable::MoveCallback aCallback) override;

  // IOverworldAnimatable.
  void AnimateToCoord(const Vector3Int& aCell, const AnimationCurve& aEasing, float aDuration,
                      IOverworldAnimatable::Completed aCallback) override;
  // A duration of exactly 0 neither moves the camera nor calls back.
  void AnimateAlongCurve(const Brassfern::Bezier::BezierCurve& aCurve, const AnimationCurve& aEasing, float aDuration,
                         IOverworldAnimatable::Completed aCallback) override;

  // The object being followed (null when none, or when it is gone). Setting stops the running routine
  // and, for a target, starts following it with zero velocity; null ends following.
  Transform* FollowTarget() const { return followTarget.Get(); }
  void SetFollowTarget(Transform* aTarget);
  // A follow routine runs.
  bool IsFollowing() const { return moving && following; }

 protected:
  void OnDisable() override;

 private:
  Routine DoCellAnimation(Vector3Int aCell, AnimationCurve aEasing, float aDuration, uint64_t aSerial,
                          std::function<void()> aDone);
  Routine DoCurveAnimation(Handle<Component> aCurve, AnimationCurve aEasing, float aDuration, uint64_t aSerial,
                           std::function<void()> aDone);
  Routine DoFollow(uint64_t aSerial);
  void StopMove();
  // Starts a routine as the one running move.
  void Begin(Routine aRoutine, uint64_t aSerial, bool aFollowing);
  // The routine aSerial has ended by itself.
  bool Finish(uint64_t aSerial);

  RoutineHandle moveRoutine;
  Handle<Transform> followTarget;
  uint64_t serial = 0;
  bool moving = false;
  bool following = false;
};
