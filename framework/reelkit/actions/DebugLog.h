/*
 * An action with one text field, read through ReadFields and written unchanged to the info log by
 * DoEnable.
 */
#pragma once
// Writes message to the debug log.
#include <string>

#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitReferences.h"

namespace Brassfern::Reelkit {

class DebugLog : public ReelkitAction {
  REELKIT_EVENT(DebugLog)
 public:
  // An empty message is passed on too.
  std::string message;
  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitAction::ReadFields(aReader);
    aReader.Field("message", message);
  }
  void DoEnable(ReelkitSequence& aSequence) override;
};

}  // namespace Brassfern::Reelkit
