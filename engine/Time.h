#pragma once
// Frame time. Sampled once at the start of every frame: DeltaTime = unscaled frame time x TimeScale.
// The clock is whoever steps the engine (the program's real-time loop, or a test).
#include <cstdint>

struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  double time = 0;           // scaled seconds since start
  double unscaledTime = 0;   // unscaled seconds since start
  uint64_t frameCount = 0;   // frames begun since start; 0 before the first
};

class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float TimeScale();
  static void SetTimeScale(float aScale);  // negative values are taken as 0
  static float ScaledTime();       // seconds since start, scaled
  static float UnscaledTime();     // seconds since start, unscaled
  static float RealtimeSinceStartup() { return UnscaledTime(); }
  static double ScaledTimeAsDouble();
  static double UnscaledTimeAsDouble();
  static uint64_t FrameCount();
};
