#pragma once
// Fades a sound-manager channel from its current volume to finalValue over fadeTime seconds.
#include <string>

#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitReferences.h"

namespace Brassfern::Reelkit {

class LerpSoundVolume : public ReelkitAction {
  REELKIT_EVENT(LerpSoundVolume)
 public:
  std::string channelName;
  float fadeTime = 0;    // seconds, scaled
  float finalValue = 0;  // 0..1
  float startValue = 0;  // state: the volume when the fade began
  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitAction::ReadFields(aReader);
    aReader.Field("channelName", channelName);
    aReader.Field("fadeTime", fadeTime);
    aReader.Field("finalValue", finalValue);
    aReader.State("startValue", startValue);
  }
  void DoEnable(ReelkitSequence& aSequence) override;
};

}  // namespace Brassfern::Reelkit
