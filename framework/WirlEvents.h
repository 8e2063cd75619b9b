#pragma once
// Events whose listeners are wired in scene data and receive one text or one bool.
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
