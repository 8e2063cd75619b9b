#pragma once
// A button that opens the customer-support FAQ.
#include "engine/Component.h"

class HelpShiftButton : public Component {
  JR_COMPONENT(HelpShiftButton)
 public:
  HelpShiftButton() = default;
  void ShowFAQ();
};
