#include "player/UiButtons.h"

bool UiButtons::Press(std::string_view aNameOrPath, std::string& aError) {
  aError = "no button is named \"" + std::string(aNameOrPath) + "\"";
  return false;
}
