/*
 * Does the player-data side of a catalogue purchase for the Catalogue template, so its header need
 * not include the player data. Without loaded data nothing counts as owned and nothing can be
 * bought.
 */
#include "app/playerdata/Catalogue.h"

#include "app/playerdata/ItemInventoryData.h"
#include "app/playerdata/PersistentGameData.h"

namespace CatalogueDetail {
bool IsOwned(const std::string& aCatalogue, const std::string& aItem) {
  PersistentGameData* lData = PersistentGameData::Instance();
  return lData && lData->InventoryData() && lData->InventoryData()->Contains(aCatalogue, aItem);
}

ItemPurchaseResult Pay(const std::string& aCatalogue, const std::string& aItem, int aPrice) {
  using Status = ItemPurchaseResult::PurchaseStatus;
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || !lData->InventoryData()) {
    Log::Error("Catalogue " + aCatalogue + ": cannot buy " + aItem + " before the player data is loaded");
    return ItemPurchaseResult(Status::NONE);
  }
  // Exactly the price is enough: at a price of 100, 99 coins are refused before anything changes.
  // Activating the item is left to the caller.
  if (lData->coins.Value() < aPrice) return ItemPurchaseResult(Status::NOT_ENOUGH_MONEY);
  lData->coins.SubtractValue(aPrice, false);
  lData->InventoryData()->TryAddItem(aCatalogue, aItem);
  return ItemPurchaseResult(Status::SUCCESS);
}
}  // namespace CatalogueDetail
