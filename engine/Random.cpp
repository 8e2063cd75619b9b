/*
 * Draws each value from one process-wide Mersenne Twister, so a seed repeats a run only while the
 * order and number of draws stay the same.
 */
#include "engine/Random.h"

#include <cmath>
#include <random>

namespace {
std::mt19937& Generator() {
  static std::mt19937 sGen(0x5eed1234u);
  return sGen;
}
}  // namespace

void Random::InitState(uint32_t aSeed) { Generator().seed(aSeed); }

uint32_t Random::Next() { return Generator()(); }

float Random::Value() {
  // 24 bits of the draw over 2^24 - 1, so both 0 and 1 can come out.
  return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float aMin, float aMax) { return aMin + (aMax - aMin) * Value(); }

int Random::Range(int aMin, int aMax) {
  if (aMax <= aMin) return aMin;
  // Widened first, since the span can exceed int. Range(-2, 3) has span 5 and limit 4294967295, so
  // only the topmost draw is repeated.
  const uint64_t lSpan = static_cast<uint64_t>(static_cast<int64_t>(aMax) - aMin);
  // Rejection sampling keeps the pick uniform.
  const uint64_t lLimit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % lSpan);
  uint64_t lDraw;
  do {
    lDraw = Next();
  } while (lDraw >= lLimit);
  return static_cast<int>(aMin + static_cast<int64_t>(lDraw % lSpan));
}

glm::vec2 Random::InsideUnitCircle() {
  const float lAngle = Range(0.0f, 6.2831853f);
  // The square root spreads points evenly by area; a plain radius would crowd the centre.
  const float lRadius = std::sqrt(Value());
  return {std::cos(lAngle) * lRadius, std::sin(lAngle) * lRadius};
}
