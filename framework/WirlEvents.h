#pragma once
// Events whose listeners are wired in scene data and receive one text or one bool. "Wirl" is the
// house word for such an event: one whose listeners are wired (in scene data) rather than added by code.
#include <string>

#include "engine/Event.h"

class StringWirlEvent : public Event<std::string> {
 public:
  StringWirlEvent() = default;
};

class BoolWirlEvent : public Event<bool> {
 public:
  BoolWirlEvent() = default;
};
