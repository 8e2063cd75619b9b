/*
 * Takes tiles off a track or swaps one in place, keeping list order and neighbour links in step.
 */
#include "match3/board/tracks/Match3Track.h"

#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"

bool Match3Track::RemoveTileFromTrack(Match3Tile* aTile) {
  const int i = IndexOf(aTile);
  if (i < 0) return false;
  // Links are cut before the slot goes; the grid entry and the tile's track are left to the
  // caller.
  aTile->DecouplePrevious();
  aTile->DecoupleNext();
  tilesOnTrack.erase(tilesOnTrack.begin() + i);
  return true;
}

bool Match3Track::ReplaceTileOnTrack(Match3Tile* aOld, Match3Tile* aNew) {
  const int i = IndexOf(aOld);
  if (i < 0 || !aNew) return false;
  aOld->DecouplePrevious();
  aOld->DecoupleNext();
  tilesOnTrack[static_cast<size_t>(i)] = aNew;
  aNew->track = this;
  // Recouple reads aNew's cellIndex, which is not set here, so aNew must already be placed.
  Recouple(aNew);
  return true;
}

void Match3Track::TakeTunnelTiles(std::vector<Match3Tile*>& aPlain) {
  std::vector<Handle<Match3Tile>> lRequeued;
  // From the board side out: the tile nearest the board comes in first again.
  for (int i = TileCount() - 1; i >= 0; --i) {
    Match3Tile* lTile = TileAt(i);
    if (!lTile || (lTile->coords.x >= 0 && lTile->coords.y >= 0 && grid->GetTileOnGrid(lTile->coords) == lTile)) continue;
    RemoveTileFromTrack(lTile);
    lTile->coords = {-1, -1};
    lTile->cellIndex = -1;
    if (lTile->MyTileType() == TileType::Primary && !lTile->ContainsActiveModifier()) {
      lTile->track = nullptr;
      aPlain.push_back(lTile);
    } else {
      lRequeued.emplace_back(lTile);
    }
  }
  // Tiles at -1 and -2 are queued in that order; Upkeep takes from the front, so -1 enters first
  // again.
  forcedSpawnTiles.insert(forcedSpawnTiles.begin(), lRequeued.begin(), lRequeued.end());
}
