#pragma once
// The two movement interfaces of the park: cutscene steps move the camera rig and the story's figures
// with the same calls. A map cell is (x, y, 0); its world point is the map's global-grid corner.
// Completion callbacks receive the object that finished and may run before the call returns.
#include <functional>

#include "engine/Math.h"

class AnimationCurve;
namespace Brassfern::Bezier {
class BezierCurve;
}

class IOverworldMovable {
 public:
  using MoveCallback = std::function<void(IOverworldMovable&)>;
  using Relocated = std::function<void()>;
  virtual ~IOverworldMovable() = default;
  // True while a move is under way (a camera that follows a target and stands on it counts as arrived).
  virtual bool IsMoving() const = 0;
  // Puts the object at the cell; aOnRelocated (may be empty) runs when it is there.
  virtual void WarpToCoord(const Vector3Int& aCell, bool aImmediate, Relocated aOnRelocated) = 0;
  virtual void MoveToCoord(const Vector3Int& aCell, MoveCallback aOnComplete) = 0;
  // The curve is read while the move runs; a curve destroyed meanwhile ends the move where it stands.
  virtual void MoveAlongCurve(const Brassfern::Bezier::BezierCurve& aCurve, MoveCallback aOnComplete) = 0;
};

class IOverworldAnimatable {
 public:
  using Completed = std::function<void(IOverworldAnimatable&)>;
  virtual ~IOverworldAnimatable() = default;
  // aEasing maps the elapsed fraction 0..1 to the travelled fraction (clamped to 0..1); seconds.
  virtual void AnimateToCoord(const Vector3Int& aCell, const AnimationCurve& aEasing, float aDuration,
                              Completed aCallback) = 0;
  virtual void AnimateAlongCurve(const Brassfern::Bezier::BezierCurve& aCurve, const AnimationCurve& aEasing,
                                 float aDuration, Completed aCallback) = 0;
};
