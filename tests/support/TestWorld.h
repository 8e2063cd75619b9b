#pragma once
// A whole engine for one test: a fixed frame time, a fake UTC clock, a captured log, injected input,
// the source tree's content folder and a fresh temporary data folder (removed afterwards).
//
//   TestWorld w;                      // or derive a test from EngineFixture
//   auto& obj = GameObject::Create("Board");
//   w.Step(3);                        // three frames of kFrameTime
//   w.StepSeconds(0.5);               // enough frames for half a second
//   ASSERT_TRUE(w.StepUntil(600, [&] { return board.IsAtRest(); }));
#include <filesystem>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Log.h"

class TestWorld {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;
  static inline const DateTime kStartTime{2026, 12, 26, 12, 0, 0, DateTimeKind::Utc};

  struct Options {
    uint32_t seed = 1234;
    std::filesystem::path dataDir;  // empty: a fresh temporary folder
    std::filesystem::path contentDir;  // empty: the source tree's content folder
  };

  TestWorld();
  explicit TestWorld(Options aOptions);
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  Engine& GetEngine() { return *mEngine; }
  FakeUtcClock& Clock() { return *mClock; }
  LogCapture& Log() { return *mLog; }
  InputInjector& Input() { return mEngine->GetInput(); }
  const std::filesystem::path& DataDir() const { return mDataDir; }

  // Steps frames of kFrameTime (or aFrameTime); the fake UTC clock moves along by the same time.
  void Step(int aFrames = 1, float aFrameTime = kFrameTime);
  // Steps whole frames until at least aSeconds of unscaled time have passed.
  void StepSeconds(double aSeconds, float aFrameTime = kFrameTime);
  // Steps until aDone() holds, at most aMaxFrames frames; false if it never did.
  bool StepUntil(int aMaxFrames, const std::function<bool()>& aDone, float aFrameTime = kFrameTime);

  // Ends this engine and starts a fresh one on the same data folder (a restart of the program).
  void Restart();

 private:
  void Boot();
  Options mOptions;
  std::filesystem::path mDataDir;
  bool mOwnsDataDir = false;
  std::shared_ptr<FakeUtcClock> mClock;
  std::shared_ptr<UtcClock> mPreviousClock;
  std::unique_ptr<LogCapture> mLog;
  std::unique_ptr<Engine> mEngine;
};

// GoogleTest fixture over a TestWorld, made fresh for every test.
class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override { mWorld = std::make_unique<TestWorld>(); }
  void TearDown() override { mWorld.reset(); }

  TestWorld& World() { return *mWorld; }
  void Step(int aFrames = 1) { mWorld->Step(aFrames); }
  void StepSeconds(double aSeconds) { mWorld->StepSeconds(aSeconds); }
  bool StepUntil(int aMaxFrames, const std::function<bool()>& aDone) { return mWorld->StepUntil(aMaxFrames, aDone); }
  LogCapture& Log() { return mWorld->Log(); }

 private:
  std::unique_ptr<TestWorld> mWorld;
};
