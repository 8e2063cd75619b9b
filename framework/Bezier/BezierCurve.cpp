/*
 * Evaluates a chain of cubic Bezier segments, one between each pair of neighbouring points. A
 * parameter from 0 to 1 spans the chain, and each segment gets an equal share of it whatever its
 * length. Lengths are sums over sampled positions, and the distance search in turn bisects on
 * those lengths.
 */
#include "framework/Bezier/BezierCurve.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Transform.h"

namespace Brassfern::Bezier {

namespace {
Vector3 Mix(const Vector3& aA, const Vector3& aB, float aT) { return aA + (aB - aA) * aT; }

// General format with 5 significant digits, exponent written as E+05.
std::string FormatG5(float aValue) {
  // 123456 becomes "1.2346e+05" here, and only the letter is then changed.
  std::string lText = fmt::format("{:.5g}", aValue);
  if (auto lE = lText.find('e'); lE != std::string::npos) lText[lE] = 'E';
  return lText;
}
}  // namespace

BezierPoint& BezierCurve::AddPoint() {
  allPoints.emplace_back(this);
  return allPoints.back();
}

BezierPoint* BezierCurve::First() { return allPoints.empty() ? nullptr : &allPoints.front(); }
BezierPoint* BezierCurve::Last() { return allPoints.empty() ? nullptr : &allPoints.back(); }

void BezierCurve::SetIsRestricted(bool aValue) {
  isRestricted = aValue;
  for (BezierPoint& lPoint : allPoints) lPoint.UpdatePlaneRestriction();
}

void BezierCurve::SetRestrictionPlaneNormalLocal(const Vector3& aValue) {
  restrictionPlaneNormalLocal = aValue;
  for (BezierPoint& lPoint : allPoints) lPoint.UpdatePlaneRestriction();
}

Vector3 BezierCurve::RestrictionPlaneNormal() const {
  return GetTransform().TransformDirection(restrictionPlaneNormalLocal);
}

// Going through the local setter also updates the points. The normal is kept in local space, so it
// turns with the object.
void BezierCurve::SetRestrictionPlaneNormal(const Vector3& aValue) {
  SetRestrictionPlaneNormalLocal(GetTransform().InverseTransformDirection(aValue));
}

Vector3 BezierCurve::CalculatePositionOnCurve(float aT) const {
  const size_t n = allPoints.size();
  if (n == 0) return Vec::Zero;
  if (aT <= 0.0f || n == 1) return allPoints.front().MainPoint();
  if (aT >= 1.0f) return allPoints.back().MainPoint();
  // The whole part of s picks the segment and the fraction is the position within it: 4 points at
  // 0.5 give s = 1.5, halfway between points 1 and 2.
  const float s = static_cast<float>(n - 1) * aT;
  const size_t i = static_cast<size_t>(std::floor(s));
  return CalculatePositionOnSegment(s - static_cast<float>(i), allPoints[i], allPoints[i + 1]);
}

Vector3 BezierCurve::CalculatePositionOnSegment(float aT, const BezierPoint& aPointA, const BezierPoint& aPointB) {
  const float t = Mathf::Clamp01(aT);
  const Vector3 P0 = aPointA.MainPoint(), P1 = aPointA.UpTangent();
  const Vector3 P2 = aPointB.DownTangent(), P3 = aPointB.MainPoint();
  // Repeated mixing (de Casteljau). On one axis, 0, 1, 3, 4 at t = 0.5 give 0.5, 2, 3.5, then
  // 1.25, 2.75, then 2.
  const Vector3 q0 = Mix(P0, P1, t), q1 = Mix(P1, P2, t), q2 = Mix(P2, P3, t);
  const Vector3 r0 = Mix(q0, q1, t), r1 = Mix(q1, q2, t);
  return Mix(r0, r1, t);
}

Vector3 BezierCurve::CalculatePositionAlongLine(float aT, int& aIndex) const {
  const float s = static_cast<float>(allPoints.size() - 1) * aT;
  aIndex = static_cast<int>(std::floor(s));
  // Straight lines between main points; the tangents play no part.
  return Mix(allPoints[aIndex].MainPoint(), allPoints[aIndex + 1].MainPoint(), s - static_cast<float>(aIndex));
}

float BezierCurve::CalculateLengthOfCurve(float aT0, float aT1) const {
  constexpr int kChords = 10;
  Vector3 p = CalculatePositionOnCurve(aT0);
  float lSum = 0;
  for (int k = 1; k <= kChords; ++k) {
    const Vector3 q = CalculatePositionOnCurve(aT0 + (aT1 - aT0) / kChords * static_cast<float>(k));
    // Chords cut across bends, so the sum tends to fall short of the true arc length.
    lSum += glm::length(q - p);
    p = q;
  }
  return lSum;
}

float BezierCurve::TraverseCurve(float aDist, float aT0, float aError) const {
  constexpr int kMaxSteps = 40;
  float lLow = aT0, lHigh = 1.0f;
  float t = aT0 + (1.0f - aT0) * 0.5f;
  float lLength = CalculateLengthOfCurve(aT0, t);
  // Bisection on the length from aT0. If that is 5 at t = 0.5 and aDist is 2.5, the upper bound
  // drops to 0.5 and t to 0.25. A distance beyond the end drives t towards 1, and the step cap
  // ends searches that never get within aError.
  for (int lStep = 0; lStep < kMaxSteps && std::fabs(aDist - lLength) > aError; ++lStep) {
    if (aDist < lLength) lHigh = t;
    else lLow = t;
    t = lLow + (lHigh - lLow) * 0.5f;
    lLength = CalculateLengthOfCurve(aT0, t);
  }
  return t;
}

std::string BezierCurve::ToString() const {
  std::string lText = "BezierCurve(";
  for (size_t i = 0; i < allPoints.size(); ++i) {
    const Vector3 p = allPoints[i].MainPoint();
    if (i > 0) lText += ", ";
    lText += "(" + FormatG5(p.x) + ", " + FormatG5(p.y) + ", " + FormatG5(p.z) + ")";
  }
  return lText + ")";
}

}  // namespace Brassfern::Bezier
