#pragma once
// The message popup ("PopupMenu"): a title and a description.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"

class ErrorPopupController : public Component {
  JR_COMPONENT(ErrorPopupController)
 public:
  ErrorPopupController() = default;

  // Scene data.
  Handle<Text> title;
  Handle<Text> description;

  void SetMessage(const std::string& aTitle, const std::string& aMessage);
};
