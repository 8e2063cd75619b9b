#pragma once
// The last-in-first-out stack of open menus above a scene's base UI (its permanent display).
#include <vector>

#include "app/menus/BaseShowable.h"

class MenuStack : public Component {
  JR_COMPONENT(MenuStack)
 public:
  MenuStack() = default;

  // Scene data.
  Handle<BaseShowable> baseUI;  // the scene's permanent display; may be absent
  // Run-time state: bottom first. The same showable may stand in it more than once.
  std::vector<Handle<BaseShowable>> menuStack;

  // The top menu; the base UI when the stack is empty (may be null).
  BaseShowable* Current() const;
  BaseShowable* BaseUI() const { return baseUI.Get(); }
  // Hides the old base UI if it was showing and then shows the new one.
  void SetBaseUI(BaseShowable* aValue);
  // The current is the base UI, which exists and is showing.
  bool IsShowingBaseUI() const;
  // Hides the current (when it hides below others and is showing), pushes aMenu and shows it.
  void Push(BaseShowable* aMenu, bool aInstantHide);
  // Removes the top (hiding it when showing) and shows the new current; null for an empty stack.
  BaseShowable* Pop();
  bool Contains(const BaseShowable* aShowable) const;
  // Hides the top, empties the stack and shows the base UI; nothing for an empty stack.
  void Clear(bool aUseInstantHide);
  size_t Count() const { return menuStack.size(); }
};
