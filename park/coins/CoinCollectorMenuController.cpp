/*
 * Shows the total a CollectCoinsManager reports and hands the collect button's action on to it.
 * The manager arrives through Initialize or, failing that, from a scene search in OnEnable; both
 * end in Refresh, which brings the text and button in line with it.
 */
#include "park/coins/CoinCollectorMenuController.h"

#include "app/menus/MenuManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/UIControls.h"
#include "online/AnalyticsManager.h"
#include "online/AnalyticsParameter.h"
#include "park/coins/CollectCoinsManager.h"

void CoinCollectorMenuController::Initialize(CollectCoinsManager* aManager) {
  manager = Handle<CollectCoinsManager>(aManager);
  Refresh();
}

void CoinCollectorMenuController::Refresh() {
  CollectCoinsManager* lManager = manager.Get();
  Text* lText = coinText.Get();
  // Written first so that the text reads 0 when there is no manager.
  if (lText) lText->SetText("0");
  const int lCoins = lManager ? lManager->AllCoinsAvailable() : 0;
  if (lText && lManager) lText->SetText(std::to_string(lCoins));
  if (Button* lButton = collectButton.Get()) lButton->SetInteractable(lManager && lCoins > 0);
}

void CoinCollectorMenuController::CollectAllCoins() {
  CollectCoinsManager* lManager = manager.Get();
  if (!lManager) return;
  // The total is read before collecting, so the event carries the amount that was waiting.
  if (AnalyticsManager::Instance())
    AnalyticsManager::LogEvent(kAnalyticsEvent,
                               AnalyticsParameter("coins_collected", static_cast<int64_t>(lManager->AllCoinsAvailable())));
  lManager->CollectAllCoinPrompts();
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenu();
  Refresh();
}

void CoinCollectorMenuController::OnEnable() {
  // The search is a fallback for a menu enabled with no live manager; a later Initialize replaces
  // what it found.
  if (manager.Get()) return;
  Log::Info("We are referencing an object in the most intensive way possible. Please fix me when you get the chance.");
  manager = Handle<CollectCoinsManager>(GameObject::FindObjectOfType<CollectCoinsManager>());
  Refresh();
}
CollectCoinsManager* CoinCollectorMenuController::Manager() const { return manager.Get(); }
