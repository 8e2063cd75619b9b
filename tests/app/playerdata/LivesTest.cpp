/*
 * The lives counter is tested alone, with time passed in by hand, and then inside the running
 * game, where frames and pauses supply the time. LifeUpTime counts down to the next life. When it
 * runs out, one call adds one life and one period of 1800 s, and any debt left over stays for the
 * next call. Infinite time runs down separately and makes spending free while it lasts.
 */
#include <cmath>

#include "app/playerdata/Lives.h"
#include "tests/app/PlayerDataFixture.h"

namespace {

// A Lives counter with a chosen state, through its JSON form as content would give it.
Lives MakeLives(int aCount, int aMax, float aLifeUpTime, float aInfinite = 0, int aCapMax = 3, int aCapValue = 0) {
  // timeTillLifeUp is the full period of a life, lifeUpTime what is left of the current one. The
  // two cap values are the limit of the raise and the raise itself.
  OrderedJson lJson = {{"currencyId", "lives"}, {"maxValue", aMax},           {"minValue", 0},
                       {"value", aCount},       {"capModifierMax", aCapMax},  {"capModifierValue", aCapValue},
                       {"timeTillLifeUp", 1800}, {"lifeUpTime", aLifeUpTime}, {"infiniteLivesTime", aInfinite}};
  return Json::FromJson<Lives>(lJson.dump()).value();
}

TEST(Lives, RegeneratesOneLifePerCallAndRestsFullAtTheMaximum) {
  Lives lLives = MakeLives(4, 5, 10);
  lLives.UpdateTime(10);
  EXPECT_EQ(lLives.Value(), 5);
  EXPECT_FLOAT_EQ(lLives.LifeUpTime(), 1800);
  // At the maximum the countdown rests at a full period, so the next life lost starts with the
  // whole 1800 s.
  lLives.UpdateTime(5);
  EXPECT_FLOAT_EQ(lLives.LifeUpTime(), 1800);
}

TEST(Lives, ALongTimeAwayPaysOutOneLifePerCall) {
  Lives lLives = MakeLives(0, 5, 100);
  // 100 - 4000 + 1800 = -2100, with one life paid. The next two calls each add 1800 and a life,
  // giving about -300 and then 1500. The tolerance covers the 0.016 s steps.
  lLives.UpdateTime(4000);
  EXPECT_EQ(lLives.Value(), 1);
  EXPECT_FLOAT_EQ(lLives.LifeUpTime(), -2100);
  lLives.UpdateTime(0.016f);
  EXPECT_EQ(lLives.Value(), 2);
  EXPECT_NEAR(lLives.LifeUpTime(), -300, 0.1);
  lLives.UpdateTime(0.016f);
  EXPECT_EQ(lLives.Value(), 3);
  EXPECT_NEAR(lLives.LifeUpTime(), 1500, 0.1);
}

TEST(Lives, NegativeTimeCountsAsNone) {
  Lives lLives = MakeLives(2, 5, 100, 50);
  lLives.UpdateTime(-1000);
  EXPECT_FLOAT_EQ(lLives.LifeUpTime(), 100);
  EXPECT_FLOAT_EQ(lLives.InfiniteLivesTime(), 50);
}

TEST(Lives, InfiniteTimeMakesSpendingFreeAndCountsDownAtTheMaximumToo) {
  Lives lLives = MakeLives(0, 5, 100, 5);
  int lEvents = 0;
  lLives.OnValueChanged().AddListener([&] { ++lEvents; });
  // Spending succeeds even at 0 lives, and since the count does not change, no event is raised.
  EXPECT_TRUE(lLives.SubtractValue(1, false));
  EXPECT_EQ(lLives.Value(), 0);
  EXPECT_EQ(lEvents, 0);

  Lives lFull = MakeLives(5, 5, 1800, 10);
  lFull.UpdateTime(4);
  EXPECT_FLOAT_EQ(lFull.InfiniteLivesTime(), 6);
  // 6 s minus 100 s stops at 0 and does not go negative. Spending costs a life again from here on.
  lFull.UpdateTime(100);
  EXPECT_FLOAT_EQ(lFull.InfiniteLivesTime(), 0);
  EXPECT_TRUE(lFull.SubtractValue(1, false));
  EXPECT_EQ(lFull.Value(), 4);
}

TEST(Lives, CapRaiseIsBoundedAndRaisesTheChangeEvent) {
  // A raise of 3 is cut to its limit of 2, so the maximum is 5 + 2 = 7.
  Lives lLives = MakeLives(5, 5, 1800, 0, 2, 3);
  EXPECT_EQ(lLives.Max(), 7);
  int lEvents = 0;
  lLives.OnValueChanged().AddListener([&] { ++lEvents; });
  // The raise stops at 0, so the maximum never drops below the base of 5 here. A change of 0 also
  // returns true but raises no event.
  EXPECT_TRUE(lLives.AdjustCap(-10));
  EXPECT_EQ(lLives.LifeCapModifier(), 0);
  EXPECT_EQ(lLives.Max(), 5);
  EXPECT_EQ(lEvents, 1);
  EXPECT_TRUE(lLives.AdjustCap(0));
  EXPECT_EQ(lEvents, 1);
  lLives.AdjustCap(1);
  EXPECT_EQ(lLives.Max(), 6);
}

TEST(Lives, InfiniteTimeSetterRaisesOnEverySet) {
  Lives lLives = MakeLives(5, 5, 1800);
  int lEvents = 0;
  lLives.OnInfiniteTimeAdded().AddListener([&] { ++lEvents; });
  lLives.SetInfiniteLivesTime(3600);
  // Setting the same time again still raises the event, so a listener must not take it as a sign
  // that the value changed.
  lLives.SetInfiniteLivesTime(3600);
  EXPECT_EQ(lEvents, 2);
}

TEST(Lives, DisplayInfiniteTime) {
  const Lives lLives = MakeLives(5, 5, 1800);
  // The input is in hours. Parts that are zero are left out, so 0 gives an empty text, and 1.5
  // gives both parts.
  const std::pair<float, const char*> lCases[] = {{2, "2h"}, {0.5f, "30m"}, {1.5f, "1h, 30m"}, {0, ""}, {24, "24h"}};
  for (const auto& [lHours, lText] : lCases) EXPECT_EQ(lLives.DisplayInfiniteTime(lHours, true), lText) << lHours;
  EXPECT_EQ(lLives.DisplayInfiniteTime(2, false), "2");
}

TEST_F(PlayerDataTest, LivesRegenerateInFramesAndMarkThePlayerDataDirty) {
  Data().LoadLocalSave();
  Step();
  Data().lives.SubtractValue(1, false);
  Step();  // saved in that frame
  EXPECT_FALSE(Data().IsDirty());
  EXPECT_EQ(Data().lives.Value(), 4);
  // Steps of 1 s keep the run short. The extra second makes sure that the 1800 s period has run
  // out.
  World().StepSeconds(1800 + 1, 1.0f);
  EXPECT_EQ(Data().lives.Value(), 5);
  EXPECT_TRUE(Log().Contains("Autosave complete"));
}

TEST_F(PlayerDataTest, TimeInTheBackgroundCountsForLivesOnTheServerClock) {
  Data().LoadLocalSave();
  Data().lives.SetValue(2);
  Data().lives.SetLifeUpTime(100);
  float lAway = -1;
  Data().OnMinimize().AddListener([&](float aSeconds) { lAway = aSeconds; });
  World().GetEngine().SetPaused(true);
  // The clock moves while the engine is paused, so the time away comes from the clock and not from
  // frames: 100 - 2000 + 1800 = -100, with one life paid on return.
  World().Clock().Advance(TimeSpan::FromSeconds(2000));
  World().GetEngine().SetPaused(false);
  EXPECT_FLOAT_EQ(lAway, 2000);
  EXPECT_EQ(Data().lives.Value(), 3);
  // The rest of the time away is paid out in the next frames.
  EXPECT_FLOAT_EQ(Data().lives.LifeUpTime(), -100);
  Step();
  EXPECT_EQ(Data().lives.Value(), 4);
}

TEST_F(PlayerDataTest, ReturningWithABackendWaitsForItsTimeAnswer) {
  auto lBackend = AddBackend();
  Data().LoadLocalSave();
  // -1 marks that the listener has not been called, as a real time away cannot be negative here.
  float lAway = -1;
  Data().OnMinimize().AddListener([&](float aSeconds) { lAway = aSeconds; });
  World().GetEngine().SetPaused(true);
  World().Clock().Advance(TimeSpan::FromSeconds(600));
  World().GetEngine().SetPaused(false);
  EXPECT_FLOAT_EQ(lAway, -1);
  // With a backend, the return sends one time request and holds the event back until the answer
  // arrives.
  ASSERT_EQ(lBackend->timeRequests.size(), 1u);
  lBackend->timeRequests[0].second("timeout");  // an error answer counts the device time
  EXPECT_FLOAT_EQ(lAway, 600);
}

}  // namespace
