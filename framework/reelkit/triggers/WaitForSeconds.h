#pragma once
// Passes in the first frame step at whose end the scaled frame times, counted from the reaching step
// (included), add up to at least secondsToWait.
#include "engine/Time.h"
#include "framework/reelkit/ReelkitTrigger.h"

namespace Brassfern::Reelkit {

class WaitForSeconds : public ReelkitTrigger {
  REELKIT_EVENT(WaitForSeconds)
 public:
  float secondsToWait = 0;  // seconds, scaled
  float elapsedTime = 0;    // state: seconds counted so far

  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitTrigger::ReadFields(aReader);
    aReader.Field("secondsToWait", secondsToWait);
    aReader.State("elapsedTime", elapsedTime);
  }
  bool CheckConditions() override {
    elapsedTime += Time::DeltaTime();
    return secondsToWait <= elapsedTime;
  }
  void ResetConditions() override { elapsedTime = 0; }
};

}  // namespace Brassfern::Reelkit
