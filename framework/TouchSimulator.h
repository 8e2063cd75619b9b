#pragma once
// The data side of a touch simulator, for testing without a touch screen. Nothing in the game fills or
// reads it; the touches are shared by every simulator.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "framework/SimulatedTouch.h"

class TouchSimulator : public Component {
  JR_COMPONENT(TouchSimulator)
 public:
  TouchSimulator() = default;

  static inline std::vector<SimulatedTouch> currentTouches;
  static inline std::vector<SimulatedTouch> currentTouchList;
  static inline int touchID = 0;

  // Scene data: cursor images by name.
  std::string cursorNormal;
  std::string cursorHighlight;
  std::string cursorHeld;

  static const std::vector<SimulatedTouch>& touches() { return currentTouches; }
  static int touchCount() { return static_cast<int>(currentTouches.size()); }
};
