#pragma once
// A booster that is one of two others, drawn each time it comes onto the board: the base child, or
// the random child, which grows likelier as the level's swaps run out. Shown, it looks and pops as the
// child drawn.
#include "engine/Handle.h"
#include "match3/board/tiles/Match3Tile.h"

class Match3RandomTile : public Match3Tile {
  JR_COMPONENT(Match3RandomTile)
 public:
  // Scene data, set in the template.
  Handle<Match3Tile> baseTile;    // the child shown when the draw fails
  Handle<Match3Tile> randomTile;  // the child shown when the draw succeeds
  float chanceForRandom = 0.5f;   // chance of the random child with the whole budget left

  // The chance of the random child with aRemaining of aTotal swaps left: chanceForRandom plus a third
  // of the share of the budget spent. A budget of 0 or less gives 0, so the base child is drawn.
  static float RandomChance(float aBaseChance, int32_t aRemaining, int32_t aTotal);

  void OnTileSpawn(Match3PublicInterface* aMatch3) override;
  void OnShow() override;
  void OnHide() override;
  bool OnPop(Match3Grid& aGrid, Match3PublicInterface& aMatch3) override;
  bool OnClick(Match3Grid& aGrid, Match3PublicInterface& aMatch3) override;

  Match3Tile* CurrentTile() const { return currentTile.Get(); }

 private:
  Handle<Match3PublicInterface> match3;
  Handle<Match3Tile> currentTile;
};
