/*
 * Sets the canvas's enabled flag from the message name; a known name counts as handled even
 * without a canvas.
 */
#include "app/menus/CanvasAnimationEvents.h"

#include "engine/GameObject.h"

bool CanvasAnimationEvents::HandleMessage(std::string_view aName, const MessageArg& aArg) {
  (void)aArg;
  if (aName != "CanvasOn" && aName != "CanvasOff") return false;
  if (Canvas* lCanvas = GetComponent<Canvas>()) lCanvas->SetEnabled(aName == "CanvasOn");
  return true;
}
