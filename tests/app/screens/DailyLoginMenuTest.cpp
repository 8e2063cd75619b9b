// The daily-login menu: its days, the claimable one scrolled into view, the claim with its reward popup.
#include "app/screens/DailyLoginController.h"
#include "app/screens/DailyLoginMenu.h"
#include "app/screens/DailyLoginSection.h"
#include "app/screens/RewardPopupController.h"
#include "engine/RectTransform.h"
#include "tests/app/ScreenFixture.h"
#include "app/playerdata/DailyLoginData.h"

namespace {

// Plays the login calendar from entering the park to closing the reward popup. ParkStart makes a
// controller and initializes it, which opens the menu if a reward is waiting. The tests then press
// buttons by path and read the menu stack and the player data. A claim takes the menu away and
// shows the popup, which has its own button to close it. NextDay moves the world's clock on, so
// that the following ParkStart meets a new day.
class DailyLoginMenuTest : public ScreenTest {
 protected:
  void ParkStart() { GameObject::Create("Park").AddComponent<DailyLoginController>(mConfig.baseDailyLogin).Initialize(); }
  // Searches by rewardDay, so the tests don't depend on the order of the entries. Empty handles
  // are skipped, and null means that no section has that day.
  DailyLoginSection* Day(DailyLoginMenu& aMenu, int aDay) {
    for (const auto& lEntry : aMenu.Entries())
      if (lEntry && lEntry->Bonus().rewardDay == aDay) return lEntry.Get();
    return nullptr;
  }
  void NextDay() { World().Clock().Advance(TimeSpan::FromDays(1)); }
};

TEST_F(DailyLoginMenuTest, FirstStartShowsEveryDayWithOnlyTheFirstClaimable) {
  ParkStart();
  DailyLoginMenu* lMenu = Current<DailyLoginMenu>();
  ASSERT_NE(lMenu, nullptr);
  ASSERT_EQ(lMenu->Entries().size(), 7u);
  for (int lDay = 1; lDay <= 7; ++lDay) {
    DailyLoginSection* lSection = Day(*lMenu, lDay);
    ASSERT_NE(lSection, nullptr);
    EXPECT_EQ(lSection->claimButton->IsInteractable(), lDay == 1) << lDay;
    EXPECT_EQ(lSection->dayText->GetText(), "Day " + std::to_string(lDay));
  }
  EXPECT_EQ(TextAt("Days/Day1/ClaimDay1/Label"), "Claim");
  // Day 5 pays two boosters: two icons with the currencies' display.
  const auto lIcons = Day(*lMenu, 5)->rewardContent->GetComponentsInChildren<RewardIcon>();
  ASSERT_EQ(lIcons.size(), 2u);
  EXPECT_EQ(lIcons[0]->icon->GetSprite(), "icon_balloon");
  EXPECT_EQ(lIcons[0]->iconAmount->GetText(), "x1");
  EXPECT_FLOAT_EQ(lMenu->content->AnchoredPosition().x, 0.0f);
}

TEST_F(DailyLoginMenuTest, ClaimPaysClosesTheMenuAndShowsThePopup) {
  AddAnalytics();
  ParkStart();
  // Read after the start and just before the press, so the difference of 50 comes from the claim
  // alone.
  const int lCoins = Data().coins.Value();
  ASSERT_TRUE(Press("Days/Day1/ClaimDay1"));
  EXPECT_EQ(Data().coins.Value(), lCoins + 50);
  RewardPopupController* lPopup = Current<RewardPopupController>();
  ASSERT_NE(lPopup, nullptr);
  EXPECT_EQ(lPopup->title->GetText(), "Day 1 Login Reward!");
  EXPECT_EQ(lPopup->buttonText->GetText(), "Continue");
  ASSERT_EQ(lPopup->upperRewardPopups.size(), 1u);
  EXPECT_EQ(lPopup->upperRewardPopups[0]->iconAmount->GetText(), "50");
  EXPECT_EQ(EventsNamed("daily_login_claimed").size(), 1u);
  // The calendar's menu left the stack; the popup closes to nothing.
  ASSERT_TRUE(Press("ContinueButton"));
  EXPECT_EQ(Menus().Current(), nullptr);
  // One frame runs before the lookup, because closing the popup need not remove its copy at once.
  Step();
  EXPECT_EQ(GameObject::Find("RewardPopup(Clone)"), nullptr);
  // Restarted the same day: nothing to claim, no menu.
  ParkStart();
  EXPECT_EQ(Current<DailyLoginMenu>(), nullptr);
}

TEST_F(DailyLoginMenuTest, ClosingTheMenuClaimsAndTheNextDayIsScrolledTo) {
  ParkStart();
  // The close button claims too: the popup appears and the entry counts as claimed today, just as
  // with the day's own button.
  ASSERT_TRUE(Press("CloseButton"));
  ASSERT_NE(Current<RewardPopupController>(), nullptr);
  EXPECT_TRUE(Data().DailyLoginData()->GetDailyLoginEntry(mConfig.baseDailyLogin.LoginId())->RewardClaimedToday());
  Press("ContinueButton");
  NextDay();
  ParkStart();
  DailyLoginMenu* lMenu = Current<DailyLoginMenu>();
  ASSERT_NE(lMenu, nullptr);
  EXPECT_TRUE(Day(*lMenu, 2)->claimButton->IsInteractable());
  // Day 2 lies one section past day 1, so the content is moved by one sectionOffset, where the
  // first start left it at 0.
  EXPECT_FLOAT_EQ(lMenu->content->AnchoredPosition().x, lMenu->sectionOffset);
  EXPECT_FALSE(Press("Days/Day1/ClaimDay1"));  // not claimable
}

// The copy made for a calendar is gone once it closed, whether by a claim or by its close button.
TEST_F(DailyLoginMenuTest, TheCalendarsMenuCopyIsDestroyedWhenItCloses) {
  // The order matters: day 1 can be claimed only in the first round, and the second round, on day
  // 2, uses the close button.
  for (const char* lButton : {"Days/Day1/ClaimDay1", "CloseButton"}) {
    SCOPED_TRACE(lButton);
    ParkStart();
    DailyLoginMenu* lMenu = Current<DailyLoginMenu>();
    ASSERT_NE(lMenu, nullptr);
    // A handle turns empty when its object is destroyed, so it can still be asked afterwards,
    // which a plain pointer could not.
    Handle<GameObject> lCopy(&lMenu->GetGameObject());
    ASSERT_TRUE(Press(lButton));
    ASSERT_TRUE(Press("ContinueButton"));
    Step();
    EXPECT_FALSE(lCopy);
    // Without a new day the second round would find today's reward already claimed, and ParkStart
    // would open no menu.
    NextDay();
  }
}

TEST_F(DailyLoginMenuTest, TheBackKeyClosesWithoutClaiming) {
  ParkStart();
  // Closing through the menu stack bypasses the menu's close button, so nothing is claimed and the
  // reward stays available for the second start.
  Menus().CloseMenu();
  EXPECT_EQ(Menus().Current(), nullptr);
  EXPECT_FALSE(Data().DailyLoginData()->GetDailyLoginEntry(mConfig.baseDailyLogin.LoginId())->RewardClaimedToday());
  ParkStart();  // offered again the same day
  EXPECT_NE(Current<DailyLoginMenu>(), nullptr);
}
}  // namespace
