#pragma once
// The story's additions to the sequence engine: a trigger text sent to a sequence one frame later, so
// an action can signal its own end. An action's DoEnable runs while the action is still its sequence's
// current event, and a text sent then would be dropped; a frame later the sequence waits on the
// trigger event after the action, which receives it. The wait is a routine of the sequence itself, so
// when the sequence's object goes away first nothing is sent.
#include <string>

#include "engine/Handle.h"
#include "engine/Routine.h"

namespace Brassfern::Reelkit {
class ReelkitSequence;
}

struct ReelkitSequenceExt {
  static void DelayedTrigger(Brassfern::Reelkit::ReelkitSequence& aSequence, std::string aTrigger);
  static Routine DoDelayedTrigger(Handle<Brassfern::Reelkit::ReelkitSequence> aSequence, std::string aTrigger);
};
