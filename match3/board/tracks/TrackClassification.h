#pragma once
// The kind of a track; board assembly builds the matching track class for each.
#include <cstdint>

enum class TrackClassification : int32_t {
  Standard = 0,
  Queue = 1,
  Carousel = 2,
  Water = 3,
  SwingingShip = 4,
  IceCream = 5,
};

inline constexpr int32_t kTrackClassificationCount = 6;
