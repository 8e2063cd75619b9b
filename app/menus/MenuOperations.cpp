/*
 * Forwards both actions to the MenuManager singleton and does nothing when there is none.
 */
#include "app/menus/MenuOperations.h"

#include "app/menus/MenuManager.h"

void MenuOperations::ShowMenu(const std::string& aMenuKey) {
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->ShowMenu(aMenuKey);
}

void MenuOperations::CloseMenu() {
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenu();
}
