#pragma once
// What the live operations give the park controller: the one adapter of the park's seam
// (ParkControllerNeighbours).
//
// Who makes it: LiveOpsScenes::Register installs it once, with ParkControllerNeighbours::Set, when
// the program registers its scenes. Who extends it: the purchases and special offers (their members
// in LiveOpsScenes.cpp) and the live events (the event manager, leagues, side levels: their members
// in LiveEventSeams.cpp) override their members of the seam IN THIS CLASS; nobody calls Set a second time,
// which would drop the members filled here. Members not overridden keep the seam's offline answers.
#include "park/controller/ParkControllerNeighbours.h"

class ParkLiveOps : public ParkControllerNeighbours {
 public:
  // PlayFabManager.GetUserInventory; the answer goes to the purchase controller's park-start grant.
  void GetUserInventory() override;
  // FyberManager.InitializeFyber: the ad SDK gets the player's consent choice.
  void InitializeFyber(bool aConsent) override;
  // The special offers: the first saved entry, an offer's days, the removal of an entry by its id.
  std::optional<SpecialOfferEntry> FirstSpecialOffer() override;
  std::optional<double> OfferDaysActive(const std::string& aId) override;
  void RemoveSpecialOffer(const std::string& aId) override;

  // The live events (LiveEventManager): the park start's load and OnParkEnter, the leagues, and
  // whether the event list has win-streak or side-level entries.
  bool InitializedLiveEvents() override;
  void LiveEventsOnLoad(ParkController& aPark) override;
  void RaiseOnParkEnter() override;
  std::vector<std::string> LeagueSavedEventIds() override;
  std::vector<std::string> LeagueActiveEventIds() override;
  bool HasLeagueEvent(const std::string& aId) override;
  // The park's standings panel (LeagueStandings): bound to the league, and refetched.
  void InitializeLeaderboard(const std::string& aId) override;
  void GetLeaderBoard(int aFrom, int aTo) override;
  uint64_t AddLeaderboardSizeListener(const std::string& aId, std::function<void()> aListener) override;
  void RemoveLeaderboardSizeListener(const std::string& aId, uint64_t aKey) override;
  bool HasSpecialOrSideLevelEntries() override;
};
