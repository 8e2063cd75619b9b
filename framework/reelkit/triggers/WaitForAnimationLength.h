#pragma once
// Passes once the scaled frame times counted from the reaching step add up to the length of clip
// (resolved at every step). A clip that does not resolve holds nothing: the trigger passes, with a
// warning, rather than stall the script for good.
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/reelkit/ReelkitReferences.h"
#include "framework/reelkit/ReelkitTrigger.h"

namespace Brassfern::Reelkit {

class WaitForAnimationLength : public ReelkitTrigger {
  REELKIT_EVENT(WaitForAnimationLength)
 public:
  ReelkitAnimationClip clip;
  float elapsedTime = 0;  // state: seconds counted so far

  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitTrigger::ReadFields(aReader);
    aReader.Field("clip", clip);
    aReader.State("elapsedTime", elapsedTime);
  }
  bool CheckConditions() override {
    elapsedTime += Time::DeltaTime();
    auto lClip = clip.GetData(this);
    if (!lClip) {
      Log::WarningF("Reelkit Warning: WaitForAnimationLength {} has no clip; passing", GetEventGuid());
      return true;
    }
    return elapsedTime >= lClip->length;
  }
  void ResetConditions() override { elapsedTime = 0; }
};

}  // namespace Brassfern::Reelkit
