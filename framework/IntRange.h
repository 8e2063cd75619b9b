#pragma once
// A storable pair of integers, a minimum and a maximum (nothing enforces min <= max).
#include <cstdint>

#include "engine/Json.h"

class IntRange {
 public:
  IntRange() = default;
  IntRange(int32_t aMin, int32_t aMax) : min(aMin), max(aMax) {}
  IntRange(const IntRange& aOther) = default;
  IntRange& operator=(const IntRange& aOther) = default;

  int32_t min = 0;
  int32_t max = 0;
};

JR_JSON_RECORD(IntRange, min, max)
