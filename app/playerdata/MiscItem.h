#pragma once
// An unlock item (the park's coin collector and the like): owning it raises onItemPurchased once.
#include "app/playerdata/CatalogueItem.h"
#include "engine/Event.h"

class MiscItem : public CatalogueItem {
 public:
  using CatalogueItem::CatalogueItem;

  void Activate() override;
  Event<>& OnItemPurchased() { return onItemPurchased; }

 private:
  Event<> onItemPurchased;  // bound by scene data

  JR_JSON_RECORD_FRIEND(MiscItem, id, value, purchasable)
};
