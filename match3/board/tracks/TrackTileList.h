#pragma once
// The tile list of a track, reached from outside the track family: tiles that take another tile's
// place (popcorn kernels, vomit) insert themselves where the old tile stood.
#include <vector>

#include "engine/Handle.h"
#include "match3/board/tracks/Match3Track.h"

namespace board_detail {
// Removes aTile from its track's list; its former index, or -1 when it was not listed.
int RemoveFromTrackList(Match3Track& aTrack, Match3Tile* aTile);
// Inserts aTile at aIndex (clamped to the list).
void InsertIntoTrackList(Match3Track& aTrack, int aIndex, Match3Tile* aTile);
}  // namespace board_detail
