// The reward popup's rows and close action, and the currency strip's counters and lives timer.
#include <string>
#include <vector>

#include "app/screens/CurrencyDisplayController.h"
#include "app/screens/GetMoreLivesMenuController.h"
#include "app/screens/RewardPopupController.h"
#include "app/menus/SimpleShowable.h"
#include "engine/Resources.h"
#include "tests/app/ScreenFixture.h"

namespace {

// Checks the reward popup, the currency strip and the owned state of the get-more-lives menu.
// Popup copies the template on first use and returns the same copy later, so a test can activate
// it twice and see what the first time left behind. Entries numbers its rewards, the second being
// icon_2 with "20", and Shown reads back the amounts of the visible icons, so a row compares as a
// list of strings. The strip tests change the player data and read the strip's texts.
class RewardPopupTest : public ScreenTest {
 protected:
  RewardPopupController& Popup() {
    if (!mPopup) {
      GameObject* lTemplate = Resources::LoadTemplate("Menus/RewardPopup");
      mPopup = GameObject::Instantiate(*lTemplate).GetComponent<RewardPopupController>();
    }
    return *mPopup.Get();
  }
  static std::vector<RewardPopup> Entries(int aCount) {
    std::vector<RewardPopup> lOut;
    for (int i = 1; i <= aCount; ++i) lOut.emplace_back("icon_" + std::to_string(i), std::to_string(i * 10));
    return lOut;
  }
  // Icons that are switched off stay in the row's vector, so the vector's size says nothing about
  // what the player sees; only active ones are listed here.
  static std::vector<std::string> Shown(const std::vector<Handle<RewardIcon>>& aRow) {
    std::vector<std::string> lOut;
    for (const auto& lIcon : aRow)
      if (lIcon && lIcon->GetGameObject().ActiveSelf()) lOut.push_back(lIcon->iconAmount->GetText());
    return lOut;
  }
  Handle<RewardPopupController> mPopup;
};

// Each row is given as the amounts expected from left to right; an empty lower row also means that
// its content object is switched off.
struct RowCase {
  const char* name;
  int count;
  std::vector<std::string> upper;
  std::vector<std::string> lower;
  float upperScale;  // 0: not checked
};

class RewardPopupRows : public RewardPopupTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RewardPopupRows, FillTheRows) {
  const RowCase& lCase = GetParam();
  RewardPopupController& lPopup = Popup();
  lPopup.OnActivate(Entries(lCase.count), "Title", "OK", false, nullptr);
  EXPECT_EQ(Shown(lPopup.upperRewardPopups), lCase.upper);
  EXPECT_EQ(Shown(lPopup.lowerRewardPopups), lCase.lower);
  EXPECT_EQ(lPopup.lowerContentObj->ActiveSelf(), !lCase.lower.empty());
  if (lCase.upperScale > 0) {
    EXPECT_FLOAT_EQ(lPopup.upperContentObj->GetTransform().LocalScale().x, lCase.upperScale);
  }
  EXPECT_EQ(lPopup.upperRewardPopups[0]->icon->GetSprite(), "icon_1");
}

// One or two rewards stay in the upper row, whose scale shrinks from 2.1 to 1.7. Five are dealt
// out in turn: the first, third and fifth go up (10, 30, 50), the second and fourth go down (20,
// 40).
INSTANTIATE_TEST_SUITE_P(Popup, RewardPopupRows,
                         ::testing::Values(RowCase{"One", 1, {"10"}, {}, 2.1f}, RowCase{"Two", 2, {"10", "20"}, {}, 1.7f},
                                           RowCase{"Five", 5, {"10", "30", "50"}, {"20", "40"}, 0}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(RewardPopupTest, AReusedPopupKeepsItsExtraIconsHidden) {
  RewardPopupController& lPopup = Popup();
  lPopup.OnActivate(Entries(5), "Title", "OK", false, nullptr);
  lPopup.OnActivate(Entries(1), "Again", "OK", false, nullptr);
  // The five entries made three upper icons. The second activation keeps all three and switches
  // two off, so the size stays 3 while a single amount is shown.
  EXPECT_EQ(lPopup.upperRewardPopups.size(), 3u);
  EXPECT_EQ(Shown(lPopup.upperRewardPopups), (std::vector<std::string>{"10"}));
  EXPECT_FALSE(lPopup.lowerContentObj->ActiveSelf());
}

TEST_F(RewardPopupTest, TitleButtonTextAndVictory) {
  RewardPopupController& lPopup = Popup();
  // An empty button text falls back to "Continue"; the second activation passes its own text and
  // must replace it.
  lPopup.OnActivate(Entries(1), "Day 2 Login Reward!", "", false, nullptr);
  EXPECT_EQ(lPopup.buttonText->GetText(), "Continue");
  EXPECT_EQ(lPopup.title->GetText(), "Day 2 Login Reward!");
  EXPECT_TRUE(lPopup.title->GetGameObject().ActiveSelf());
  EXPECT_FALSE(lPopup.youWon->ActiveSelf());
  // With the victory flag the title is hidden although a text is passed, and youWon takes its
  // place. Using the same popup shows that both switches are turned over.
  lPopup.OnActivate(Entries(1), "Level won", "Collect", true, nullptr);
  EXPECT_EQ(lPopup.buttonText->GetText(), "Collect");
  EXPECT_FALSE(lPopup.title->GetGameObject().ActiveSelf());
  EXPECT_TRUE(lPopup.youWon->ActiveSelf());
}

TEST_F(RewardPopupTest, ClosingRunsTheActionOnce) {
  int lRuns = 0;
  Popup().OnActivate(Entries(1), "T", "", false, [&] { ++lRuns; });
  Popup().OnMenuClose();
  // The action must be dropped after its first run, otherwise this second close would run it again
  // and, for instance, repeat whatever follows a reward.
  Popup().OnMenuClose();
  EXPECT_EQ(lRuns, 1);
}

// Builds the strip under a canvas of its own, without a menu, so the only changes it sees are
// those a test makes to the currencies.
class CurrencyStripTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    GameObject& lHud = GameObject::Create("HUD");
    lHud.AddComponent<Canvas>();
    mStrip = &ScreenMenus::BuildCurrencyStrip(lHud.GetTransform());
  }
  CurrencyDisplayController* mStrip = nullptr;
};

TEST_F(CurrencyStripTest, CountersFollowTheCurrencies) {
  Data().coins.SetValue(1234);
  // No frame runs between the change and the check: coins, tickets and bank must follow at once.
  // The lives counter is read only after a Step. Coins are shown here without a group separator.
  EXPECT_EQ(mStrip->coins->GetText(), "1234");
  Data().tickets.SetValue(7);
  Data().bank.SetValue(30);
  EXPECT_EQ(mStrip->tickets->GetText(), "7");
  EXPECT_EQ(mStrip->bank->GetText(), "30");
  Step();
  EXPECT_EQ(mStrip->livesCounter->GetText(), std::to_string(Data().lives.Value()));
  // Any time of infinite lives, here half an hour, replaces the number of lives with the infinity
  // sign.
  Data().lives.SetInfiniteLivesTime(1800);
  Step();
  EXPECT_EQ(mStrip->livesCounter->GetText(), "\u221e");
  // A disabled strip no longer follows.
  mStrip->GetGameObject().SetActive(false);
  Data().coins.SetValue(5);
  EXPECT_EQ(mStrip->coins->GetText(), "1234");
}

// Both times are in seconds. An infinite time above 0 wins over the others: with 5 lives the text
// is "Full" only while that time is 0.
struct TimerCase {
  const char* name;
  int lives;
  float lifeUpTime;
  float infiniteTime;
  std::string text;
};

class LivesTimer : public CurrencyStripTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(LivesTimer, ShowsTheTimeWithItsUnit) {
  const TimerCase& lCase = GetParam();
  Data().lives.SetValue(lCase.lives);
  Data().lives.SetLifeUpTime(lCase.lifeUpTime);
  Data().lives.SetInfiniteLivesTime(lCase.infiniteTime);
  // Called directly with no Step in between, so no frame can take time off the values just set.
  mStrip->RefreshLivesTime();
  EXPECT_EQ(mStrip->livesTime->GetText(), lCase.text);
}

// Each text has a single unit. Minutes and seconds are cut off: 125.7 gives 2m and 45.2 gives 45s.
// Hours are rounded up, so 3601 gives 2h, the same as 7200. The larger unit starts only above its
// bound: exactly 60 and exactly 3600 keep the smaller one, whose remainder is 0, hence 0s and 0m.
INSTANTIATE_TEST_SUITE_P(Strip, LivesTimer,
                         ::testing::Values(TimerCase{"Minutes", 4, 125.7f, 0, "2m"}, TimerCase{"Seconds", 4, 45.2f, 0, "45s"},
                                           TimerCase{"ExactMinute", 4, 60.0f, 0, "0s"}, TimerCase{"Full", 5, 10, 0, "Full"},
                                           TimerCase{"HoursRoundUp", 5, 10, 3601, "2h"}, TimerCase{"TwoHours", 5, 10, 7200, "2h"},
                                           TimerCase{"ExactHour", 5, 10, 3600, "0m"}, TimerCase{"HalfHour", 5, 10, 1800, "30m"}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });
}  // namespace

namespace {
TEST_F(ScreenTest, GetMoreLivesShowsTheUpgradeOnceOwned) {
  Menus().ShowMenu("GetMoreLives");
  auto* lMenu = Current<GetMoreLivesMenuController>();
  ASSERT_NE(lMenu, nullptr);
  EXPECT_FALSE(lMenu->afterPurchaseContent->ActiveSelf());
  Menus().CloseMenu();
  // Puts the upgrade straight into the inventory, without coins or the button, so the menu has to
  // learn of it from the player data.
  ASSERT_TRUE(Data().InventoryData()->TryAddItem("life_cap_items", "life_cap_upgrade_1"));
  // Switching the object off and on makes the menu look up the ownership again. The pointer from
  // before CloseMenu still works because closing keeps this menu's object.
  lMenu->GetGameObject().SetActive(false);
  lMenu->GetGameObject().SetActive(true);
  EXPECT_TRUE(lMenu->afterPurchaseContent->ActiveSelf());
}
}  // namespace
