#include "match3/play/parkmenus/NewLevelsPromptMenuController.h"

#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"

void NewLevelsPromptMenuController::ClosePrompt() {
  if (PersistentGameData* lData = PersistentGameData::Instance()) lData->SetPromptedNewLevels(true);
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenu();
  // The action may open the next menu: it runs once, after the prompt is gone.
  std::function<void()> lAction = std::move(onClosePrompt);
  onClosePrompt = nullptr;
  if (lAction) lAction();
}
