#pragma once
// The draws a random choice makes, by default from the engine's shared generator; tests hand in a
// scripted source to pick the draws.
#include "engine/Random.h"

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A float from 0 to aMax, both ends possible.
  virtual float FloatUpTo(float aMax) { return Random::Range(0.0f, aMax); }
  // An integer from 0 to aCount - 1; 0 when aCount is 0.
  virtual int IntBelow(int aCount) { return Random::Range(0, aCount); }

  // The source that draws from the shared generator.
  static RandomSource& Shared() {
    static RandomSource sShared;
    return sShared;
  }
};
