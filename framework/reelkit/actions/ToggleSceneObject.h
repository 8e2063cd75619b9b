#pragma once
// Activates (value true) or deactivates targetSceneObject; warns when it does not resolve.
#include <string>

#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitReferences.h"

namespace Brassfern::Reelkit {

class ToggleSceneObject : public ReelkitAction {
  REELKIT_EVENT(ToggleSceneObject)
 public:
  ReelkitSceneObject targetSceneObject;
  bool value = false;
  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitAction::ReadFields(aReader);
    aReader.Field("targetSceneObject", targetSceneObject);
    aReader.Field("value", value);
  }
  void DoEnable(ReelkitSequence& aSequence) override;
};

}  // namespace Brassfern::Reelkit
