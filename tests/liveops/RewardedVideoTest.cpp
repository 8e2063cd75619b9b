// Rewarded video: each way a video ends runs exactly the callback that closes its frame or pays; the
// life video pays one life; the offer wall's delta is truncated and bounded.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "liveops/FyberManager.h"
#include "liveops/LiveOpsScenes.h"
#include "online/PlayFabManager.h"
#include "park/strength/StrengthNeighbours.h"
#include "services/AdMediation.h"

namespace {

class RewardedVideo : public StoreFixture {
 protected:
  void SetUp() override {
    AdMediation::Reset();
    StoreFixture::SetUp();
  }
  void TearDown() override {
    StoreFixture::TearDown();
    AdMediation::Reset();
  }
  FyberManager& Ads() { return *FyberManager::Instance(); }
};

TEST_F(RewardedVideo, EveryEndOfAVideoRunsOneCallbackAndOnlyACompletedOnePays) {
  ASSERT_TRUE(LogIn());
  Ads().OnUserLogin(Manager().CurrentUser().ID());  // as the start road does: the SDK starts, every placement is fetched
  Step(2);
  ASSERT_TRUE(AdMediation::Current().IsStarted());
  EXPECT_EQ(AdMediation::Current().Consent(), Data().gdprConsent) << "the player's choice";
  EXPECT_FALSE(AdMediation::Current().DebugLogs());
  struct Case {
    AdMediation::Outcome outcome;
    int started, watched, failed;
  };
  for (const Case& c : {Case{AdMediation::Outcome::Rewarded, 1, 1, 0}, Case{AdMediation::Outcome::NotRewarded, 1, 0, 1},
                        Case{AdMediation::Outcome::Fail, 0, 0, 1}, Case{AdMediation::Outcome::Hide, 1, 0, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    AdMediation::Current().Fetch(Ads().GetPlacementID("RefreshLives"));
    Step(2);
    AdMediation::Current().ScriptNext(c.outcome);
    int lStarted = 0, lWatched = 0, lFailed = 0;
    Ads().ShowAd("RefreshLives", [&] { ++lStarted; }, [&] { ++lWatched; }, [&] { ++lFailed; });
    Step(4);
    EXPECT_EQ(lStarted, c.started);
    EXPECT_EQ(lWatched, c.watched);
    EXPECT_EQ(lFailed, c.failed);
  }
}

TEST_F(RewardedVideo, TheLifeVideoPaysOneLifeAndIsNotOfferedAtTheCap) {
  ASSERT_TRUE(LogIn());
  Ads().OnUserLogin(Manager().CurrentUser().ID());
  Step(2);
  Data().GetLives().SetValue(0);
  auto& lButton = GameObject::Create("LifeButton").AddComponent<FyberButton>();
  lButton.OpenVideoRewardLife();
  Step(4);
  EXPECT_EQ(Data().GetLives().Value(), 1);
  // A failed or hidden video pays nothing.
  for (AdMediation::Outcome lOutcome : {AdMediation::Outcome::Fail, AdMediation::Outcome::Hide}) {
    StepSeconds(FyberManager::kRefetchSeconds + 1);  // the cooldown and the next fetch
    AdMediation::Current().ScriptNext(lOutcome);
    lButton.OpenVideoRewardLife();
    Step(4);
    EXPECT_EQ(Data().GetLives().Value(), 1);
  }
  Data().GetLives().SetValue(Data().GetLives().Max());
  StepSeconds(FyberManager::kRefetchSeconds + 1);
  auto lShows = [&] {
    size_t lCount = 0;
    for (const LogLine& lLine : Log().Lines()) lCount += lLine.text.starts_with("FYBER MANAGER - PLACEMENT ID:");
    return lCount;
  };
  const size_t lBefore = lShows();
  lButton.OpenVideoRewardLife();
  Step(4);
  EXPECT_EQ(Data().GetLives().Value(), Data().GetLives().Max());
  EXPECT_EQ(lShows(), lBefore) << "no video at the cap";
}

TEST_F(RewardedVideo, TheOfferWallsDeltaIsTruncatedAndBounded) {
  struct Case {
    double delta;
    int added;
  };
  for (const Case& c : {Case{12.9, 12}, Case{-3.7, -3}, Case{0.4, 0}, Case{1e12, FyberManager::kMaxOfferWallCoins},
                        Case{std::numeric_limits<double>::quiet_NaN(), 0}}) {
    Data().Coins().SetValue(5000);
    EXPECT_EQ(Ads().OnVirtualCurrency(c.delta, "t"), c.added) << c.delta;
    EXPECT_EQ(Data().Coins().Value(), 5000 + c.added) << c.delta;
  }
}

// The coin video: each view of a window pays the next entry of the table; the first view opens the
// window for three hours of server time; the used-up table hides the button until a park load after
// the window's end finds the count back at 0.
TEST_F(RewardedVideo, CoinVideosPayTheirTableInAThreeHourWindow) {
  struct Case {
    std::vector<int> payouts;
  };
  for (const Case& c : {Case{{50, 100, 200}}, Case{{75}}}) {
    SCOPED_TRACE(c.payouts.size());
    Data().SetDailyAdViews(0);
    Data().SetVideoAdResetTimestamp(DateTime::SpecifyKind(DateTime::MinValue(), DateTimeKind::Utc));
    auto lMake = [&] {
      GameObject& lObject = GameObject::Create("CoinVideo");
      auto& lButton = lObject.AddComponent<FyberAdButton>();
      lButton.payoutAmounts = c.payouts;
      Step();
      return &lButton;
    };
    FyberAdButton* lButton = lMake();
    const DateTime lFirstView = PlayFabManager::ServerTime();
    for (size_t i = 0; i < c.payouts.size(); ++i) {
      ASSERT_TRUE(lButton->GetGameObject().ActiveSelf()) << i;
      const int lCoins = Data().Coins().Value();
      lButton->RewardWithCoins();
      EXPECT_EQ(Data().Coins().Value(), lCoins + c.payouts[i]) << i;
      EXPECT_EQ(Data().DailyAdViews(), static_cast<int>(i) + 1);
    }
    EXPECT_FALSE(lButton->GetGameObject().ActiveSelf()) << "the table is used up";
    const double lWindow = (Data().VideoAdResetTimestamp().Ticks() - lFirstView.Ticks()) / 1e7;
    EXPECT_NEAR(lWindow, FyberAdButton::kWindowHours * 3600, 5);
    // A park load inside the window keeps the button hidden; one after it starts a new window.
    EXPECT_FALSE(lMake()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Data().DailyAdViews(), static_cast<int>(c.payouts.size()));
    Data().SetVideoAdResetTimestamp(PlayFabManager::ServerTime().AddSeconds(-1));
    EXPECT_TRUE(lMake()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Data().DailyAdViews(), 0);
  }
}

// The test of strength's bonus attempt plays its video through the ad manager.
TEST_F(RewardedVideo, TheTestOfStrengthsVideoPlaysThroughTheAdManager) {
  LiveOpsScenes::Register();
  ASSERT_TRUE(LogIn());
  Ads().OnUserLogin(Manager().CurrentUser().ID());
  Step(2);
  ASSERT_TRUE(StrengthNeighbours::Current().playRewardedVideo);
  int lWatched = 0;
  StrengthNeighbours::Current().playRewardedVideo("TestOfStrength", nullptr, [&] { ++lWatched; }, nullptr);
  Step(4);
  EXPECT_EQ(lWatched, 1);
  EXPECT_TRUE(Log().ContainsPart("FYBER MANAGER - PLACEMENT ID: android_test_of_strength"));
}

}  // namespace
