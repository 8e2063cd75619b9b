/*
 * Gives each status a fixed text; a number cast to the enum that matches no case leaves the switch
 * and yields "N/A".
 */
#include "app/playerdata/ItemPurchaseResult.h"

std::string ItemPurchaseResult::StatusMessage() const {
  switch (purchaseStatus) {
    case PurchaseStatus::NONE: return "No Status";
    case PurchaseStatus::SUCCESS: return "Purchase Successful";
    case PurchaseStatus::NOT_ENOUGH_MONEY: return "Player does not have enough money";
    case PurchaseStatus::CATALOGUE_NOT_FOUND: return "Catalogue does not exist";
    case PurchaseStatus::ITEM_NOT_FOUND: return "Item does not exist";
    case PurchaseStatus::ITEM_OWNED: return "Item already owned";
  }
  return "N/A";
}
