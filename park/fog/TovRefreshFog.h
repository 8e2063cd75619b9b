#pragma once
// The cutscene action that lifts the fog the story has just opened: FogManager.RefreshFog with
// fade-out, so newly revealed regions fade away over the fog's fade time. completionTrigger is kept
// for scripts that name it; nothing sends it.
#include <string>

#include "framework/reelkit/ReelkitAction.h"

class TovRefreshFog : public Brassfern::Reelkit::ReelkitAction {
  REELKIT_EVENT(TovRefreshFog)
 public:
  std::string completionTrigger = "completed";

  void ReadFields(Brassfern::Reelkit::ReelkitFieldReader& aReader) override {
    ReelkitAction::ReadFields(aReader);
    aReader.State("completionTrigger", completionTrigger);
  }
  void DoEnable(Brassfern::Reelkit::ReelkitSequence& aSequence) override;

  static void Register();
};
