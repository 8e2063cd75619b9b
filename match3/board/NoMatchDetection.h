#pragma once
// The possible-move search: copies the tile layer into the grid's detection layer and, track by track
// over many frames, shifts each track's tiles there the way a drag could and checks for a group after
// every shift. The first move found ends the search with MatchFound and its cells in hintTiles; a
// search that tries every track in vain ends with NoMatchFound. It never touches the real board.
// Runs only while allowMatchDetection holds no lock; the board keeps its own lock there.
// ListMoves runs the same passes at once, without frames, and lists every move they meet instead of
// stopping at the first: for tools and tests that play or check the board.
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

  // One move the passes met: a tap on a booster, or a shift of a track's tiles that lines up a group.
  struct PossibleMove {
    int32_t track = -1;      // index in the level's tracks
    int32_t pathIndex = -1;  // path index of a tile the drag moves (the booster's, for a tap)
    // Cells the drag moves that tile along its track: toward the far end when positive, toward the
    // entrance when negative; 0 for a tap.
    int32_t shift = 0;
    bool tap = false;
    std::vector<Vector2Int> group;  // real cells of the group found (the booster's cell for a tap)
    // The track's tiles in path order after the shift (entries may be empty); valid only until the
    // board changes.
    std::vector<Match3Tile*> arrangement;
  };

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
  // Every move of the current board, in the order the search meets them (boosters of a track before
  // its shifts). Stops a running search first; leaves the result, hintTiles and the lock set as they
  // were. Empty without a grid or tracks, or while the board's object is inactive.
  std::vector<PossibleMove> ListMoves();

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
  // Listing: the move the passes are trying now, taken down when its check finds a group.
  void NoteShift(int aTrack, int aPathIndex, int aShift);
  void ListMatch(const MatchList& aList);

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
  // While ListMoves runs: the passes spend no frames and every group found is listed here.
  std::vector<PossibleMove>* listed = nullptr;
  PossibleMove trying;
};
