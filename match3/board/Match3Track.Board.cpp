/*
 * Takes a tile off the track or puts another in its slot, cutting the old tile's neighbour links
 * first.
 */
#include "match3/board/Match3Track.h"

#include "match3/board/Match3Tile.h"

bool Match3Track::RemoveTileFromTrack(Match3Tile* aTile) {
  const int i = IndexOf(aTile);
  if (i < 0) return false;
  aTile->DecouplePrevious();
  aTile->DecoupleNext();
  tilesOnTrack.erase(tilesOnTrack.begin() + i);
  return true;
}

bool Match3Track::ReplaceTileOnTrack(Match3Tile* aOld, Match3Tile* aNew) {
  const int i = IndexOf(aOld);
  // A tile that isn't listed, or a null replacement, changes nothing.
  if (i < 0 || !aNew) return false;
  aOld->DecouplePrevious();
  aOld->DecoupleNext();
  tilesOnTrack[static_cast<size_t>(i)] = aNew;
  aNew->track = this;
  Recouple(aNew);
  return true;
}
