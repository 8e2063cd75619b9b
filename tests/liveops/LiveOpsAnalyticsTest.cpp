// The analytics events of the purchases, the store, the special offers and the videos, read back from
// the backend's player events in the order they happened.
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "app/playerdata/SpecialOfferData.h"
#include "backend/Crypto.h"
#include "liveops/FyberManager.h"
#include "liveops/SpecialOfferMenu.h"
#include "liveops/StoreMenus.h"
#include "online/AnalyticsManager.h"
#include "services/AppServices.h"

namespace {

class LiveOpsAnalytics : public StoreFixture {
 protected:
  // The player's events of these screens (the currency events left out), name and body.
  std::vector<std::vector<std::string>> Events() {
    std::vector<std::vector<std::string>> lEvents;
    for (auto& lRow : Rows("SELECT event_name, body FROM player_events WHERE player_id = $1 ORDER BY rowid",
                           {Manager().CurrentUser().ID()}))
      if (!lRow[0].ends_with("_earned") && !lRow[0].ends_with("_spent")) lEvents.push_back(lRow);
    return lEvents;
  }
};

TEST_F(LiveOpsAnalytics, TheStoresOffersAndVideosEventsReachTheBackend) {
  AppServices::Reset();
  GameObject::Create("Analytics").AddComponent<AnalyticsManager>();
  ASSERT_TRUE(LogInAndOpenTheStore());
  Data().currentLevelNumber = 7;
  GameObject::Create("Store").AddComponent<StoreMenuController>().LogStoreOpened();
  int lDone = 0;
  ASSERT_TRUE(Controller().BuyProductId("coins_small", [&] { ++lDone; }));
  ASSERT_TRUE(StepUntil(30, [&] { return lDone == 1; }));
  // An activated offer, shown and bought away.
  Data().currentLevelNumber = 6;  // the offer's level: tracked, then two give-ups activate it
  Controller().CheckForOffers();
  Controller().IncrementLevelFail();
  Controller().IncrementLevelFail();
  Data().currentLevelNumber = 7;
  Step(2);
  ASSERT_TRUE(Data().SpecialOfferData()->First());
  auto& lOffer = GameObject::Create("Offer").AddComponent<SpecialOfferMenuController>();
  lOffer.InitializeMenu();
  lOffer.PurchaseOffer();
  ASSERT_TRUE(StepUntil(30, [&] { return !Data().SpecialOfferData()->First(); }));
  Step(3);
  // A refused receipt.
  Admin().SetStorePublicKey(backend::crypto::MakeKeyPair(1024).publicBase64);
  ASSERT_TRUE(Controller().BuyProductId("coins_small", {}, [&] { ++lDone; }));
  ASSERT_TRUE(StepUntil(120, [&] { return lDone == 2; }));
  // A watched video and the offer wall's coins.
  FyberButton::RewardWithLife();
  FyberManager::Instance()->OnVirtualCurrency(12.9, "t1");
  Step(5);
  const std::string kPurchase = R"({"active_chapter":"","active_level":"7","purchase_id":"coins_small"})";
  EXPECT_EQ(Events(), (std::vector<std::vector<std::string>>{
                          {"store_opened", "{}"},
                          {"processing_purchase", kPurchase},
                          {"processing_purchase", R"({"active_chapter":"","active_level":"7","purchase_id":"booster_pack"})"},
                          {"special_offer_purchase", R"({"Offer":"boosteroffer1"})"},
                          {"processing_purchase", kPurchase},
                          {"receipt_validation_failed", R"({"error_code":"ReceiptInvalidSignature"})"},
                          {"video_watched", "{}"},
                          {"redeem_offer", "{}"}}));
}

}  // namespace
