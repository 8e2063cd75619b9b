#pragma once
// Where a tile is in its fall, pop and drag cycle; the state decides which part of the board may move it.
#include <cstdint>

enum class TileState : int32_t {
  None = 0,        // at rest
  Falling = 1,     // pulled toward the far end of its track
  Destroying = 2,  // popping, or about to be replaced
  Sliding = 3,     // part of a dragged (or swung) chain
  Released = 4,    // travelling back, or on, after a drag
};
