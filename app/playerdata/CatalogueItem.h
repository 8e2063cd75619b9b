#pragma once
// An item of a catalogue: a permanent upgrade bought once with coins. Owning it means its Activate
// effect is applied, once per run of the program.
#include <string>

#include "engine/Json.h"

class CatalogueItem {
 public:
  CatalogueItem() = default;
  CatalogueItem(std::string aId, int aValue, bool aPurchasable = true)
      : id(std::move(aId)), value(aValue), purchasable(aPurchasable) {}
  virtual ~CatalogueItem() = default;
  CatalogueItem(const CatalogueItem&) = default;
  CatalogueItem& operator=(const CatalogueItem&) = default;

  const std::string& ID() const { return id; }
  int Value() const { return value; }
  bool Purchasable() const { return purchasable; }
  bool Activated() const { return activated; }
  // Applies the item's effect the first time; logs "Activated item: <id>".
  virtual void Activate();

 protected:
  std::string id;            // item id
  int value = 0;             // price in coins
  bool purchasable = true;   // content flag; the purchase does not consult it
  bool activated = false;    // the effect was applied in this run; not saved

  JR_JSON_RECORD_FRIEND(CatalogueItem, id, value, purchasable)
};
