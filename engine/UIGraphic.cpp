/*
 * Works out whether a graphic is drawn, how opaque it is and whether a selectable reacts to a
 * click, from the object's parents at the moment of the call. Nothing is cached here, so a new
 * parent or a switched canvas counts from the next call.
 */
#include "engine/UIGraphic.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"

namespace {
constexpr float kPixelsPerSpriteUnit = 100.0f;
}

void Graphic::Awake() {
  EventSystem::Install();
  // Guarantees the rectangle that SetNativeSize and other callers of GetRectTransform need.
  if (!GetComponent<RectTransform>()) GetGameObject().AddComponent<RectTransform>();
}

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(); }

bool Graphic::IsDrawn() const {
  if (!IsActiveAndEnabled()) return false;
  bool lAny = false;
  for (Transform* lT = &GetTransform(); lT; lT = lT->GetParent())
    for (Canvas* lCanvas : lT->GetGameObject().GetComponents<Canvas>()) {
      if (!lCanvas->IsEnabled()) return false;
      lAny = true;
    }
  return lAny;
}

float Graphic::EffectiveAlpha() const { return mColor.w * CanvasGroup::EffectiveAlpha(GetGameObject()); }

void Image::SetNativeSize() {
  if (RectTransform* lRect = GetRectTransform()) lRect->SetSizeDelta({kPixelsPerSpriteUnit, kPixelsPerSpriteUnit});
}

bool Selectable::IsUsable() const {
  return mInteractable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

bool Button::Press() {
  if (!IsUsable()) return false;
  // Counted before the listeners run, so a listener that reads ClickCount sees this click
  // included.
  ++mClicks;
  onClick.Invoke();
  return true;
}

Button* Button::Find(std::string_view aPath) {
  GameObject* lObj = GameObject::Find(aPath);
  return lObj ? lObj->GetComponent<Button>() : nullptr;
}
