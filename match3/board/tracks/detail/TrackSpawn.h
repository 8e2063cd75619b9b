#pragma once
// The refill draw shared by the track kinds: the first forced-spawn tile still waiting, otherwise a
// random allowed tile from the pools; none when neither is left.
#include <vector>

#include "engine/Handle.h"

class Match3Tile;
class Match3TilePool;

namespace board_detail {
Match3Tile* TakeSpawnTile(std::vector<Handle<Match3Tile>>& aForcedSpawnTiles, Match3TilePool& aTilePools);
}
