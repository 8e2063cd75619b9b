#pragma once
// Physics queries: colliders and casts, no simulation.
//
// A collider takes part while it is enabled on an active object (templates never). Its shape is local
// to its object and follows the object's transform (position, rotation and scale) at query time.
// Layers: an object's layer (0..31) selects it for a query's layer mask; named layers come from
// LayerMask. A mask of -1 (the default) takes every layer but "Ignore Raycast" (2).
// Casts report hits nearest first, with the distance along the ray (a unit direction; world units); a
// ray that starts inside a collider hits it at distance 0. A 2D cast with a zero direction is a point
// test: every collider containing the origin, at distance 0. Ties keep the colliders' creation order.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Math.h"

class LayerMask {
 public:
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);
  // Names a layer (0..31). Built in: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
  static void Define(int aLayer, std::string aName);
  // -1 for an unknown name.
  static int NameToLayer(std::string_view aName);
  static std::string LayerToName(int aLayer);
  // The mask of the named layers (unknown names add nothing).
  static int GetMask(std::initializer_list<std::string_view> aNames);
};

class Collider2D;
class Collider;

struct RaycastHit2D {
  Collider2D* collider = nullptr;  // valid for the current call only
  Vector2 point{0, 0};
  Vector2 normal{0, 0};
  float distance = 0;
  float fraction = 0;  // distance over the cast's length (0 for an unbounded cast)
  explicit operator bool() const { return collider != nullptr; }
};

struct RaycastHit {
  Collider* collider = nullptr;  // valid for the current call only
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  float distance = 0;
};

class Collider2D : public Component {
 public:
  Vector2 offset{0, 0};
  bool isTrigger = false;

  // Enabled on an active object.
  bool TakesPart() const { return IsActiveAndEnabled(); }
  // The world axis-aligned bounds (z 0, no depth).
  virtual Bounds GetBounds() const = 0;
  virtual bool OverlapPoint(const Vector2& aPoint) const = 0;
  // The nearest entry distance along a unit direction within aMaxDistance, or false.
  virtual bool Raycast(const Vector2& aOrigin, const Vector2& aDirection, float aMaxDistance, float& aDistance,
                       Vector2& aNormal) const = 0;

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D&) = default;
  Vector2 ToLocal(const Vector2& aWorld) const;
};

class BoxCollider2D : public Collider2D {
  JR_COMPONENT(BoxCollider2D)
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vector2 aSize) : size(aSize) {}
  Vector2 size{1, 1};
  Bounds GetBounds() const override;
  bool OverlapPoint(const Vector2& aPoint) const override;
  bool Raycast(const Vector2& aOrigin, const Vector2& aDirection, float aMaxDistance, float& aDistance,
               Vector2& aNormal) const override;
};

class CircleCollider2D : public Collider2D {
  JR_COMPONENT(CircleCollider2D)
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float aRadius) : radius(aRadius) {}
  float radius = 0.5f;  // scaled by the larger of the object's x and y scale
  Vector2 WorldCenter() const;
  float WorldRadius() const;
  Bounds GetBounds() const override;
  bool OverlapPoint(const Vector2& aPoint) const override;
  bool Raycast(const Vector2& aOrigin, const Vector2& aDirection, float aMaxDistance, float& aDistance,
               Vector2& aNormal) const override;
};

class PolygonCollider2D : public Collider2D {
  JR_COMPONENT(PolygonCollider2D)
 public:
  PolygonCollider2D() = default;
  explicit PolygonCollider2D(std::vector<Vector2> aPoints) : points(std::move(aPoints)) {}
  std::vector<Vector2> points;  // one closed outline, local
  Bounds GetBounds() const override;
  bool OverlapPoint(const Vector2& aPoint) const override;
  bool Raycast(const Vector2& aOrigin, const Vector2& aDirection, float aMaxDistance, float& aDistance,
               Vector2& aNormal) const override;
};

class Physics2D {
 public:
  // The top collider containing the point (the first created), or null.
  static Collider2D* OverlapPoint(const Vector2& aPoint, int aLayerMask = -1);
  static std::vector<Collider2D*> OverlapPointAll(const Vector2& aPoint, int aLayerMask = -1);
  // aDistance < 0: unbounded.
  static RaycastHit2D Raycast(const Vector2& aOrigin, const Vector2& aDirection, float aDistance = -1,
                              int aLayerMask = -1);
  static std::vector<RaycastHit2D> RaycastAll(const Vector2& aOrigin, const Vector2& aDirection, float aDistance = -1,
                                              int aLayerMask = -1);
};

class Collider : public Component {
 public:
  Vector3 center{0, 0, 0};
  bool isTrigger = false;
  bool TakesPart() const { return IsActiveAndEnabled(); }
  virtual Bounds GetBounds() const = 0;
  // The nearest entry distance along a unit ray within aMaxDistance, or false.
  virtual bool Raycast(const Ray& aRay, float aMaxDistance, float& aDistance, Vector3& aNormal) const = 0;
  virtual bool OverlapsSphere(const Vector3& aCenter, float aRadius) const = 0;
  virtual Vector3 ClosestPoint(const Vector3& aPoint) const = 0;

 protected:
  Collider() = default;
  Collider(const Collider&) = default;
};

class BoxCollider : public Collider {
  JR_COMPONENT(BoxCollider)
 public:
  BoxCollider() = default;
  explicit BoxCollider(Vector3 aSize) : size(aSize) {}
  Vector3 size{1, 1, 1};
  Bounds GetBounds() const override;
  bool Raycast(const Ray& aRay, float aMaxDistance, float& aDistance, Vector3& aNormal) const override;
  bool OverlapsSphere(const Vector3& aCenter, float aRadius) const override;
  Vector3 ClosestPoint(const Vector3& aPoint) const override;
};

class SphereCollider : public Collider {
  JR_COMPONENT(SphereCollider)
 public:
  SphereCollider() = default;
  explicit SphereCollider(float aRadius) : radius(aRadius) {}
  float radius = 0.5f;  // scaled by the largest of the object's scales
  Vector3 WorldCenter() const;
  float WorldRadius() const;
  Bounds GetBounds() const override;
  bool Raycast(const Ray& aRay, float aMaxDistance, float& aDistance, Vector3& aNormal) const override;
  bool OverlapsSphere(const Vector3& aCenter, float aRadius) const override;
  Vector3 ClosestPoint(const Vector3& aPoint) const override;
};

class Physics {
  public:
  static constexpr float kInfinity = 1e30f;
  static bool Raycast(const Ray& aRay, RaycastHit& aHit, float aMaxDistance = kInfinity, int aLayerMask = -1);
  static bool Raycast(const Ray& aRay, float aMaxDistance = kInfinity, int aLayerMask = -1) {
    RaycastHit lHit;
    return Raycast(aRay, lHit, aMaxDistance, aLayerMask);
  }
  static std::vector<RaycastHit> RaycastAll(const Ray& aRay, float aMaxDistance = kInfinity, int aLayerMask = -1);
  // Fills aResults (its size is the most it takes; the rest is set to null) with the colliders that
  // overlap the sphere, in creation order; returns how many it filled.
  static int OverlapSphereNonAlloc(const Vector3& aCenter, float aRadius, std::vector<Collider*>& aResults,
                                   int aLayerMask = -1);
  static std::vector<Collider*> OverlapSphere(const Vector3& aCenter, float aRadius, int aLayerMask = -1);
};
