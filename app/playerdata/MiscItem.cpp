/*
 * Raises onItemPurchased only while not yet activated, then runs the base activation.
 */
#include "app/playerdata/MiscItem.h"

void MiscItem::Activate() {
  if (!activated) onItemPurchased.Invoke();
  CatalogueItem::Activate();
}
