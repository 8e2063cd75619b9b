#pragma once
// Passes once any value was sent to it ("NOTHING" from ReelkitActor is the plain go-on signal). It
// stays passed for the life of its copy: a script that comes back to it passes at once.
#include <any>

#include "framework/reelkit/ReelkitTrigger.h"

namespace Brassfern::Reelkit {

class WaitForTrigger : public ReelkitTrigger {
  REELKIT_EVENT(WaitForTrigger)
 public:
  bool goodToGo = false;  // state: a value arrived

  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitTrigger::ReadFields(aReader);
    aReader.State("goodToGo", goodToGo);
  }
  void ActivateTrigger(const std::any& aValue) override {
    (void)aValue;
    goodToGo = true;
  }
  bool CheckConditions() override { return goodToGo; }
};

}  // namespace Brassfern::Reelkit
