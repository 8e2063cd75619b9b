/*
 * Switches the canvas for the two window messages and reports them handled even without a live
 * canvas.
 */
#include "framework/tutorial/TutorialWindowFade.h"

#include "engine/Canvas.h"

bool TutorialWindowFade::HandleMessage(std::string_view aName, const MessageArg&) {
  if (aName != "WindowOn" && aName != "WindowOff") return false;
  if (Canvas* lCanvas = fadeCanvas.Get()) lCanvas->SetEnabled(aName == "WindowOn");
  return true;
}
