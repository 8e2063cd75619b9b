#pragma once
// Plays newSound on "crossfadeaudio" and fades it up while channel fades down; then swaps the two channels.
#include <string>

#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitReferences.h"

namespace Brassfern::Reelkit {

class CrossfadeAudio : public ReelkitAction {
  REELKIT_EVENT(CrossfadeAudio)
 public:
  static constexpr const char* kCrossfadeChannel = "crossfadeaudio";
  std::string channel;
  ReelkitAudioClip newSound;
  bool newSoundLoop = false;
  float newSoundStartVolume = 0;
  float newSoundFinalVolume = 1;
  float fadeTime = 0;           // seconds, scaled
  float startFadeDownValue = 0;  // state
  float startFadeUpValue = 0;    // state
  int completedFades = 0;        // state: counts over the life of the copy
  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitAction::ReadFields(aReader);
    aReader.Field("channel", channel);
    aReader.Field("newSound", newSound);
    aReader.Field("newSoundLoop", newSoundLoop);
    aReader.Field("newSoundStartVolume", newSoundStartVolume);
    aReader.Field("newSoundFinalVolume", newSoundFinalVolume);
    aReader.Field("fadeTime", fadeTime);
    aReader.State("startFadeDownValue", startFadeDownValue);
    aReader.State("startFadeUpValue", startFadeUpValue);
    aReader.State("completedFades", completedFades);
  }
  void DoEnable(ReelkitSequence& aSequence) override;

 private:
  void FadeOver();
};

}  // namespace Brassfern::Reelkit
