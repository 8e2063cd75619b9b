/*
 * Swaps one tile for another in a fixed order: the old tile leaves the grid and list, its position
 * data passes to the new tile, and only then does it return to its pool. The match check comes
 * last, when cell, list and links all hold the new tile.
 */
#include "match3/board/tiles/detail/TakeTilePlace.h"

#include "match3/board/Match3PublicInterface.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/Match3TilePool.h"
#include "match3/board/tracks/Match3Track.h"
#include "match3/board/tracks/TrackTileList.h"

namespace board_detail {
bool TakeTilePlace(Match3Tile& aOldTile, Match3Tile& aNewTile, Match3Grid& aGrid, Match3TilePool& aPools,
                   Match3PublicInterface* aMatch3, const std::string& aMainSortingLayer) {
  if (!aOldTile.Visible()) {
    aPools.ReturnTile(&aNewTile);
    return false;
  }
  const Vector2Int lCell = aOldTile.coords;
  Match3Track* lTrack = aOldTile.track;
  aOldTile.OnHide();
  // The cell is cleared only when it still holds the old tile, so another occupant stays.
  if (aGrid.GetTileOnGrid(lCell) == &aOldTile) aGrid.RemoveTileFromGrid(lCell);
  const int lIndex = lTrack ? RemoveFromTrackList(*lTrack, &aOldTile) : -1;

  aNewTile.state = TileState::None;
  aNewTile.fallSpeed = 0;
  aNewTile.SetTrackLerpValue(aOldTile.TrackLerpValue());
  aNewTile.SetReleasedTrackLerpValue(-1);
  aNewTile.cellIndex = aOldTile.cellIndex;
  aNewTile.coords = lCell;
  // A tile the level placed off every track has no list to join: it only takes the cell.
  aNewTile.track = lIndex >= 0 ? lTrack : nullptr;
  aNewTile.OnShow();
  aNewTile.SetSortingLayer(aMainSortingLayer);
  if (lIndex >= 0) InsertIntoTrackList(*lTrack, lIndex, &aNewTile);
  aNewTile.myMatch = nullptr;
  // Carousel::Recouple reads track and cellIndex, so both must be set by now.
  if (aNewTile.track) aNewTile.track->Recouple(&aNewTile);
  aGrid.SetTileOnGrid(&aNewTile, lCell);
  aGrid.SnapTileToGrid(lCell);

  aOldTile.DecouplePrevious();
  aOldTile.DecoupleNext();
  aOldTile.track = nullptr;
  aPools.ReturnTile(&aOldTile);
  if (aMatch3) aMatch3->CheckForMatch(&aNewTile);
  return true;
}
}  // namespace board_detail
