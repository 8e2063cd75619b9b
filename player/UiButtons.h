#pragma once
// Buttons of the open menus, reached by the front end's press command.
#include <string>
#include <string_view>

class UiButtons {
 public:
  // Clicks the visible, interactable button on the object with that name or path ("Menu/Play");
  // false with aError saying why not.
  static bool Press(std::string_view aNameOrPath, std::string& aError);
};
