#pragma once
// The parts of the "BoardTest" developer scene: a facade that keeps the swap count and objective
// counts and forwards the board's own services, and a controller that drives the board each frame the
// way the level controller does in play (the vomit meter's upkeep, the board's upkeep, input, tiles; the
// search when the board and the meter rest; a shuffle when stuck).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/tiles/VomitController.h"

class CurveManager;
class LevelData;
class Match3Grid;
class Match3TilePool;
class TileDataList;

namespace board_detail {

// The facade with no level controller behind it: it keeps the swap count and counts every pop, and
// the board's own services forward through the facade's board and vomit-meter references.
class BoardTestMatch3 : public Match3PublicInterface {
  JR_COMPONENT(BoardTestMatch3)
 public:
  Match3TilePool* tilePools = nullptr;
  int32_t swaps = 0;
  int32_t shuffleCount = 0;
  std::map<int32_t, int32_t> popped;  // every pop counted, by id
  std::map<int32_t, int32_t> goalsRaised;  // what the board added to a goal (a new popcorn kernel), by id

  void AppendSwapCount(int32_t aAmount) override { swaps = std::max(swaps + aAmount, 0); }
  void ResetShuffleCount() override { shuffleCount = 0; }
  bool AppendObjectiveAmount(int32_t aId, int32_t aAmount) override;
  bool AppendObjectiveGoal(int32_t aId, int32_t aAmount) override {
    goalsRaised[aId] += aAmount;
    return false;
  }
  bool ContainsObjective(int32_t) override { return false; }
  void TriggerObjectiveCounter(int32_t) override {}
  bool SpawnLerperToGoal(int32_t, Transform&, const Color&) override { return false; }
  // Puts a booster of that id in the cell's tile's place, on the grid and on its track.
  bool ReplaceTileWithBooster(int32_t aBoosterId, const Vector2Int& aCoords) override;
};

class BoardTestController : public Component {
  JR_COMPONENT(BoardTestController)
 public:
  // Makes the catalogue, pools and grid, initializes the board and the vomit meter (the board object's
  // own, or a new one without a display) and assembles the named level; a level
  // that does not load leaves the board empty, with one error line.
  bool Begin(Match3GameBoard& aBoard, BoardTestMatch3& aFacade, const std::string& aLevelName);
  // The two halves of Begin: the set-up, and a level build (again and again on the same board); each
  // build resets the vomit meter and switches it on when the level collects vomit tiles.
  bool Initialize(Match3GameBoard& aBoard, BoardTestMatch3& aFacade);
  bool Assemble(const LevelData& aLevel);
  Match3TilePool* Pools() const { return pools.get(); }
  void Update() override;
  // The read-out: swaps left, tiles popped, shuffles (and the vomit meter's fill in a vomit level); the
  // level's goals, each as id, count and requirement ("Goals: 201 1/2"); the tile ids row by row ("."
  // for empty) over the board's own cells, from its top-left cell to its bottom-right one; and how many
  // sides of each candy apple are bitten ("Apples: (1, 4) 2/4"); and every active tile modifier and
  // bramble with its health ("Modifiers: (2, 3) 301 health 2; (1, 5) 400 health 3").
  std::string StatusText() const;
  // A goal's count and its requirement (the level's, plus what the board added); (0, 0) for an id the
  // level does not ask for.
  std::pair<int32_t, int32_t> GoalProgress(int32_t aId) const;
  // Every goal of the level has reached its requirement (false for a level without goals).
  bool GoalsReached() const;

  Handle<Text> status;  // shows StatusText, when set

  Match3GameBoard* Board() const { return board.Get(); }
  BoardTestMatch3* Facade() const { return facade.Get(); }
  VomitController* Vomit() const { return vomit.Get(); }
  int32_t Shuffles() const { return shuffles; }
  bool LevelBuilt() const { return levelBuilt; }

 private:
  Handle<Match3GameBoard> board;
  Handle<BoardTestMatch3> facade;
  Handle<VomitController> vomit;
  std::shared_ptr<TileDataList> catalogue;
  std::shared_ptr<Match3TilePool> pools;
  std::shared_ptr<Match3Grid> grid;
  std::shared_ptr<CurveManager> curveManager;
  int32_t shuffles = 0;
  bool levelBuilt = false;
  std::vector<int32_t> goalIds;           // the level's goals
  std::vector<int32_t> goalRequirements;  // parallel to goalIds
};

// The scene data of the BoardTest board: piece, wall, border and road templates, drag visuals and the
// darkening overlay (the visuals are made as scene objects).
void ApplyBoardTestSceneData(Match3GameBoard& aBoard);

}  // namespace board_detail
