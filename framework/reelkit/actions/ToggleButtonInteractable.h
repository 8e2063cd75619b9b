#pragma once
// Makes the UI button accept input (value true) or refuse it.
#include <string>

#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitReferences.h"

namespace Brassfern::Reelkit {

class ToggleButtonInteractable : public ReelkitAction {
  REELKIT_EVENT(ToggleButtonInteractable)
 public:
  ReelkitUIButton button;
  bool value = false;
  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitAction::ReadFields(aReader);
    aReader.Field("button", button);
    aReader.Field("value", value);
  }
  void DoEnable(ReelkitSequence& aSequence) override;
};

}  // namespace Brassfern::Reelkit
