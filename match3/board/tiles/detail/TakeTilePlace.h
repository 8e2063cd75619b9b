#pragma once
// A tile that lands on another one and takes its place: the old tile is hidden and leaves the grid and
// its track's list; the new one stands where it stood, on the same track at the same index, re-coupled,
// and is checked for a match. Popcorn kernels and thrown vomit tiles land this way.
#include <string>

class Match3Grid;
class Match3PublicInterface;
class Match3Tile;
class Match3TilePool;

namespace board_detail {
// The old tile is not used again by the board; it goes back to its pool. A tile off every track is
// replaced on the grid alone. False, with the new tile returned to its pool, when the old tile is no
// longer on the board (the level was torn down during the flight).
bool TakeTilePlace(Match3Tile& aOldTile, Match3Tile& aNewTile, Match3Grid& aGrid, Match3TilePool& aPools,
                   Match3PublicInterface* aMatch3, const std::string& aMainSortingLayer);
}  // namespace board_detail
