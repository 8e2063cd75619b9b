/*
 * Starts a routine on the sequence that waits one frame, looks the sequence up again through its
 * handle and sends the text only if it still exists.
 */
#include "story/actions/ReelkitSequenceExt.h"

#include "framework/reelkit/ReelkitSequence.h"

using Brassfern::Reelkit::ReelkitSequence;

void ReelkitSequenceExt::DelayedTrigger(ReelkitSequence& aSequence, std::string aTrigger) {
  aSequence.StartRoutine(DoDelayedTrigger(Handle<ReelkitSequence>(&aSequence), std::move(aTrigger)));
}

Routine ReelkitSequenceExt::DoDelayedTrigger(Handle<ReelkitSequence> aSequence, std::string aTrigger) {
  co_await NextFrame();
  if (ReelkitSequence* lSequence = aSequence.Get()) lSequence->Trigger(aTrigger);
}
