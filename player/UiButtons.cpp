#include "player/UiButtons.h"

#include <exception>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/UIGraphic.h"

bool UiButtons::Press(std::string_view aNameOrPath, std::string& aError) {
  GameObject* lObject = GameObject::Find(aNameOrPath);
  if (!lObject) {
    aError = fmt::format("no active object is named \"{}\"", aNameOrPath);
    return false;
  }
  Button* lButton = lObject->GetComponent<Button>();
  if (!lButton) {
    aError = fmt::format("\"{}\" is not a button", aNameOrPath);
    return false;
  }
  // A press from the front end runs the click listeners outside a frame step, so a failing listener
  // is caught here as the engine catches it inside one.
  try {
    if (!lButton->Press()) {
      aError = fmt::format("the button \"{}\" cannot be used now", aNameOrPath);
      return false;
    }
  } catch (const std::exception& lEx) {
    aError = fmt::format("clicking \"{}\" failed: {}", aNameOrPath, lEx.what());
    return false;
  }
  return true;
}
