// The engine's frame against plain C++ doing the same work, side by side in one run:
// - one frame of N do-nothing per-frame components against a flat loop of N virtual calls;
// - the same frame plus N routines waiting on long timers;
// - a routine resumed after a one-frame wait against a bare C++20 coroutine resume.
// The ratio of each pair is the engine's overhead; the goals are in the engine's speed issue.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <memory>
#include <vector>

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

// The reference: the same per-frame step as a plain virtual call over heap objects.
struct FlatStep {
  virtual ~FlatStep() = default;
  virtual void Update() = 0;
};
struct FlatSpinner final : FlatStep {
  float angle = 0;
  void Update() override { angle += Time::DeltaTime(); }
};

void BM_FlatVirtualLoop(benchmark::State& aState) {
  const int lCount = static_cast<int>(aState.range(0));
  TestWorld lWorld;
  std::vector<std::unique_ptr<FlatStep>> lSteps;
  for (int i = 0; i < lCount; ++i) lSteps.push_back(std::make_unique<FlatSpinner>());
  for (auto _ : aState)
    for (const auto& lStep : lSteps) lStep->Update();
  benchmark::DoNotOptimize(lSteps.front().get());
}

void BM_FrameComponents(benchmark::State& aState) {
  const int lCount = static_cast<int>(aState.range(0));
  TestWorld lWorld;
  for (int i = 0; i < lCount; ++i) GameObject::Create("Spinner").AddComponent<Spinner>();
  lWorld.Step(2);
  for (auto _ : aState) lWorld.GetEngine().Step(TestWorld::kFrameTime);
  aState.counters["components"] = static_cast<double>(lWorld.GetEngine().ComponentCount());
}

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

// Routines that wait one frame at a time: one frame resumes each once. Times are per resume.
class Ticker : public Component {
  JR_COMPONENT(Ticker)
 public:
  int64_t ticks = 0;
  Routine Loop() {
    for (;;) {
      co_await NextFrame();
      ++ticks;
    }
  }
};

void BM_RoutineNextFrameResume(benchmark::State& aState) {
  const int lCount = static_cast<int>(aState.range(0));
  TestWorld lWorld;
  auto& lTicker = GameObject::Create("Ticker").AddComponent<Ticker>();
  for (int i = 0; i < lCount; ++i) lTicker.StartRoutine(lTicker.Loop());
  lWorld.Step(2);
  for (auto _ : aState) lWorld.GetEngine().Step(TestWorld::kFrameTime);
  benchmark::DoNotOptimize(lTicker.ticks);
  aState.SetItemsProcessed(aState.iterations() * lCount);
}

// The reference: a bare coroutine that suspends on every step, resumed by its handle.
struct BareTask {
  struct promise_type {
    BareTask get_return_object() { return BareTask{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept {}
  };
  std::coroutine_handle<promise_type> handle;
};

BareTask BareLoop(int64_t& aTicks) {
  for (;;) {
    co_await std::suspend_always{};
    ++aTicks;
  }
}

void BM_BareCoroutineResume(benchmark::State& aState) {
  const int lCount = static_cast<int>(aState.range(0));
  int64_t lTicks = 0;
  std::vector<std::coroutine_handle<BareTask::promise_type>> lHandles;
  for (int i = 0; i < lCount; ++i) {
    lHandles.push_back(BareLoop(lTicks).handle);
    lHandles.back().resume();  // up to its first suspension, as a routine's first step
  }
  for (auto _ : aState)
    for (auto lHandle : lHandles) lHandle.resume();
  benchmark::DoNotOptimize(lTicks);
  for (auto lHandle : lHandles) lHandle.destroy();
  aState.SetItemsProcessed(aState.iterations() * lCount);
}
}  // namespace

BENCHMARK(BM_FlatVirtualLoop)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameComponents)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameStep)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareCoroutineResume)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoutineNextFrameResume)->Arg(10000)->Unit(benchmark::kMicrosecond);
