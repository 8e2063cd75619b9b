#pragma once
// Passes in the frame step after the one that reached it.
#include "framework/reelkit/ReelkitTrigger.h"

namespace Brassfern::Reelkit {

class WaitForNextFrame : public ReelkitTrigger {
  REELKIT_EVENT(WaitForNextFrame)
 public:
  bool goodToGo = false;  // state: the reaching step has passed

  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitTrigger::ReadFields(aReader);
    aReader.State("goodToGo", goodToGo);
  }
  bool CheckConditions() override {
    if (goodToGo) return true;
    goodToGo = true;
    return false;
  }
  void ResetConditions() override { goodToGo = false; }
};

}  // namespace Brassfern::Reelkit
