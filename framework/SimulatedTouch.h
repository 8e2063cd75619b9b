#pragma once
// A touch of the touch simulator, made from a finger.
#include "engine/Engine.h"
#include "engine/Math.h"
#include "framework/Finger.h"

struct SimulatedTouch {
  Finger pairedFinger;

  // The finger's position in bottom-up screen coordinates.
  Vector3 position() const {
    return {pairedFinger.position.x, static_cast<float>(Screen::Height()) - pairedFinger.position.y, 0};
  }
  int fingerId() const { return pairedFinger.fingerID; }
};
