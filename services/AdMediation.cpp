/*
 * Plays scripted ad results back to the game as listener events. Fetch and Show settle the outcome
 * and the availability at the call, then queue the events. Queued work holds the listener weakly,
 * so one that was replaced, cleared or dropped by Reset gets none of them. The offer wall answers
 * through its own callback instead.
 */
#include "services/AdMediation.h"

#include "services/detail/NextFrame.h"

namespace {
std::unique_ptr<AdMediation>& Slot() {
  static std::unique_ptr<AdMediation> sAds;
  return sAds;
}
}  // namespace

AdMediation& AdMediation::Current() {
  if (!Slot()) Slot() = std::make_unique<AdMediation>();
  return *Slot();
}
// References obtained from Current end here; the next Current makes a fresh object without script
// or listener.
void AdMediation::Reset() { Slot().reset(); }

void AdMediation::Start(const std::string& aAppId, const std::string& aUserId, const std::string& aSecurityToken) {
  appId = aAppId;
  userId = aUserId;
  securityToken = aSecurityToken;
  started = true;
}

void AdMediation::SetListener(AdListener aListener) { listener = std::make_shared<AdListener>(std::move(aListener)); }

void AdMediation::Fetch(const std::string& aPlacementId) {
  std::weak_ptr<AdListener> lWeak = listener;
  // One fetch uses up the scripted refusal, so the next fetch of this placement succeeds unless
  // scripted again.
  const bool lUnavailable = unavailable.erase(aPlacementId) > 0;
  if (!lUnavailable) available.insert(aPlacementId);
  services_detail::RunNextFrame([lWeak, aPlacementId, lUnavailable] {
    auto lListener = lWeak.lock();
    if (!lListener) return;
    if (lListener->onRequestStart) lListener->onRequestStart(aPlacementId);
    auto& lEvent = lUnavailable ? lListener->onUnavailable : lListener->onAvailable;
    if (lEvent) lEvent(aPlacementId);
  });
}

void AdMediation::Show(const std::string& aPlacementId) {
  Outcome lOutcome = Outcome::Rewarded;
  // Scripted outcomes are taken in the order given; with none left, the show is rewarded.
  if (!scripted.empty()) {
    lOutcome = scripted.front();
    scripted.erase(scripted.begin());
  }
  available.erase(aPlacementId);
  std::weak_ptr<AdListener> lWeak = listener;
  services_detail::RunNextFrame([lWeak, aPlacementId, lOutcome] {
    auto lListener = lWeak.lock();
    if (!lListener) return;
    if (lOutcome == Outcome::Fail) {
      if (lListener->onShowFailure) lListener->onShowFailure(aPlacementId);
      return;
    }
    if (lListener->onShow) lListener->onShow(aPlacementId);
    // The listener is looked up again because it may have changed since onShow. Hide gives onHide
    // alone; the rewarded and unrewarded ends give onCompletion, then onHide.
    services_detail::RunNextFrame([lWeak, aPlacementId, lOutcome] {
      auto lLater = lWeak.lock();
      if (!lLater) return;
      if (lOutcome == Outcome::Hide) {
        if (lLater->onHide) lLater->onHide(aPlacementId);
        return;
      }
      if (lLater->onCompletion) lLater->onCompletion(aPlacementId, lOutcome == Outcome::Rewarded);
      if (lLater->onHide) lLater->onHide(aPlacementId);
    });
  });
}

void AdMediation::ShowOfferWall(std::function<void(const OfferWallCurrency&)> aOnCurrency) {
  OfferWallCurrency lCurrency;
  lCurrency.deltaOfCoins = offerWallDelta;
  lCurrency.transactionId = "offerwall-" + std::to_string(++transactions);
  // The delta pays once: after a scripted 5, the first answer carries 5 and the next 0.
  offerWallDelta = 0;
  services_detail::RunNextFrame([lCurrency, lOn = std::move(aOnCurrency)] {
    if (lOn) lOn(lCurrency);
  });
}
