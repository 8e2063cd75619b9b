#pragma once
// Stores the object sceneObject names under key in the sequence's runtime map; an existing entry stays.
#include <string>

#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitReferences.h"

namespace Brassfern::Reelkit {

class AddSceneObjectReference : public ReelkitAction {
  REELKIT_EVENT(AddSceneObjectReference)
 public:
  ReelkitSceneObject sceneObject;
  std::string key;
  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitAction::ReadFields(aReader);
    aReader.Field("sceneObject", sceneObject);
    aReader.Field("key", key);
  }
  void DoEnable(ReelkitSequence& aSequence) override;
};

}  // namespace Brassfern::Reelkit
