/*
 * Lets an item's activation take effect once per object; later calls return without logging.
 */
#include "app/playerdata/CatalogueItem.h"

#include "engine/Log.h"

void CatalogueItem::Activate() {
  if (activated) return;
  Log::Info("Activated item: " + id);
  activated = true;
}
