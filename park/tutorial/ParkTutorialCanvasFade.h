#pragma once
// The park tutorial overlay's fade as the terminal shows it: the canvas animator's clips send
// "WindowOn" and "WindowOff", which bring the overlay's canvas group to full alpha or to none and
// show or hide the overlay's canvas (so a faded-out overlay lists nothing, not even its name).
#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class ParkTutorialCanvasGroupFade : public Component {
  JR_COMPONENT(ParkTutorialCanvasGroupFade)
 public:
  ParkTutorialCanvasGroupFade() = default;
  Handle<CanvasGroup> group;  // scene data
  Handle<Canvas> canvas;      // scene data: the overlay's own canvas
  bool HandleMessage(std::string_view aName, const MessageArg&) override {
    if (aName != "WindowOn" && aName != "WindowOff") return false;
    const bool lOn = aName == "WindowOn";
    if (CanvasGroup* lGroup = group.Get()) lGroup->alpha = lOn ? 1.0f : 0.0f;
    if (Canvas* lCanvas = canvas.Get()) lCanvas->SetEnabled(lOn);
    return true;
  }
};
