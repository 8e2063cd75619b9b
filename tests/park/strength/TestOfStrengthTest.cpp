// The test of strength: the HUD button's day rules on the server clock, the strike's slow-down and
// the prize it stops on, the payout with its popup, and the bonus flag's notifications.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "../ParkFixture.h"
#include "app/menus/MenuManager.h"
#include "app/screens/ScreenMenus.h"
#include "engine/Animator.h"
#include "park/strength/StrengthNeighbours.h"
#include "park/strength/TestOfStrength.h"
#include "park/strength/TestOfStrengthController.h"
#include "park/strength/TestOfStrengthScenes.h"
#include "support/CaseName.h"

namespace park_test {
namespace {

// Checks the machine along the path a player takes: the HUD button opens the free play or the
// bonus offer, a strike slows the machine, a prize event picks the prize, and the payout leads to
// the popup and the next offer. The fixture wires a small HUD by hand and catches scheduled
// notifications in a list. The day, the level and the bonus flag are set in the save data before
// the world steps. Some tests set the end of the slow-down by hand and call SetPrize themselves,
// while one lets the animation get there. The prize list tests read JSON and need no HUD.
class StrengthTest : public ParkTest {
 protected:
  void SetUp() override {
    ParkTest::SetUp();
    ScreenMenus::Register();
    Menus().AddMenu(TestOfStrength::kMenu, TestOfStrengthScenes::kMenuTemplate);
    Menus().AddMenu(TestOfStrength::kBonusMenu, TestOfStrengthScenes::kBonusTemplate);
    Menus().AddMenu("RewardPopup", "Menus/RewardPopup");
    StrengthNeighbours::Current().scheduleLocalNotification = [this](const std::string& aMessage, int aSeconds) {
      notices.emplace_back(aMessage, aSeconds);
    };
    GameObject& lAnchor = GameObject::Create("TestOfStrengthAnchor", &GameObject::Find("ParkUI")->GetTransform());
    // The anchor stays inactive until button and anchor are both set, so nothing runs on a
    // half-wired controller when it is switched on below.
    lAnchor.SetActive(false);
    auto& lHud = lAnchor.AddComponent<TestOfStrengthAvailabilityController>();
    GameObject& lButton = GameObject::Create(TestOfStrength::kButtonName, &lAnchor.GetTransform());
    lHud.button = &lButton.AddComponent<Button>();
    Handle<TestOfStrengthAvailabilityController> lHandle(&lHud);
    lHud.button.Get()->onClick.AddSceneListener([lHandle] {
      if (auto* lLive = lHandle.Get()) lLive->ActivateTestOfStrength();
    });
    lHud.anchor = &lButton;
    lAnchor.SetActive(true);
    hud = &lHud;
  }
  void TearDown() override {
    // The notification hook holds this fixture and the video hook may hold a test's local counter,
    // so the hooks are reset before the park is torn down.
    StrengthNeighbours::Reset();
    ParkTest::TearDown();
  }
  Button& HudButton() { return *hud.Get()->button.Get(); }
  TestOfStrengthController& Machine() {
    BaseShowable* lPanel = nullptr;
    EXPECT_TRUE(Menus().TryGetShowable(TestOfStrength::kMenu, lPanel));
    return *lPanel->GetComponent<TestOfStrengthController>();
  }
  // Strikes and steps until the machine has paid out and the popup shows.
  void StrikeAndWaitForThePopup() {
    Machine().StopSpinner();
    ASSERT_TRUE(StepUntil(1200, [this] { return Menus().IsMenuCurrent("RewardPopup"); }));
  }

  Handle<TestOfStrengthAvailabilityController> hud;
  std::vector<std::pair<std::string, int>> notices;
};

struct DayCase {
  const char* name;
  int level;
  int lastPlayHoursAgo;  // -1: never played
  bool bonus;
  bool usable;
  const char* opens;  // the menu the button opens, or ""
};
JR_CASE_PRINTS_NAME(DayCase)

class DayRules : public StrengthTest, public ::testing::WithParamInterface<DayCase> {};

// The clock stands at 12:00 UTC: a play 13 hours ago was yesterday, one 11 hours ago today.
TEST_P(DayRules, TheButtonFollowsTheServerDay) {
  const DayCase& c = GetParam();
  Data().currentLevelNumber = c.level;
  Data().bonusTestOfStrengthAvailable = c.bonus;
  // A negative value leaves the new save's timestamp untouched; writing an hour there would turn
  // the row into a played day.
  if (c.lastPlayHoursAgo >= 0)
    Data().SetTestOfStrengthTimestamp(World().Clock().UtcNow().AddHours(-c.lastPlayHoursAgo));
  Step(2);
  hud.Get()->Refresh();
  EXPECT_EQ(HudButton().IsInteractable(), c.usable);
  EXPECT_EQ(HudButton().GetGameObject().ActiveSelf(), c.usable);
  HudButton().Press();
  EXPECT_EQ(Menus().IsMenuCurrent(TestOfStrength::kMenu), std::string_view(c.opens) == TestOfStrength::kMenu);
  EXPECT_EQ(Menus().IsMenuCurrent(TestOfStrength::kBonusMenu), std::string_view(c.opens) == TestOfStrength::kBonusMenu);
}

// Level comes first: at eight the free play and the bonus are both open, yet the button stays
// hidden. The free play comes before the bonus: a new save with the flag on opens the machine, not
// the offer, and yesterday's play needs no flag at all. The last row is the boundary: 12:00 less
// 12 hours is exactly 00:00, which already belongs to today, so a comparison that counts midnight
// itself as yesterday breaks it.
INSTANTIATE_TEST_SUITE_P(
    Days, DayRules,
    ::testing::Values(DayCase{"HiddenAtLevelEight", 8, 13, true, false, ""},
                      DayCase{"NewSaveOffersTheFreePlay", 9, -1, true, true, TestOfStrength::kMenu},
                      DayCase{"YesterdaysPlayOffersTheFreePlay", 9, 13, false, true, TestOfStrength::kMenu},
                      DayCase{"TodaysPlayOffersTheBonus", 9, 11, true, true, TestOfStrength::kBonusMenu},
                      DayCase{"TodaysPlayAndBonusUsedOffersNothing", 9, 11, false, false, ""},
                      DayCase{"APlayAtMidnightCountsAsToday", 9, 12, false, false, ""}),
    CaseName());

TEST_F(StrengthTest, AFreshDayReArmsTheBonusAndRaisesTheDataChange) {
  Data().currentLevelNumber = 9;
  Data().bonusTestOfStrengthAvailable = false;
  Data().SetTestOfStrengthTimestamp(World().Clock().UtcNow().AddHours(-1));
  Step(2);
  EXPECT_FALSE(HudButton().IsInteractable());
  World().Clock().Advance(TimeSpan::FromHours(12));  // past the server midnight
  Data().MarkDirty();
  Step();
  int lChanges = 0;
  auto lListen = Data().OnDataChanged().Connect([&lChanges] { ++lChanges; });
  hud.Get()->Refresh();
  EXPECT_TRUE(HudButton().IsInteractable());
  EXPECT_TRUE(Data().bonusTestOfStrengthAvailable);
  EXPECT_GE(lChanges, 1);
  EXPECT_TRUE(Data().IsDirty());
}

TEST_F(StrengthTest, TheSlowDownLastsThreeToThreeAndAHalfSecondsAndTheFirstPrizeAfterItWins) {
  Data().currentLevelNumber = 9;
  Step(2);
  hud.Get()->ActivateTestOfStrength();
  Step(30);
  TestOfStrengthController& lMachine = Machine();
  std::vector<int> lPassed;
  float lSlowedFor = 0;
  lMachine.StopSpinner();
  lMachine.StopSpinner();  // a second strike starts nothing more
  ASSERT_TRUE(lMachine.IsSlowingDown());
  // The five-second limit ends the loop if the slow-down never does; the upper bound below then
  // fails instead of the test hanging.
  while (lMachine.IsSlowingDown() && lSlowedFor < 5) {
    // Checked before each step, because the step that ends the slow-down also sets the flag. Until
    // then the prizes that pass must not win.
    EXPECT_FALSE(lMachine.nextPrizeWins);
    // The speed has a floor, so the animation keeps moving and can still reach a prize after the
    // slow-down.
    EXPECT_GE(lMachine.animator.Get()->GetSpeed(), lMachine.minAnimatorSpeed);
    Step();
    lSlowedFor += TestWorld::kFrameTime;
  }
  EXPECT_GE(lSlowedFor, 3.0f);
  EXPECT_LE(lSlowedFor, 3.5f + 2 * TestWorld::kFrameTime);
  EXPECT_TRUE(lMachine.nextPrizeWins);
  lMachine.stopWindow();  // the close button does nothing while the machine turns
  ASSERT_TRUE(StepUntil(1200, [&] { return lMachine.isPlayingRewardAnimation; }));
  EXPECT_EQ(lMachine.animator.Get()->GetSpeed(), 0);
}

TEST_F(StrengthTest, APrizeEventBeforeTheSlowDownEndsIsSkipped) {
  Data().currentLevelNumber = 9;
  Step(2);
  hud.Get()->ActivateTestOfStrength();
  Step();
  TestOfStrengthController& lMachine = Machine();
  lMachine.StopSpinner();
  lMachine.SetPrize(3);
  EXPECT_FALSE(lMachine.isPlayingRewardAnimation);
  // These two lines set by hand the state that follows a finished slow-down, the flag on and the
  // stop cleared, so the test need not wait three seconds.
  lMachine.nextPrizeWins = true;
  lMachine.spinnerStop = {};
  lMachine.SetPrize(7);
  EXPECT_TRUE(lMachine.isPlayingRewardAnimation);
  // Prize events count from one and the index from zero: event 7 gives index 6, the last of the
  // seven shipped prizes.
  EXPECT_EQ(lMachine.prizeIndex, 6);
}

TEST_F(StrengthTest, TheFreePlayPaysClampedShowsThePopupThenOffersTheBonus) {
  Data().currentLevelNumber = 9;
  // Only 10 coins fit, so the 500 of the jackpot must stop at the maximum instead of going 490
  // over it.
  Data().coins.SetValue(Data().coins.Max() - 10);
  Step(2);
  hud.Get()->ActivateTestOfStrength();
  Step();
  TestOfStrengthController& lMachine = Machine();
  lMachine.nextPrizeWins = true;
  lMachine.SetPrize(7);  // the jackpot: 500 coins and two tickets
  // Read after SetPrize: the payout must come later, during the steps, or the two tickets would
  // already be in this number.
  const int lTickets = Data().tickets.Value();
  ASSERT_TRUE(StepUntil(1200, [this] { return Menus().IsMenuCurrent("RewardPopup"); }));
  EXPECT_EQ(Data().coins.Value(), Data().coins.Max());
  EXPECT_EQ(Data().tickets.Value(), lTickets + 2);
  // The line shows the full 500 although only 10 were added; coins come first, tickets second with
  // an x before the amount.
  EXPECT_EQ(lMachine.LastRewardLines()[0].second, "500");
  EXPECT_EQ(lMachine.LastRewardLines()[1].second, "x2");
  EXPECT_GE(Data().TestOfStrengthTimestamp(), PersistentGameData::DailyResetTime());
  EXPECT_FALSE(TestOfStrength::FreePlayAvailable(Data()));
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].first, "Return to your park and collect your Daily Reward!");
  // From 12:00 to the server midnight are 12 * 3600 = 43200 seconds; the minute of tolerance
  // covers the time the steps used up.
  EXPECT_NEAR(notices[0].second, 12 * 3600, 60);
  EXPECT_FALSE(Menus().IsMenuCurrent(TestOfStrength::kMenu));
  Button::Find("ContinueButton")->Press();  // the popup's close opens the bonus offer
  Step();
  EXPECT_TRUE(Menus().IsMenuCurrent(TestOfStrength::kBonusMenu));
  EXPECT_TRUE(Log().Contains("Bonus Spin!!!"));
}

TEST_F(StrengthTest, TheBonusPlayClearsTheFlagWithADataChangeAndOffersNoMore) {
  Data().currentLevelNumber = 9;
  Data().SetTestOfStrengthTimestamp(World().Clock().UtcNow());
  Data().bonusTestOfStrengthAvailable = true;
  Step(2);
  ASSERT_TRUE(HudButton().IsInteractable());
  int lWatched = 0;
  // Both callbacks run inside the call, start before watched, so the effects are there as soon as
  // WatchAd returns and no step is needed. The fourth callback is left alone.
  StrengthNeighbours::Current().playRewardedVideo = [&lWatched](const std::string& aPlacement, std::function<void()> aStart,
                                                                std::function<void()> aWatched, std::function<void()>) {
    EXPECT_EQ(aPlacement, "TestOfStrength");
    ++lWatched;
    aStart();
    aWatched();
  };
  hud.Get()->ActivateTestOfStrength();
  ASSERT_TRUE(Menus().IsMenuCurrent(TestOfStrength::kBonusMenu));
  BaseShowable* lBonus = nullptr;
  Menus().TryGetShowable(TestOfStrength::kBonusMenu, lBonus);
  lBonus->GetComponent<BonusTestOfStrengthController>()->WatchAd();
  EXPECT_EQ(lWatched, 1);
  ASSERT_TRUE(Menus().IsMenuCurrent(TestOfStrength::kMenu));
  Step();
  TestOfStrengthController& lMachine = Machine();
  lMachine.nextPrizeWins = true;
  lMachine.SetPrize(1);
  ASSERT_TRUE(StepUntil(1200, [this] { return Menus().IsMenuCurrent("RewardPopup"); }));
  EXPECT_FALSE(Data().bonusTestOfStrengthAvailable);
  EXPECT_FALSE(HudButton().IsInteractable());  // the data change reached the button
  Button::Find("ContinueButton")->Press();
  Step();
  EXPECT_FALSE(Log().Contains("Bonus Spin!!!"));  // no second offer
  // The flag's change was saved.
  std::ifstream lSave(PersistentGameData::SavePath());
  std::stringstream lText;
  lText << lSave.rdbuf();
  EXPECT_NE(lText.str().find("\"bonusTestOfStrengthAvailable\":false"), std::string::npos);
}

TEST_F(StrengthTest, WithoutRewardedVideosTheWatchButtonDoesNothing) {
  Data().currentLevelNumber = 9;
  Data().SetTestOfStrengthTimestamp(World().Clock().UtcNow());
  Step(2);
  hud.Get()->ActivateTestOfStrength();
  BaseShowable* lBonus = nullptr;
  ASSERT_TRUE(Menus().TryGetShowable(TestOfStrength::kBonusMenu, lBonus));
  lBonus->GetComponent<BonusTestOfStrengthController>()->WatchAd();
  EXPECT_TRUE(Menus().IsMenuCurrent(TestOfStrength::kBonusMenu));
  // A press that shows no video must not use up the bonus.
  EXPECT_TRUE(Data().bonusTestOfStrengthAvailable);
}

TEST(TestOfStrengthPrizes, TheShippedPrizesLoadAndABrokenOneSaysWhere) {
  TestWorld lWorld;
  std::string lError;
  auto lJson = Resources::LoadJson(TestOfStrengthScenes::kPrizesPath, &lError);
  ASSERT_TRUE(lJson) << lError;
  auto lPrizes = TestOfStrengthScenes::PrizesFromJson(*lJson, lError);
  ASSERT_TRUE(lPrizes) << lError;
  EXPECT_EQ(lPrizes->size(), 7u);
  EXPECT_TRUE(AnimatorController::Load(TestOfStrengthScenes::kMachineAnimator));
}

TEST(TestOfStrengthPrizes, ABrokenListNamesThePlaceAndPaysNoPrize) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Each row breaks one thing and expects the path to it, counted from zero. 1000001 and 13 lie
  // one past their limits, while 3 is inside the range but still refused. In the row with two
  // prizes the first has an empty inner list and passes, so an empty list is allowed and only a
  // missing one is an error.
  for (const Case& c : {
           Case{"{}", "prizes: missing"},
           Case{R"({"prizes":[{"prizeId":"p","sprite":"s","prizes":[{"currency":3,"amount":1}]}]})",
                "prizes[0].prizes[0].currency: 3 is research, which no prize pays"},
           Case{R"({"prizes":[{"prizeId":"p","sprite":"s","prizes":[{"currency":0,"amount":1000001}]}]})",
                "prizes[0].prizes[0].amount: is not from 0 to 1000000"},
           Case{R"({"prizes":[{"prizeId":"p","sprite":"s","prizes":[{"currency":13,"amount":1}]}]})",
                "prizes[0].prizes[0].currency: is not from 0 to 12"},
           Case{R"({"prizes":[{"prizeId":"p","sprite":"s","prizes":[]},{"prizeId":"q","prizes":[]}]})",
                "prizes[1].sprite: missing"},
           Case{R"({"prizes":[{"prizeId":"p","sprite":"s"}]})", "prizes[0].prizes: missing"},
       }) {
    std::string lError;
    EXPECT_FALSE(TestOfStrengthScenes::PrizesFromJson(OrderedJson::parse(c.text), lError)) << c.text;
    EXPECT_EQ(lError, c.error) << c.text;
  }
}

}  // namespace
}  // namespace park_test
