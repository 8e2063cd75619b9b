#pragma once
// The rewarded-video and offer-wall ad SDK's stand-in (with its mediation layer): videos per
// placement id, fetched, shown and completed, failed or hidden as scripted; the offer wall and its
// virtual-currency answer. Every event reaches the listener on a later frame.
//
// The game's consent choice reaches it (SetConsent); its debug logs are off unless switched on, and
// the game switches them on only in development. The security token is a setting of the game's and
// is never logged.
//
// Tests and the development option script the next show: completed with a reward, completed without
// one, failed, or hidden before the end; and the offer wall's next coin delta.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct AdListener {
  std::function<void(const std::string& aPlacementId)> onRequestStart, onShow, onHide, onShowFailure, onAvailable,
      onUnavailable;
  std::function<void(const std::string& aPlacementId, bool aRewarded)> onCompletion;
};

// The offer wall's virtual-currency answer.
struct OfferWallCurrency {
  double deltaOfCoins = 0;
  std::string transactionId, currencyId = "coins", currencyName = "Coins";
  bool isDefault = true;
};

class AdMediation {
 public:
  enum class Outcome { Rewarded, NotRewarded, Fail, Hide };

  // The process's SDK (made on first use).
  static AdMediation& Current();
  static void Reset();

  void Start(const std::string& aAppId, const std::string& aUserId, const std::string& aSecurityToken);
  bool IsStarted() const { return started; }
  const std::string& UserId() const { return userId; }
  void SetConsent(bool aConsent) { consent = aConsent; }
  std::optional<bool> Consent() const { return consent; }
  void SetDebugLogs(bool aOn) { debugLogs = aOn; }
  bool DebugLogs() const { return debugLogs; }

  void SetListener(AdListener aListener);
  void ClearListener() { listener.reset(); }
  // Asks for a video of the placement: available (or unavailable when scripted so) on a later frame.
  void Fetch(const std::string& aPlacementId);
  bool IsAvailable(const std::string& aPlacementId) const { return available.count(aPlacementId) > 0; }
  // Shows the placement's video: show, then the scripted end, on later frames.
  void Show(const std::string& aPlacementId);

  // The offer wall: shown at once; its currency answer comes when it closes (on a later frame).
  void ShowOfferWall(std::function<void(const OfferWallCurrency&)> aOnCurrency);

  // Scripting (tests, development option).
  void ScriptNext(Outcome aOutcome) { scripted.push_back(aOutcome); }
  void ScriptUnavailable(const std::string& aPlacementId) { unavailable.insert(aPlacementId); }
  void ScriptOfferWallDelta(double aDelta) { offerWallDelta = aDelta; }

 private:
  bool started = false;
  std::string userId, appId, securityToken;  // the token is never logged
  std::optional<bool> consent;
  bool debugLogs = false;
  std::shared_ptr<AdListener> listener;
  std::set<std::string> available, unavailable;
  std::vector<Outcome> scripted;
  double offerWallDelta = 0;
  int transactions = 0;
};
