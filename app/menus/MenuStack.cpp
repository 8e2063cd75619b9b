/*
 * Keeps the open menus in order, the last entry on top, above a base UI held outside the list.
 * Push hides the panel it covers if that panel wants it, and Pop shows the one beneath again.
 */
#include "app/menus/MenuStack.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

BaseShowable* MenuStack::Current() const {
  if (!menuStack.empty()) return menuStack.back().Get();
  return baseUI.Get();
}

// The new base is shown only if the old one was showing; one set while a menu hides the base stays
// hidden until the stack empties.
void MenuStack::SetBaseUI(BaseShowable* aValue) {
  BaseShowable* lOld = baseUI.Get();
  if (lOld == aValue) return;
  if (lOld && lOld->IsShowing()) {
    lOld->Hide();
    if (aValue) aValue->Show();
  }
  baseUI = aValue;
}

bool MenuStack::IsShowingBaseUI() const {
  BaseShowable* lBase = baseUI.Get();
  return lBase && Current() == lBase && lBase->IsShowing();
}

void MenuStack::Push(BaseShowable* aMenu, bool aInstantHide) {
  if (!aMenu) {
    Log::Error("Cannot push null menu");
    return;
  }
  // A duplicate is still pushed, so it takes one more pop to leave the stack.
  if (Contains(aMenu)) Log::WarningF("Menu {} is already on the stack", aMenu->GetGameObject().GetName());
  if (BaseShowable* lCurrent = Current(); lCurrent && lCurrent->HideWhenBelowOther() && lCurrent->IsShowing()) {
    if (aInstantHide)
      lCurrent->InstantHide();
    else
      lCurrent->Hide();
  }
  menuStack.emplace_back(aMenu);
  aMenu->Show();
}

BaseShowable* MenuStack::Pop() {
  if (menuStack.empty()) return nullptr;
  BaseShowable* lTop = menuStack.back().Get();
  menuStack.pop_back();
  if (lTop && lTop->IsShowing()) lTop->Hide();
  // Show is called even on a panel that stayed visible underneath.
  if (BaseShowable* lNext = Current()) lNext->Show();
  return lTop;
}

bool MenuStack::Contains(const BaseShowable* aShowable) const {
  if (!aShowable) return false;
  for (const Handle<BaseShowable>& lEntry : menuStack)
    if (lEntry.Get() == aShowable) return true;
  return false;
}

// Drops all entries at once, so the panels in between are not shown on the way down, as repeated
// pops would do.
void MenuStack::Clear(bool aUseInstantHide) {
  if (menuStack.empty()) return;
  if (BaseShowable* lTop = menuStack.back().Get(); lTop && lTop->IsShowing()) {
    if (aUseInstantHide)
      lTop->InstantHide();
    else
      lTop->Hide();
  }
  menuStack.clear();
  if (BaseShowable* lBase = baseUI.Get()) lBase->Show();
}
