#include "match3/board/NoMatchDetection.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/Log.h"
#include "framework/Utilities.h"
#include "match3/board/Match3Grid.h"
#include "match3/board/Match3Tile.h"
#include "match3/board/Match3TileModifier.h"
#include "match3/board/Match3Track.h"

namespace {
constexpr int32_t kMatchListsUpFront = 4;
constexpr size_t kGroupSize = 3;

std::string CellText(const Vector2Int& aCell) { return fmt::format("({}, {})", aCell.x, aCell.y); }

// A booster that a tap would set off: one without a modifier, or whose modifier lets taps through.
bool IsTappableBooster(const Match3Tile* aTile) {
  if (!aTile || aTile->MyTileType() != TileType::Booster) return false;
  const Match3TileModifier* lModifier = aTile->Modifier();
  return !lModifier || !lModifier->tileModifierData || !lModifier->tileModifierData->clickHijack;
}
}  // namespace

void NoMatchDetection::Initialize(Match3Grid* aGrid, int32_t aGameBoardLock) {
  grid = aGrid;
  gameBoardLock = aGameBoardLock;
  detectionTilesOnList.clear();
  detectionTilesDefaultPositions.clear();
  waterTracksByCoords.clear();
  hintTiles.clear();
  allowMatchDetection = MultiLock();
  matchContainerPool = std::make_shared<PoolNonComponent<MatchList>>(kMatchListsUpFront);
  currentResult = Result::Stopped;
}

void NoMatchDetection::SetTracks(const TrackList* aTracks) {
  tracks = aTracks;
  waterTracksByCoords.clear();
  if (!aTracks) return;
  for (const auto& lTrack : *aTracks) {
    if (!lTrack || lTrack->TrackClass() != TrackClassification::Water) continue;
    for (int i = 0; i < lTrack->GetTrackLength(); ++i)
      waterTracksByCoords[Utilities::CantorPairing(lTrack->GetPosition(i))] = lTrack.get();
  }
}

void NoMatchDetection::StartNoMatchDetection() {
  if (backgroundRoutine.IsRunning() || allowMatchDetection.IsLocked() || !grid) return;
  grid->InitializeMatchCheckingGrid();
  currentResult = Result::Waiting;
  backgroundRoutine = StartRoutine(BackgroundOperation());
}

void NoMatchDetection::StopNoMatchDetection() {
  if (backgroundRoutine.IsRunning()) StopRoutine(backgroundRoutine);
  backgroundRoutine = RoutineHandle();
  detectionTilesOnList.clear();
  detectionTilesDefaultPositions.clear();
  if (grid) grid->ClearMatchCheckingGrid();
  currentResult = Result::Stopped;
}

void NoMatchDetection::ClearResult() {
  if (currentResult != Result::Waiting) currentResult = Result::Stopped;
}

bool NoMatchDetection::IsEmpty(int aIndex) const {
  return detectionTilesOnList[static_cast<size_t>(aIndex)] == nullptr;
}

bool NoMatchDetection::IsSlidableEntry(int aIndex) const {
  const Match3Tile* lTile = detectionTilesOnList[static_cast<size_t>(aIndex)];
  return lTile && lTile->IsSlidable();
}

Routine NoMatchDetection::BackgroundOperation() {
  Log::Info("Starting match detection");
  hintTiles.clear();
  const int lTrackCount = tracks ? static_cast<int>(tracks->size()) : 0;
  for (int t = 0; t < lTrackCount; ++t) {
    detectionTilesOnList.clear();
    detectionTilesDefaultPositions.clear();
    const Match3Track& lTrack = *(*tracks)[static_cast<size_t>(t)];
    if (lTrack.TrackClass() == TrackClassification::Queue) continue;
    co_await NextFrame();
    // Read the arrangement from the far end back; a tappable booster is a move by itself.
    for (int i = lTrack.GetTrackLength() - 1; i >= 0; --i) {
      Match3Tile* lTile = grid->GetTileOnDetectionGrid(lTrack.GetPosition(i));
      if (IsTappableBooster(lTile)) {
        FinishWithBooster(*lTile);
        co_return;
      }
    }
    ReadTrack(lTrack);
    bool lFound = false;
    switch (lTrack.TrackClass()) {
      case TrackClassification::Standard: co_await SegmentPasses(t, lFound); break;
      case TrackClassification::Carousel: {
        bool lAllSlidable = true;
        for (int i = 0; i < lTrack.GetTrackLength(); ++i) lAllSlidable = lAllSlidable && IsSlidableEntry(i);
        if (lAllSlidable) co_await RotationPass(t, lFound);
        break;
      }
      // The water passes come with the water track; ships and ice-cream tracks are never shifted.
      default: break;
    }
    if (lFound) co_return;
  }
  FinishWithNoMatch();
}

void NoMatchDetection::ReadTrack(const Match3Track& aTrack) {
  detectionTilesOnList.clear();
  for (int i = 0; i < aTrack.GetTrackLength(); ++i)
    detectionTilesOnList.push_back(grid->GetTileOnDetectionGrid(aTrack.GetPosition(i)));
  detectionTilesDefaultPositions = detectionTilesOnList;
}

void NoMatchDetection::WriteArrangement(const Match3Track& aTrack) {
  for (int i = 0; i < aTrack.GetTrackLength(); ++i) {
    const Vector2Int lCell = aTrack.GetPosition(i);
    if (Match3Tile* lTile = detectionTilesOnList[static_cast<size_t>(i)])
      grid->SetTileOnDetectionGrid(lTile, lCell);
    else
      grid->RemoveTileFromDetectionGrid(lCell);
  }
}

void NoMatchDetection::RestoreArrangement(const Match3Track& aTrack) {
  detectionTilesOnList = detectionTilesDefaultPositions;
  WriteArrangement(aTrack);
}

Routine NoMatchDetection::SegmentPasses(int aTrackIndex, bool& aFound) {
  const Match3Track& lTrack = *(*tracks)[static_cast<size_t>(aTrackIndex)];
  const int L = lTrack.GetTrackLength();
  int j = 0;
  while (j < L) {
    int lStart = j;
    while (lStart < L && !IsSlidableEntry(lStart)) ++lStart;
    int lEnd = lStart;
    while (lEnd < L && IsSlidableEntry(lEnd)) ++lEnd;
    if (lStart >= L) break;
    // Forward: the segment reaches the far end of a looping track and its last tile goes round.
    int lCurStart = lStart;
    int lCurEnd = lEnd;
    while (lCurStart < lCurEnd) {
      co_await NextFrame();
      Match3Tile* lLast = detectionTilesOnList[static_cast<size_t>(lCurEnd - 1)];
      if (lCurEnd != L || !lTrack.Looping() || !lLast || !lLast->IsLoopable()) break;
      detectionTilesOnList.erase(detectionTilesOnList.begin() + (lCurEnd - 1));
      if (lStart == 0 && lTrack.IsTrackConnected())
        detectionTilesOnList.insert(detectionTilesOnList.begin(), lLast);
      else
        detectionTilesOnList.insert(detectionTilesOnList.begin() + lCurStart, nullptr);
      ++lCurStart;
      WriteArrangement(lTrack);
      if (CheckTrack(lTrack)) {
        aFound = true;
        co_return;
      }
    }
    RestoreArrangement(lTrack);
    // Backward: into the empty cells before the segment, then out through the entrance.
    lCurStart = lStart;
    lCurEnd = lEnd;
    while (lCurStart < lCurEnd) {
      co_await NextFrame();
      if (lCurStart >= 1) {
        if (!IsEmpty(lCurStart - 1)) break;
        detectionTilesOnList.erase(detectionTilesOnList.begin() + (lCurStart - 1));
        detectionTilesOnList.insert(detectionTilesOnList.begin() + (lCurEnd - 1), nullptr);
        --lCurStart;
      } else {
        Match3Tile* lFirst = detectionTilesOnList[0];
        if (!lFirst || !lFirst->IsLoopable()) break;
        detectionTilesOnList.erase(detectionTilesOnList.begin());
        if (lEnd == L && lTrack.Looping() && lTrack.IsTrackConnected())
          detectionTilesOnList.push_back(lFirst);
        else
          detectionTilesOnList.insert(detectionTilesOnList.begin() + (lCurEnd - 1), nullptr);
      }
      --lCurEnd;
      WriteArrangement(lTrack);
      if (CheckTrack(lTrack)) {
        aFound = true;
        co_return;
      }
    }
    RestoreArrangement(lTrack);
    j = lEnd;
  }
}

Routine NoMatchDetection::RotationPass(int aTrackIndex, bool& aFound) {
  const Match3Track& lTrack = *(*tracks)[static_cast<size_t>(aTrackIndex)];
  const int L = lTrack.GetTrackLength();
  for (int r = 0; r < L; ++r) {
    co_await NextFrame();
    Match3Tile* lLast = detectionTilesOnList.back();
    detectionTilesOnList.pop_back();
    detectionTilesOnList.insert(detectionTilesOnList.begin(), lLast);
    WriteArrangement(lTrack);
    if (CheckTrack(lTrack)) {
      aFound = true;
      co_return;
    }
  }
  RestoreArrangement(lTrack);
}

bool NoMatchDetection::CheckTrack(const Match3Track& aTrack) {
  MatchList* lList = matchContainerPool->CheckOut();
  for (int i = 0; i < aTrack.GetTrackLength(); ++i) {
    if (!OmniDirectionalMatchCheckStandard(aTrack.GetPosition(i), *lList)) continue;
    FinishWithMatch(*lList);
    return true;
  }
  lList->clear();
  matchContainerPool->CheckIn(lList);
  return false;
}

bool NoMatchDetection::OmniDirectionalMatchCheckStandard(const Vector2Int& aCell, MatchList& aList) const {
  aList.clear();
  Match3Tile* lTile = grid->GetTileOnDetectionGrid(aCell);
  if (!lTile || lTile->MyTileType() == TileType::Booster || !lTile->IsMatchable()) return false;
  aList.push_back(lTile);
  const Vector2Int lNeighbours[] = {{aCell.x, aCell.y - 1}, {aCell.x - 1, aCell.y}, {aCell.x, aCell.y + 1},
                                    {aCell.x + 1, aCell.y}};
  for (const Vector2Int& lNext : lNeighbours) {
    if (aList.size() >= kGroupSize) break;
    OmnidirectionalMatchCheckStandardRecursive(lNext, aCell, aList);
  }
  return aList.size() >= kGroupSize;
}

void NoMatchDetection::OmnidirectionalMatchCheckStandardRecursive(const Vector2Int& aCell, const Vector2Int& aFrom,
                                                                  MatchList& aList) const {
  if (aCell.x < 0 || aCell.y < 0) return;
  // The wall on the side of the entered cell that faces the cell it is entered from.
  bool lOpen = true;
  if (aFrom.y > aCell.y) lOpen = grid->CanMatchBottom(aCell);
  else if (aFrom.y < aCell.y) lOpen = grid->CanMatchTop(aCell);
  else if (aFrom.x > aCell.x) lOpen = grid->CanMatchRight(aCell);
  else lOpen = grid->CanMatchLeft(aCell);
  if (!lOpen) return;
  Match3Tile* lTile = grid->GetTileOnDetectionGrid(aCell);
  if (!lTile || std::find(aList.begin(), aList.end(), lTile) != aList.end()) return;
  if (lTile->Id() != aList.front()->Id() || !lTile->IsMatchable()) return;
  aList.push_back(lTile);
  if (aList.size() >= kGroupSize) return;
  const Vector2Int lNeighbours[] = {{aCell.x, aCell.y - 1}, {aCell.x - 1, aCell.y}, {aCell.x, aCell.y + 1},
                                    {aCell.x + 1, aCell.y}};
  for (const Vector2Int& lNext : lNeighbours) {
    if (lNext == aFrom) continue;
    OmnidirectionalMatchCheckStandardRecursive(lNext, aCell, aList);
    if (aList.size() >= kGroupSize) return;
  }
}

void NoMatchDetection::FinishWithMatch(MatchList& aList) {
  backgroundRoutine = RoutineHandle();
  detectionTilesOnList.clear();
  detectionTilesDefaultPositions.clear();
  hintTiles.clear();
  std::string lLine = "Match Found: ";
  for (const Match3Tile* lTile : aList) {
    hintTiles.push_back(lTile->coords);
    lLine += CellText(lTile->coords) + ", ";
  }
  Log::Info(lLine);
  aList.clear();
  matchContainerPool->CheckIn(&aList);
  allowMatchDetection.AddLock(gameBoardLock);
  currentResult = Result::MatchFound;
}

void NoMatchDetection::FinishWithBooster(const Match3Tile& aBooster) {
  detectionTilesOnList.clear();
  detectionTilesDefaultPositions.clear();
  backgroundRoutine = RoutineHandle();
  allowMatchDetection.AddLock(gameBoardLock);
  hintTiles.assign(1, aBooster.coords);
  Log::Info("Booster detected at " + CellText(aBooster.coords));
  currentResult = Result::MatchFound;
}

void NoMatchDetection::FinishWithNoMatch() {
  backgroundRoutine = RoutineHandle();
  allowMatchDetection.AddLock(gameBoardLock);
  Log::Info("No matches detected");
  currentResult = Result::NoMatchFound;
}
