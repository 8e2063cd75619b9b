// Between moves: the per-frame upkeep of the tracks and the turn-based board events, the rest test,
// the shuffle, the darkening of the board and the board's lock on the possible-move search.
#include <algorithm>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "framework/Utilities.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/NoMatchDetection.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/Match3TilePool.h"
#include "match3/board/tiles/PopcornTile.h"
#include "match3/board/tracks/SwingingShip.h"
#include "match3/board/tracks/WaterTrack.h"

// Ticks the tracks on every call, but spawns, swings and popcorn move on only in a call that finds
// swapOccurred set. The flag is read by the loop and by the popcorn part, so it may be cleared
// only at the very end.
void Match3GameBoard::Upkeep() {
  for (auto& lTrack : *tracks) {
    lTrack->Upkeep();
    if (!swapOccurred) continue;
    if (auto* lWater = dynamic_cast<WaterTrack*>(lTrack.get())) lWater->IncrementSpawnCounter();
    if (auto* lShip = dynamic_cast<SwingingShip*>(lTrack.get())) lShip->SwingShip();
  }
  if (containsPopcorn && swapOccurred) {
    // Counts swaps, not frames. AssembleLevel starts the counter at 1, so the first swap already
    // pops; it then restarts at popcornTurns, and with 3 the next pop comes on the third swap
    // after that (2, 1, 0).
    --popcornCounter;
    if (popcornCounter <= 0) {
      popcornCounter = popcornTurns;
      // Borrowed twice over: it first holds the whole board for the search, then serves Pop as its
      // working list. It goes back below on every branch.
      MatchList* lList = TakeList();
      GetBoard(*lList);
      std::vector<PopcornTile*> lPopcorn;
      for (Match3Tile* lTile : *lList)
        if (lTile->Id() == popcornId)
          if (auto* lKernel = dynamic_cast<PopcornTile*>(lTile)) lPopcorn.push_back(lKernel);
      // With the flag off, the outer test fails from here on and no further swap searches the
      // board.
      if (lPopcorn.empty()) {
        containsPopcorn = false;
      } else {
        // Shuffling first makes the first fit below a random choice, so kernels near the start of
        // the board list are not favoured.
        Utilities::ShuffleList(&lPopcorn);
        auto lIt = std::find_if(lPopcorn.begin(), lPopcorn.end(), [](PopcornTile* aTile) {
          return aTile->IsKernel() && aTile->state != TileState::Destroying;
        });
        if (lIt == lPopcorn.end()) {
          containsPopcorn = false;
        } else if (Match3PublicInterface* lMatch3 = match3.Get(); lMatch3 && curveManager) {
          (*lIt)->Pop(*grid, *lMatch3, *tilePools, *lList, *curveManager, mainSortingLayerName);
        } else {
          Log::Error("Match3GameBoard.Upkeep: popcorn needs the facade and the curve manager");
        }
      }
      GiveBack(lList);
    }
  }
  swapOccurred = false;
}

// At rest means that no track is cascading or returning, no tile is popping and none is sliding.
// One busy track is enough to fail the test.
bool Match3GameBoard::BoardIsStagnant() const {
  for (const auto& lTrack : *tracks)
    if (lTrack->IsCascading() || lTrack->IsReturning()) return false;
  return poppingTiles <= 0 && !slidingTile;
}

// Works in strict phases: empty the tunnels, remove the plain tiles, refill the gaps, then let the
// tracks adopt the result. Without a grid or pools it does nothing.
void Match3GameBoard::Shuffle() {
  if (!grid || !tilePools) return;
  // Tiles waiting in a tunnel leave the tile list, which the re-adoption below rebuilds from the grid:
  // plain ones go back to the pools, the others come in again first.
  std::vector<Match3Tile*> lTunnel;
  for (auto& lTrack : *tracks)
    if (lTrack->TrackClass() != TrackClassification::IceCream) lTrack->TakeTunnelTiles(lTunnel);
  for (Match3Tile* lTile : lTunnel) ReturnToPools(lTile);
  // Removal: plain tiles go; boosters, extra tiles and tiles under an active modifier stay. A tile that
  // does not retract (rubbish, a fountain) ends the walk of a falling track before it is looked at
  // further, so the cells behind it keep their tiles: nothing could fall into them again.
  for (auto& lTrack : *tracks) {
    const TrackClassification lKind = lTrack->TrackClass();
    if (lKind == TrackClassification::IceCream) continue;
    for (int i = 0; i < lTrack->GetTrackLength(); ++i) {
      const Vector2Int lCell = lTrack->GetPosition(i);
      Match3Tile* lTile = grid->GetTileOnGrid(lCell);
      if (!lTile) continue;
      if (!lTile->RetractsOnStart() && (lKind == TrackClassification::Standard || lKind == TrackClassification::Queue))
        break;
      if (lTile->ContainsActiveModifier() || lTile->MyTileType() != TileType::Primary) continue;
      // Grid and track must both let go of the tile before it is pooled, and its track pointer is
      // cleared, because the pool may hand the same object out again for another cell.
      grid->RemoveTileFromGrid(lCell);
      lTrack->RemoveTileFromTrack(lTile);
      lTile->track = nullptr;
      ReturnToPools(lTile);
    }
  }
  // Refill, each new tile making no group where it is placed.
  MatchList* lList = TakeList();
  for (auto& lTrack : *tracks) {
    const TrackClassification lKind = lTrack->TrackClass();
    for (int i = 0; i < lTrack->GetTrackLength(); ++i) {
      const Vector2Int lCell = lTrack->GetPosition(i);
      if (Match3Tile* lTile = grid->GetTileOnGrid(lCell)) {
        // The same stop as in the removal walk: cells behind a tile that stays put are not
        // refilled, even when they are empty.
        if (!lTile->RetractsOnStart() &&
            (lKind == TrackClassification::Standard || lKind == TrackClassification::Queue))
          break;
        // On other tracks an occupied cell is one the removal kept. Ice cream tracks were left out
        // there, so here each of their tiles is exchanged on the spot, while their empty cells
        // stay empty.
        if (lKind != TrackClassification::IceCream) continue;
        grid->RemoveTileFromGrid(lCell);
        lTrack->RemoveTileFromTrack(lTile);
        lTile->track = nullptr;
        ReturnToPools(lTile);
      } else if (lKind == TrackClassification::IceCream) {
        continue;
      } else if (lKind == TrackClassification::Water && Utilities::WeightedCoinFlip(kWaterEmptyChance)) {
        continue;
      } else if (auto* lShip = dynamic_cast<SwingingShip*>(lTrack.get()); lShip && !lShip->IsShipOnPosition(i)) {
        continue;  // only the ship's own cells hold tiles
      }
      if (Match3Tile* lNew = SpawnTileWithoutMatch(lCell, *lList)) lNew->track = lTrack.get();
    }
  }
  GiveBack(lList);
  // Waits until the refill of all tracks is over, since the tile lists are taken from what the
  // grid holds at this moment.
  for (auto& lTrack : *tracks) {
    lTrack->PopulateTilesOnTrack();
    lTrack->MoveAllTilesOffTrack();
  }
}

float Match3GameBoard::DarkenBoard() {
  // Two fades running at once would both write the sprite's colour, so the earlier one, in or out,
  // ends first.
  if (boardDarkeningRoutine.IsRunning()) StopRoutine(boardDarkeningRoutine);
  boardDarkeningRoutine = RoutineHandle();
  SpriteRenderer* lDark = boardDarkeningSprite.Get();
  if (lDark) lDark->SetEnabled(true);
  // The fade can outlive the board. The callback therefore holds a handle and tests it instead of
  // capturing a bare this.
  Handle<Match3GameBoard> lSelf(this);
  boardDarkeningRoutine = StartRoutine(Utilities::ColorLerp<SpriteRenderer>(
      boardDarkeningSprite, Color(0, 0, 0, 0), Color(0, 0, 0, kDarkenedAlpha), 0.0f, kDarkenSpeed,
      [lSelf](SpriteRenderer*) {
        if (Match3GameBoard* lBoard = lSelf.Get()) lBoard->boardDarkeningRoutine = RoutineHandle();
      }));
  // For a speed of 4 this gives 0.25, the length of the fade when the speed counts whole fades per
  // second.
  return 1.0f / kDarkenSpeed;
}

float Match3GameBoard::UndarkenBoard() {
  if (boardDarkeningRoutine.IsRunning()) StopRoutine(boardDarkeningRoutine);
  boardDarkeningRoutine = RoutineHandle();
  Handle<Match3GameBoard> lSelf(this);
  boardDarkeningRoutine = StartRoutine(Utilities::ColorLerp<SpriteRenderer>(
      boardDarkeningSprite, Color(0, 0, 0, kDarkenedAlpha), Color(0, 0, 0, 0), 0.0f, kDarkenSpeed,
      [lSelf](SpriteRenderer* aRenderer) {
        // Switched off only when the fade has ended, so that the fading stays visible. If
        // CleanGrid stops the fade early, this callback cannot be relied on, and CleanGrid
        // disables the sprite itself.
        aRenderer->SetEnabled(false);
        if (Match3GameBoard* lBoard = lSelf.Get()) lBoard->boardDarkeningRoutine = RoutineHandle();
      }));
  return 1.0f / kDarkenSpeed;
}

// Allowing means taking off the board's own lock, and forbidding means putting it on; locks held
// under other ids are not touched.
void Match3GameBoard::AllowNoMatchDetection(bool aValue) {
  NoMatchDetection* lDetector = noMatchDetector.Get();
  if (!lDetector) return;
  if (aValue)
    lDetector->AllowMatchDetection().RemoveLock(noMatchLock);
  else
    lDetector->AllowMatchDetection().AddLock(noMatchLock);
}

// Leaves the lock as it is, so this alone does not forbid a later search; CleanGrid does both.
void Match3GameBoard::StopNoMatchDetection() {
  if (NoMatchDetection* lDetector = noMatchDetector.Get()) lDetector->StopNoMatchDetection();
}

// The index counts the tracks that were built. BuildTracks skips null entries, so from {A, null,
// B} track B has index 1. An index out of range is ignored.
void Match3GameBoard::SetTileAllowInputOnSpawn(int32_t aTrackIndex, bool aValue) {
  if (aTrackIndex < 0 || aTrackIndex >= static_cast<int32_t>(tracks->size())) return;
  (*tracks)[static_cast<size_t>(aTrackIndex)]->allowTileInputOnSpawn = aValue;
}

void Match3GameBoard::ToggleDragGuide(bool aValue) {
  for (const auto* lGuide : {&dragLine, &dragDot}) {
    GameObject* lObject = lGuide->Get();
    // The sprite sits on the guide's first child, and only that sprite is switched; a guide that
    // is unset or has no child is passed over.
    if (!lObject || lObject->GetTransform().ChildCount() == 0) continue;
    if (SpriteRenderer* lSprite = lObject->GetTransform().GetChild(0)->GetGameObject().GetComponent<SpriteRenderer>())
      lSprite->SetEnabled(aValue);
  }
}
