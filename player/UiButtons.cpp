#include "player/UiButtons.h"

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
  if (!lButton->Press()) {
    aError = fmt::format("the button \"{}\" cannot be used now", aNameOrPath);
    return false;
  }
  return true;
}
