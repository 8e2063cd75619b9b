#pragma once
// The walls a level puts on a cell; each sets bits on its own cell and mirrors them onto neighbours.
#include <cstdint>

enum class WallType : int32_t {
  Left = 0,
  Right = 1,
  Top = 2,
  Bottom = 3,
  TopLeft = 4,
  TopRight = 5,
  BottomLeft = 6,
  BottomRight = 7,
  n = 8,   // open below
  c = 9,   // open to the right
  u = 10,  // open above
  D = 11,  // open to the left
  All = 12,
};
