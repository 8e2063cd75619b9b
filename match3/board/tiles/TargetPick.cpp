/*
 * Picks a random plain tile by repeated draws instead of filtering the list first.
 */
#include "match3/board/tiles/TargetPick.h"

#include "engine/Random.h"
#include "match3/board/tiles/Match3Tile.h"

namespace board_detail {
bool IsPlainTile(const Match3Tile* aTile) {
  return aTile && aTile->state == TileState::None && aTile->MyTileType() == TileType::Primary &&
         !aTile->ContainsActiveModifier();
}

Match3Tile* PickPlainTile(const std::vector<Match3Tile*>& aTiles, int aDraws, bool aFirstWins) {
  // A board with no tile at all has nothing to draw from.
  if (aTiles.empty()) return nullptr;
  Match3Tile* lPick = nullptr;
  const int lCount = static_cast<int>(aTiles.size());
  // Draws may repeat, so a plain tile can be missed: one among 40 escapes 20 draws about 60% of
  // the time.
  for (int i = 0; i < aDraws; ++i) {
    Match3Tile* lTile = aTiles[static_cast<size_t>(Random::Range(0, lCount))];
    if (!IsPlainTile(lTile)) continue;
    lPick = lTile;
    if (aFirstWins) break;
  }
  return lPick;
}
}  // namespace board_detail
