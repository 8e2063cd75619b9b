#pragma once
// The tutorial window's fade clips as the terminal shows them: the "TutorialCanvas" animator's clips
// send "WindowOn" and "WindowOff", which switch that object's own canvas (its objects stay active,
// so the sequence still finds "Body Text" by name while the box is faded out).
#include "engine/Component.h"
#include "engine/Handle.h"

class Canvas;

class TutorialWindowFade : public Component {
  JR_COMPONENT(TutorialWindowFade)
 public:
  TutorialWindowFade() = default;
  Handle<Canvas> fadeCanvas;  // scene data
  bool HandleMessage(std::string_view aName, const MessageArg& aArg) override;
};
