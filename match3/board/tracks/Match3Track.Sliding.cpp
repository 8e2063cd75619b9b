// Sliding a dragged chain, starting the release trip, and the stopper highlights of blocked slides.
#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "match3/board/detail/BoardSound.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tracks/Match3Track.h"

namespace {
constexpr const char* kCollisionSequence = "Match3_Tile_Collision";
// Alpha lost per second: at 2, a fully lit highlight is gone after half a second.
constexpr float kHighlightFadePerSecond = 2.0f;
// The three placements of a stopper highlight that take a direction-dependent offset.
constexpr int kEntranceClamp = 0;
constexpr int kFarEndStop = 1;
constexpr int kFarEndClamp = 2;

// Floors before the cast, because a plain cast rounds toward zero: -0.3 must give -1, not 0.
int Floor(float aValue) { return static_cast<int>(std::floor(aValue)); }
}  // namespace

Vector3 Match3Track::HalfCellOffset() const {
  const Vector2 lCell = grid->GetCellSize();
  return {lCell.x * 0.5f, -lCell.y * 0.5f, 0.0f};
}

// Picks a point on the cell's edge from the direction of the path there. With a 1 by 1 cell, XPos
// gives (1, -0.5) for kFarEndClamp and (0, -0.5) for the other two cases. Direction::None gives no
// offset.
Vector3 Match3Track::StopperOffset(int aCase, Direction aDirection) const {
  const Vector2 lCell = grid->GetCellSize();
  const float W = lCell.x;
  const float H = lCell.y;
  // (right, down) in cell units of the table: right is world +x, down is world -y.
  float lRight = 0;
  float lDown = 0;
  switch (aDirection) {
    case Direction::XPos:
      lRight = aCase == kFarEndClamp ? W : 0;
      lDown = H / 2;
      break;
    case Direction::XNeg:
      lRight = aCase == kFarEndClamp ? 0 : W;
      lDown = H / 2;
      break;
    case Direction::YPos:
      lRight = W / 2;
      lDown = aCase == kFarEndStop ? 0 : H;
      break;
    case Direction::YNeg:
      lRight = W / 2;
      lDown = aCase == kFarEndStop ? H : 0;
      break;
    default:
      break;
  }
  return {lRight, -lDown, 0.0f};
}

// Brightens by the blocked distance, capped at full alpha. The increased flag is set even without
// a renderer; it makes the next UpdateStopperHighlight skip one fade, so a highlight that is
// pushed steadily does not flicker.
void Match3Track::PushHighlight(bool aUpper, const Vector3& aPosition, float aAmount) {
  SpriteRenderer* lHighlight = (aUpper ? upperStopperHighlight : lowerStopperHighlight).Get();
  (aUpper ? upperStopperHighlightIncreased : lowerStopperHighlightIncreased) = true;
  if (!lHighlight) return;
  lHighlight->GetTransform().SetPosition(aPosition);
  Color lColor = lHighlight->GetColor();
  lColor.w = std::min(1.0f, lColor.w + aAmount);
  lHighlight->SetColor(lColor);
}

void Match3Track::PlayCollisionSound() {
  // One sound per contact: the flag is cleared when the slide changes direction, when the key is
  // not on the track, and on release.
  if (playedCollisionAudio) return;
  board_detail::PlayRandomSfx(kCollisionSequence, "", false);
  playedCollisionAudio = true;
}

void Match3Track::UpdateStopperHighlight() {
  const float lFade = kHighlightFadePerSecond * Time::DeltaTime();
  auto lFadeOne = [lFade](SpriteRenderer* aHighlight, bool aPushed) {
    if (!aHighlight || aPushed) return;
    Color lColor = aHighlight->GetColor();
    lColor.w = std::max(0.0f, lColor.w - lFade);
    aHighlight->SetColor(lColor);
  };
  lFadeOne(upperStopperHighlight.Get(), upperStopperHighlightIncreased);
  lFadeOne(lowerStopperHighlight.Get(), lowerStopperHighlightIncreased);
  // The flags count for one pass only; without a new push the next pass starts fading.
  upperStopperHighlightIncreased = false;
  lowerStopperHighlightIncreased = false;
}

// Lays the chain out again at distances of exactly one from aAnchor, which must already have its
// final position and cell. It walks outward in both directions, so a tile copies from a neighbour
// that is already placed. The guards end the walk after TileCount steps even if the links form a
// ring.
void Match3Track::RelayChainAround(Match3Tile* aAnchor) {
  int lGuard = TileCount();
  for (Match3Tile* t = aAnchor->prevTile.Get(); t && lGuard-- > 0; t = t->prevTile.Get()) {
    Match3Tile* lNext = t->nextTile.Get();
    t->SetTrackLerpValue(lNext->TrackLerpValue() - 1);
    PlaceOnPath(t, lNext->cellIndex - 1);
  }
  lGuard = TileCount();
  for (Match3Tile* t = aAnchor->nextTile.Get(); t && lGuard-- > 0; t = t->nextTile.Get()) {
    Match3Tile* lPrev = t->prevTile.Get();
    t->SetTrackLerpValue(lPrev->TrackLerpValue() + 1);
    PlaceOnPath(t, lPrev->cellIndex + 1);
  }
}

// Moves the key's chain by aSlideDistance, negative toward the entrance and positive toward the
// far end. The chain first moves as one rigid piece, then picks up slidable tiles it runs into, is
// laid back against a blocker if there is one, and on a connected looping track finally has its
// end tiles moved round the list. For example, a key at 3.0 slid by 0.6 lands at 3.6 and counts as
// being in cell 4.
void Match3Track::SlideTiles(Match3Tile* aKey, float aSlideDistance, TileState aTargetState) {
  if (IndexOf(aKey) < 0) {
    if (previousSlideDirection != 0) playedCollisionAudio = false;
    previousSlideDirection = 0;
    return;
  }
  const int lLength = GetTrackLength();
  const float lL = static_cast<float>(lLength);
  const int lGuardMax = TileCount();

  // Move the key's chain rigidly.
  aKey->state = aTargetState;
  aKey->SetTrackLerpValue(aKey->TrackLerpValue() + aSlideDistance);
  // TakeOffGrid finds the tile through its old coords, so it has to run before PlaceOnPath
  // overwrites them. The same order is kept for the rest of the chain.
  TakeOffGrid(aKey);
  PlaceOnPath(aKey, GetCellIndexOnTrack(aKey->TrackLerpValue()));
  Match3Tile* lChainFirst = aKey;
  int lGuard = lGuardMax;
  for (Match3Tile* t = aKey->prevTile.Get(); t && lGuard-- > 0; t = t->prevTile.Get()) {
    Match3Tile* lNext = t->nextTile.Get();
    t->state = aTargetState;
    t->fallSpeed = 0;
    t->SetTrackLerpValue(lNext->TrackLerpValue() - 1);
    TakeOffGrid(t);
    PlaceOnPath(t, lNext->cellIndex - 1);
    lChainFirst = t;
  }
  Match3Tile* lChainLast = aKey;
  lGuard = lGuardMax;
  for (Match3Tile* t = aKey->nextTile.Get(); t && lGuard-- > 0; t = t->nextTile.Get()) {
    Match3Tile* lPrev = t->prevTile.Get();
    t->state = aTargetState;
    t->fallSpeed = 0;
    t->SetTrackLerpValue(lPrev->TrackLerpValue() + 1);
    TakeOffGrid(t);
    PlaceOnPath(t, lPrev->cellIndex + 1);
    lChainLast = t;
  }
  // The chain is treated as the list range s to e, which relies on linked tiles being neighbours
  // in the list.
  int s = IndexOf(lChainFirst);
  int e = IndexOf(lChainLast);
  const int lLastIndex = TileCount() - 1;

  // Brings a tile that was run into up to the chain's state and spacing; the caller couples it
  // first and then widens s or e.
  auto lAbsorb = [&](Match3Tile* aTile, float aPosition, int aCellIndex) {
    aTile->state = aTargetState;
    aTile->SetTrackLerpValue(aPosition);
    TakeOffGrid(aTile);
    PlaceOnPath(aTile, aCellIndex);
  };

  if (aSlideDistance < 0) {
    if (previousSlideDirection != -1) playedCollisionAudio = false;
    previousSlideDirection = -1;
    bool lRoom = false;
    while (s > 0) {
      Match3Tile* B = TileAt(s - 1);
      Match3Tile* F = TileAt(s);
      // A distance of one or more means the chain does not touch the tile before it, so the slide
      // is free on this side.
      if (F->TrackLerpValue() >= B->TrackLerpValue() + 1) {
        lRoom = true;
        break;
      }
      if (B->state == TileState::Destroying || !B->IsSlidable()) {
        const float b = B->TrackLerpValue();
        // A blocker still inside the entrance tunnel does not stop the chain.
        if (b < 0) {
          lRoom = true;
          break;
        }
        // Lay the chain right behind the blocker.
        const int lBaseCell = GetCellIndexOnTrack(b);
        // With the blocker at 2 and a chain of three, the tiles end at 3, 4 and 5, whatever
        // distance was asked for.
        for (int i = s; i <= e; ++i) {
          Match3Tile* t = TileAt(i);
          t->SetTrackLerpValue(b + static_cast<float>(i - s + 1));
          PlaceOnPath(t, lBaseCell + (i - s + 1));
        }
        PushHighlight(true, GetPositionOnTrack(b + 0.5f) + HalfCellOffset(), std::fabs(aSlideDistance));
        PlayCollisionSound();
        return;
      }
      F->CouplePrevious(B);
      lAbsorb(B, F->TrackLerpValue() - 1, F->cellIndex - 1);
      --s;
    }
    if (!lRoom) {
      // The chain starts at the first listed tile: only loopable tiles may enter the entrance tunnel.
      lGuard = lGuardMax;
      // Finds the tile nearest the entrance that may not loop and holds it at 0. Loopable tiles
      // listed before it are laid out at -1, -2 and so on, while those after it follow at 1, 2 and
      // up.
      for (Match3Tile* t = TileAt(0); t && lGuard-- > 0 && t->TrackLerpValue() < 0; t = t->nextTile.Get()) {
        if (t->IsLoopable()) continue;
        t->SetTrackLerpValue(0);
        PlaceOnPath(t, 0);
        RelayChainAround(t);
        PushHighlight(true, GetPositionOnTrack(0) + StopperOffset(kEntranceClamp, GetNextDirection(0)),
                      std::fabs(aSlideDistance));
        PlayCollisionSound();
        break;
      }
    }
    // Wrap: the first listed tile re-enters behind the last one.
    if (looping && trackConnected && e == lLastIndex) {
      lGuard = lGuardMax * 4 + static_cast<int>(std::fabs(aSlideDistance)) + 4;
      // On a track of 8 with tiles from -0.4 to 6.6, the last is below 7, so the first moves to
      // the list's end at 7.6. The new first is then at 0.6 and the loop ends.
      while (TileAt(TileCount() - 1)->TrackLerpValue() < lL - 1 && lGuard-- > 0) {
        Match3Tile* lFirst = TileAt(0);
        Match3Tile* lOldLast = TileAt(TileCount() - 1);
        // A single tile would otherwise be coupled to itself.
        if (lFirst == lOldLast) break;
        // The old forward link is cut before the new backward one is made, so the chain stays open
        // and does not become a ring.
        lFirst->DecoupleNext();
        tilesOnTrack.erase(tilesOnTrack.begin());
        tilesOnTrack.emplace_back(lFirst);
        lFirst->CouplePrevious(lOldLast);
        PlaceOnPath(lFirst, lOldLast->cellIndex + 1);
        lFirst->SetTrackLerpValue(lOldLast->TrackLerpValue() + 1);
        lFirst->state = aTargetState;
      }
    }
    return;
  }

  if (previousSlideDirection != 1) playedCollisionAudio = false;
  previousSlideDirection = 1;
  bool lBlocked = false;
  bool lFarEnd = false;
  float a = 0;
  while (e + 1 <= lLastIndex) {
    Match3Tile* A = TileAt(e + 1);
    Match3Tile* T = TileAt(e);
    if (A->TrackLerpValue() >= T->TrackLerpValue() + 1) break;
    if (A->state == TileState::Destroying || !A->IsSlidable()) {
      lBlocked = true;
      a = A->TrackLerpValue();
      break;
    }
    A->CouplePrevious(T);
    lAbsorb(A, T->TrackLerpValue() + 1, T->cellIndex + 1);
    ++e;
  }
  // The far end of a track that does not loop acts as a blocker standing at lL. With 8 cells, a
  // chain end at 7.3 is laid back to 7.
  if (!looping && !lBlocked && TileAt(e)->TrackLerpValue() > lL - 1) {
    lBlocked = true;
    lFarEnd = true;
    a = lL;
  }
  if (lBlocked) {
    // Lay the chain right before the blocker (or the far end).
    const int lBaseCell = GetCellIndexOnTrack(a);
    // The tile at e ends one before the blocker, and the others follow at steps of one toward the
    // entrance.
    for (int i = e; i >= s; --i) {
      Match3Tile* t = TileAt(i);
      t->SetTrackLerpValue(a - static_cast<float>(e - i + 1));
      PlaceOnPath(t, lBaseCell - (e - i + 1));
    }
    const Vector3 lAt = lFarEnd ? GetPositionOnTrack(lL - 1) + StopperOffset(kFarEndStop, GetPreviousDirection(lLength - 1))
                                : GetPositionOnTrack(a - 0.5f) + HalfCellOffset();
    PushHighlight(false, lAt, aSlideDistance);
    PlayCollisionSound();
    return;
  }
  if (e == lLastIndex) {
    lGuard = lGuardMax;
    // Mirror of the entrance check: walking back from the last tile, the first one that may not
    // loop is held on the last cell and the chain is laid out around it.
    for (Match3Tile* t = TileAt(lLastIndex); t && lGuard-- > 0 && t->TrackLerpValue() >= lL - 1;
         t = t->prevTile.Get()) {
      if (t->IsLoopable()) continue;
      t->SetTrackLerpValue(lL - 1);
      PlaceOnPath(t, lLength - 1);
      RelayChainAround(t);
      PushHighlight(false, GetPositionOnTrack(lL - 1) + StopperOffset(kFarEndClamp, GetPreviousDirection(lLength - 1)),
                    aSlideDistance);
      PlayCollisionSound();
      break;
    }
  }
  // Wrap: the last listed tile re-enters in front of the first one.
  if (s == 0 && looping && trackConnected) {
    lGuard = lGuardMax * 4 + static_cast<int>(std::fabs(aSlideDistance)) + 4;
    // On a track of 8 with tiles from 1.2 to 8.2, the last one moves to the list's front at 0.2 in
    // cell 0, and the loop ends because the first is now below 1.
    while (TileAt(0)->TrackLerpValue() >= 1 && lGuard-- > 0) {
      Match3Tile* lLast = TileAt(TileCount() - 1);
      Match3Tile* lOldFirst = TileAt(0);
      if (lLast == lOldFirst) break;
      lLast->DecouplePrevious();
      tilesOnTrack.pop_back();
      tilesOnTrack.emplace(tilesOnTrack.begin(), lLast);
      lLast->CoupleNext(lOldFirst);
      PlaceOnPath(lLast, lOldFirst->cellIndex - 1);
      lLast->SetTrackLerpValue(lOldFirst->TrackLerpValue() - 1);
      lLast->state = aTargetState;
    }
  }
}

// Starts the trip to aTargetLerpValue: stores the target, gives the chain the new state and
// chooses the direction. The movement itself happens in AdvanceReleaseTrips, and
// ArriveReleaseTrips ends it.
bool Match3Track::StopDragging(Match3Tile* aTile, float aTargetLerpValue, TileState aNewState) {
  if (IndexOf(aTile) < 0) return false;
  const int lLength = GetTrackLength();
  const float lL = static_cast<float>(lLength);
  aTile->state = aNewState;
  aTile->fallSpeed = 0;
  aTile->SetReleasedTrackLerpValue(aTargetLerpValue);
  if (std::find(releasedTiles.begin(), releasedTiles.end(), Handle<Match3Tile>(aTile)) == releasedTiles.end())
    releasedTiles.emplace_back(aTile);

  const float p = aTile->TrackLerpValue();
  // UpdateEntranceFauxTile puts a tile that is half over the far end into cell 0 while its
  // position still reads near lL. With 8 cells, a key at 7.7 and target 0, the remaining way is 0
  // - (7.7 - 8) = 0.3, not -7.7.
  const bool lWrapped = p >= lL - 0.5f && aTile->cellIndex == 0;
  const float r = lWrapped ? aTargetLerpValue - (p - lL) : aTargetLerpValue - p;
  const int c = lWrapped ? Floor(p - lL + 0.5f) : aTile->cellIndex;

  int pb = -1;
  int pf = -1;
  const int lGuardMax = TileCount();
  int lGuard = lGuardMax;
  for (Match3Tile* t = aTile->prevTile.Get(); t && lGuard-- > 0; t = t->prevTile.Get()) {
    t->state = aNewState;
    t->fallSpeed = 0;
    // Overwritten on the way back, so pb ends as the cell of the non-looping tile nearest the
    // entrance; pf below does the same for the far end.
    if (!t->IsLoopable()) pb = t->cellIndex;
  }
  lGuard = lGuardMax;
  // A wrapped key is last in the list, so the tiles ahead of it start again at the list's front.
  for (Match3Tile* t = lWrapped ? TileAt(0) : aTile->nextTile.Get(); t && lGuard-- > 0; t = t->nextTile.Get()) {
    if (t == aTile) break;
    t->state = aNewState;
    t->fallSpeed = 0;
    if (!t->IsLoopable()) pf = t->cellIndex;
  }

  const int lTargetCell = GetCellIndexOnTrack(aTargetLerpValue);
  // Takes the direct way unless it would push a non-looping tile off the track. Going from cell 5
  // to 2 takes three steps; with such a tile in cell 2 there are only two to spare, so the chain
  // goes round the other way. Toward the far end, the room is lLength - 1 - pf.
  if (r < 0) {
    aTile->releaseSlideUp = !(pb >= 0 && c - lTargetCell > pb);
  } else {
    aTile->releaseSlideUp = pf >= 0 && lTargetCell - c > lLength - 1 - pf;
  }
  playedCollisionAudio = false;
  previousSlideDirection = 0;
  return true;
}
