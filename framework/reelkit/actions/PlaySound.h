#pragma once
// Plays sound on channel through the Reelkit sound manager (the channel is made even without a clip).
#include <string>

#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitReferences.h"

namespace Brassfern::Reelkit {

class PlaySound : public ReelkitAction {
  REELKIT_EVENT(PlaySound)
 public:
  std::string channel;
  ReelkitAudioClip sound;
  bool loop = false;
  float volume = 1;  // 0..1
  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitAction::ReadFields(aReader);
    aReader.Field("channel", channel);
    aReader.Field("sound", sound);
    aReader.Field("loop", loop);
    aReader.Field("volume", volume);
  }
  void DoEnable(ReelkitSequence& aSequence) override;
};

}  // namespace Brassfern::Reelkit
