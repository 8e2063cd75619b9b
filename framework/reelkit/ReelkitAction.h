#pragma once
// An action: does something when the script reaches it. DoEnable runs once each time the runner
// reaches the action, inside the sequence's frame step, and returns at once; the runner goes straight
// on. An action that lasts longer starts a routine on the sequence (so it ends with the sequence's
// object), and a script that must wait for it follows it with a trigger.
#include "framework/reelkit/ReelkitEvent.h"

namespace Brassfern::Reelkit {

class ReelkitSequence;

class ReelkitAction : public ReelkitEvent {
 public:
  ReelkitAction() : ReelkitEvent(EventType::Action) {}
  virtual void DoEnable(ReelkitSequence& aSequence) { (void)aSequence; }
};

}  // namespace Brassfern::Reelkit
