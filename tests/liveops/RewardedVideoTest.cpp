// Rewarded video: each way a video ends runs exactly the callback that closes its frame or pays; the
// life video pays one life; the offer wall's delta is truncated and bounded.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "liveops/FyberManager.h"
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

}  // namespace
