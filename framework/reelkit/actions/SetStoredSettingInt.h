/*
 * An action holding a key and a whole number, read through ReadFields and handed to the stored
 * settings by DoEnable.
 */
#pragma once
// Stores value under storedSettingKey in the stored settings.
#include <string>

#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitReferences.h"

namespace Brassfern::Reelkit {

class SetStoredSettingInt : public ReelkitAction {
  REELKIT_EVENT(SetStoredSettingInt)
 public:
  std::string storedSettingKey;
  // If the reader leaves this alone, 0 is written like any other value.
  int value = 0;
  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitAction::ReadFields(aReader);
    aReader.Field("storedSettingKey", storedSettingKey);
    aReader.Field("value", value);
  }
  void DoEnable(ReelkitSequence& aSequence) override;
};

}  // namespace Brassfern::Reelkit
