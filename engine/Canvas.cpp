/*
 * Keeps root screen-space canvases fitted to the screen, and resolves what a nested canvas or an
 * element inherits from the objects above it. Sorting order and root are found by climbing from
 * canvas to canvas, and group settings by climbing every transform from the element up. Nothing is
 * cached, so a changed parent or group counts at the next call.
 */
#include "engine/Canvas.h"

#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace {
Canvas* ParentCanvas(const Canvas& aCanvas) {
  // Starting at the parent keeps the canvas from finding itself.
  Transform* lParent = aCanvas.GetTransform().GetParent();
  return lParent ? lParent->GetGameObject().GetComponentInParent<Canvas>() : nullptr;
}

template <typename F>
void WalkGroups(const GameObject& aObject, F&& aVisit) {
  for (Transform* lT = &aObject.GetTransform(); lT; lT = lT->GetParent()) {
    bool lStop = false;
    for (CanvasGroup* lGroup : lT->GetGameObject().GetComponents<CanvasGroup>()) {
      // A disabled group neither applies nor stops the walk.
      if (!lGroup->IsEnabled()) continue;
      aVisit(*lGroup);
      if (lGroup->ignoreParentGroups) lStop = true;
    }
    // Tested after the inner loop, so all enabled groups on the stopping object still count.
    if (lStop) return;
  }
}
}  // namespace

bool Canvas::IsRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas& Canvas::RootCanvas() {
  Canvas* lCanvas = this;
  while (Canvas* lParent = ParentCanvas(*lCanvas)) lCanvas = lParent;
  return *lCanvas;
}

int Canvas::EffectiveSortingOrder() const {
  const Canvas* lCanvas = this;
  // A root with order 3 and a child with order 7 give the child 3, or 7 once it overrides sorting.
  while (!lCanvas->overrideSorting) {
    Canvas* lParent = ParentCanvas(*lCanvas);
    if (!lParent) break;
    lCanvas = lParent;
  }
  return lCanvas->mSortingOrder;
}

void Canvas::Awake() {
  EventSystem::Install();
  // Must come before FitToScreen, which does nothing without a RectTransform.
  if (!GetComponent<RectTransform>()) GetGameObject().AddComponent<RectTransform>();
  FitToScreen();
}

void Canvas::FitToScreen() {
  if (!IsScreenSpace() || !IsRootCanvas()) return;
  RectTransform* lRect = GetComponent<RectTransform>();
  if (!lRect) return;
  const Vector2 lScreen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  Transform& lT = GetTransform();
  if (lRect->SizeDelta() == lScreen && lRect->AnchorMin() == Vector2(0, 0) && lRect->AnchorMax() == Vector2(0, 0) &&
      lRect->Pivot() == Vector2(0.5f, 0.5f) && lT.Position() == Vector3(lScreen * 0.5f, 0.0f))
    return;
  lRect->SetAnchors({0, 0}, {0, 0});
  lRect->SetPivot({0.5f, 0.5f});
  lRect->SetSizeDelta(lScreen);
  // On a 1080 x 1920 screen the centre goes to (540, 960), which puts the bottom left corner at
  // the world's origin.
  lT.SetPosition(Vector3(lScreen * 0.5f, 0.0f));
  lT.SetRotation(Quat::Identity);
  lT.SetLocalScale(Vec::One);
}

float CanvasGroup::EffectiveAlpha(const GameObject& aObject) {
  float lAlpha = 1.0f;
  // Two nested groups at 0.5 give 0.25.
  WalkGroups(aObject, [&](const CanvasGroup& g) { lAlpha *= g.alpha; });
  return lAlpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& aObject) {
  bool lAllowed = true;
  WalkGroups(aObject, [&](const CanvasGroup& g) { lAllowed = lAllowed && g.interactable; });
  return lAllowed;
}

bool CanvasGroup::AllowsRaycast(const GameObject& aObject) {
  bool lAllowed = true;
  WalkGroups(aObject, [&](const CanvasGroup& g) { lAllowed = lAllowed && g.blocksRaycasts; });
  return lAllowed;
}
