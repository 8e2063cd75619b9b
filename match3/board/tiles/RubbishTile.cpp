/*
 * Saves the poppable flag on creation and restores it at each show, so a pooled tile that has
 * popped once can pop again.
 */
#include "match3/board/tiles/RubbishTile.h"

#include "match3/board/Match3PublicInterface.h"

void RubbishTile::Awake() {
  Match3Tile::Awake();
  cachedPoppable = isPoppable;
}

void RubbishTile::OnShow() {
  Match3Tile::OnShow();
  isPoppable = cachedPoppable;
}

bool RubbishTile::OnAdjacentPop(Match3Grid& aGrid, Match3PublicInterface& aMatch3, AdjacentPopData* aAdjacentPopData) {
  (void)aGrid;
  (void)aAdjacentPopData;
  if (!isPoppable) return false;
  aMatch3.StartPoppingTile(this, -1, nullptr, nullptr);
  isPoppable = false;
  return true;
}
