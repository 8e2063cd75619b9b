/*
 * Switches a panel's canvases as one and reacts to the panel's own show and hide events. Awake
 * subscribes both handlers before it calls Show, so the event of a panel shown at creation already
 * reaches HandleShow. The handlers send the optional messages, switch the back key and stamp the
 * game clock; MenuManager's idle clean-up reads the hide stamp.
 */
#include "app/menus/BaseShowable.h"

#include "app/menus/BackButtonManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

// HandleHide does not run on this path, so LastHideTime keeps its earlier value.
void BaseShowable::InstantHide() { SetCanvasEnabled(false); }

void BaseShowable::ToggleShow() {
  if (IsShowing())
    Hide();
  else
    Show();
}

// A missing or destroyed main canvas counts as off; the child canvases are not consulted.
bool BaseShowable::CanvasEnabled() const {
  const Canvas* lCanvas = canvas.Get();
  return lCanvas && lCanvas->IsEnabled();
}

void BaseShowable::SetCanvasEnabled(bool aEnabled) {
  if (Canvas* lCanvas = canvas.Get()) lCanvas->SetEnabled(aEnabled);
  for (const Handle<Canvas>& lChild : childCanvases)
    if (Canvas* lCanvas = lChild.Get()) lCanvas->SetEnabled(aEnabled);
}

void BaseShowable::Awake() {
  // Copies start with fresh run-time listener lists, so each panel adds its own.
  mShowListener = onShow.AddListener([this](BaseShowable* aShowable) { HandleShow(aShowable); }, Handle<Object>(this));
  mHideListener = onHide.AddListener([this](BaseShowable* aShowable) { HandleHide(aShowable); }, Handle<Object>(this));
  if (showOnCreate) {
    SetCanvasEnabled(true);
    Show();
  } else {
    SetCanvasEnabled(false);
  }
}

void BaseShowable::OnDestroy() {
  onShow.RemoveListener(mShowListener);
  onHide.RemoveListener(mHideListener);
}

void BaseShowable::HandleShow(BaseShowable* aShowable) {
  (void)aShowable;
  if (showHideMessagedEnabled) GetGameObject().SendMessage("OnShowableShow", {}, true);
  if (disableAndroidBackButton)
    if (BackButtonManager* lBack = BackButtonManager::Instance()) lBack->isEnabled = false;
  LastShowTime = Time::ScaledTime();
}

void BaseShowable::HandleHide(BaseShowable* aShowable) {
  (void)aShowable;
  if (showHideMessagedEnabled) GetGameObject().SendMessage("OnShowableHide", {}, true);
  if (disableAndroidBackButton)
    if (BackButtonManager* lBack = BackButtonManager::Instance()) lBack->isEnabled = true;
  LastHideTime = Time::ScaledTime();
}
