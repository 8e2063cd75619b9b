/*
 * Answers point, ray and sphere queries by testing the participating colliders one after another,
 * with no spatial index. A query first gathers its colliders through Participants, which applies
 * the enabled state and the layer mask, then calls each shape's own test; ray queries finally sort
 * their hits by distance. Boxes and polygons bring a ray or point into local space, while circles
 * and spheres are tested in world space with a scaled radius. The layer name table is the only
 * state kept between calls.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/GameObject.h"

namespace {
// Built on first use and shared by the LayerMask methods. The map iterates in key order, so when
// two layers carry the same name NameToLayer finds the lower number.
std::map<int, std::string>& LayerNames() {
  static std::map<int, std::string> sNames{{0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}};
  return sNames;
}

// A mask with all 32 bits set is the same value as -1, so it also leaves out layer 2; a mask such
// as 1 << 2 does reach it.
int Effective(int aMask) { return aMask == -1 ? LayerMask::kDefaultRaycastLayers : aMask; }

bool InMask(const Component& aC, int aMask) {
  // The range check must come before the shift, which is undefined for a negative count or one of
  // 32 and up. An object with such a layer matches no mask.
  const int lLayer = aC.GetGameObject().GetLayer();
  return lLayer >= 0 && lLayer < 32 && (Effective(aMask) & (1 << lLayer)) != 0;
}

constexpr float kNoLimit = std::numeric_limits<float>::max();

// Slab test of a ray p(t) = o + t d against an axis-aligned box, in any dimension. aAxis receives the
// entry axis (and aSign its side); origin inside gives t 0 and axis -1.
template <int N>
bool SlabTest(const glm::vec<N, float>& aO, const glm::vec<N, float>& aD, const glm::vec<N, float>& aMin,
              const glm::vec<N, float>& aMax, float aMaxT, float& aT, int& aAxis, float& aSign) {
  // Narrows one interval of t, axis by axis. With o (-3, 0), d (1, 0) and a box from -1 to 1, x
  // gives 2..4 and y is parallel and inside, so the entry is t 2 on axis 0 with sign -1.
  float lNear = 0.0f, lFar = aMaxT;
  aAxis = -1;
  aSign = 0;
  for (int i = 0; i < N; ++i) {
    // Parallel to this pair of faces: dividing would give infinity or NaN, and all that matters is
    // whether the origin lies between them.
    if (std::fabs(aD[i]) < 1e-12f) {
      if (aO[i] < aMin[i] || aO[i] > aMax[i]) return false;
      continue;
    }
    float t1 = (aMin[i] - aO[i]) / aD[i], t2 = (aMax[i] - aO[i]) / aD[i];
    float lSide = -1;
    // A ray running towards negative values meets the max face first, so the entry side becomes
    // +1.
    if (t1 > t2) {
      std::swap(t1, t2);
      lSide = 1;
    }
    // Strictly greater, so an origin inside or on the entry face leaves the axis at -1, and a tie
    // between axes keeps the earlier one.
    if (t1 > lNear) {
      lNear = t1;
      aAxis = i;
      aSign = lSide;
    }
    lFar = std::min(lFar, t2);
    // Covers a miss, a box behind the origin and a box beyond aMaxT, because lFar started at
    // aMaxT.
    if (lNear > lFar) return false;
  }
  aT = lNear;
  return true;
}

// Ray against a circle or sphere; inside gives 0.
template <typename V>
bool RoundTest(const V& aO, const V& aD, const V& aC, float aR, float aMaxT, float& aT) {
  // Solves t² + 2bt + c = 0, which holds only for a unit aD. A centre 5 ahead with radius 1 gives
  // b -5, c 24 and discriminant 1, so t = 5 - 1 = 4.
  const V lOc = aO - aC;
  const float c = glm::dot(lOc, lOc) - aR * aR;
  if (c <= 0) {
    aT = 0;
    return true;
  }
  const float b = glm::dot(lOc, aD);
  // The origin is outside and the centre lies behind it, so the ray only moves away.
  if (b > 0) return false;
  const float lDisc = b * b - c;
  if (lDisc < 0) return false;
  aT = -b - std::sqrt(lDisc);
  return aT <= aMaxT;
}

// Absolute values keep the radius from turning negative on a mirrored object.
float MaxAbs2(const Vector3& aScale) { return std::max(std::fabs(aScale.x), std::fabs(aScale.y)); }
float MaxAbs3(const Vector3& aScale) { return std::max({std::fabs(aScale.x), std::fabs(aScale.y), std::fabs(aScale.z)}); }

template <typename T>
std::vector<T*> Participants(int aMask) {
  std::vector<T*> lOut;
  for (T* c : GameObject::FindObjectsOfType<T>())
    if (c->TakesPart() && InMask(*c, aMask)) lOut.push_back(c);
  return lOut;
}

Bounds BoundsOfLocalPoints(const Transform& aT, const std::vector<Vector3>& aLocal) {
  // Starts from the first point, not from an empty box at the world origin, so aLocal must hold at
  // least one point.
  Bounds lB(aT.TransformPoint(aLocal.front()), Vec::Zero);
  for (const auto& p : aLocal) lB.Encapsulate(aT.TransformPoint(p));
  return lB;
}
}  // namespace

void LayerMask::Define(int aLayer, std::string aName) {
  if (aLayer < 0 || aLayer > 31) return;
  LayerNames()[aLayer] = std::move(aName);
}

int LayerMask::NameToLayer(std::string_view aName) {
  for (const auto& [lLayer, lName] : LayerNames())
    if (lName == aName) return lLayer;
  return -1;
}

std::string LayerMask::LayerToName(int aLayer) {
  auto lIt = LayerNames().find(aLayer);
  return lIt == LayerNames().end() ? std::string() : lIt->second;
}

// "Default" and "Water" give 1 | 16 = 17. If no name is known the result is 0, which matches no
// layer, unlike the default -1.
int LayerMask::GetMask(std::initializer_list<std::string_view> aNames) {
  int lMask = 0;
  for (auto n : aNames)
    if (int l = NameToLayer(n); l >= 0) lMask |= 1 << l;
  return lMask;
}

// 2D ------------------------------------------------------------------------------------------------

Vector2 Collider2D::ToLocal(const Vector2& aWorld) const {
  // The point takes the object's own z, because on a tilted object a different depth would shift
  // the local x and y.
  const Transform& lT = GetTransform();
  return Vector2(lT.InverseTransformPoint({aWorld, lT.Position().z}));
}

Bounds BoxCollider2D::GetBounds() const {
  const Vector2 h = size * 0.5f;
  // All four corners are needed, since under rotation any of them can be the extreme one.
  Bounds lB = BoundsOfLocalPoints(GetTransform(), {{offset - h, 0}, {offset.x + h.x, offset.y - h.y, 0}, {offset + h, 0},
                                                    {offset.x - h.x, offset.y + h.y, 0}});
  lB.center.z = 0;
  lB.extents.z = 0;
  return lB;
}

bool BoxCollider2D::OverlapPoint(const Vector2& aPoint) const {
  const Vector2 l = ToLocal(aPoint) - offset, h = size * 0.5f;
  return std::fabs(l.x) <= h.x && std::fabs(l.y) <= h.y;
}

bool BoxCollider2D::Raycast(const Vector2& aOrigin, const Vector2& aDirection, float aMaxDistance, float& aDistance,
                            Vector2& aNormal) const {
  // Subtracting two transformed points cancels the translation but keeps the scale. lD must not be
  // normalised: at scale 2 a unit direction becomes 0.5 long, so a face 2 local units away gives t
  // 4, the world distance.
  const Vector2 lO = ToLocal(aOrigin), lD = ToLocal(aOrigin + aDirection) - lO;
  int lAxis = -1;
  float lSign = 0;
  if (!SlabTest<2>(lO, lD, offset - size * 0.5f, offset + size * 0.5f, aMaxDistance, aDistance, lAxis, lSign)) return false;
  // No face was entered, so there is no face normal to use and the ray's reverse stands in.
  if (lAxis < 0) {
    aNormal = -aDirection;
  } else {
    Vector3 lLocalNormal{0, 0, 0};
    lLocalNormal[lAxis] = lSign;
    aNormal = glm::normalize(Vector2(GetTransform().TransformDirection(lLocalNormal)));
  }
  return true;
}

Vector2 CircleCollider2D::WorldCenter() const { return Vector2(GetTransform().TransformPoint({offset, 0})); }
float CircleCollider2D::WorldRadius() const { return radius * MaxAbs2(GetTransform().LossyScale()); }

Bounds CircleCollider2D::GetBounds() const {
  const float r = WorldRadius();
  return Bounds({WorldCenter(), 0}, {2 * r, 2 * r, 0});
}

bool CircleCollider2D::OverlapPoint(const Vector2& aPoint) const {
  const float r = WorldRadius();
  const Vector2 d = aPoint - WorldCenter();
  return glm::dot(d, d) <= r * r;
}

bool CircleCollider2D::Raycast(const Vector2& aOrigin, const Vector2& aDirection, float aMaxDistance, float& aDistance,
                               Vector2& aNormal) const {
  const Vector2 c = WorldCenter();
  if (!RoundTest(aOrigin, aDirection, c, WorldRadius(), aMaxDistance, aDistance)) return false;
  // From inside, the distance is 0 and the normal still points from the centre to the origin; only
  // a start exactly at the centre falls back to the reversed direction.
  const Vector2 lPoint = aOrigin + aDirection * aDistance - c;
  aNormal = glm::length(lPoint) > 0 ? glm::normalize(lPoint) : -aDirection;
  return true;
}

Bounds PolygonCollider2D::GetBounds() const {
  // BoundsOfLocalPoints can't take an empty list.
  if (points.empty()) return Bounds(GetTransform().Position(), Vec::Zero);
  std::vector<Vector3> lLocal;
  for (const auto& p : points) lLocal.emplace_back(p + offset, 0);
  Bounds lB = BoundsOfLocalPoints(GetTransform(), lLocal);
  lB.center.z = 0;
  lB.extents.z = 0;
  return lB;
}

bool PolygonCollider2D::OverlapPoint(const Vector2& aPoint) const {
  if (points.size() < 3) return false;
  const Vector2 p = ToLocal(aPoint) - offset;
  bool lInside = false;
  // j trails i by one and starts at the last point, which closes the outline.
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vector2 a = points[i], b = points[j];
    // Counts edges crossed to the right of p; an odd count means inside. The first test also rules
    // out horizontal edges, so the division never has a zero divisor.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) lInside = !lInside;
  }
  return lInside;
}

bool PolygonCollider2D::Raycast(const Vector2& aOrigin, const Vector2& aDirection, float aMaxDistance, float& aDistance,
                                Vector2& aNormal) const {
  if (points.size() < 3) return false;
  if (OverlapPoint(aOrigin)) {
    aDistance = 0;
    aNormal = -aDirection;
    return true;
  }
  // The offset comes off both points, otherwise it would leak into the direction.
  const Vector2 lO = ToLocal(aOrigin) - offset, lD = ToLocal(aOrigin + aDirection) - offset - lO;
  bool lHit = false;
  float lBest = aMaxDistance;
  Vector2 lEdgeBest{0, 0};
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vector2 a = points[j], e = points[i] - points[j];
    // Solves lO + t * lD = a + u * e with cross products. For lO (-2, 0.5), lD (1, 0) and an edge
    // from (0, 0) to (0, 1), t is 2 and u is 0.5, halfway up the edge.
    const float lDenominator = lD.x * e.y - lD.y * e.x;
    if (std::fabs(lDenominator) < 1e-12f) continue;
    const Vector2 lAo = a - lO;
    const float t = (lAo.x * e.y - lAo.y * e.x) / lDenominator;
    const float u = (lAo.x * lD.y - lAo.y * lD.x) / lDenominator;
    if (t >= 0 && t <= lBest && u >= 0 && u <= 1) {
      // Lowering the limit makes later edges compete only if they are as near or nearer.
      lBest = t;
      lEdgeBest = e;
      lHit = true;
    }
  }
  if (!lHit) return false;
  aDistance = lBest;
  // Which way this perpendicular points depends on the winding of the outline, so it is flipped to
  // face the ray.
  Vector2 lN = glm::normalize(Vector2(GetTransform().TransformDirection({lEdgeBest.y, -lEdgeBest.x, 0})));
  if (glm::dot(lN, aDirection) > 0) lN = -lN;
  aNormal = lN;
  return true;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& aPoint, int aLayerMask) {
  std::vector<Collider2D*> lOut;
  for (Collider2D* c : Participants<Collider2D>(aLayerMask))
    if (c->OverlapPoint(aPoint)) lOut.push_back(c);
  return lOut;
}

Collider2D* Physics2D::OverlapPoint(const Vector2& aPoint, int aLayerMask) {
  auto lAll = OverlapPointAll(aPoint, aLayerMask);
  return lAll.empty() ? nullptr : lAll.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& aOrigin, const Vector2& aDirection, float aDistance,
                                                int aLayerMask) {
  std::vector<RaycastHit2D> lHits;
  const float lLength = glm::length(aDirection);
  // Too short to normalise. aDistance plays no part here, and the hits carry a zero normal.
  if (lLength < 1e-12f) {
    for (Collider2D* c : OverlapPointAll(aOrigin, aLayerMask)) lHits.push_back({c, aOrigin, {0, 0}, 0, 0});
    return lHits;
  }
  const Vector2 lDir = aDirection / lLength;
  // Only a negative distance is unbounded; 0 keeps just the colliders entered at distance 0.
  const float lMax = aDistance < 0 ? kNoLimit : aDistance;
  for (Collider2D* c : Participants<Collider2D>(aLayerMask)) {
    float t = 0;
    Vector2 n{0, 0};
    if (c->Raycast(aOrigin, lDir, lMax, t, n) && t <= lMax)
      lHits.push_back({c, aOrigin + lDir * t, n, t, aDistance > 0 ? t / aDistance : 0});
  }
  // Stability matters beyond tidiness: Raycast returns the front element, so equal distances must
  // resolve the same way each time.
  std::stable_sort(lHits.begin(), lHits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
  return lHits;
}

RaycastHit2D Physics2D::Raycast(const Vector2& aOrigin, const Vector2& aDirection, float aDistance, int aLayerMask) {
  auto lAll = RaycastAll(aOrigin, aDirection, aDistance, aLayerMask);
  return lAll.empty() ? RaycastHit2D{} : lAll.front();
}

// 3D ------------------------------------------------------------------------------------------------

Bounds BoxCollider::GetBounds() const {
  const Vector3 h = size * 0.5f;
  std::vector<Vector3> lCorners;
  // The three low bits of i pick the sides: i = 5 gives +x, -y, +z.
  for (int i = 0; i < 8; ++i)
    lCorners.push_back(center + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z));
  return BoundsOfLocalPoints(GetTransform(), lCorners);
}

bool BoxCollider::Raycast(const Ray& aRay, float aMaxDistance, float& aDistance, Vector3& aNormal) const {
  const Transform& lT = GetTransform();
  const Vector3 lO = lT.InverseTransformPoint(aRay.origin);
  const Vector3 lD = lT.InverseTransformPoint(aRay.origin + aRay.direction) - lO;
  int lAxis = -1;
  float lSign = 0;
  if (!SlabTest<3>(lO, lD, center - size * 0.5f, center + size * 0.5f, aMaxDistance, aDistance, lAxis, lSign)) return false;
  if (lAxis < 0) {
    aNormal = -aRay.direction;
  } else {
    Vector3 lLocal{0, 0, 0};
    lLocal[lAxis] = lSign;
    aNormal = glm::normalize(lT.TransformDirection(lLocal));
  }
  return true;
}

Vector3 BoxCollider::ClosestPoint(const Vector3& aPoint) const {
  const Transform& lT = GetTransform();
  // A point inside the box is unchanged by the clamp, so OverlapsSphere sees a distance of about 0
  // for it.
  const Vector3 lLocal = glm::clamp(lT.InverseTransformPoint(aPoint), center - size * 0.5f, center + size * 0.5f);
  return lT.TransformPoint(lLocal);
}

bool BoxCollider::OverlapsSphere(const Vector3& aCenter, float aRadius) const {
  const Vector3 d = ClosestPoint(aCenter) - aCenter;
  return glm::dot(d, d) <= aRadius * aRadius;
}

Vector3 SphereCollider::WorldCenter() const { return GetTransform().TransformPoint(center); }
float SphereCollider::WorldRadius() const { return radius * MaxAbs3(GetTransform().LossyScale()); }

Bounds SphereCollider::GetBounds() const { return Bounds(WorldCenter(), Vector3(2 * WorldRadius())); }

bool SphereCollider::Raycast(const Ray& aRay, float aMaxDistance, float& aDistance, Vector3& aNormal) const {
  const Vector3 c = WorldCenter();
  if (!RoundTest(aRay.origin, aRay.direction, c, WorldRadius(), aMaxDistance, aDistance)) return false;
  const Vector3 p = aRay.GetPoint(aDistance) - c;
  aNormal = glm::length(p) > 0 ? glm::normalize(p) : -aRay.direction;
  return true;
}

Vector3 SphereCollider::ClosestPoint(const Vector3& aPoint) const {
  const Vector3 c = WorldCenter(), d = aPoint - c;
  const float r = WorldRadius(), l = glm::length(d);
  // Inside points come back as they are. Otherwise d is cut to length r: with r 2 and a point 5
  // from the centre, the result lies 2 out on the same line.
  return l <= r ? aPoint : c + d / l * r;
}

bool SphereCollider::OverlapsSphere(const Vector3& aCenter, float aRadius) const {
  const float r = WorldRadius() + aRadius;
  const Vector3 d = aCenter - WorldCenter();
  return glm::dot(d, d) <= r * r;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& aRay, float aMaxDistance, int aLayerMask) {
  std::vector<RaycastHit> lHits;
  // Here a zero direction yields no hits, not a point test as in 2D. The direction isn't
  // normalised in this method, so distances are world units only if it arrives with unit length.
  if (glm::length(aRay.direction) < 1e-12f) return lHits;
  for (Collider* c : Participants<Collider>(aLayerMask)) {
    float t = 0;
    Vector3 n{0, 0, 0};
    if (c->Raycast(aRay, aMaxDistance, t, n) && t <= aMaxDistance) lHits.push_back({c, aRay.GetPoint(t), n, t});
  }
  std::stable_sort(lHits.begin(), lHits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
  return lHits;
}

bool Physics::Raycast(const Ray& aRay, RaycastHit& aHit, float aMaxDistance, int aLayerMask) {
  auto lAll = RaycastAll(aRay, aMaxDistance, aLayerMask);
  // On a miss aHit keeps whatever the caller had in it.
  if (lAll.empty()) return false;
  aHit = lAll.front();
  return true;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& aCenter, float aRadius, int aLayerMask) {
  std::vector<Collider*> lOut;
  for (Collider* c : Participants<Collider>(aLayerMask))
    if (c->OverlapsSphere(aCenter, aRadius)) lOut.push_back(c);
  return lOut;
}

int Physics::OverlapSphereNonAlloc(const Vector3& aCenter, float aRadius, std::vector<Collider*>& aResults,
                                   int aLayerMask) {
  // Clears pointers left from an earlier call before anything is written.
  std::fill(aResults.begin(), aResults.end(), nullptr);
  size_t lCount = 0;
  for (Collider* c : Participants<Collider>(aLayerMask)) {
    // Once full, later overlaps are dropped, so the array holds the first ones found and not the
    // nearest.
    if (lCount >= aResults.size()) break;
    if (c->OverlapsSphere(aCenter, aRadius)) aResults[lCount++] = c;
  }
  return static_cast<int>(lCount);
}
