#pragma once
// The draws of the living park (guests' choices and departures, seats, chatter picks) come from a
// generator of their own, reseeded whenever the park is built, so the park's bustle never changes the
// shared generator's stream: the boards a seeded run deals stay the same whatever the guests did.
#include <cstdint>
#include <random>

#include "framework/RandomSource.h"

class ParkLifeRandom : public RandomSource {
 public:
  static constexpr uint32_t kSeed = 27;

  static ParkLifeRandom& Get() {
    static ParkLifeRandom sSource;
    return sSource;
  }
  void Reseed(uint32_t aSeed = kSeed) { mEngine.seed(aSeed); }

  // [0, aMax], both ends possible.
  float FloatUpTo(float aMax) override { return Range(0.0f, aMax); }
  // [0, aCount); 0 when aCount <= 0.
  int IntBelow(int aCount) override { return Range(0, aCount); }
  // [aMin, aMax], both ends possible.
  float Range(float aMin, float aMax) {
    const float lUnit = static_cast<float>(mEngine() >> 8) / static_cast<float>((1u << 24) - 1);
    return aMin + (aMax - aMin) * lUnit;
  }
  // [aMin, aMax); aMin when aMax <= aMin.
  int Range(int aMin, int aMax) {
    if (aMax <= aMin) return aMin;
    return aMin + static_cast<int>(mEngine() % static_cast<uint32_t>(aMax - aMin));
  }
  float Value() { return Range(0.0f, 1.0f); }

 private:
  ParkLifeRandom() { Reseed(); }
  std::mt19937 mEngine;
};
