#pragma once
// A trigger: holds the script until its condition is met.
// - ActivateTrigger: a value dispatched while this trigger is its sequence's current event (a text in
//   practice); values sent at any other time never reach it.
// - CheckConditions: polled when the runner reaches the trigger and then once per frame step until it
//   returns true; true lets the runner go on in the same step.
// - ResetConditions: right after CheckConditions returned true, so the trigger starts clean if the
//   script comes back to it (and when the sequence passes it over after its longest wait).
// - PlayerCanAlwaysEnd: true for a trigger that any input of the player ends; only those may hold a
//   script longer than ReelkitSequence::kMaxTriggerWaitSeconds.
#include <any>

#include "framework/reelkit/ReelkitEvent.h"

namespace Brassfern::Reelkit {

class ReelkitTrigger : public ReelkitEvent {
 public:
  ReelkitTrigger() : ReelkitEvent(EventType::Trigger) {}
  virtual void ActivateTrigger(const std::any& aValue) { (void)aValue; }
  virtual bool CheckConditions() { return false; }
  virtual void ResetConditions() {}
  virtual bool PlayerCanAlwaysEnd() const { return false; }
};

}  // namespace Brassfern::Reelkit
