#pragma once
// A path of cubic Bezier segments through an ordered list of points, in the frame of its object.
// Parameter t runs from 0 at the first point to 1 at the last, every segment taking an equal share
// whatever its length. The curve answers where the point at t lies, how long the path is between two
// parameters (10 chords) and which parameter lies a distance further on. Points may be held in a
// plane through the world origin. Lengths are never cached.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "framework/Bezier/BezierPoint.h"

namespace Brassfern::Bezier {

class BezierCurve : public Component {
  JR_COMPONENT(BezierCurve)
 public:
  static constexpr int GIZMO_RESOLUTION = 128;  // straight pieces of the debug drawing

  BezierCurve() = default;

  std::vector<BezierPoint>& AllPoints() { return allPoints; }
  const std::vector<BezierPoint>& AllPoints() const { return allPoints; }
  // A new point of this curve appended at the end of the path.
  BezierPoint& AddPoint();
  // The first or last point; none when there is no point.
  BezierPoint* First();
  BezierPoint* Last();

  bool IsRestricted() const { return isRestricted; }
  void SetIsRestricted(bool aValue);
  Vector3 RestrictionPlaneNormalLocal() const { return restrictionPlaneNormalLocal; }
  void SetRestrictionPlaneNormalLocal(const Vector3& aValue);
  Vector3 RestrictionPlaneNormal() const;
  void SetRestrictionPlaneNormal(const Vector3& aValue);

  // The world point at t: the first main point for t <= 0 (or a single point), the last for t >= 1,
  // zero for an empty curve.
  Vector3 CalculatePositionOnCurve(float aT) const;
  // The world point of the segment from A to B at t (clamped to 0..1), by de Casteljau.
  static Vector3 CalculatePositionOnSegment(float aT, const BezierPoint& aPointA, const BezierPoint& aPointB);
  // The straight-line path through the main points; for 0 <= t < 1 with at least two points.
  Vector3 CalculatePositionAlongLine(float aT, int& aIndex) const;
  // The length of the path between two parameters, measured by 10 chords.
  float CalculateLengthOfCurve(float aT0, float aT1) const;
  // The parameter reached after aDist along the path from aT0, by bisection (at most 40 steps); 1 when
  // the rest of the path is shorter.
  float TraverseCurve(float aDist, float aT0, float aError = 0.01f) const;

  // "BezierCurve(" + the world main points, each "(x, y, z)" with 5 significant digits, joined by
  // ", " + ")".
  std::string ToString() const;

 private:
  std::vector<BezierPoint> allPoints;                 // the points in path order
  bool isRestricted = false;                          // points are held in the restriction plane
  Vector3 restrictionPlaneNormalLocal{0, 0, 1};       // the plane's normal, in the curve's frame
};

}  // namespace Brassfern::Bezier
