#pragma once
// The piece a path cell is drawn with; the keys of a track kind's piece dictionary.
#include <cstdint>

enum class TrackType : int32_t {
  Vertical = 0,
  Horizontal = 1,
  BendTopLeft = 2,
  BendTopRight = 3,
  BendBottomLeft = 4,
  BendBottomRight = 5,
  EntranceLeft = 6,
  EntranceRight = 7,
  EntranceTop = 8,
  EntranceBottom = 9,
  StopperLeft = 10,
  StopperRight = 11,
  StopperTop = 12,
  StopperBottom = 13,
  Carousel3x3 = 14,
};
