/*
 * Looks for a move that makes a group of three, or a booster to tap, by trying shifts on the
 * grid's detection layer. Initialize and SetTracks come first; StartNoMatchDetection then runs
 * BackgroundOperation, which reads each track into detectionTilesOnList, shifts that list, writes
 * it to the layer and has CheckTrack search it. The work is spread over frames and ends at the
 * first find, leaving hintTiles, currentResult and a lock for the caller. ListMoves runs the same
 * routine in one go and collects the moves instead of stopping.
 */
#include "match3/board/NoMatchDetection.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/Log.h"
#include "framework/Utilities.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tracks/Match3Track.h"

namespace {
constexpr int32_t kMatchListsUpFront = 4;
// The searches stop as soon as their list reaches this size, so a found group names three tiles
// even where more would match.
constexpr size_t kGroupSize = 3;

std::string CellText(const Vector2Int& aCell) { return fmt::format("({}, {})", aCell.x, aCell.y); }

// A booster that a tap would set off: one without a modifier, or whose modifier lets taps through.
bool Holds(const std::vector<Match3Tile*>& aList, const Match3Tile* aTile) {
  // Callers ask this of lists still shorter than kGroupSize, so the linear search makes at most
  // two comparisons.
  return std::find(aList.begin(), aList.end(), aTile) != aList.end();
}

// Writes one track's arrangement into the detection layer (an empty entry empties its cell).
void WriteTrackArrangement(Match3Grid& aGrid, const Match3Track& aTrack, const std::vector<Match3Tile*>& aTiles) {
  // Every path cell is written, empty ones too; otherwise a shifted tile would also remain in the
  // cell it came from.
  for (int i = 0; i < aTrack.GetTrackLength() && i < static_cast<int>(aTiles.size()); ++i) {
    const Vector2Int lCell = aTrack.GetPosition(i);
    if (Match3Tile* lTile = aTiles[static_cast<size_t>(i)])
      aGrid.SetTileOnDetectionGrid(lTile, lCell);
    else
      aGrid.RemoveTileFromDetectionGrid(lCell);
  }
}

int PathIndexOf(const Match3Track& aTrack, const Vector2Int& aCell) {
  // A path that passes a cell twice yields the first index. A cell off the path yields -1, which
  // ValidWaterTileCheckAdjacent reads as having no path neighbours.
  for (int i = 0; i < aTrack.GetTrackLength(); ++i)
    if (aTrack.GetPosition(i) == aCell) return i;
  return -1;
}

bool IsTappableBooster(const Match3Tile* aTile) {
  if (!aTile || aTile->MyTileType() != TileType::Booster) return false;
  const Match3TileModifier* lModifier = aTile->Modifier();
  // A modifier without data can't swallow a tap, in line with Match3TileModifier::HijackOnClick,
  // which returns false for it.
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
  // A new MultiLock drops the lock that an earlier finished pass left behind, so detection can
  // start again.
  allowMatchDetection = MultiLock();
  matchContainerPool = std::make_shared<PoolNonComponent<MatchList>>(kMatchListsUpFront);
  currentResult = Result::Stopped;
}

void NoMatchDetection::SetTracks(const TrackList* aTracks) {
  tracks = aTracks;
  // The index keeps raw track pointers, so SetTracks must be called again whenever the tracks are
  // rebuilt. With null the index stays empty and a pass ends with no match.
  waterTracksByCoords.clear();
  if (!aTracks) return;
  for (const auto& lTrack : *aTracks) {
    if (!lTrack || lTrack->TrackClass() != TrackClassification::Water) continue;
    for (int i = 0; i < lTrack->GetTrackLength(); ++i)
      waterTracksByCoords[Utilities::CantorPairing(lTrack->GetPosition(i))] = lTrack.get();
  }
}

void NoMatchDetection::StartNoMatchDetection() {
  // A finished pass leaves gameBoardLock in allowMatchDetection, so further starts do nothing
  // until that lock is removed.
  if (backgroundRoutine.IsRunning() || allowMatchDetection.IsLocked() || !grid) return;
  grid->InitializeMatchCheckingGrid();
  // Set before the start, because with no tracks, or only queues, the routine reaches its end
  // inside the start call and writes its own result, which must not be overwritten.
  currentResult = Result::Waiting;
  backgroundRoutine = StartRoutine(BackgroundOperation());
}

void NoMatchDetection::StopNoMatchDetection() {
  if (backgroundRoutine.IsRunning()) StopRoutine(backgroundRoutine);
  backgroundRoutine = RoutineHandle();
  detectionTilesOnList.clear();
  detectionTilesDefaultPositions.clear();
  // A pass stopped midway can leave a trial arrangement on the layer. The locks and hintTiles are
  // not touched here.
  if (grid) grid->ClearMatchCheckingGrid();
  currentResult = Result::Stopped;
}

void NoMatchDetection::ClearResult() {
  // A pass under way keeps Waiting; only a finished result is dropped, and the lock that came with
  // it stays.
  if (currentResult != Result::Waiting) currentResult = Result::Stopped;
}

bool NoMatchDetection::IsEmpty(int aIndex) const {
  return detectionTilesOnList[static_cast<size_t>(aIndex)] == nullptr;
}

bool NoMatchDetection::IsSlidableEntry(int aIndex) const {
  // An empty cell counts as not slidable, so a run of slidable entries ends at a gap as well as at
  // a fixed tile.
  const Match3Tile* lTile = detectionTilesOnList[static_cast<size_t>(aIndex)];
  return lTile && lTile->IsSlidable();
}

std::vector<NoMatchDetection::PossibleMove> NoMatchDetection::ListMoves() {
  std::vector<PossibleMove> lMoves;
  if (!grid || !tracks || !GetGameObject().ActiveInHierarchy()) return lMoves;
  if (backgroundRoutine.IsRunning()) StopNoMatchDetection();
  // Read after the stop above, so a pass that was cut short comes back as Stopped, not as Waiting
  // for a routine that no longer runs.
  const Result lResult = currentResult;
  const std::vector<Vector2Int> lHints = hintTiles;
  const MultiLock lLocks = allowMatchDetection;
  grid->InitializeMatchCheckingGrid();
  listed = &lMoves;
  // No pass waits while listing, so the routine runs to its end inside the start call.
  StartRoutine(BackgroundOperation());
  // listed points at a local, so it must be null before this returns. While it is set, the routine
  // skips its waits and its Finish calls.
  listed = nullptr;
  detectionTilesOnList.clear();
  detectionTilesDefaultPositions.clear();
  grid->ClearMatchCheckingGrid();
  currentResult = lResult;
  hintTiles = lHints;
  allowMatchDetection = lLocks;
  return lMoves;
}

void NoMatchDetection::NoteShift(int aTrack, int aPathIndex, int aShift) {
  // Starting from a fresh record clears the tap flag and group of the previous trial. A positive
  // shift goes toward the far end of the path, a negative one toward the entrance.
  trying = PossibleMove();
  trying.track = aTrack;
  trying.pathIndex = aPathIndex;
  trying.shift = aShift;
}

void NoMatchDetection::ListMatch(const MatchList& aList) {
  // Works on a copy, so trying stays as NoteShift left it. The group holds the tiles' own coords,
  // not the cells the trial arrangement puts them in.
  PossibleMove lMove = trying;
  for (const Match3Tile* lTile : aList) lMove.group.push_back(lTile->coords);
  lMove.arrangement = detectionTilesOnList;
  listed->push_back(std::move(lMove));
}

Routine NoMatchDetection::BackgroundOperation() {
  if (!listed) Log::Info("Starting match detection");
  if (!listed) hintTiles.clear();
  const int lTrackCount = tracks ? static_cast<int>(tracks->size()) : 0;
  for (int t = 0; t < lTrackCount; ++t) {
    detectionTilesOnList.clear();
    detectionTilesDefaultPositions.clear();
    // This reference is held across frames, so the pass must be stopped before the tracks are
    // changed or destroyed.
    const Match3Track& lTrack = *(*tracks)[static_cast<size_t>(t)];
    // Queues are passed over entirely: neither their shifts nor their boosters count as moves.
    if (lTrack.TrackClass() == TrackClassification::Queue) continue;
    if (!listed) co_await NextFrame();
    // Read the arrangement from the far end back; a tappable booster is a move by itself.
    for (int i = lTrack.GetTrackLength() - 1; i >= 0; --i) {
      Match3Tile* lTile = grid->GetTileOnDetectionGrid(lTrack.GetPosition(i));
      if (!IsTappableBooster(lTile)) continue;
      if (listed) {
        NoteShift(t, i, 0);
        trying.tap = true;
        trying.group.push_back(lTile->coords);
        listed->push_back(trying);
        continue;
      }
      // Boosters are looked for before this track is shifted, so one here wins over any shift of
      // the same track, but not over a shift found on an earlier track.
      FinishWithBooster(*lTile);
      co_return;
    }
    ReadTrack(lTrack);
    bool lFound = false;
    switch (lTrack.TrackClass()) {
      case TrackClassification::Standard: co_await SegmentPasses(t, lFound); break;
      case TrackClassification::Carousel: {
        bool lAllSlidable = true;
        for (int i = 0; i < lTrack.GetTrackLength(); ++i) lAllSlidable = lAllSlidable && IsSlidableEntry(i);
        // A single gap or fixed tile keeps the whole carousel from turning, so no rotation is
        // tried then.
        if (lAllSlidable) co_await RotationPass(t, lFound);
        break;
      }
      case TrackClassification::Water: co_await WaterPasses(t, lFound); break;
      // Ships and ice-cream tracks are never shifted.
      default: break;
    }
    if (lFound) co_return;
  }
  if (!listed) FinishWithNoMatch();
}

void NoMatchDetection::ReadTrack(const Match3Track& aTrack) {
  detectionTilesOnList.clear();
  for (int i = 0; i < aTrack.GetTrackLength(); ++i)
    detectionTilesOnList.push_back(grid->GetTileOnDetectionGrid(aTrack.GetPosition(i)));
  // The untouched copy is what RestoreArrangement returns to. An entry's index is its path index,
  // so every shift pairs one erase with one insert to keep the list as long as the track.
  detectionTilesDefaultPositions = detectionTilesOnList;
}

void NoMatchDetection::WriteArrangement(const Match3Track& aTrack) {
  WriteTrackArrangement(*grid, aTrack, detectionTilesOnList);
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
    // The segment is the half-open range from lStart to lEnd; j then jumps to lEnd, so each
    // segment is tried once in both directions.
    int lStart = j;
    while (lStart < L && !IsSlidableEntry(lStart)) ++lStart;
    int lEnd = lStart;
    while (lEnd < L && IsSlidableEntry(lEnd)) ++lEnd;
    if (lStart >= L) break;
    // Forward: the segment reaches the far end of a looping track and its last tile goes round.
    int lCurStart = lStart;
    int lCurEnd = lEnd;
    // lCurStart grows with each shift, which limits the trials to the segment's length. On an
    // unconnected looping track of 5 with tiles A, B, C in cells 2 to 4, the first shift drops C
    // and leaves A, B in cells 3 and 4.
    while (lCurStart < lCurEnd) {
      if (!listed) co_await NextFrame();
      Match3Tile* lLast = detectionTilesOnList[static_cast<size_t>(lCurEnd - 1)];
      if (lCurEnd != L || !lTrack.Looping() || !lLast || !lLast->IsLoopable()) break;
      detectionTilesOnList.erase(detectionTilesOnList.begin() + (lCurEnd - 1));
      // The last tile comes back in at the front only when the segment fills the whole connected
      // track; otherwise an empty cell takes the segment's first place.
      if (lStart == 0 && lTrack.IsTrackConnected())
        detectionTilesOnList.insert(detectionTilesOnList.begin(), lLast);
      else
        detectionTilesOnList.insert(detectionTilesOnList.begin() + lCurStart, nullptr);
      ++lCurStart;
      WriteArrangement(lTrack);
      NoteShift(aTrackIndex, lStart, lCurStart - lStart);
      if (CheckTrack(lTrack)) {
        aFound = true;
        co_return;
      }
    }
    RestoreArrangement(lTrack);
    // Backward: into the empty cells before the segment, then out through the entrance.
    lCurStart = lStart;
    lCurEnd = lEnd;
    int lBack = 0;
    while (lCurStart < lCurEnd) {
      if (!listed) co_await NextFrame();
      if (lCurStart >= 1) {
        if (!IsEmpty(lCurStart - 1)) break;
        // The gap before the segment moves behind it: A, B, C in cells 2 to 4 of 5 go to cells 1
        // to 3, then 0 to 2. After that, tiles leave through cell 0.
        detectionTilesOnList.erase(detectionTilesOnList.begin() + (lCurStart - 1));
        detectionTilesOnList.insert(detectionTilesOnList.begin() + (lCurEnd - 1), nullptr);
        --lCurStart;
      } else {
        Match3Tile* lFirst = detectionTilesOnList[0];
        if (!lFirst || !lFirst->IsLoopable()) break;
        detectionTilesOnList.erase(detectionTilesOnList.begin());
        // On a connected looping track whose segment reached the far end, the leaving tile
        // reappears in the last cell; elsewhere it is gone for this trial.
        if (lEnd == L && lTrack.Looping() && lTrack.IsTrackConnected())
          detectionTilesOnList.push_back(lFirst);
        else
          detectionTilesOnList.insert(detectionTilesOnList.begin() + (lCurEnd - 1), nullptr);
      }
      --lCurEnd;
      WriteArrangement(lTrack);
      NoteShift(aTrackIndex, lStart, -(++lBack));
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
  // A, B, C, D becomes D, A, B, C at shift 1. The fourth turn brings back the starting
  // arrangement, so that one is checked as well.
  for (int r = 0; r < L; ++r) {
    if (!listed) co_await NextFrame();
    Match3Tile* lLast = detectionTilesOnList.back();
    detectionTilesOnList.pop_back();
    detectionTilesOnList.insert(detectionTilesOnList.begin(), lLast);
    WriteArrangement(lTrack);
    NoteShift(aTrackIndex, 0, r + 1);
    if (CheckTrack(lTrack)) {
      aFound = true;
      co_return;
    }
  }
  RestoreArrangement(lTrack);
}

Routine NoMatchDetection::WaterPasses(int aTrackIndex, bool& aFound) {
  const Match3Track& lTrack = *(*tracks)[static_cast<size_t>(aTrackIndex)];
  const int L = lTrack.GetTrackLength();
  int lRunStart = 0;
  int lPushes = 0;
  auto lPushed = [&] {
    WriteArrangement(lTrack);
    NoteShift(aTrackIndex, lRunStart, lPushes);
    if (!CheckTrack(lTrack, true)) return false;
    aFound = true;
    return true;
  };
  // Forward runs: each run of slidable tiles is pushed through the empty cells toward the far end.
  int p = 0;
  while (p < L) {
    if (!listed) co_await NextFrame();
    int q = p;
    while (q < L && !IsSlidableEntry(q)) ++q;
    if (q >= L) break;
    p = q;
    while (p < L && IsSlidableEntry(p)) ++p;
    // A run that ends at the far end or against a fixed tile has no room to move forward.
    if (p >= L || !IsEmpty(p)) continue;
    lRunStart = q;
    lPushes = 0;
    // Gaps ahead are moved behind the run one at a time, and tiles met on the way join it. From A,
    // B, gap, C, gap, shift 1 gives gap, A, B, C, gap and shift 2 gives gap, gap, A, B, C.
    while (p < L) {
      if (IsEmpty(p)) {
        detectionTilesOnList.erase(detectionTilesOnList.begin() + p);
        detectionTilesOnList.insert(detectionTilesOnList.begin() + q, nullptr);
        ++p;
        ++lPushes;
        if (lPushed()) co_return;
      } else if (IsSlidableEntry(p)) {
        ++p;
      } else {
        break;
      }
    }
    RestoreArrangement(lTrack);
  }
  // Backward runs: the mirror image, toward the entrance.
  p = L - 1;
  while (p >= 0) {
    if (!listed) co_await NextFrame();
    int q = p;
    while (q >= 0 && !IsSlidableEntry(q)) --q;
    if (q < 0) break;
    p = q;
    while (p >= 0 && IsSlidableEntry(p)) --p;
    if (p < 0 || !IsEmpty(p)) continue;
    lRunStart = q;
    lPushes = 0;
    while (p >= 0) {
      if (IsEmpty(p)) {
        // p is below q here, so the erase moves the later entries down by one and the gap inserted
        // at q lands right behind the run's last tile.
        detectionTilesOnList.erase(detectionTilesOnList.begin() + p);
        detectionTilesOnList.insert(detectionTilesOnList.begin() + q, nullptr);
        --p;
        --lPushes;
        if (lPushed()) co_return;
      } else if (IsSlidableEntry(p)) {
        --p;
      } else {
        break;
      }
    }
    RestoreArrangement(lTrack);
  }
}

bool NoMatchDetection::CheckTrack(const Match3Track& aTrack, bool aWater) {
  // No wait falls between this check-out and the check-in, so stopping the routine can't lose a
  // pooled list.
  MatchList* lList = matchContainerPool->CheckOut();
  for (int i = 0; i < aTrack.GetTrackLength(); ++i) {
    const Vector2Int lCell = aTrack.GetPosition(i);
    const bool lGroup = aWater ? OmniDirectionalMatchCheckWater(lCell, *lList)
                               : OmniDirectionalMatchCheckStandard(lCell, *lList);
    if (!lGroup) continue;
    if (listed) {
      // One group is enough to make the shift a move; the next shift is tried.
      ListMatch(*lList);
      break;
    }
    // FinishWithMatch hands the list back to the pool itself, so this path must not check it in
    // again or read it afterwards.
    FinishWithMatch(*lList);
    return true;
  }
  lList->clear();
  matchContainerPool->CheckIn(lList);
  return false;
}

bool NoMatchDetection::OmniDirectionalMatchCheckStandard(const Vector2Int& aCell, MatchList& aList) {
  aList.clear();
  Match3Tile* lTile = grid->GetTileOnDetectionGrid(aCell);
  // The first tile sets the kind that the others must share, so an empty cell, a booster or an
  // unmatchable tile can't start a group.
  if (!lTile || lTile->MyTileType() == TileType::Booster || !lTile->IsMatchable()) return false;
  aList.push_back(lTile);
  const Vector2Int lNeighbours[] = {{aCell.x, aCell.y - 1}, {aCell.x - 1, aCell.y}, {aCell.x, aCell.y + 1},
                                    {aCell.x + 1, aCell.y}};
  for (const Vector2Int& lNext : lNeighbours) {
    if (aList.size() >= kGroupSize) break;
    StepInto(lNext, aCell, aList);
  }
  return aList.size() >= kGroupSize;
}

bool NoMatchDetection::OmniDirectionalMatchCheckWater(const Vector2Int& aCell, MatchList& aList) {
  const Match3Track* lWater = WaterTrackAt(aCell);
  if (!lWater) return OmniDirectionalMatchCheckStandard(aCell, aList);
  aList.clear();
  Match3Tile* lTile = grid->GetTileOnDetectionGrid(aCell);
  if (!lTile || lTile->MyTileType() == TileType::Booster || !lTile->IsMatchable()) return false;
  aList.push_back(lTile);
  ValidWaterTileCheckAdjacent(lTile, aCell, *lWater, aList);
  return aList.size() >= kGroupSize;
}

Match3Track* NoMatchDetection::WaterTrackAt(const Vector2Int& aCell) const {
  // The pairing gives unique keys only for non-negative coordinates, so cells beyond the top or
  // left edge are turned away before the lookup.
  if (aCell.x < 0 || aCell.y < 0) return nullptr;
  const auto lFound = waterTracksByCoords.find(Utilities::CantorPairing(aCell));
  return lFound == waterTracksByCoords.end() ? nullptr : lFound->second;
}

void NoMatchDetection::StepInto(const Vector2Int& aCell, const Vector2Int& aFrom, MatchList& aList) {
  if (aCell.x < 0 || aCell.y < 0) return;
  if (WaterTrackAt(aCell))
    OmnidirectionalMatchCheckWaterRecursive(aCell, aFrom, aList);
  else
    OmnidirectionalMatchCheckStandardRecursive(aCell, aFrom, aList);
}

bool NoMatchDetection::OpenToward(const Vector2Int& aCell, const Vector2Int& aFrom) const {
  // Asks the side of aCell that faces aFrom. y grows downward: for cell (3, 4) and aFrom (3, 5)
  // the bottom side must be open.
  if (aFrom.y > aCell.y) return grid->CanMatchBottom(aCell);
  if (aFrom.y < aCell.y) return grid->CanMatchTop(aCell);
  if (aFrom.x > aCell.x) return grid->CanMatchRight(aCell);
  return grid->CanMatchLeft(aCell);
}

void NoMatchDetection::OmnidirectionalMatchCheckStandardRecursive(const Vector2Int& aCell, const Vector2Int& aFrom,
                                                                  MatchList& aList) {
  if (aCell.x < 0 || aCell.y < 0) return;
  if (!OpenToward(aCell, aFrom)) return;
  Match3Tile* lTile = grid->GetTileOnDetectionGrid(aCell);
  // Tiles already in the group are refused, which keeps the recursion from walking in circles.
  if (!lTile || Holds(aList, lTile)) return;
  if (lTile->Id() != aList.front()->Id() || !lTile->IsMatchable()) return;
  aList.push_back(lTile);
  if (aList.size() >= kGroupSize) return;
  const Vector2Int lNeighbours[] = {{aCell.x, aCell.y - 1}, {aCell.x - 1, aCell.y}, {aCell.x, aCell.y + 1},
                                    {aCell.x + 1, aCell.y}};
  for (const Vector2Int& lNext : lNeighbours) {
    if (lNext == aFrom) continue;
    StepInto(lNext, aCell, aList);
    if (aList.size() >= kGroupSize) return;
  }
}

void NoMatchDetection::ValidWaterTileCheckAdjacent(Match3Tile* aTile, const Vector2Int& aCell,
                                                   const Match3Track& aWater, MatchList& aList) {
  const int a = PathIndexOf(aWater, aCell);
  // The neighbours come from the track's own tile order, not from the layer. Water trials only
  // move gaps, so that order still holds while the tiles are shifted.
  const int k = aWater.IndexOf(aTile);
  const int L = aWater.GetTrackLength();
  const int32_t lKind = aList.front()->Id();
  // A floating neighbour counts when it is slidable (it drifts over) or lies on the next path cell.
  auto lTaken = [&](Match3Tile* aNeighbour, int aPathCell) {
    if (!aNeighbour || aNeighbour->Id() != lKind || !aNeighbour->IsMatchable() || Holds(aList, aNeighbour))
      return false;
    if (aNeighbour->IsSlidable()) return true;
    return aPathCell >= 0 && aPathCell < L && grid->GetTileOnDetectionGrid(aWater.GetPosition(aPathCell)) == aNeighbour;
  };
  const bool lHasPrevSide = a >= 1;
  const bool lHasNextSide = a >= 0 && a + 1 < L;
  const Vector2Int lPrevCell = lHasPrevSide ? aWater.GetPosition(a - 1) : aCell;
  const Vector2Int lNextCell = lHasNextSide ? aWater.GetPosition(a + 1) : aCell;
  if (k >= 1) {
    Match3Tile* lPrev = aWater.TileAt(k - 1);
    // At the path's first cell there is no previous cell whose side could be walled, so the wall
    // test is skipped there.
    if (lTaken(lPrev, a - 1) && (!lHasPrevSide || OpenToward(aCell, lPrevCell))) aList.push_back(lPrev);
    if (aList.size() >= kGroupSize) return;
  }
  if (k >= 0 && k + 1 < aWater.TileCount()) {
    Match3Tile* lNext = aWater.TileAt(k + 1);
    if (lTaken(lNext, a + 1) && (!lHasNextSide || OpenToward(aCell, lNextCell))) aList.push_back(lNext);
    if (aList.size() >= kGroupSize) return;
  }
  const Vector2Int lNeighbours[] = {{aCell.x, aCell.y - 1}, {aCell.x, aCell.y + 1}, {aCell.x - 1, aCell.y},
                                    {aCell.x + 1, aCell.y}};
  for (const Vector2Int& lNeighbour : lNeighbours) {
    // The path neighbours were already handled through the tile order. The flags matter because
    // both cells default to aCell when that side is missing.
    if ((lHasPrevSide && lNeighbour == lPrevCell) || (lHasNextSide && lNeighbour == lNextCell)) continue;
    StepInto(lNeighbour, aCell, aList);
    if (aList.size() >= kGroupSize) return;
  }
}

void NoMatchDetection::OmnidirectionalMatchCheckWaterRecursive(const Vector2Int& aCell, const Vector2Int& aFrom,
                                                               MatchList& aList) {
  if (!OpenToward(aCell, aFrom)) return;
  Match3Track* lWater = WaterTrackAt(aCell);
  if (!lWater || aList.empty()) return;
  const int L = lWater->GetTrackLength();
  std::vector<Match3Tile*> lInitial;
  // A snapshot of the layer as this call finds it. In a nested call that may be an outer trial,
  // which must be put back exactly, not the track's original arrangement.
  for (int i = 0; i < L; ++i) lInitial.push_back(grid->GetTileOnDetectionGrid(lWater->GetPosition(i)));
  std::vector<Match3Tile*> lWorking = lInitial;
  const int lTarget = PathIndexOf(*lWater, aCell);
  const size_t m = aList.size();
  const int32_t lKind = aList.front()->Id();
  // A tile that is not slidable, or one already in the group, stops a float.
  auto lBlocks = [&](const Match3Tile* aTile) { return aTile && (!aTile->IsSlidable() || Holds(aList, aTile)); };
  bool lRestore = true;
  for (int i = 0; i < L; ++i) {
    // Undoes the previous candidate's float and drops the tiles it added, so each floated
    // candidate is tried from the same arrangement and from a group of m tiles.
    if (lRestore) {
      lWorking = lInitial;
      WriteTrackArrangement(*grid, *lWater, lInitial);
      aList.resize(m);
      lRestore = false;
    }
    Match3Tile* lCandidate = lWorking[static_cast<size_t>(i)];
    if (!lCandidate || lCandidate->Id() != lKind || !lCandidate->IsMatchable() || Holds(aList, lCandidate)) continue;
    // A fixed tile counts only if it already lies on the target cell.
    if (i != lTarget && !lCandidate->IsSlidable()) continue;
    if (i < lTarget) {
      int lEmpties = 0;
      for (int e = i + 1; e < L && !lBlocks(lWorking[static_cast<size_t>(e)]); ++e)
        if (!lWorking[static_cast<size_t>(e)]) ++lEmpties;
      // Each step toward the target uses up one gap, and gaps beyond the target count too because
      // tiles in the way are pushed along. Enough gaps before a blocking tile also keep the search
      // for the next gap inside the list.
      if (lEmpties < lTarget - i) continue;
      for (int lPos = i; lPos < lTarget; ++lPos) {
        int e = lPos + 1;
        while (lWorking[static_cast<size_t>(e)]) ++e;
        // Floating A from cell 0 to cell 2 in A, B, gap, gap gives gap, A, B, gap and then gap,
        // gap, A, B.
        lWorking.erase(lWorking.begin() + e);
        lWorking.insert(lWorking.begin() + i, nullptr);
      }
    } else if (i > lTarget) {
      int lEmpties = 0;
      for (int e = i - 1; e >= 0 && !lBlocks(lWorking[static_cast<size_t>(e)]); --e)
        if (!lWorking[static_cast<size_t>(e)]) ++lEmpties;
      if (lEmpties < i - lTarget) continue;
      for (int lPos = i; lPos > lTarget; --lPos) {
        int e = lPos - 1;
        while (lWorking[static_cast<size_t>(e)]) --e;
        // Inserting behind the candidate first leaves index e valid for the erase, since e lies
        // before it.
        lWorking.insert(lWorking.begin() + (i + 1), nullptr);
        lWorking.erase(lWorking.begin() + e);
      }
    }
    // A tile already on the target cell moves nothing, so it stays in the group. As a group member
    // it then blocks later candidates from floating there.
    lRestore = i != lTarget;
    WriteTrackArrangement(*grid, *lWater, lWorking);
    Match3Tile* lFloated = lWorking[static_cast<size_t>(lTarget)];
    if (!lFloated) continue;
    aList.push_back(lFloated);
    if (aList.size() >= kGroupSize) break;
    // The group grows on from the target cell while the candidate still floats there, so its
    // neighbours are judged in the shifted arrangement.
    ValidWaterTileCheckAdjacent(lFloated, aCell, *lWater, aList);
    if (aList.size() >= kGroupSize) break;
  }
  // The layer is put back even when the group is complete; the tiles found remain in aList.
  WriteTrackArrangement(*grid, *lWater, lInitial);
}

void NoMatchDetection::FinishWithMatch(MatchList& aList) {
  // Dropping the handle marks the pass as over although the routine is still on its way out.
  backgroundRoutine = RoutineHandle();
  detectionTilesOnList.clear();
  detectionTilesDefaultPositions.clear();
  hintTiles.clear();
  std::string lLine = "Match Found: ";
  for (const Match3Tile* lTile : aList) {
    hintTiles.push_back(lTile->coords);
    // Gives a line such as "Match Found: (2, 3), (2, 4), (3, 4), ".
    lLine += CellText(lTile->coords) + ", ";
  }
  Log::Info(lLine);
  // The tiles have been read by now; once checked in, the list belongs to the pool and may be
  // handed out again.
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
  // A booster is a move by itself, so the hint is a single cell.
  hintTiles.assign(1, aBooster.coords);
  Log::Info("Booster detected at " + CellText(aBooster.coords));
  currentResult = Result::MatchFound;
}

void NoMatchDetection::FinishWithNoMatch() {
  // hintTiles was emptied when the pass began, so this result comes without a hint.
  backgroundRoutine = RoutineHandle();
  allowMatchDetection.AddLock(gameBoardLock);
  Log::Info("No matches detected");
  currentResult = Result::NoMatchFound;
}
