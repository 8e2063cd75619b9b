#pragma once
// Button actions bound in scene data: open a menu by key, close the current one.
#include <string>

#include "engine/Component.h"

class MenuOperations : public Component {
  JR_COMPONENT(MenuOperations)
 public:
  MenuOperations() = default;
  void ShowMenu(const std::string& aMenuKey);
  void CloseMenu();
};
