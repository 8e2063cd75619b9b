#pragma once
// Jumps to jumpTo when the stored setting StoredSettingKey holds a non-zero integer (a key never
// stored reads as 0: no jump).
#include <string>

#include "engine/StoredSettings.h"
#include "framework/reelkit/ReelkitBranch.h"

namespace Brassfern::Reelkit {

class StoredSettingJump : public ReelkitBranch {
  REELKIT_EVENT(StoredSettingJump)
 public:
  std::string StoredSettingKey;
  BranchTo jumpTo;

  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitBranch::ReadFields(aReader);
    aReader.Field("StoredSettingKey", StoredSettingKey);
    aReader.Field("jumpTo", jumpTo);
  }
  const BranchTo* Evaluate() override { return StoredSettings::GetInt(StoredSettingKey, 0) != 0 ? &jumpTo : noBranch; }
  std::vector<const BranchTo*> Targets() const override { return {&jumpTo}; }
};

}  // namespace Brassfern::Reelkit
