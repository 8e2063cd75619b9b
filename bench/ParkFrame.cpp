// The living park: one frame of the shipped park with 200 guests walking the navigation surface
// between its walkable cells (each guest that arrives is sent on at once, so its next path is planned
// inside the frame, as the guest manager's next interaction would).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Navigation.h"
#include "engine/Scene.h"
#include "park/ParkScenes.h"
#include "park/guests/OverworldGuest.h"
#include "park/guests/OverworldGuestManager.h"
#include "park/guests/ParkLifeRandom.h"
#include "park/navigation/ParkLife.h"
#include "support/TestWorld.h"

namespace {
constexpr int kGuests = 200;

// The timed part of an iteration is sending idle guests off again plus one world step. Loading the
// scene, spawning and the first paths all happen before the loop.
void BM_ParkFrameWith200GuestsWalking(benchmark::State& aState) {
  TestWorld lWorld;
  ParkScenes::Register();
  SceneManager::LoadScene(std::string(ParkScenes::kOverworldScene));
  lWorld.Step(2);
  NavMeshSurface* lSurface = NavMesh::Active();
  OverworldGuestManager* lManager = OverworldGuestManager::Instance();
  // SkipWithError only marks the run as failed, so the return is needed to keep the null pointers
  // from being used below.
  if (!lSurface || !lManager) {
    aState.SkipWithError("the park did not build");
    return;
  }
  std::vector<Vector2Int> lWalkable;
  for (int y = 0; y < lSurface->Height(); ++y)
    for (int x = 0; x < lSurface->Width(); ++x)
      if (lSurface->AreaAt({x, y}) != NavMeshSurface::kNotWalkable) lWalkable.push_back({x, y});
  ParkLifeRandom& lRandom = ParkLifeRandom::Get();
  // The size is passed as the upper bound and the result is used as an index, so Range has to
  // exclude that bound.
  auto lSomewhere = [&] { return ParkLife::CellCentre(lWalkable[static_cast<size_t>(lRandom.Range(0, static_cast<int>(lWalkable.size())))]); };
  // Handles rather than raw pointers, so a guest destroyed during a step reads as null and is
  // passed over.
  std::vector<Handle<OverworldGuest>> lGuests;
  for (int i = 0; i < kGuests; ++i) {
    OverworldGuest* lGuest = nullptr;
    // The prefabs are used in turn: with 3 of them, guest 4 gets prefab 1. A failed spawn is
    // skipped, and the "guests" counter shows how many were really made.
    if (!lManager->SpawnGuest(lManager->guestPrefabs[static_cast<size_t>(i) % lManager->guestPrefabs.size()], lGuest)) continue;
    lGuest->SetAreaMask(NavMesh::kAllAreas);
    lGuest->Warp(lSomewhere());
    lGuest->MoveTo(lSomewhere());
    lGuests.emplace_back(lGuest);
  }
  int64_t lWalking = 0;
  for (auto _ : aState) {
    for (const Handle<OverworldGuest>& lHandle : lGuests)
      if (OverworldGuest* lGuest = lHandle.Get(); lGuest && !lGuest->IsWalking()) lGuest->MoveTo(lSomewhere());
    lWorld.Step();
    // The count of walking guests is kept out of the measured time.
    aState.PauseTiming();
    for (const Handle<OverworldGuest>& lHandle : lGuests)
      if (OverworldGuest* lGuest = lHandle.Get(); lGuest && lGuest->IsWalking()) ++lWalking;
    aState.ResumeTiming();
  }
  aState.counters["guests"] = static_cast<double>(lGuests.size());
  // kAvgIterations divides the total by the iterations: 1900 over 10 iterations is shown as 190
  // walking guests per frame.
  aState.counters["walking"] = benchmark::Counter(static_cast<double>(lWalking), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ParkFrameWith200GuestsWalking)->Unit(benchmark::kMicrosecond);
}  // namespace
