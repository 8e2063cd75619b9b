#pragma once
// Sets the priority (0 most important .. 256) of a sound-manager channel, making the channel if needed.
#include <string>

#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitReferences.h"

namespace Brassfern::Reelkit {

class SetAudioChannelPriority : public ReelkitAction {
  REELKIT_EVENT(SetAudioChannelPriority)
 public:
  std::string channel;
  int priority = 0;
  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitAction::ReadFields(aReader);
    aReader.Field("channel", channel);
    aReader.Field("priority", priority);
  }
  void DoEnable(ReelkitSequence& aSequence) override;
};

}  // namespace Brassfern::Reelkit
