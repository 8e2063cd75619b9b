#pragma once
// The layout rectangle of a UI element.
//
// The object's Transform (component [0]) stays the one source of position: RectTransform is a second
// component that holds the layout (anchors, pivot, size) and reads and writes the Transform's local
// position. Its anchored position is the pivot's offset from the anchor reference point in the
// parent's rectangle:
//   anchor box     = parent rect min + anchorMin .. anchorMax x parent size (parent-local space);
//   rect size      = anchor box size + sizeDelta;
//   pivot position = anchor box min + anchor box size x pivot + anchoredPosition  (= local position);
//   local rect     = (-pivot x size, size), relative to the pivot.
// A parent without a RectTransform counts as a zero-size rectangle at its origin. Changing anchors,
// pivot or size keeps the anchored position of this element and of every UI descendant (their local
// positions follow). On a screen-space canvas the world position is in screen pixels, so a rectangle's
// screen corners are its world corners (see Canvas.h).
#include <array>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Math.h"

class RectTransform : public Component {
  JR_COMPONENT(RectTransform)
 public:
  RectTransform() = default;

  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(const Vector2& aPosition);
  Vector2 SizeDelta() const { return mSizeDelta; }
  void SetSizeDelta(const Vector2& aSize);
  Vector2 AnchorMin() const { return mAnchorMin; }
  void SetAnchorMin(const Vector2& aAnchor);
  Vector2 AnchorMax() const { return mAnchorMax; }
  void SetAnchorMax(const Vector2& aAnchor);
  void SetAnchors(const Vector2& aMin, const Vector2& aMax);
  Vector2 Pivot() const { return mPivot; }
  void SetPivot(const Vector2& aPivot);
  // Sets the size along an axis (0 x, 1 y) whatever the anchors: sizeDelta becomes what it takes.
  void SetSizeWithCurrentAnchors(int aAxis, float aSize);

  // The rectangle in local space, relative to the pivot.
  Rect GetRect() const;
  Vector2 Size() const { return GetRect().Size(); }
  // World corners: bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> GetWorldCorners() const;
  // The world-space axis-aligned rectangle around the corners (screen pixels on a screen-space canvas).
  Rect WorldRect() const;
  // Whether the screen point falls inside the rectangle (projected through the element's transform;
  // on a world-space canvas through aCamera, or the main camera when none is given).
  bool ContainsScreenPoint(const Vector2& aScreenPoint, const class Camera* aCamera = nullptr) const;
  // The screen point in the rectangle's local space (relative to the pivot); false when it cannot be
  // projected.
  bool ScreenPointToLocalPoint(const Vector2& aScreenPoint, Vector2& aLocal, const class Camera* aCamera = nullptr) const;

  // The parent's RectTransform, if any.
  RectTransform* ParentRect() const;

 private:
  Vector2 AnchorReference() const;  // the anchor reference point in the parent's local space
  Rect ParentLocalRect() const;
  template <typename F>
  void KeepingAnchoredPositions(F&& aChange);

  Vector2 mAnchorMin{0.5f, 0.5f};
  Vector2 mAnchorMax{0.5f, 0.5f};
  Vector2 mPivot{0.5f, 0.5f};
  Vector2 mSizeDelta{100, 100};
};
