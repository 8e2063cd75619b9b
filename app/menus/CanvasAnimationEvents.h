#pragma once
// Animation events of a panel's show and hide clips: "CanvasOn" and "CanvasOff" switch the canvas
// on the same object (the drawing the clips would do).
#include "engine/Canvas.h"
#include "engine/Component.h"

class CanvasAnimationEvents : public Component {
  JR_COMPONENT(CanvasAnimationEvents)
 public:
  CanvasAnimationEvents() = default;
  bool HandleMessage(std::string_view aName, const MessageArg& aArg) override;
};
