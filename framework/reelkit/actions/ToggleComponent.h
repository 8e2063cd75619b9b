#pragma once
// Switches the component of class componentName on targetSceneObject on (value true) or off; warns when there is none that can be switched.
#include <string>

#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitReferences.h"

namespace Brassfern::Reelkit {

class ToggleComponent : public ReelkitAction {
  REELKIT_EVENT(ToggleComponent)
 public:
  ReelkitSceneObject targetSceneObject;
  std::string componentName;
  bool value = false;
  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitAction::ReadFields(aReader);
    aReader.Field("targetSceneObject", targetSceneObject);
    aReader.Field("componentName", componentName);
    aReader.Field("value", value);
  }
  void DoEnable(ReelkitSequence& aSequence) override;
};

}  // namespace Brassfern::Reelkit
