#pragma once
// What the live operations give level play: the one adapter of the level's seam (LevelPlayNeighbours).
//
// Who makes it: LiveOpsScenes::Register installs it once, with LevelPlayNeighbours::Set, when the
// program registers its scenes. Who extends it: the special offers (LiveOpsScenes.cpp) and the live
// events (win streaks, side levels, leagues: LiveEventSeams.cpp) override their members of the seam
// IN THIS CLASS; nobody calls Set a second time, which would drop
// the members filled here. Members not overridden keep the seam's offline answers.
#include "match3/play/LevelPlayNeighbours.h"

class LevelPlayLiveOps : public LevelPlayNeighbours {
 public:
  // The purchase controller's special offers: a given-up level counts, a won level may start one.
  void IncrementLevelFail() override;
  void CheckForOffers() override;
  // The first saved offer is activated and not yet shown: opens "SpecialOffer".
  bool ShowPendingSpecialOffer() override;

  // The live events (LiveEventManager): the level hooks, the win streak's multiplier and keep-trying
  // warning, and whether a side-level event runs.
  void OnLevelBegin(const std::string& aLevelName) override;
  void OnLevelWin() override;
  void OnLevelFinished() override;
  void OnLevelLose() override;
  bool IsSpecialCoinEventActive() override;
  float GetEventMultiplier(const std::string& aEventId) override;
  bool HasSpecialEventRewardTier() override;
  void OnKeepTrying(OutOfMovesMenuController* aPanel) override;
  bool HasActiveSideLevelEvent() override;
  SideLevelLook FirstSideLevelLook() override;
};
