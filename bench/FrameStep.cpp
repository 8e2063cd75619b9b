// One frame step of the engine with 10 000 live components and 10 000 waiting routines.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "support/TestWorld.h"

namespace {
class Spinner : public Component {
  JR_COMPONENT(Spinner)
 public:
  float angle = 0;
  void Update() override { angle += Time::DeltaTime(); }
};

class Waiter : public Component {
  JR_COMPONENT(Waiter)
 public:
  int resumes = 0;
  Routine Loop() {
    for (;;) {
      co_await WaitForSeconds(3600);  // stays waiting for the whole run
      ++resumes;
    }
  }
  void Start() override { StartRoutine(Loop()); }
};

void BM_FrameStep(benchmark::State& aState) {
  const int lCount = static_cast<int>(aState.range(0));
  TestWorld lWorld;
  for (int i = 0; i < lCount; ++i) GameObject::Create("Spinner").AddComponent<Spinner>();
  auto& lHost = GameObject::Create("Routines");
  for (int i = 0; i < lCount; ++i) lHost.AddComponent<Waiter>();
  lWorld.Step(2);
  for (auto _ : aState) lWorld.GetEngine().Step(TestWorld::kFrameTime);
  aState.counters["components"] = static_cast<double>(lWorld.GetEngine().ComponentCount());
  aState.counters["routines"] = static_cast<double>(lWorld.GetEngine().Routines().Count());
}
}  // namespace

BENCHMARK(BM_FrameStep)->Arg(10000)->Unit(benchmark::kMicrosecond);
