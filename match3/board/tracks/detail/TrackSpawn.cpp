/*
 * Uses up the caller's forced-spawn list from the front, discarding entries whose tile is gone,
 * and turns to the pools once the list is empty.
 */
#include "match3/board/tracks/detail/TrackSpawn.h"

#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/Match3TilePool.h"

namespace board_detail {
Match3Tile* TakeSpawnTile(std::vector<Handle<Match3Tile>>& aForcedSpawnTiles, Match3TilePool& aTilePools) {
  while (!aForcedSpawnTiles.empty()) {
    Match3Tile* lTile = aForcedSpawnTiles.front().Get();
    aForcedSpawnTiles.erase(aForcedSpawnTiles.begin());
    if (lTile) return lTile;
  }
  return aTilePools.SpawnRandomTile(true);
}
}  // namespace board_detail
