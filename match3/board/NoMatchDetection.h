#pragma once
// The possible-move search: copies the tile layer into the grid's detection layer and, track by track
// over many frames, shifts each track's tiles there the way a drag could and checks for a group after
// every shift. The first move found ends the search with MatchFound and its cells in hintTiles; a
// search that tries every track in vain ends with NoMatchFound. It never touches the real board.
// Runs only while allowMatchDetection holds no lock; the board keeps its own lock there.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "framework/MultiLock.h"
#include "framework/PoolNonComponent.h"

class Match3Grid;
class Match3Tile;
class Match3Track;

class NoMatchDetection : public Component {
  JR_COMPONENT(NoMatchDetection)
 public:
  enum class Result : int32_t { Stopped = 0, Waiting = 1, MatchFound = 2, NoMatchFound = 3 };
  using MatchList = std::vector<Match3Tile*>;
  using TrackList = std::vector<std::unique_ptr<Match3Track>>;

  void Initialize(Match3Grid* aGrid, int32_t aGameBoardLock);
  // The level's tracks (none between levels); every path cell of a water track is recorded.
  void SetTracks(const TrackList* aTracks);
  // Nothing while a search runs or the lock set is locked; otherwise copies the board and starts.
  void StartNoMatchDetection();
  // Stops a running search and empties the detection layer; hintTiles stay.
  void StopNoMatchDetection();
  bool NoMatchDetected() const { return currentResult == Result::NoMatchFound; }
  void ClearResult();
  Result CurrentResult() const { return currentResult; }
  bool IsRunning() const { return backgroundRoutine.IsRunning(); }
  MultiLock& AllowMatchDetection() { return allowMatchDetection; }

  std::vector<Vector2Int> hintTiles;  // cells on the real board of the last move found

 private:
  Routine BackgroundOperation();
  Routine SegmentPasses(int aTrackIndex, bool& aFound);
  Routine RotationPass(int aTrackIndex, bool& aFound);
  Routine WaterPasses(int aTrackIndex, bool& aFound);
  void ReadTrack(const Match3Track& aTrack);
  void WriteArrangement(const Match3Track& aTrack);
  void RestoreArrangement(const Match3Track& aTrack);
  // Runs the cell check (standard, or water for a water track's passes) from every path cell; on a
  // group finishes the search and is true.
  bool CheckTrack(const Match3Track& aTrack, bool aWater = false);
  bool OmniDirectionalMatchCheckStandard(const Vector2Int& aCell, MatchList& aList);
  bool OmniDirectionalMatchCheckWater(const Vector2Int& aCell, MatchList& aList);
  // Steps into a neighbour: the water step on a water cell, the standard step elsewhere.
  void StepInto(const Vector2Int& aCell, const Vector2Int& aFrom, MatchList& aList);
  void OmnidirectionalMatchCheckStandardRecursive(const Vector2Int& aCell, const Vector2Int& aFrom, MatchList& aList);
  // Can a tile of the list's kind be floated along the cell's water track into the cell?
  void OmnidirectionalMatchCheckWaterRecursive(const Vector2Int& aCell, const Vector2Int& aFrom, MatchList& aList);
  // The tile's neighbours on its water track, wherever they float, then the cell's other grid neighbours.
  void ValidWaterTileCheckAdjacent(Match3Tile* aTile, const Vector2Int& aCell, const Match3Track& aWater,
                                   MatchList& aList);
  // No wall on aCell's side that faces aFrom.
  bool OpenToward(const Vector2Int& aCell, const Vector2Int& aFrom) const;
  Match3Track* WaterTrackAt(const Vector2Int& aCell) const;
  void FinishWithMatch(MatchList& aList);
  void FinishWithBooster(const Match3Tile& aBooster);
  void FinishWithNoMatch();
  bool IsEmpty(int aIndex) const;
  bool IsSlidableEntry(int aIndex) const;

  Result currentResult = Result::Stopped;
  Match3Grid* grid = nullptr;
  const TrackList* tracks = nullptr;
  std::shared_ptr<PoolNonComponent<MatchList>> matchContainerPool;
  std::vector<Match3Tile*> detectionTilesOnList;
  std::vector<Match3Tile*> detectionTilesDefaultPositions;
  RoutineHandle backgroundRoutine;
  MultiLock allowMatchDetection;
  int32_t gameBoardLock = -1;
  std::unordered_map<int32_t, Match3Track*> waterTracksByCoords;
};
