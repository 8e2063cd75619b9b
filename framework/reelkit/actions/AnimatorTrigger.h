/*
 * An action holding an animator reference and a trigger name, both read through ReadFields;
 * DoEnable resolves the reference when it runs.
 */
#pragma once
// Sets the animation trigger triggerName on targetAnimator.
#include <string>

#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitReferences.h"

namespace Brassfern::Reelkit {

class AnimatorTrigger : public ReelkitAction {
  REELKIT_EVENT(AnimatorTrigger)
 public:
  ReelkitAnimator targetAnimator;
  std::string triggerName;
  void ReadFields(ReelkitFieldReader& aReader) override {
    // The base class reads its own fields from the same reader first.
    ReelkitAction::ReadFields(aReader);
    aReader.Field("targetAnimator", targetAnimator);
    aReader.Field("triggerName", triggerName);
  }
  void DoEnable(ReelkitSequence& aSequence) override;
};

}  // namespace Brassfern::Reelkit
