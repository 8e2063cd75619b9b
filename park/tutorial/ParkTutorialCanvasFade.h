#pragma once
// The park tutorial overlay's fade as the terminal shows it: the canvas animator's clips send
// "WindowOn" and "WindowOff", which bring the overlay's canvas group to full alpha or to none.
#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class ParkTutorialCanvasGroupFade : public Component {
  JR_COMPONENT(ParkTutorialCanvasGroupFade)
 public:
  ParkTutorialCanvasGroupFade() = default;
  Handle<CanvasGroup> group;  // scene data
  bool HandleMessage(std::string_view aName, const MessageArg&) override {
    if (aName != "WindowOn" && aName != "WindowOff") return false;
    if (CanvasGroup* lGroup = group.Get()) lGroup->alpha = aName == "WindowOn" ? 1.0f : 0.0f;
    return true;
  }
};
