/*
 * Turns anchors, pivot and size delta into rectangles, and converts between the Transform's local
 * position and the anchored one. Nothing is cached: a rectangle is worked out by climbing through
 * the parents' rectangles, so a layout change shows at the next read. The local position is
 * stored, though, so setters that shift the reference point must rewrite it for the whole subtree.
 * Hit tests project the screen point onto the element's plane and compare it with the same
 * rectangle.
 */
#include "engine/RectTransform.h"

#include <limits>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"

// Looks at the direct parent only; a plain object in between cuts the chain, even if a
// RectTransform sits above it.
RectTransform* RectTransform::ParentRect() const {
  Transform* lParent = GetTransform().GetParent();
  return lParent ? lParent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentLocalRect() const {
  if (RectTransform* lParent = ParentRect()) return lParent->GetRect();
  return {};
}

Vector2 RectTransform::AnchorReference() const {
  const Rect lParent = ParentLocalRect();
  const Vector2 lBoxMin = lParent.Min() + mAnchorMin * lParent.Size();
  const Vector2 lBoxMax = lParent.Min() + mAnchorMax * lParent.Size();
  // With equal anchors the box is a single point and the pivot drops out. With anchors 0 to 1 in a
  // parent spanning -100 to 100, pivot 0.25 gives -50.
  return lBoxMin + (lBoxMax - lBoxMin) * mPivot;
}

Rect RectTransform::GetRect() const {
  const Rect lParent = ParentLocalRect();
  // Anchors 0 to 1 under a 200 wide parent with a size delta of -20 give a width of 180.
  const Vector2 lSize = (mAnchorMax - mAnchorMin) * lParent.Size() + mSizeDelta;
  return {-mPivot.x * lSize.x, -mPivot.y * lSize.y, lSize.x, lSize.y};
}

Vector2 RectTransform::AnchoredPosition() const {
  return Vector2(GetTransform().LocalPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(const Vector2& aPosition) {
  Transform& lT = GetTransform();
  const Vector2 lLocal = AnchorReference() + aPosition;
  lT.SetLocalPosition({lLocal.x, lLocal.y, lT.LocalPosition().z});
}

// Anchored positions must be read before aChange runs, because they derive from the very fields it
// alters. Restoring works in any order: the reference point depends on the parent's size, pivot
// and anchors, not on its position. Rectangles whose handle no longer resolves are skipped.
template <typename F>
void RectTransform::KeepingAnchoredPositions(F&& aChange) {
  struct Kept {
    Handle<RectTransform> rect;
    Vector2 anchored;
  };
  std::vector<Kept> lKept;
  GetGameObject().Walk([&](GameObject& aObj) {
    if (RectTransform* lRect = aObj.GetComponent<RectTransform>()) lKept.push_back({lRect, lRect->AnchoredPosition()});
  });
  aChange();
  for (const Kept& k : lKept)
    if (RectTransform* lRect = k.rect.Get()) lRect->SetAnchoredPosition(k.anchored);
}

void RectTransform::SetSizeDelta(const Vector2& aSize) {
  KeepingAnchoredPositions([&] { mSizeDelta = aSize; });
}
void RectTransform::SetAnchorMin(const Vector2& aAnchor) {
  KeepingAnchoredPositions([&] { mAnchorMin = aAnchor; });
}
void RectTransform::SetAnchorMax(const Vector2& aAnchor) {
  KeepingAnchoredPositions([&] { mAnchorMax = aAnchor; });
}
void RectTransform::SetAnchors(const Vector2& aMin, const Vector2& aMax) {
  // Both anchors change inside one pass, so the subtree is recorded and restored once.
  KeepingAnchoredPositions([&] {
    mAnchorMin = aMin;
    mAnchorMax = aMax;
  });
}
void RectTransform::SetPivot(const Vector2& aPivot) {
  KeepingAnchoredPositions([&] { mPivot = aPivot; });
}

void RectTransform::SetSizeWithCurrentAnchors(int aAxis, float aSize) {
  if (aAxis != 0 && aAxis != 1) return;
  const Rect lParent = ParentLocalRect();
  Vector2 lDelta = mSizeDelta;
  // GetRect's size formula solved for the delta: a width of 150 with anchors 0 to 1 in a 200 wide
  // parent needs -50.
  lDelta[aAxis] = aSize - (mAnchorMax[aAxis] - mAnchorMin[aAxis]) * lParent.Size()[aAxis];
  SetSizeDelta(lDelta);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  const Rect r = GetRect();
  const Transform& lT = GetTransform();
  return {lT.TransformPoint({r.x, r.y, 0}), lT.TransformPoint({r.x, r.y + r.height, 0}),
          lT.TransformPoint({r.x + r.width, r.y + r.height, 0}), lT.TransformPoint({r.x + r.width, r.y, 0})};
}

Rect RectTransform::WorldRect() const {
  const auto lCorners = GetWorldCorners();
  // Inverted extremes let the first corner replace both; all four are compared because rotation
  // can make any of them the outermost.
  Vector2 lMin{std::numeric_limits<float>::max()}, lMax{std::numeric_limits<float>::lowest()};
  for (const Vector3& c : lCorners) {
    lMin = glm::min(lMin, Vector2(c));
    lMax = glm::max(lMax, Vector2(c));
  }
  return {lMin.x, lMin.y, lMax.x - lMin.x, lMax.y - lMin.y};
}

bool RectTransform::ScreenPointToLocalPoint(const Vector2& aScreenPoint, Vector2& aLocal, const Camera* aCamera) const {
  const Transform& lT = GetTransform();
  Canvas* lCanvas = GetGameObject().GetComponentInParent<Canvas>();
  Ray lRay;
  // An element under no canvas is handled as screen space.
  if (lCanvas && !lCanvas->IsScreenSpace()) {
    const Camera* lCamera = aCamera ? aCamera : lCanvas->worldCamera.Get();
    if (!lCamera) lCamera = Camera::Main();
    if (!lCamera) return false;
    lRay = lCamera->ScreenPointToRay({aScreenPoint, 0});
  } else {
    // Screen space: world x and y are screen pixels; look straight down the z axis.
    lRay = Ray({aScreenPoint, lT.Position().z - 1.0f}, Vec::Forward);
  }
  const Plane lPlane(lT.Forward(), lT.Position());
  float lEnter = 0;
  if (!lPlane.Raycast(lRay, lEnter)) {
    // A point on the plane already (enter 0) still counts.
    if (std::fabs(lPlane.GetDistanceToPoint(lRay.origin)) > 1e-4f) return false;
    lEnter = 0;
  }
  const Vector3 lLocal = lT.InverseTransformPoint(lRay.GetPoint(lEnter));
  aLocal = {lLocal.x, lLocal.y};
  return true;
}

bool RectTransform::ContainsScreenPoint(const Vector2& aScreenPoint, const Camera* aCamera) const {
  Vector2 lLocal;
  if (!ScreenPointToLocalPoint(aScreenPoint, lLocal, aCamera)) return false;
  const Rect r = GetRect();
  // All four edges count as inside, so a point on a border shared by two elements hits both.
  return lLocal.x >= r.x && lLocal.x <= r.x + r.width && lLocal.y >= r.y && lLocal.y <= r.y + r.height;
}
