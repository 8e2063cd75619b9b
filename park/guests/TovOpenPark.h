#pragma once
// The cutscene action that opens the park to the guests the story has earned:
// OverworldGuestManager.PopulatePark (spawnOutsideOfPark) when the guest manager exists.
#include "framework/reelkit/ReelkitAction.h"

class TovOpenPark : public Brassfern::Reelkit::ReelkitAction {
  REELKIT_EVENT(TovOpenPark)
 public:
  bool spawnOutsideOfPark = false;

  void ReadFields(Brassfern::Reelkit::ReelkitFieldReader& aReader) override {
    ReelkitAction::ReadFields(aReader);
    aReader.State("spawnOutsideOfPark", spawnOutsideOfPark);
  }
  void DoEnable(Brassfern::Reelkit::ReelkitSequence& aSequence) override;

  static void Register();
};
