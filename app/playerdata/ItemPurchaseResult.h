#pragma once
// The outcome of buying an item.
#include <string>

class ItemPurchaseResult {
 public:
  enum class PurchaseStatus : int {
    NONE = 0,
    SUCCESS = 1,
    NOT_ENOUGH_MONEY = 1000,
    CATALOGUE_NOT_FOUND = 1001,
    ITEM_NOT_FOUND = 1002,
    ITEM_OWNED = 1003,
  };

  ItemPurchaseResult() = default;
  explicit ItemPurchaseResult(PurchaseStatus aStatus) : purchaseStatus(aStatus) {}

  PurchaseStatus Status() const { return purchaseStatus; }
  // "Purchase Successful", "Item already owned", ...; "N/A" for a value outside the list.
  std::string StatusMessage() const;

 private:
  PurchaseStatus purchaseStatus = PurchaseStatus::NONE;
};
