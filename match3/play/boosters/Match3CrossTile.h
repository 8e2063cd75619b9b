#pragma once
// The fireworks booster: when it pops it clears its whole row and column, outward from itself, one
// cell further every popIntervalTime seconds. A tap spends a swap and pops it.
#include <cstdint>

#include "match3/board/tiles/Match3Tile.h"

class Match3CrossTile : public Match3Tile {
  JR_COMPONENT(Match3CrossTile)
 public:
  // Scene data, set in the template.
  float popIntervalTime = 0.05f;  // seconds added per cell of distance from the booster
  int32_t explosionPoints = 25;   // points its lerper brings the rainbow meter (100 = one rainbow)

  bool OnPop(Match3Grid& aGrid, Match3PublicInterface& aMatch3) override;
  bool OnClick(Match3Grid& aGrid, Match3PublicInterface& aMatch3) override;
};
