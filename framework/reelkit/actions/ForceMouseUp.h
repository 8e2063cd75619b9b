#pragma once
// Sends a finger-lifted call, at the x and y of mousePosition, to the interactable target.
#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitInteractable.h"

namespace Brassfern::Reelkit {

class ForceMouseUp : public ReelkitAction {
  REELKIT_EVENT(ForceMouseUp)
 public:
  ReelkitInteractableObject target;
  Vector3 mousePosition{0, 0, 0};

  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitAction::ReadFields(aReader);
    aReader.Field("target", target);
    aReader.Field("mousePosition", mousePosition);
  }
  // A target that does not resolve gets nothing.
  void DoEnable(ReelkitSequence& aSequence) override {
    (void)aSequence;
    if (ReelkitInteractable* lTarget = target.GetData(this)) lTarget->MouseUpAction({mousePosition.x, mousePosition.y});
  }
};

}  // namespace Brassfern::Reelkit
