#pragma once
// Removes the runtime map's entry under key, if there is one.
#include <string>

#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitReferences.h"

namespace Brassfern::Reelkit {

class RemoveSceneObjectReference : public ReelkitAction {
  REELKIT_EVENT(RemoveSceneObjectReference)
 public:
  std::string key;
  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitAction::ReadFields(aReader);
    aReader.Field("key", key);
  }
  void DoEnable(ReelkitSequence& aSequence) override;
};

}  // namespace Brassfern::Reelkit
