#pragma once
// A catalogue of coin-bought items, as the item manager uses it.
#include <string>

#include "app/playerdata/ItemPurchaseResult.h"

class ICatalogue {
 public:
  virtual ~ICatalogue() = default;
  virtual const std::string& ID() const = 0;
  // Indexes the items by id.
  virtual void Initialize() = 0;
  // Charges the price and records the item as owned; nothing is charged unless SUCCESS.
  virtual ItemPurchaseResult PurchaseItem(const std::string& aItem) = 0;
  // The price, 0 for an unknown item.
  virtual int GetItemValue(const std::string& aItem) const = 0;
  virtual bool Contains(const std::string& aItem) const = 0;
  // Applies an owned item's effect.
  virtual void ActivateItem(const std::string& aItem) = 0;
};
