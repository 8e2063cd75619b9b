#pragma once
// Passes once the text stringToWaitFor (exact, case-sensitive) was sent to it while it was waiting.
#include <any>
#include <string>

#include "framework/reelkit/ReelkitTrigger.h"

namespace Brassfern::Reelkit {

class WaitForString : public ReelkitTrigger {
  REELKIT_EVENT(WaitForString)
 public:
  std::string stringToWaitFor;       // the awaited text
  bool targetStringRecieved = false;  // state: the text arrived

  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitTrigger::ReadFields(aReader);
    aReader.Field("stringToWaitFor", stringToWaitFor);
    aReader.State("targetStringRecieved", targetStringRecieved);
  }
  void ActivateTrigger(const std::any& aValue) override {
    // Values that are not texts are ignored.
    if (const auto* lText = std::any_cast<std::string>(&aValue); lText && *lText == stringToWaitFor)
      targetStringRecieved = true;
  }
  bool CheckConditions() override { return targetStringRecieved; }
  void ResetConditions() override { targetStringRecieved = false; }
};

}  // namespace Brassfern::Reelkit
