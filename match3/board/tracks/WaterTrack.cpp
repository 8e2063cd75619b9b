/*
 * Moves floating tiles along a path, giving each a fractional track position and a whole cell. The
 * tile list runs in path order, while prevTile and nextTile couple only the tiles that currently
 * move together, so list neighbours need not be coupled. Upkeep puts a newcomer at the front of
 * the list; UpdateTrack floats it in after running the release trips that StopDragging and LetGo
 * queue in releasedTiles. Drags and trips share SlideTiles, which takes tiles off the grid, and
 * UpdateTrack writes them back once they have moved.
 */
#include "match3/board/tracks/WaterTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/Match3TilePool.h"
#include "match3/board/tracks/detail/TrackSpawn.h"

WaterTrack::WaterTrack(const TrackData& aData, Match3Grid& aGrid, Match3TilePool& aTilePools)
    : Match3Track(aData, aGrid, aTilePools), swapsUntilSpawn(Random::Range(1, maxSwaps)) {}

// A blocking tile ends a push: the row in motion is laid against it instead of coupling with it.
bool WaterTrack::Blocks(const Match3Tile* aTile) {
  return aTile->state == TileState::Falling || aTile->state == TileState::Destroying || !aTile->IsSlidable();
}

// The tile leaves the grid before its cell changes. Zeroing the speed means a tile pushed or
// carried by a slide keeps no speed from an earlier fall or trip.
void WaterTrack::SetOnPath(Match3Tile* aTile, float aPosition, int aCell, TileState aState) {
  aTile->state = aState;
  aTile->fallSpeed = 0;
  aTile->SetTrackLerpValue(aPosition);
  TakeOffGrid(aTile);
  PlaceOnPath(aTile, aCell);
}

// Dropping the list entry together with the target keeps a later trip from pulling back a tile
// that the newcomer is pushing.
void WaterTrack::ForgetRelease(Match3Tile* aTile) {
  std::erase_if(releasedTiles, [aTile](const Handle<Match3Tile>& aHandle) { return aHandle.Get() == aTile; });
  aTile->SetReleasedTrackLerpValue(-1);
}

// Starts a trip to the nearest cell for the tile next to the key once the two are decoupled. Tiles
// still coupled to it travel along, so it alone is queued, and at most once.
void WaterTrack::LetGo(Match3Tile* aTile) {
  aTile->SetReleasedTrackLerpValue(static_cast<float>(GetCellIndexOnTrack(aTile->TrackLerpValue())));
  aTile->state = TileState::Released;
  aTile->removeSwapOnRelease = true;
  if (IndexOf(aTile) >= 0 &&
      std::none_of(releasedTiles.begin(), releasedTiles.end(), [aTile](const auto& aH) { return aH.Get() == aTile; }))
    releasedTiles.emplace_back(aTile);
}

void WaterTrack::PopulateTilesOnTrack() {
  tilesOnTrack.clear();
  for (int i = 0; i < GetTrackLength(); ++i) {
    Match3Tile* lTile = grid->GetTileOnGrid(GetPosition(i));
    // Empty cells leave no entry, so list index and cell can differ: tiles in cells 0 and 2 get
    // list indices 0 and 1.
    if (!lTile) continue;
    lTile->SetTrackLerpValue(static_cast<float>(i));
    lTile->cellIndex = i;
    lTile->coords = GetPosition(i);
    lTile->track = this;
    lTile->EnableWaterSprite();
    tilesOnTrack.emplace_back(lTile);
  }
}

void WaterTrack::Upkeep() {
  UpdateStopperHighlight();
  if (swapsUntilSpawn > 0 || IsReturning()) return;
  // The next interval is drawn before the checks below, so a chance that fails is used up and the
  // track waits one or two more swaps.
  swapsUntilSpawn = Random::Range(1, maxSwaps);
  const int lLength = GetTrackLength();
  if (TileCount() > 0) {
    // A first tile below 0 is still floating in, and a second newcomer must not be put before it.
    if (TileAt(0)->TrackLerpValue() < 0 || TileCount() >= lLength) return;
    for (int i = 0; i < lLength; ++i) {
      Match3Tile* lTile = grid->GetTileOnGrid(GetPosition(i));
      // Just the unbroken row from the entrance matters, since the newcomer pushes no further than
      // the first gap. A tile in that row that cannot be pushed cancels the spawn.
      if (!lTile) break;
      if (lTile->state == TileState::Destroying || !lTile->IsSlidable()) return;
    }
  }
  Match3Tile* lTile = board_detail::TakeSpawnTile(forcedSpawnTiles, *tilePools);
  if (!lTile) return;
  lTile->state = TileState::Falling;
  lTile->track = this;
  // The newcomer starts one cell before the path, at -1, and belongs to no cell until UpdateTrack
  // brings it to 0.
  lTile->SetTrackLerpValue(-1);
  lTile->cellIndex = -1;
  lTile->coords = {-1, -1};
  lTile->EnableWaterSprite();
  lTile->acceptsInput = allowTileInputOnSpawn;
  tilesOnTrack.emplace(tilesOnTrack.begin(), lTile);
}

void WaterTrack::SlideTiles(Match3Tile* aKey, float aSlideDistance, TileState aTargetState) {
  if (IndexOf(aKey) < 0) {
    if (previousSlideDirection != 0) playedCollisionAudio = false;
    previousSlideDirection = 0;
    return;
  }
  aKey->state = aTargetState;
  aKey->SetTrackLerpValue(aKey->TrackLerpValue() + aSlideDistance);
  TakeOffGrid(aKey);
  PlaceOnPath(aKey, GetCellIndexOnTrack(aKey->TrackLerpValue()));
  // A zero step still sets the key's state and cell but has no direction, so neighbours and the
  // collision sound flag stay as they are.
  if (aSlideDistance == 0) return;
  const int32_t lDirection = aSlideDistance < 0 ? -1 : 1;
  // The collision sound is armed again when the slide turns round, so pushing on against the same
  // obstacle does not rearm it.
  if (previousSlideDirection != lDirection) playedCollisionAudio = false;
  previousSlideDirection = lDirection;
  if (aSlideDistance < 0)
    SlideBackward(aKey, aSlideDistance, aTargetState);
  else
    SlideForward(aKey, aSlideDistance, aTargetState);
}

// Works in three passes: tiles already coupled behind the key follow it, further tiles it runs
// into join the chain, and the chain is laid forward again if it went past the start or into a
// blocker. Last, the tiles ahead are carried or let go.
void WaterTrack::SlideBackward(Match3Tile* aKey, float aSlideDistance, TileState aTargetState) {
  const int lGuardMax = TileCount();
  Match3Tile* lFirst = aKey;
  // The guard ends the walk after as many steps as there are tiles, even if the links form a loop.
  int lGuard = lGuardMax;
  for (Match3Tile* t = aKey->prevTile.Get(); t && lGuard-- > 0; t = t->prevTile.Get()) {
    Match3Tile* lAfter = t->nextTile.Get();
    SetOnPath(t, lAfter->TrackLerpValue() - 1, lAfter->cellIndex - 1, aTargetState);
    lFirst = t;
  }
  int s = IndexOf(lFirst);
  Match3Tile* lBlocker = nullptr;
  while (s > 0) {
    Match3Tile* B = TileAt(s - 1);
    Match3Tile* F = TileAt(s);
    // Tiles join once they are a cell apart or less. With F at 2.7 and B at 2, 3 < 2.7 fails, so B
    // is coupled and moved to 1.7.
    if (B->TrackLerpValue() + 1 < F->TrackLerpValue()) break;
    if (Blocks(B)) {
      lBlocker = B;
      break;
    }
    F->CouplePrevious(B);
    SetOnPath(B, F->TrackLerpValue() - 1, F->cellIndex - 1, aTargetState);
    --s;
  }
  lFirst = TileAt(s);
  auto lLayForward = [&](float aFrom, int aCell) {
    int lGuardLay = lGuardMax;
    float lPosition = aFrom;
    int lCell = aCell;
    for (Match3Tile* t = lFirst; t && lGuardLay-- > 0; t = t->nextTile.Get()) {
      // Tiles keep the state they have, and just those at None take the slide's state.
      SetOnPath(t, lPosition, lCell, t->state == TileState::None ? aTargetState : t->state);
      lPosition += 1;
      ++lCell;
    }
  };
  // The chain may not leave the path: tiles at -0.2, 0.8 and 1.8 are laid at 0, 1 and 2, the key
  // among them.
  if (lFirst->TrackLerpValue() < 0) {
    lLayForward(0, 0);
  } else if (lBlocker) {
    const float lFrom = lBlocker->TrackLerpValue() + 1;
    // Adding 1.5 and flooring gives the cell nearest to the new position: a blocker at 2.6 puts
    // the first tile at 3.6, in cell 4.
    lLayForward(lFrom, static_cast<int>(std::floor(lBlocker->TrackLerpValue() + 1.5f)));
    PushHighlight(true, GetPositionOnTrack(lBlocker->TrackLerpValue() + 0.5f) + HalfCellOffset(), std::fabs(aSlideDistance));
    PlayCollisionSound();
  }
  // The tiles ahead of the key: carried while the key has not moved back past its cell's middle.
  if (IndexOf(aKey) == TileCount() - 1) return;
  // With the key at 2.3 in cell 2, the tile ahead goes to 3.3; at 1.8, still in cell 2, it is
  // decoupled and drifts to its own cell. Exactly on the middle still carries.
  if (aKey->TrackLerpValue() >= static_cast<float>(GetCellIndexOnTrack(aKey->TrackLerpValue()))) {
    lGuard = lGuardMax;
    for (Match3Tile* t = aKey->nextTile.Get(); t && lGuard-- > 0; t = t->nextTile.Get()) {
      Match3Tile* lBefore = t->prevTile.Get();
      SetOnPath(t, lBefore->TrackLerpValue() + 1, lBefore->cellIndex + 1, aTargetState);
    }
  } else if (Match3Tile* lAhead = aKey->nextTile.Get()) {
    aKey->DecoupleNext();
    LetGo(lAhead);
  }
}

// Mirror of SlideBackward: the chain grows toward the end of the path and is laid backward from
// its last tile when it meets a blocker or the end.
void WaterTrack::SlideForward(Match3Tile* aKey, float aSlideDistance, TileState aTargetState) {
  const int lGuardMax = TileCount();
  const int lLength = GetTrackLength();
  Match3Tile* lLast = aKey;
  int lGuard = lGuardMax;
  for (Match3Tile* t = aKey->nextTile.Get(); t && lGuard-- > 0; t = t->nextTile.Get()) {
    Match3Tile* lBefore = t->prevTile.Get();
    SetOnPath(t, lBefore->TrackLerpValue() + 1, lBefore->cellIndex + 1, aTargetState);
    lLast = t;
  }
  int e = IndexOf(lLast);
  bool lHasEnd = false;
  float lEnd = 0;
  while (e + 1 < TileCount()) {
    Match3Tile* A = TileAt(e + 1);
    Match3Tile* T = TileAt(e);
    if (T->TrackLerpValue() + 1 < A->TrackLerpValue()) break;
    if (Blocks(A)) {
      lHasEnd = true;
      lEnd = A->TrackLerpValue() - 1;
      break;
    }
    T->CoupleNext(A);
    SetOnPath(A, T->TrackLerpValue() + 1, T->cellIndex + 1, aTargetState);
    ++e;
  }
  lLast = TileAt(e);
  // On a path of 9 cells the last position is 8, so a chain whose last tile reached 8.2 is laid
  // back at 8, 7, 6 and so on.
  if (lLast->TrackLerpValue() > static_cast<float>(lLength - 1)) {
    lHasEnd = true;
    lEnd = static_cast<float>(lLength - 1);
  }
  if (lHasEnd && lEnd >= 0) {
    int lGuardLay = lGuardMax;
    float lPosition = lEnd;
    int lCell = GetCellIndexOnTrack(lEnd);
    for (Match3Tile* t = lLast; t && lGuardLay-- > 0; t = t->prevTile.Get()) {
      SetOnPath(t, lPosition, lCell, t->state == TileState::None ? aTargetState : t->state);
      lPosition -= 1;
      --lCell;
    }
    // True for a blocker but not for the end of the path. With 9 cells, a blocker at 5 gives 4.5
    // <= 8 and a highlight between the two tiles, while the end gives 8.5 and stays silent.
    if (lEnd + 0.5f <= static_cast<float>(lLength - 1)) {
      PushHighlight(false, GetPositionOnTrack(lEnd + 0.5f) + HalfCellOffset(), aSlideDistance);
      PlayCollisionSound();
    }
  }
  // The tiles behind the key: carried while the key has not moved on past its cell's middle.
  if (IndexOf(aKey) == 0) return;
  // A key at 1.8 in cell 2 carries the tile behind at 0.8. From 2 onward that tile is let go, so
  // unlike in SlideBackward the exact middle already releases.
  if (aKey->TrackLerpValue() < static_cast<float>(GetCellIndexOnTrack(aKey->TrackLerpValue()))) {
    lGuard = lGuardMax;
    for (Match3Tile* t = aKey->prevTile.Get(); t && lGuard-- > 0; t = t->prevTile.Get()) {
      Match3Tile* lAfter = t->nextTile.Get();
      SetOnPath(t, lAfter->TrackLerpValue() - 1, lAfter->cellIndex - 1, aTargetState);
    }
  } else if (Match3Tile* lBehind = aKey->prevTile.Get()) {
    aKey->DecouplePrevious();
    LetGo(lBehind);
  }
}

// The whole chain takes the new state and starts from rest, but only the key is queued, because
// its trip carries the others. A second entry would move it twice in one update.
bool WaterTrack::StopDragging(Match3Tile* aTile, float aTargetLerpValue, TileState aNewState) {
  (void)aTargetLerpValue;  // a water drag always ends at the key's nearest cell
  if (!aTile || IndexOf(aTile) < 0) return false;
  auto lSet = [&](Match3Tile* aChainTile) {
    aChainTile->state = aNewState;
    aChainTile->fallSpeed = 0;
  };
  lSet(aTile);
  int lGuard = TileCount();
  for (Match3Tile* t = aTile->prevTile.Get(); t && lGuard-- > 0; t = t->prevTile.Get()) lSet(t);
  lGuard = TileCount();
  for (Match3Tile* t = aTile->nextTile.Get(); t && lGuard-- > 0; t = t->nextTile.Get()) lSet(t);
  aTile->SetReleasedTrackLerpValue(static_cast<float>(GetCellIndexOnTrack(aTile->TrackLerpValue())));
  if (std::none_of(releasedTiles.begin(), releasedTiles.end(), [aTile](const auto& aH) { return aH.Get() == aTile; }))
    releasedTiles.emplace_back(aTile);
  playedCollisionAudio = false;
  previousSlideDirection = 0;
  return true;
}

void WaterTrack::UpdateTrack(float aAcceleration, float aTerminalVelocity, std::vector<Match3Tile*>& aTilesToMatch) {
  isCascading = false;
  const float lDelta = Time::DeltaTime();
  const int lGuardMax = TileCount();

  // Release trips.
  const auto lKeys = releasedTiles;
  // The loop runs over a copy because SlideTiles can queue more tiles through LetGo; those start
  // moving in the next update.
  for (const auto& lHandle : lKeys) {
    Match3Tile* lKey = lHandle.Get();
    if (!lKey || lKey->state != TileState::Released) {
      if (lKey) std::erase_if(releasedTiles, [lKey](const auto& aH) { return aH.Get() == lKey; });
      continue;
    }
    lKey->fallSpeed = std::clamp(lKey->fallSpeed + aAcceleration, 0.0f, aTerminalVelocity);
    const float r = lKey->ReleasedTrackLerpValue() - lKey->TrackLerpValue();
    // Capping the step at the remaining distance prevents overshoot: at speed 4 and a delta of
    // 0.02 the step is 0.08, or 0.05 if only that much is left.
    const float lStep = std::min(std::fabs(r), lKey->fallSpeed * lDelta);
    SlideTiles(lKey, r < 0 ? -lStep : lStep, TileState::Released);
  }
  std::erase_if(releasedTiles, [](const auto& aH) { return !aH.Get(); });

  // The newcomer floats in and pushes the touching row ahead of it.
  Match3Tile* N = TileAt(0);
  if (N && N->state == TileState::Falling) {
    N->fallSpeed = std::clamp(N->fallSpeed + aAcceleration, 0.0f, aTerminalVelocity);
    N->SetTrackLerpValue(N->TrackLerpValue() + N->fallSpeed * lDelta);
    N->cellIndex = -1;
    const bool lArrived = N->TrackLerpValue() >= 0;
    // On arrival the position is cut to exactly 0, and the newcomer and its coupled tiles are
    // handed over for matching.
    if (lArrived) {
      N->state = TileState::None;
      N->SetTrackLerpValue(0);
      N->fallSpeed = 0;
      N->cellIndex = 0;
      aTilesToMatch.push_back(N);
    }
    TakeOffGrid(N);
    N->coords = GetPosition(N->cellIndex);
    Match3Tile* lChainEnd = N;
    int lGuard = lGuardMax;
    for (Match3Tile* t = N->nextTile.Get(); t && lGuard-- > 0;) {
      Match3Tile* lBefore = t->prevTile.Get();
      Match3Tile* lNext = t->nextTile.Get();
      t->state = lBefore->state;
      t->fallSpeed = lBefore->fallSpeed;
      t->SetTrackLerpValue(lBefore->TrackLerpValue() + 1);
      TakeOffGrid(t);
      // Cells follow the newcomer's cell, not the position: while it is at -0.4 the next tile
      // stands at 0.6 but still counts for cell 0, and moves to cell 1 on arrival.
      PlaceOnPath(t, lBefore->cellIndex + 1);
      lChainEnd = t;
      if (lArrived) {
        aTilesToMatch.push_back(t);
        t->DecouplePrevious();
      }
      t = lNext;
    }
    // The push, onward from the end of the newcomer's chain.
    for (int k = IndexOf(lChainEnd) + 1; k < TileCount(); ++k) {
      // A newcomer at -0.7 touches a tile at 0, since 0.3 < 0 fails, and pushes it to 0.3. A gap
      // ends the push.
      Match3Tile* X = TileAt(k);
      Match3Tile* P = TileAt(k - 1);
      if (X->state == TileState::Falling) continue;
      if (P->TrackLerpValue() + 1 < X->TrackLerpValue()) break;
      const bool lMoving = P->state == TileState::Falling;
      auto lFollow = [&](Match3Tile* aTile, Match3Tile* aBefore) {
        if (aTile->state == TileState::Released) ForgetRelease(aTile);
        if (lMoving && (aTile->state == TileState::None || aTile->state == TileState::Released)) {
          aTile->state = aBefore->state;
          aTile->fallSpeed = aBefore->fallSpeed;
        }
        aTile->SetTrackLerpValue(aBefore->TrackLerpValue() + 1);
        TakeOffGrid(aTile);
        PlaceOnPath(aTile, aBefore->cellIndex + 1);
      };
      if (lMoving) {
        if (X->state == TileState::Destroying || !X->IsSlidable()) break;
        if (X->state == TileState::Released || X->state == TileState::None) X->CouplePrevious(P);
      }
      lFollow(X, P);
      int lGuardAhead = lGuardMax;
      for (Match3Tile* t = X->nextTile.Get(); t && lGuardAhead-- > 0; t = t->nextTile.Get()) {
        lFollow(t, t->prevTile.Get());
        // Tiles moved through X's chain are skipped by the outer loop.
        k = std::max(k, IndexOf(t));
      }
    }
  }

  // Display and grid.
  const Vector3 lDefaultScale = tilePools->DefaultTileScale();
  for (int j = 0; j < TileCount(); ++j) {
    Match3Tile* lTile = TileAt(j);
    GameObject* lAnchor = ResetTileLook(lTile);
    if (lTile->state == TileState::Destroying) isCascading = true;
    if (lTile->state == TileState::Falling) {
      isCascading = true;
      Match3Tile* lBehind = lTile->prevTile.Get();
      // A pushed tile whose predecessor no longer falls, or is gone, has nothing driving it and
      // comes to rest.
      if (j > 0 && (!lBehind || lBehind->state != TileState::Falling)) lTile->state = TileState::None;
    }
    if (!lTile->GetTransform().GetParent()) lTile->GetTransform().SetPosition(GetPositionOnTrack(lTile->TrackLerpValue()));
    if (j == 0 && lTile->TrackLerpValue() < 0) {
      // The newcomer grows as it enters, from nothing at -1 to three quarters at -0.25 and full
      // size at 0.
      if (lAnchor) lAnchor->GetTransform().SetLocalScale(lDefaultScale * (lTile->TrackLerpValue() + 1));
      lTile->SetSortingLayer(tunnelSortingLayer);
    }
  }
  // Tiles return to the grid in a pass of their own, after each has its final cell for this
  // update.
  for (Match3Tile* lTile : TilesOnTrack()) grid->SetTileOnGrid(lTile, lTile->coords);

  // Arrivals: the chain comes to rest and dissolves.
  ArriveReleaseTrips(aTilesToMatch, true);
}

// Neighbours are looked up by cell on the grid, and just those at rest are coupled, so tiles in
// motion keep their own chains.
void WaterTrack::Recouple(Match3Tile* aTile) {
  if (!aTile || aTile->track != this) return;
  const int c = aTile->cellIndex;
  if (c - 1 >= 0)
    if (Match3Tile* lBefore = grid->GetTileOnGrid(GetPosition(c - 1)); lBefore && lBefore->state == TileState::None)
      aTile->CouplePrevious(lBefore);
  if (c + 1 < GetTrackLength())
    if (Match3Tile* lAfter = grid->GetTileOnGrid(GetPosition(c + 1)); lAfter && lAfter->state == TileState::None)
      aTile->CoupleNext(lAfter);
}
