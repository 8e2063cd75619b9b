#pragma once
// Rays, planes, rectangles and bounds: the plain geometry shared by cameras, UI and physics queries.
#include <cmath>

#include "engine/Math.h"

struct Ray {
  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};  // normalized by the constructor (a zero direction stays zero)
  Ray() = default;
  Ray(const Vector3& aOrigin, const Vector3& aDirection) : origin(aOrigin), direction(aDirection) {
    const float lLength = glm::length(aDirection);
    if (lLength > 0) direction = aDirection / lLength;
  }
  Vector3 GetPoint(float aDistance) const { return origin + direction * aDistance; }
};

struct Ray2D {
  Vector2 origin{0, 0};
  Vector2 direction{1, 0};
};

// The points p with Dot(normal, p) + distance = 0.
struct Plane {
  Vector3 normal{0, 1, 0};
  float distance = 0;
  Plane() = default;
  Plane(const Vector3& aNormal, const Vector3& aPoint) : normal(glm::normalize(aNormal)) {
    distance = -glm::dot(normal, aPoint);
  }
  Plane(const Vector3& aNormal, float aDistance) : normal(glm::normalize(aNormal)), distance(aDistance) {}
  float GetDistanceToPoint(const Vector3& aPoint) const { return glm::dot(normal, aPoint) + distance; }
  bool GetSide(const Vector3& aPoint) const { return GetDistanceToPoint(aPoint) > 0; }
  Vector3 ClosestPointOnPlane(const Vector3& aPoint) const { return aPoint - normal * GetDistanceToPoint(aPoint); }
  // True when the ray meets the plane in front of its origin; aEnter is the distance along the ray.
  // A ray parallel to the plane gives false and 0; one that meets it behind gives false and the
  // (negative) distance.
  bool Raycast(const Ray& aRay, float& aEnter) const {
    const float lDenominator = glm::dot(aRay.direction, normal);
    const float lNumerator = -glm::dot(aRay.origin, normal) - distance;
    if (std::fabs(lDenominator) < 1e-6f) {
      aEnter = 0;
      return false;
    }
    aEnter = lNumerator / lDenominator;
    return aEnter > 0;
  }
};

// An axis-aligned rectangle: x and y are the minimum corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 Size() const { return {width, height}; }
  // Minimum edges inclusive, maximum edges exclusive.
  bool Contains(const Vector2& aPoint) const {
    return aPoint.x >= x && aPoint.x < x + width && aPoint.y >= y && aPoint.y < y + height;
  }
  bool Overlaps(const Rect& aOther) const {
    return aOther.x < x + width && aOther.x + aOther.width > x && aOther.y < y + height && aOther.y + aOther.height > y;
  }
};

// An axis-aligned box in 2D or 3D (z unused in 2D).
struct Bounds {
  Vector3 center{0, 0, 0};
  Vector3 extents{0, 0, 0};  // half the size
  Bounds() = default;
  Bounds(const Vector3& aCenter, const Vector3& aSize) : center(aCenter), extents(aSize * 0.5f) {}
  Vector3 Size() const { return extents * 2.0f; }
  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  void SetMinMax(const Vector3& aMin, const Vector3& aMax) {
    center = (aMin + aMax) * 0.5f;
    extents = (aMax - aMin) * 0.5f;
  }
  void Encapsulate(const Vector3& aPoint) { SetMinMax(glm::min(Min(), aPoint), glm::max(Max(), aPoint)); }
  void Encapsulate(const Bounds& aOther) {
    Encapsulate(aOther.Min());
    Encapsulate(aOther.Max());
  }
  // Boundary inclusive.
  bool Contains(const Vector3& aPoint) const {
    const Vector3 lMin = Min(), lMax = Max();
    return aPoint.x >= lMin.x && aPoint.x <= lMax.x && aPoint.y >= lMin.y && aPoint.y <= lMax.y &&
           aPoint.z >= lMin.z && aPoint.z <= lMax.z;
  }
  bool Contains2D(const Vector2& aPoint) const {
    const Vector3 lMin = Min(), lMax = Max();
    return aPoint.x >= lMin.x && aPoint.x <= lMax.x && aPoint.y >= lMin.y && aPoint.y <= lMax.y;
  }
  bool Intersects(const Bounds& aOther) const {
    const Vector3 lMin = Min(), lMax = Max(), oMin = aOther.Min(), oMax = aOther.Max();
    return lMin.x <= oMax.x && lMax.x >= oMin.x && lMin.y <= oMax.y && lMax.y >= oMin.y && lMin.z <= oMax.z &&
           lMax.z >= oMin.z;
  }
};
