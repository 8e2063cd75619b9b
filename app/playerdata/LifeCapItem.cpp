/*
 * Applies the raise only while the item is not yet activated, then runs the base activation every
 * time.
 */
#include "app/playerdata/LifeCapItem.h"

#include "app/playerdata/PersistentGameData.h"

void LifeCapItem::Activate() {
  if (!activated) {
    if (PersistentGameData* lData = PersistentGameData::Instance()) {
      lData->lives.AdjustCap(lifeCapModifier);
      // Follows AdjustCap because Max() includes the raise.
      lData->lives.SetValue(lData->lives.Max());
    }
  }
  CatalogueItem::Activate();
}
