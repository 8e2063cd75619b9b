/*
 * Keeps a list of special guests in step with the base track's tiles and forced spawns,
 * recognising them by GetRealId. Upkeep queues a guest when the list is empty and the line is
 * full, the base refill and gravity carry it along, and UpdateTrack pops the front guest at the
 * last cell. The front entry must therefore be the next guest to leave.
 */
#include "match3/board/tracks/QueueLine.h"

#include <algorithm>

#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/Match3TilePool.h"

QueueLine::QueueLine(const TrackData& aData, Match3Grid& aGrid, Match3TilePool& aTilePools, int32_t aSpecialGuestId,
                     Match3PublicInterface* aMatch3)
    : Match3Track(aData, aGrid, aTilePools), specialGuestId(aSpecialGuestId), match3(aMatch3) {
  for (const auto& lHandle : forcedSpawnTiles)
    if (Match3Tile* lTile = lHandle.Get(); lTile && lTile->GetRealId() == specialGuestId) specialGuests.emplace_back(lTile);
}

std::vector<Match3Tile*> QueueLine::SpecialGuests() const {
  std::vector<Match3Tile*> lGuests;
  for (const auto& lHandle : specialGuests) lGuests.push_back(lHandle.Get());
  return lGuests;
}

void QueueLine::PopulateTilesOnTrack() {
  specialGuests.clear();
  Match3Track::PopulateTilesOnTrack();
  // Walks from the far end because tiles are held in path order: guests at indices 2 and 6 are
  // listed as 6, then 2. Guests still waiting to spawn follow them.
  for (int i = TileCount() - 1; i >= 0; --i)
    if (Match3Tile* lTile = TileAt(i); lTile->GetRealId() == specialGuestId) specialGuests.emplace_back(lTile);
  for (const auto& lHandle : forcedSpawnTiles)
    if (Match3Tile* lTile = lHandle.Get(); lTile && lTile->GetRealId() == specialGuestId) specialGuests.emplace_back(lTile);
}

void QueueLine::Upkeep() {
  if (specialGuests.empty() && TileCount() >= GetTrackLength()) {
    if (Match3Tile* lGuest = tilePools->SpawnSpecificTile(specialGuestId, false)) {
      lGuest->track = this;
      // One cell before the entrance. The guest is not on the line yet; it waits in
      // forcedSpawnTiles until the refill takes it.
      lGuest->SetTrackLerpValue(-1);
      specialGuests.emplace_back(lGuest);
      forcedSpawnTiles.emplace_back(lGuest);
    }
  }
  Match3Track::Upkeep();
}

bool QueueLine::StartDragging(Match3Tile* aKeyTile, TileState aTargetState) {
  if (!Match3Track::StartDragging(aKeyTile, aTargetState)) return false;
  // Whatever aTargetState asked for, the pressed tile goes back to resting, since no slide will
  // follow.
  aKeyTile->state = TileState::None;
  return true;
}

bool QueueLine::StopDragging(Match3Tile* aTile, float aTargetLerpValue, TileState aNewState) {
  (void)aTargetLerpValue;
  (void)aNewState;
  return aTile && IndexOf(aTile) >= 0;
}

void QueueLine::UpdateTrack(float aAcceleration, float aTerminalVelocity, std::vector<Match3Tile*>& aTilesToMatch) {
  Match3Track::UpdateTrack(aAcceleration, aTerminalVelocity, aTilesToMatch);
  // A guest that left the line some other way (popped in the middle, so back in its pool, where its
  // handle stays live) no longer waits to leave; nor does one already on its way out.
  std::erase_if(specialGuests, [this](const Handle<Match3Tile>& aGuest) {
    Match3Tile* lGuest = aGuest.Get();
    if (!lGuest || lGuest->state == TileState::Destroying) return true;
    if (IndexOf(lGuest) >= 0) return false;
    return std::none_of(forcedSpawnTiles.begin(), forcedSpawnTiles.end(),
                        [lGuest](const Handle<Match3Tile>& aWaiting) { return aWaiting.Get() == lGuest; });
  });
  if (specialGuests.empty()) return;
  Match3Tile* lGuest = specialGuests.front().Get();
  // The front guest may still be waiting off the line. On a line of 8 cells it pops from lerp
  // value 7 on.
  if (IndexOf(lGuest) < 0 || lGuest->TrackLerpValue() < static_cast<float>(GetTrackLength() - 1)) return;
  if (Match3PublicInterface* lMatch3 = match3.Get()) lMatch3->StartPoppingTile(lGuest, -1, nullptr, nullptr);
  // Dropped at once, so the pop is requested a single time and an emptied list lets Upkeep queue a
  // successor.
  specialGuests.erase(specialGuests.begin());
  isCascading = true;
}
