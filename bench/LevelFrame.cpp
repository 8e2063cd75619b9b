// Level play: one frame of a busy 9 x 9 level during a cascade with the level controller in (its
// state step, hints, the curve mover and the objective markers), timed frame by frame in the thread's
// CPU time (so that other work on the machine does not show as slow frames), with the median and the
// 99th percentile of the frames as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "app/playerdata/PersistentGameData.h"
#include "app/scenes/AppScenes.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/play/LevelScenes.h"
#include "match3/play/Match3Base.h"
#include "support/TestWorld.h"

namespace {
constexpr int kColumns = 9;
constexpr int kBottomRow = 8;

bool Cascading(const Match3GameBoard& aBoard) {
  for (const auto& lTrack : aBoard.Tracks())
    if (lTrack->IsCascading()) return true;
  return aBoard.PoppingTiles() > 0;
}

double ThreadSeconds() {
  timespec lNow{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &lNow);
  return static_cast<double>(lNow.tv_sec) + static_cast<double>(lNow.tv_nsec) * 1e-9;
}

double Percentile(std::vector<double> aSamples, double aShare) {
  if (aSamples.empty()) return 0;
  std::sort(aSamples.begin(), aSamples.end());
  const size_t lIndex = std::min(aSamples.size() - 1, static_cast<size_t>(aShare * static_cast<double>(aSamples.size())));
  return aSamples[lIndex];
}

void BM_LevelFrameDuringCascade(benchmark::State& aState) {
  TestWorld lWorld;
  EnsureGameManagers();
  GameObject& lCamera = GameObject::Create("Main Camera");
  lCamera.SetTag(Camera::kMainCameraTag);
  lCamera.GetTransform().SetPosition({0, 0, -10});
  lCamera.AddComponent<Camera>();
  Match3Base& lBase = BuildLevel();
  lWorld.Step();
  Random::InitState(5);
  if (!lBase.LoadLevel("Level_Busy")) {
    aState.SkipWithError("the busy level did not load");
    return;
  }
  // Goals out of reach, so that the level stays in play however long the benchmark runs.
  for (const auto& [lId, lObjective] : lBase.Objectives()) lBase.AppendObjectiveGoal(lId, 1000000);
  lBase.FinishIntro();
  lWorld.Step(120);
  Match3GameBoard& lBoard = *lBase.gameBoard.Get();
  Match3PublicInterface& lFacade = *lBase.publicInterface.Get();
  std::vector<double> lMicroseconds;
  lMicroseconds.reserve(1 << 16);
  for (auto _ : aState) {
    if (!Cascading(lBoard)) {
      // Knock out the bottom row: every column falls one cell and refills, and groups may cascade.
      for (int x = 0; x < kColumns; ++x)
        if (Match3Tile* lTile = lBoard.GetGrid()->GetTileOnGrid(x, kBottomRow); lTile && lTile->state == TileState::None)
          lFacade.StartPoppingTile(lTile, -1, nullptr, nullptr);
    }
    const double lStart = ThreadSeconds();
    lWorld.GetEngine().Step(TestWorld::kFrameTime);
    const double lTook = ThreadSeconds() - lStart;
    aState.SetIterationTime(lTook);
    lMicroseconds.push_back(lTook * 1e6);
  }
  aState.counters["median_us"] = Percentile(lMicroseconds, 0.5);
  aState.counters["p99_us"] = Percentile(lMicroseconds, 0.99);
  aState.counters["state"] = static_cast<double>(lBase.CurrentState());
}
}  // namespace

BENCHMARK(BM_LevelFrameDuringCascade)->UseManualTime()->Unit(benchmark::kMicrosecond);
