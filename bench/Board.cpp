// The board: one frame step of a busy 9 x 9 level while it cascades, one whole possible-move search
// of a 9 x 9 board that has no move, and one level build (with the teardown of the previous build).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "match3/board/BoardScenes.h"
#include "match3/board/LevelData.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/Match3Grid.h"
#include "match3/board/Match3Tile.h"
#include "match3/board/NoMatchDetection.h"
#include "match3/board/detail/BoardTestScene.h"
#include "support/TestWorld.h"

namespace {
struct Board {
  TestWorld world;
  Match3GameBoard* board = nullptr;
  board_detail::BoardTestController* controller = nullptr;

  Board() {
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
  b.world.Step(120);
  b.controller->SetEnabled(false);  // no shuffle: the same stuck board for every search
  NoMatchDetection* lSearch = b.board->NoMatchDetector();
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
BENCHMARK(BM_AssembleLevel)->Unit(benchmark::kMicrosecond);
