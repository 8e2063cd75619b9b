#pragma once
// One point of a Bezier curve: the point on the path and its two control points, kept in the curve's
// own frame with the control points as offsets from the main point (so moving the main point carries
// them along). The segment from A to B uses A's main point, A's up tangent, B's down tangent and B's
// main point. Every setter ends by holding the point in the curve's restriction plane, when the curve
// has one.
#include "engine/Handle.h"
#include "engine/Math.h"

namespace Brassfern::Bezier {

class BezierCurve;

class BezierPoint {
 public:
  explicit BezierPoint(BezierCurve* aParent);

  BezierCurve* Parent() const;
  void SetParent(BezierCurve* aParent);

  Vector3 MainPointLocal() const { return mainPointLocal; }
  void SetMainPointLocal(const Vector3& aValue);
  Vector3 UpTangentLocal() const { return mainPointLocal + upTangentOffsetLocal; }
  void SetUpTangentLocal(const Vector3& aValue);
  Vector3 DownTangentLocal() const { return mainPointLocal + downTangentOffsetLocal; }
  void SetDownTangentLocal(const Vector3& aValue);

  // World positions through the curve's frame; zero without a parent.
  Vector3 MainPoint() const;
  void SetMainPoint(const Vector3& aValue);
  Vector3 UpTangent() const;
  void SetUpTangent(const Vector3& aValue);
  Vector3 DownTangent() const;
  void SetDownTangent(const Vector3& aValue);

  // When the curve is restricted, projects the main point and both control points (in world space)
  // onto the plane through the world origin with the curve's restriction normal, once each: the
  // projected values are stored directly, so in float the result lies on the plane only to rounding.
  void UpdatePlaneRestriction();

 private:
  Handle<BezierCurve> parent;                  // the owning curve
  Vector3 mainPointLocal{0, 0, 0};             // the point on the path, in the curve's frame
  Vector3 upTangentOffsetLocal{0, 1, 0};       // outgoing control point minus the main point
  Vector3 downTangentOffsetLocal{0, -1, 0};    // incoming control point minus the main point
};

}  // namespace Brassfern::Bezier
