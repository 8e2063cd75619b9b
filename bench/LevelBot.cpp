// The level bot's speed: whole greedy plays of campaign levels through the real level scene, one core,
// timed in the thread's CPU time. Counters: plays a minute, frames a play, CPU microseconds a frame,
// and the share of the time spent choosing moves (listing them with the possible-move search and
// scoring them on a copy of the board) against stepping the scene's frames, which is what limits it.
#include <benchmark/benchmark.h>

#include <ctime>
#include <vector>

#include "bot/LevelBot.h"

namespace {
// A spread of the campaign: early, middle and late levels, special tracks and obstacles among them.
const std::vector<int32_t> kLevels = {0, 4, 9, 14, 16, 19, 22, 25, 27, 30};

double ThreadSeconds() {
  timespec lNow{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &lNow);
  return static_cast<double>(lNow.tv_sec) + static_cast<double>(lNow.tv_nsec) * 1e-9;
}

void BM_BotPlaysALevel(benchmark::State& aState) {
  const BotPolicy lPolicy = aState.range(0) == 0 ? BotPolicy::Greedy : BotPolicy::Random;
  double lSeconds = 0;
  double lChoosing = 0;
  double lFrames = 0;
  int64_t lFrameCount = 0;
  int64_t lPlays = 0;
  int64_t lWins = 0;
  for (auto _ : aState) {
    BotOptions lOptions;
    lOptions.policy = lPolicy;
    lOptions.seed = static_cast<uint32_t>(1 + lPlays / static_cast<int64_t>(kLevels.size()));
    const double lStart = ThreadSeconds();
    const BotPlay lPlay = LevelBot::Play("LevelSequence", kLevels[static_cast<size_t>(lPlays) % kLevels.size()], lOptions);
    lSeconds += ThreadSeconds() - lStart;
    lChoosing += lPlay.secondsChoosing;
    lFrames += lPlay.secondsFrames;
    lFrameCount += lPlay.frames;
    lWins += lPlay.won ? 1 : 0;
    ++lPlays;
    benchmark::DoNotOptimize(lPlay.won);
  }
  if (lPlays == 0 || lSeconds <= 0) return;
  aState.counters["plays_per_minute"] = 60.0 * static_cast<double>(lPlays) / lSeconds;
  aState.counters["frames_per_play"] = static_cast<double>(lFrameCount) / static_cast<double>(lPlays);
  aState.counters["us_per_frame"] = lFrameCount > 0 ? 1e6 * lFrames / static_cast<double>(lFrameCount) : 0;
  aState.counters["choosing_share"] = lChoosing / lSeconds;
  aState.counters["frames_share"] = lFrames / lSeconds;
  aState.counters["setup_share"] = (lSeconds - lChoosing - lFrames) / lSeconds;
  aState.counters["win_share"] = static_cast<double>(lWins) / static_cast<double>(lPlays);
}
BENCHMARK(BM_BotPlaysALevel)->Arg(0)->Arg(1)->ArgName("random")->Iterations(20)->Unit(benchmark::kMillisecond);
}  // namespace
