#pragma once
// Plays the stretch startTime..endTime (seconds) of sound on channel, once or repeated.
#include <string>

#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitReferences.h"

namespace Brassfern::Reelkit {

class PlaySoundChunk : public ReelkitAction {
  REELKIT_EVENT(PlaySoundChunk)
 public:
  std::string channel;
  ReelkitAudioClip sound;
  bool loop = false;
  float volume = 1;     // 0..1
  float startTime = 0;  // seconds into the clip
  float endTime = 0;    // seconds into the clip
  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitAction::ReadFields(aReader);
    aReader.Field("channel", channel);
    aReader.Field("sound", sound);
    aReader.Field("loop", loop);
    aReader.Field("volume", volume);
    aReader.Field("startTime", startTime);
    aReader.Field("endTime", endTime);
  }
  void DoEnable(ReelkitSequence& aSequence) override;
};

}  // namespace Brassfern::Reelkit
