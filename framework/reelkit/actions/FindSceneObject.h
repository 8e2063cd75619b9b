#pragma once
// Stores the active scene object named sceneObjectName under key in the runtime map; an existing entry stays.
#include <string>

#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitReferences.h"

namespace Brassfern::Reelkit {

class FindSceneObject : public ReelkitAction {
  REELKIT_EVENT(FindSceneObject)
 public:
  std::string sceneObjectName;
  std::string key;
  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitAction::ReadFields(aReader);
    aReader.Field("sceneObjectName", sceneObjectName);
    aReader.Field("key", key);
  }
  void DoEnable(ReelkitSequence& aSequence) override;
};

}  // namespace Brassfern::Reelkit
