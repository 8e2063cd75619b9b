#pragma once
// Stores the component of class componentName on targetSceneObject under key, replacing an existing entry.
#include <string>

#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitReferences.h"

namespace Brassfern::Reelkit {

class GetComponent : public ReelkitAction {
  REELKIT_EVENT(GetComponent)
 public:
  ReelkitSceneObject targetSceneObject;
  std::string componentName;
  std::string key;
  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitAction::ReadFields(aReader);
    aReader.Field("targetSceneObject", targetSceneObject);
    aReader.Field("componentName", componentName);
    aReader.Field("key", key);
  }
  void DoEnable(ReelkitSequence& aSequence) override;
};

}  // namespace Brassfern::Reelkit
