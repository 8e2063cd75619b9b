#pragma once
// The one-time prompt about new levels, shown before the first random level.
#include <functional>

#include "engine/Component.h"

class NewLevelsPromptMenuController : public Component {
  JR_COMPONENT(NewLevelsPromptMenuController)
 public:
  NewLevelsPromptMenuController() = default;

  void Initialize(std::function<void()> aOnClosePrompt) { onClosePrompt = std::move(aOnClosePrompt); }
  // The close button: the prompt is recorded as shown, the menu closes, the action runs.
  void ClosePrompt();

 private:
  std::function<void()> onClosePrompt;
};
