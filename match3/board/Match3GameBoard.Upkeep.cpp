// Between moves: the per-frame upkeep of the tracks and the turn-based board events, the rest test,
// the shuffle, the darkening of the board and the board's lock on the possible-move search.
#include <algorithm>

#include "engine/Transform.h"
#include "framework/Utilities.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/Match3Grid.h"
#include "match3/board/Match3Tile.h"
#include "match3/board/Match3TilePool.h"
#include "match3/board/NoMatchDetection.h"

void Match3GameBoard::Upkeep() {
  // Water spawn counters and ship swings come with those track kinds; every track refills here.
  for (auto& lTrack : *tracks) lTrack->Upkeep();
  if (containsPopcorn && swapOccurred) {
    --popcornCounter;
    if (popcornCounter <= 0) {
      popcornCounter = popcornTurns;
      // Popcorn kernels pop with the special tiles; until then no board holds a live kernel.
      MatchList* lList = TakeList();
      GetBoard(*lList);
      const bool lAny = std::any_of(lList->begin(), lList->end(), [this](Match3Tile* aTile) { return aTile->Id() == popcornId; });
      if (!lAny) containsPopcorn = false;
      GiveBack(lList);
    }
  }
  swapOccurred = false;
}

bool Match3GameBoard::BoardIsStagnant() const {
  for (const auto& lTrack : *tracks)
    if (lTrack->IsCascading() || lTrack->IsReturning()) return false;
  return poppingTiles <= 0 && !slidingTile;
}

void Match3GameBoard::Shuffle() {
  if (!grid || !tilePools) return;
  // Removal: plain tiles go; boosters, extra tiles and tiles under an active modifier stay.
  for (auto& lTrack : *tracks) {
    const TrackClassification lKind = lTrack->TrackClass();
    if (lKind == TrackClassification::IceCream) continue;
    for (int i = 0; i < lTrack->GetTrackLength(); ++i) {
      const Vector2Int lCell = lTrack->GetPosition(i);
      Match3Tile* lTile = grid->GetTileOnGrid(lCell);
      if (!lTile || lTile->ContainsActiveModifier() || lTile->MyTileType() != TileType::Primary) continue;
      if (!lTile->RetractsOnStart() && (lKind == TrackClassification::Standard || lKind == TrackClassification::Queue))
        break;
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
        if (!lTile->RetractsOnStart() &&
            (lKind == TrackClassification::Standard || lKind == TrackClassification::Queue))
          break;
        if (lKind != TrackClassification::IceCream) continue;
        grid->RemoveTileFromGrid(lCell);
        lTrack->RemoveTileFromTrack(lTile);
        lTile->track = nullptr;
        ReturnToPools(lTile);
      } else if (lKind == TrackClassification::IceCream) {
        continue;
      } else if (lKind == TrackClassification::Water && Utilities::WeightedCoinFlip(kWaterEmptyChance)) {
        continue;
      }
      if (Match3Tile* lNew = SpawnTileWithoutMatch(lCell, *lList)) lNew->track = lTrack.get();
    }
  }
  GiveBack(lList);
  for (auto& lTrack : *tracks) {
    lTrack->PopulateTilesOnTrack();
    lTrack->MoveAllTilesOffTrack();
  }
}

float Match3GameBoard::DarkenBoard() {
  if (boardDarkeningRoutine.IsRunning()) StopRoutine(boardDarkeningRoutine);
  boardDarkeningRoutine = RoutineHandle();
  SpriteRenderer* lDark = boardDarkeningSprite.Get();
  if (lDark) lDark->SetEnabled(true);
  Handle<Match3GameBoard> lSelf(this);
  boardDarkeningRoutine = StartRoutine(Utilities::ColorLerp<SpriteRenderer>(
      boardDarkeningSprite, Color(0, 0, 0, 0), Color(0, 0, 0, kDarkenedAlpha), 0.0f, kDarkenSpeed,
      [lSelf](SpriteRenderer*) {
        if (Match3GameBoard* lBoard = lSelf.Get()) lBoard->boardDarkeningRoutine = RoutineHandle();
      }));
  return 1.0f / kDarkenSpeed;
}

float Match3GameBoard::UndarkenBoard() {
  if (boardDarkeningRoutine.IsRunning()) StopRoutine(boardDarkeningRoutine);
  boardDarkeningRoutine = RoutineHandle();
  Handle<Match3GameBoard> lSelf(this);
  boardDarkeningRoutine = StartRoutine(Utilities::ColorLerp<SpriteRenderer>(
      boardDarkeningSprite, Color(0, 0, 0, kDarkenedAlpha), Color(0, 0, 0, 0), 0.0f, kDarkenSpeed,
      [lSelf](SpriteRenderer* aRenderer) {
        aRenderer->SetEnabled(false);
        if (Match3GameBoard* lBoard = lSelf.Get()) lBoard->boardDarkeningRoutine = RoutineHandle();
      }));
  return 1.0f / kDarkenSpeed;
}

void Match3GameBoard::AllowNoMatchDetection(bool aValue) {
  NoMatchDetection* lDetector = noMatchDetector.Get();
  if (!lDetector) return;
  if (aValue)
    lDetector->AllowMatchDetection().RemoveLock(noMatchLock);
  else
    lDetector->AllowMatchDetection().AddLock(noMatchLock);
}

void Match3GameBoard::StopNoMatchDetection() {
  if (NoMatchDetection* lDetector = noMatchDetector.Get()) lDetector->StopNoMatchDetection();
}

void Match3GameBoard::SetTileAllowInputOnSpawn(int32_t aTrackIndex, bool aValue) {
  if (aTrackIndex < 0 || aTrackIndex >= static_cast<int32_t>(tracks->size())) return;
  (*tracks)[static_cast<size_t>(aTrackIndex)]->allowTileInputOnSpawn = aValue;
}

void Match3GameBoard::ToggleDragGuide(bool aValue) {
  for (const auto* lGuide : {&dragLine, &dragDot}) {
    GameObject* lObject = lGuide->Get();
    if (!lObject || lObject->GetTransform().ChildCount() == 0) continue;
    if (SpriteRenderer* lSprite = lObject->GetTransform().GetChild(0)->GetGameObject().GetComponent<SpriteRenderer>())
      lSprite->SetEnabled(aValue);
  }
}
