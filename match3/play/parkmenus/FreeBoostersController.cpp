/*
 * Hands out the one-time booster gift and decides when it is due. A confirm press adds each share
 * to its stock, records the gift in the player's data and closes the menu; that record then keeps
 * IsGiftDue false.
 */
#include "match3/play/parkmenus/FreeBoostersController.h"

#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"

void FreeBoostersController::ReportConfirmButtonPressed() {
  // A second press on the same popup must not add the shares again.
  if (isConfirmed) return;
  GiveFreeBoosters();
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenu();
}

void FreeBoostersController::GiveFreeBoosters() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (lData) {
    // A stock at its maximum refuses its share and keeps its value; the gift counts as given.
    for (size_t i = 0; i < kGift.size(); ++i)
      if (VirtualCurrency* lStock = lData->boosters[i]) lStock->AddValue(kGift[i], false);
    lData->hasReceivedFreeBoosters = true;
    lData->MarkDirty();
  }
  isConfirmed = true;
}

bool FreeBoostersController::IsGiftDue() {
  const PersistentGameData* lData = PersistentGameData::Instance();
  // With kFromLevel at 14, level 14 is still too early and level 15 is the first to qualify.
  return lData && lData->currentLevelNumber > kFromLevel && !lData->hasReceivedFreeBoosters;
}
