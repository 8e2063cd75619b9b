#pragma once
// Rubbish: a fixed tile that pops from one pop next to it (when its template lets it).
#include "match3/board/tiles/Match3Tile.h"

class RubbishTile : public Match3Tile {
  JR_COMPONENT(RubbishTile)
 public:
  bool isPoppable = true;      // set on the template: whether an adjacent pop pops the tile
  bool cachedPoppable = true;  // the template's value, saved when the component is created

  void OnShow() override;
  // A modifier on a rubbish tile is not consulted.
  bool OnAdjacentPop(Match3Grid& aGrid, Match3PublicInterface& aMatch3, AdjacentPopData* aAdjacentPopData) override;
  bool RetractsOnStart() const override { return false; }

 protected:
  void Awake() override;
};
