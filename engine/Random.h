#pragma once
// The one shared random generator of the game. Float ranges include both ends; integer ranges exclude
// the upper bound and give the lower bound when both are equal (or when the upper is below the lower).
#include <cstdint>

#include <glm/vec2.hpp>

class Random {
 public:
  static void InitState(uint32_t aSeed);
  static float Range(float aMin, float aMax);  // [aMin, aMax]
  static int Range(int aMin, int aMax);        // [aMin, aMax), aMin when aMax <= aMin
  static float Value();                        // [0, 1]
  static glm::vec2 InsideUnitCircle();
  // Raw 32-bit draw, for helpers that need their own mapping.
  static uint32_t Next();
};
