#pragma once
// The item that raises the lives maximum while owned.
#include "app/playerdata/CatalogueItem.h"

class LifeCapItem : public CatalogueItem {
 public:
  LifeCapItem() = default;
  LifeCapItem(std::string aId, int aValue, int aLifeCapModifier)
      : CatalogueItem(std::move(aId), aValue), lifeCapModifier(aLifeCapModifier) {}

  int LifeCapModifier() const { return lifeCapModifier; }
  // The first time: raises the lives cap and fills the lives to the new maximum.
  void Activate() override;

 private:
  int lifeCapModifier = 0;  // how much owning it raises the lives maximum

  JR_JSON_RECORD_FRIEND(LifeCapItem, id, value, purchasable, lifeCapModifier)
};
