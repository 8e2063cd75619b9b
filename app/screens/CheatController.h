#pragma once
// A developer panel's component; its operations do nothing in the shipped game.
#include "engine/Component.h"

class CheatController : public Component {
  JR_COMPONENT(CheatController)
 public:
  CheatController() = default;
  void AddTickets() {}
};
