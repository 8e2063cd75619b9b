/*
 * Sends a tap to one of two menus depending on the player's inventory, and separately polls the
 * scene for coin prompts to drive the button's animation. The two paths share no state: the poll's
 * result affects only the animator trigger and IsACoinCollectActive.
 */
#include "park/coins/CoinCollectorButton.h"

#include "app/menus/MenuManager.h"
#include "app/playerdata/ItemInventoryData.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "park/coins/CoinCollectorMenuController.h"
#include "park/controller/ParkMenus.h"
#include "park/coins/CollectCoinsController.h"
#include "park/coins/CollectCoinsManager.h"

void CoinCollectorButton::ActivateCoinCollector() {
  const PersistentGameData* lData = PersistentGameData::Instance();
  const auto& lInventory = lData ? lData->InventoryData() : nullptr;
  // Missing player data or inventory counts as not owning the item and leads to the purchase menu.
  if (lInventory && lInventory->Contains(coinCollectorCatalogue, coinCollectorItem))
    ShowCoinCollector();
  else
    PurchaseCoinCollector();
}

void CoinCollectorButton::ShowCoinCollector() {
  MenuManager* lMenus = MenuManager::Instance();
  if (!lMenus) return;
  if (auto* lMenu = lMenus->ShowAndGetMenu<CoinCollectorMenuController>(CoinCollectorMenuController::kMenu))
    lMenu->Initialize(collectCoinsManager.Get());
}

void CoinCollectorButton::PurchaseCoinCollector() {
  ParkMenus::Show(kPurchaseMenu);
}

void CoinCollectorButton::CheckForActiveCoins() {
  // Searches the scene for a prompt, which is why Update calls it on a timer and not every frame.
  isACoinCollectActive = GameObject::FindObjectOfType<CollectCoinsController>() != nullptr;
}

void CoinCollectorButton::Start() {
  isACoinCollectActive = false;
  CheckForActiveCoins();
}

void CoinCollectorButton::Update() {
  checkTimer += Time::DeltaTime();
  if (checkTimer <= checkThreshold) return;
  // Subtracting keeps the remainder, so the checks do not drift: 3.02 against a threshold of 3
  // carries 0.02 over.
  checkTimer -= checkThreshold;
  CheckForActiveCoins();
  if (Animator* lAnimator = thisAnimCtrl.Get()) lAnimator->SetTrigger(isACoinCollectActive ? "Attention" : "Idle");
}
