// The board: one frame step of a busy 9 x 9 level while it cascades, one whole possible-move search
// of a 9 x 9 board that has no move (all its frames), against a naive search of the same board, and
// one level build (with the teardown of the previous build).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "framework/MultiLock.h"
#include "match3/board/BoardScenes.h"
#include "match3/board/BoardTestScene.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/NoMatchDetection.h"
#include "match3/board/Templates.h"
#include "match3/board/data/LevelData.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/play/boosters/BoosterTemplates.h"
#include "support/TestWorld.h"

namespace {
struct Board {
  TestWorld world;
  Match3GameBoard* board = nullptr;
  board_detail::BoardTestController* controller = nullptr;

  Board() {
    SetBoosterTemplateRegistration(RegisterBoosterTemplates);  // the booster tiles, as in the game
    RegisterBoardScenes();
    world.Step();
    GameObject& lCamera = GameObject::Create("Main Camera");
    lCamera.SetTag(Camera::kMainCameraTag);
    lCamera.AddComponent<Camera>();
    GameObject& lObject = GameObject::Create("GameBoard");
    board = &lObject.AddComponent<Match3GameBoard>();
    board_detail::ApplyBoardTestSceneData(*board);
    controller = &lObject.AddComponent<board_detail::BoardTestController>();
    auto& lFacade = lObject.AddComponent<board_detail::BoardTestMatch3>();
    controller->Initialize(*board, lFacade);
  }
  bool Cascading() const {
    for (const auto& lTrack : board->Tracks())
      if (lTrack->IsCascading()) return true;
    return board->PoppingTiles() > 0;
  }
};

// Nine full columns whose ids differ from every neighbour's under any upward shift of a column:
// id = (x + 2y) mod 4 + 1, so no drag can line up even two equal tiles.
std::shared_ptr<const LevelData> StuckNineByNine() {
  OrderedJson lLevel;
  lLevel["allTracks"] = OrderedJson::array();
  lLevel["existingTileCoords"] = OrderedJson::array();
  lLevel["existingTileIds"] = OrderedJson::array();
  for (int x = 0; x < 9; ++x) {
    OrderedJson lTrack;
    lTrack["trackPositions"] = OrderedJson::array();
    for (int y = 0; y < 9; ++y) {
      lTrack["trackPositions"].push_back({x, y});
      lLevel["existingTileCoords"].push_back({x, y});
      lLevel["existingTileIds"].push_back((x + 2 * y) % 4 + 1);
    }
    lTrack["trackLoops"] = false;
    lTrack["classification"] = 0;
    lLevel["allTracks"].push_back(lTrack);
  }
  lLevel["availableTileIds"] = {1, 2, 3, 4};
  lLevel["availableTileWeight"] = {1, 1, 1, 1};
  return LevelData::FromJson(lLevel, "Level_Bench_Stuck");
}

void BM_BoardFrameDuringCascade(benchmark::State& aState) {
  Board b;
  Random::InitState(5);
  b.controller->Assemble(*LevelData::Load("LevelData/Level_Busy"));
  b.world.Step(120);
  int64_t lFrames = 0;
  for (auto _ : aState) {
    if (!b.Cascading()) {
      aState.PauseTiming();
      // Knock out the bottom row: every column falls one cell and refills, and groups may cascade.
      for (int x = 0; x < 9; ++x)
        if (Match3Tile* lTile = b.board->GetGrid()->GetTileOnGrid(x, 8); lTile && lTile->state == TileState::None)
          b.board->InstantlyPopTile(lTile);
      aState.ResumeTiming();
    }
    b.world.GetEngine().Step(TestWorld::kFrameTime);
    ++lFrames;
  }
  aState.counters["frames"] = static_cast<double>(lFrames);
}

void BM_PossibleMoveSearchNoMove(benchmark::State& aState) {
  Board b;
  b.controller->Assemble(*StuckNineByNine());
  NoMatchDetection* lSearch = b.board->NoMatchDetector();
  // The level controller must not start a search of its own (and shuffle) while the board settles:
  // every timed search starts from nothing.
  const int32_t lSettling = MultiLock::GetUniqueLock();
  lSearch->AllowMatchDetection().AddLock(lSettling);
  b.world.Step(120);
  b.controller->SetEnabled(false);  // no shuffle: the same stuck board for every search
  lSearch->StopNoMatchDetection();
  lSearch->AllowMatchDetection().RemoveLock(lSettling);
  int64_t lFrames = 0;
  for (auto _ : aState) {
    lSearch->ClearResult();
    lSearch->AllowMatchDetection().RemoveLock(b.board->NoMatchLock());
    lSearch->StartNoMatchDetection();
    while (lSearch->CurrentResult() == NoMatchDetection::Result::Waiting) {
      b.world.GetEngine().Step(TestWorld::kFrameTime);
      ++lFrames;
    }
    if (!lSearch->NoMatchDetected()) aState.SkipWithError("the board has a move");
  }
  aState.counters["frames_per_search"] =
      benchmark::Counter(static_cast<double>(lFrames), benchmark::Counter::kAvgIterations);
}

// The reference for the search, done the naive way: the same stuck board as a grid of tile ids; for
// every column and every slide of it (each offset, up and down), a fresh copy of the board with the
// column slid round, then every cell checked for a line of three by walking its row and its column.
void BM_NaiveMoveSearch(benchmark::State& aState) {
  constexpr int kSide = 9;
  using Grid = std::vector<std::vector<int>>;  // [x][y], 0 for an empty cell
  Board b;
  b.controller->Assemble(*StuckNineByNine());
  b.world.Step(120);
  Grid lBoard(kSide, std::vector<int>(kSide, 0));
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y)
      if (Match3Tile* lTile = b.board->GetGrid()->GetTileOnGrid(x, y)) lBoard[x][y] = lTile->Id();
  auto lInLine = [](const Grid& g, int x, int y) {
    const int lId = g[x][y];
    if (lId == 0) return false;
    int lAcross = 1, lDown = 1;
    for (int i = x - 1; i >= 0 && g[i][y] == lId; --i) ++lAcross;
    for (int i = x + 1; i < kSide && g[i][y] == lId; ++i) ++lAcross;
    for (int i = y - 1; i >= 0 && g[x][i] == lId; --i) ++lDown;
    for (int i = y + 1; i < kSide && g[x][i] == lId; ++i) ++lDown;
    return lAcross >= 3 || lDown >= 3;
  };
  for (auto _ : aState) {
    bool lFound = false;
    for (int x = 0; x < kSide && !lFound; ++x)
      for (int lDirection : {1, -1})
        for (int lOffset = 1; lOffset < kSide && !lFound; ++lOffset) {
          Grid lTry = lBoard;
          for (int y = 0; y < kSide; ++y) lTry[x][((y + lDirection * lOffset) % kSide + kSide) % kSide] = lBoard[x][y];
          for (int cx = 0; cx < kSide && !lFound; ++cx)
            for (int cy = 0; cy < kSide && !lFound; ++cy) lFound = lInLine(lTry, cx, cy);
        }
    benchmark::DoNotOptimize(lFound);
    if (lFound) aState.SkipWithError("the board has a move");
  }
}

void BM_AssembleLevel(benchmark::State& aState) {
  Board b;
  auto lLevel = LevelData::Load("LevelData/Level_Busy");
  Random::InitState(9);
  for (auto _ : aState) {
    if (!b.controller->Assemble(*lLevel)) aState.SkipWithError("the level did not assemble");
    aState.PauseTiming();
    b.world.GetEngine().Step(TestWorld::kFrameTime);  // the old board's pieces are destroyed at frame end
    aState.ResumeTiming();
  }
}
}  // namespace

BENCHMARK(BM_BoardFrameDuringCascade)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PossibleMoveSearchNoMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NaiveMoveSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AssembleLevel)->Unit(benchmark::kMicrosecond);
