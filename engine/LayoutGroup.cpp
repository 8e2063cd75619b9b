/*
 * Places a group's children and, on request, fits the group's own size around them. ForceLayout
 * gathers the children that take part, then fills a grid or walks one axis, and PlaceTopLeft turns
 * each offset into an anchored position. Resizing comes last, so column count and cross-axis
 * alignment use the size the group had on entry.
 */
#include "engine/LayoutGroup.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace {
// A child larger than the space gets a negative offset: space 100, size 140, Middle gives -20, an
// equal overhang on both sides.
float Align(LayoutAlignment aAlignment, float aSpace, float aSize) {
  switch (aAlignment) {
    case LayoutAlignment::Start: return 0;
    case LayoutAlignment::Middle: return (aSpace - aSize) * 0.5f;
    case LayoutAlignment::End: return aSpace - aSize;
  }
  return 0;
}

// Puts aChild's top-left corner at (aX, -aY) from the parent's top-left corner.
void PlaceTopLeft(RectTransform& aChild, float aX, float aY) {
  aChild.SetAnchors({0, 1}, {0, 1});
  const Vector2 lSize = aChild.Size();
  const Vector2 lPivot = aChild.Pivot();
  // The anchored position is that of the pivot, and y points up. At (10, 20), a 100 x 40 child
  // with a centred pivot gets (60, -40).
  aChild.SetAnchoredPosition({aX + lPivot.x * lSize.x, -(aY + (1 - lPivot.y) * lSize.y)});
}
}  // namespace

void LayoutGroup::ForceLayout() {
  RectTransform* lOwn = GetComponent<RectTransform>();
  if (!lOwn) return;
  std::vector<RectTransform*> lChildren;
  for (const auto& lChildHandle : GetTransform().Children()) {
    Transform* lChild = lChildHandle.Get();
    if (!lChild || !lChild->GetGameObject().ActiveSelf()) continue;
    RectTransform* lRect = lChild->GetGameObject().GetComponent<RectTransform>();
    if (!lRect) continue;
    if (auto* lElement = lChild->GetGameObject().GetComponent<LayoutElement>(); lElement && lElement->ignoreLayout) continue;
    lChildren.push_back(lRect);
  }
  const Vector2 lInner = lOwn->Size() - Vector2(padding.left + padding.right, padding.top + padding.bottom);
  Vector2 lExtent{0, 0};
  if (axis == LayoutAxis::Grid) {
    int lColumns = constraintCount;
    // n cells need n - 1 gaps, hence the added spacing: width 320, cells 100, spacing 10 give 330
    // / 110 = 3. The small term absorbs rounding, and the minimum of 1 keeps the divisions below
    // valid.
    if (lColumns <= 0)
      lColumns = std::max(1, static_cast<int>(std::floor((lInner.x + spacing + 1e-3f) / (cellSize.x + spacing))));
    for (size_t i = 0; i < lChildren.size(); ++i) {
      RectTransform& lChild = *lChildren[i];
      lChild.SetAnchors({0, 1}, {0, 1});
      lChild.SetSizeDelta(cellSize);
      const int lColumn = static_cast<int>(i) % lColumns, lRow = static_cast<int>(i) / lColumns;
      PlaceTopLeft(lChild, padding.left + static_cast<float>(lColumn) * (cellSize.x + spacing),
                   padding.top + static_cast<float>(lRow) * (cellSize.y + spacing));
    }
    if (!lChildren.empty()) {
      const int lCount = static_cast<int>(lChildren.size());
      // Rows round up: 7 children in 3 columns make 3 rows. Two children count as 2 columns, so a
      // fitted group stays narrow.
      const int lUsedColumns = std::min(lColumns, lCount), lRows = (lCount + lColumns - 1) / lColumns;
      lExtent = {static_cast<float>(lUsedColumns) * (cellSize.x + spacing) - spacing,
                 static_cast<float>(lRows) * (cellSize.y + spacing) - spacing};
    }
    if (fitContentSize) {
      lOwn->SetSizeWithCurrentAnchors(0, lExtent.x + padding.left + padding.right);
      lOwn->SetSizeWithCurrentAnchors(1, lExtent.y + padding.top + padding.bottom);
    }
    return;
  }
  const int lMain = axis == LayoutAxis::Horizontal ? 0 : 1;
  const int lCross = 1 - lMain;
  float lAlong = 0;
  for (RectTransform* lChild : lChildren) {
    lChild->SetAnchors({0, 1}, {0, 1});
    const Vector2 lSize = lChild->Size();
    const float lAcross = Align(childAlignment, lInner[lCross], lSize[lCross]);
    if (lMain == 0)
      PlaceTopLeft(*lChild, padding.left + lAlong, padding.top + lAcross);
    else
      PlaceTopLeft(*lChild, padding.left + lAcross, padding.top + lAlong);
    lAlong += lSize[lMain] + spacing;
  }
  // Takes off the gap after the last child; without children there is none to take off.
  if (!lChildren.empty()) lAlong -= spacing;
  if (fitContentSize)
    lOwn->SetSizeWithCurrentAnchors(lMain, lAlong + (lMain == 0 ? padding.left + padding.right : padding.top + padding.bottom));
}
