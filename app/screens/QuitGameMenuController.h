#pragma once
// The quit button: asks the platform to end the application.
#include "engine/Component.h"

class QuitGameMenuController : public Component {
  JR_COMPONENT(QuitGameMenuController)
 public:
  QuitGameMenuController() = default;
  void QuitGame();
};
