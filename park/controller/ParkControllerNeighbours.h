#pragma once
// What the park controller asks of the online services and the live events. The login state, the
// current user and the display-name update are the backend manager's (offline without one: nobody is
// logged in, no user, nothing sent). The rest answers as a game with no events: the inventory request
// and the live-event load do nothing; no league, special event, side-level event or special offer is
// saved; the ad SDK start is a no-op; the live-event and store subsystems replace those when they come.
// Tests put a recording double in its place.
//
// Every call is answered at once: nothing here is waited for.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ParkController;

class ParkControllerNeighbours {
 public:
  virtual ~ParkControllerNeighbours() = default;

  // PlayFabManager.GetUserInventory with ParkController.GetPlayerInventorySuccess as success callback
  // (the grant of the items comes with the answer). Offline: no request.
  virtual void GetUserInventory() {}
  // PlayFabManager.IsLoggedIn.
  virtual bool IsLoggedIn();
  // PlayFabManager.CurrentUser: id and user name; none while nobody is known.
  struct User {
    std::string id;
    std::string userName;
  };
  virtual std::optional<User> CurrentUser();
  // PlayFabManager.UpdateDisplayName, without callbacks.
  virtual void UpdateDisplayName(const std::string& aName);
  // FyberManager.InitializeFyber with the saved consent flag.
  virtual void InitializeFyber(bool aConsent) { (void)aConsent; }

  // LiveEventManager.initializedLiveEvents, OnLoad (with the park) and OnParkEnter.
  virtual bool InitializedLiveEvents() { return false; }
  virtual void LiveEventsOnLoad(ParkController& aPark) { (void)aPark; }
  virtual void RaiseOnParkEnter() {}
  // The league collection: the eventId of every saved entry, and activeEventIds in order.
  virtual std::vector<std::string> LeagueSavedEventIds() { return {}; }
  virtual std::vector<std::string> LeagueActiveEventIds() { return {}; }
  // Whether activeEvents holds a league event under the id.
  virtual bool HasLeagueEvent(const std::string& aId) {
    (void)aId;
    return false;
  }
  // PlayFabLeaderboard.Initialize with the league event under the id.
  virtual void InitializeLeaderboard(const std::string& aId) { (void)aId; }
  // Adds aListener to OnLeaderboardSizeCached of the league event under the id; returns a key for
  // RemoveLeaderboardSizeListener (0: nothing was added).
  virtual uint64_t AddLeaderboardSizeListener(const std::string& aId, std::function<void()> aListener) {
    (void)aId;
    (void)aListener;
    return 0;
  }
  virtual void RemoveLeaderboardSizeListener(const std::string& aId, uint64_t aKey) {
    (void)aId;
    (void)aKey;
  }
  // PlayFabLeaderboard.GetLeaderBoard (from, to).
  virtual void GetLeaderBoard(int aFrom, int aTo) {
    (void)aFrom;
    (void)aTo;
  }
  // The special-event or side-level-event collection has a saved entry.
  virtual bool HasSpecialOrSideLevelEntries() { return false; }

  // The first saved special-offer entry, as the special offers write it.
  struct SpecialOfferEntry {
    bool offerActivated = false;
    std::string startDate;       // date-time text
    std::string specialOfferId;
  };
  virtual std::optional<SpecialOfferEntry> FirstSpecialOffer() { return std::nullopt; }
  // daysActive of the offer in the purchase controller's offer dictionary; none when it is not there.
  virtual std::optional<double> OfferDaysActive(const std::string& aId) {
    (void)aId;
    return std::nullopt;
  }
  // Removes the entry of the id from the saved dictionary and the front of the saved list.
  virtual void RemoveSpecialOffer(const std::string& aId) { (void)aId; }

  // The neighbours in use (the offline default unless replaced); never null.
  static ParkControllerNeighbours& Current();
  // Replaces them; none restores the default.
  static void Set(std::shared_ptr<ParkControllerNeighbours> aNeighbours);
};
