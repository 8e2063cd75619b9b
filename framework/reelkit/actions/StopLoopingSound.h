#pragma once
// Asks the sound manager to let the looping chunk on channel run out.
#include <string>

#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitReferences.h"

namespace Brassfern::Reelkit {

class StopLoopingSound : public ReelkitAction {
  REELKIT_EVENT(StopLoopingSound)
 public:
  std::string channel;
  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitAction::ReadFields(aReader);
    aReader.Field("channel", channel);
  }
  void DoEnable(ReelkitSequence& aSequence) override;
};

}  // namespace Brassfern::Reelkit
