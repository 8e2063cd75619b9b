#pragma once
// One finger of the touch simulator.
#include "engine/Math.h"

struct Finger {
  Vector2 position{0, 0};  // screen position, y measured from the top
  Vector2 offset{0, 0};
  bool held = false;
  int fingerID = 0;
};
