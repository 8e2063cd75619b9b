#pragma once
// The jackhammer, balloon and barrel boosters: when one pops it clears every cell within a Manhattan
// distance of blastRadius at once; the radius also picks its sound. A tap spends a swap and pops it.
#include <cstdint>

#include "match3/board/tiles/Match3Tile.h"

class Match3ExplodingTile : public Match3Tile {
  JR_COMPONENT(Match3ExplodingTile)
 public:
  // Scene data, set in the template.
  int32_t blastRadius = 1;       // largest Manhattan distance cleared; below 2 jackhammer, below 4 balloon
  int32_t explosionPoints = 25;  // points its lerper brings the rainbow meter

  bool OnPop(Match3Grid& aGrid, Match3PublicInterface& aMatch3) override;
  bool OnClick(Match3Grid& aGrid, Match3PublicInterface& aMatch3) override;
  // The sound of a blast of that radius.
  static const char* SoundKey(int32_t aRadius);
};
