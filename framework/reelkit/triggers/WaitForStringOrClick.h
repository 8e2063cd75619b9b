#pragma once
// As WaitForString, and also passes in the frame in which the primary pointer button (the first
// touch) is released.
#include "engine/Input.h"
#include "framework/reelkit/triggers/WaitForString.h"

namespace Brassfern::Reelkit {

class WaitForStringOrClick : public WaitForString {
  REELKIT_EVENT(WaitForStringOrClick)
 public:
  bool CheckConditions() override { return targetStringRecieved || Input::GetMouseButtonUp(0); }
  bool PlayerCanAlwaysEnd() const override { return true; }
};

}  // namespace Brassfern::Reelkit
