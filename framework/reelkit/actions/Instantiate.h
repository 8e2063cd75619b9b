#pragma once
// Copies blueprint (at its own position and rotation, at the top of the hierarchy) and stores the copy under key unless the key is taken.
#include <string>

#include "framework/reelkit/ReelkitAction.h"
#include "framework/reelkit/ReelkitReferences.h"

namespace Brassfern::Reelkit {

class Instantiate : public ReelkitAction {
  REELKIT_EVENT(Instantiate)
 public:
  ReelkitSceneObject blueprint;
  std::string key;
  void ReadFields(ReelkitFieldReader& aReader) override {
    ReelkitAction::ReadFields(aReader);
    aReader.Field("blueprint", blueprint);
    aReader.Field("key", key);
  }
  void DoEnable(ReelkitSequence& aSequence) override;
};

}  // namespace Brassfern::Reelkit
