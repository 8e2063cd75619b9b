/*
 * Routes a released back key to one target: overrides first, then an open menu, then noMenusEvent.
 */
#include "app/menus/BackButtonManager.h"

#include "engine/Input.h"

uint64_t BackButtonManager::AddOverrideEvent(std::function<void()> aAction) {
  ++overrideCount;
  return overrideEvent.AddListener(std::move(aAction));
}

// Call once for each id from AddOverrideEvent, since every call lowers the count that Update
// tests.
void BackButtonManager::RemoveOverrideEvent(uint64_t aActionId) {
  overrideEvent.RemoveListener(aActionId);
  --overrideCount;
}

void BackButtonManager::Update() {
  if (!isEnabled || !Input::GetKeyUp(Input::kBackKey)) return;
  if (overrideCount > 0) {
    overrideEvent.Invoke();
    return;
  }
  if (MenuManager* lMenus = localMenuManager.Get(); lMenus && !lMenus->IsShowingBaseUI()) {
    lMenus->CloseMenu();
    return;
  }
  noMenusEvent.Invoke();
}
