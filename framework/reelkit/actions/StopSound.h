#pragma once
// Stops the sound-manager channel (a warning when there is no such channel).
#include <string>

#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitReferences.h"

namespace Brassfern::Reelkit {

class StopSound : public ReelkitAction {
  REELKIT_EVENT(StopSound)
 public:
  std::string channel;
  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitAction::ReadFields(aReader);
    aReader.Field("channel", channel);
  }
  void DoEnable(ReelkitSequence& aSequence) override;
};

}  // namespace Brassfern::Reelkit
