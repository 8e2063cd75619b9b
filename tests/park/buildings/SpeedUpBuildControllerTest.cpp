// The speed-up menu: the time left with whole days, the flat price and its refusal without coins, the
// building finishing within a second of the purchase, and the menu closing by itself at the end.
#include <gtest/gtest.h>

#include "support/CaseName.h"
#include "../ParkFixture.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"
#include "park/buildings/BuildTimeText.h"
#include "park/buildings/SpeedUpBuildController.h"

namespace park_test {
namespace {

// Checks the text for the time left on its own, then the speed-up menu that shows it for a running
// build. The menu is opened through the building, reads the coins when it opens and follows the
// build's clock while frames are stepped. A purchase takes the coins and marks the build as
// skipped in the save; the building itself completes on a later frame, so the tests step the world
// before expecting it.
struct TimeCase {
  const char* name;
  TimeSpan left;
  const char* text;
};
JR_CASE_PRINTS_NAME(TimeCase)

class BuildTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(BuildTime, ShowsWholeDaysInFrontOfTheClock) { EXPECT_EQ(BuildTimeText(GetParam().left), GetParam().text); }

// Three arguments to TimeSpan are hours, minutes and seconds; four start with days. 25 hours
// therefore read as one day and 01:00:00, and a negative time is shown as zero.
INSTANTIATE_TEST_SUITE_P(
    Text, BuildTime,
    ::testing::Values(TimeCase{"UnderADay", TimeSpan(2, 3, 4), "02:03:04"},
                      TimeCase{"ADayAndAHourMinuteSecond", TimeSpan(1, 1, 1, 1), "1d 01:01:01"},
                      TimeCase{"TwentyFiveHours", TimeSpan(25, 0, 0), "1d 01:00:00"},
                      TimeCase{"Zero", TimeSpan::Zero(), "00:00:00"},
                      TimeCase{"Past", TimeSpan::FromSeconds(-1), "00:00:00"}),
    [](const ::testing::TestParamInfo<TimeCase>& aInfo) { return std::string(aInfo.param.name); });

class SpeedUpBuildControllerTest : public ParkTest {
 protected:
  // Opens the menu by way of the building and returns its controller. Opening again reaches the
  // same controller, so a reference from an earlier call can still be checked.
  SpeedUpBuildController& Open(OverworldTaskObject& aBuilding) {
    aBuilding.ShowSpeedUpBuildMenu();
    BaseShowable* lPanel = nullptr;
    EXPECT_TRUE(Menus().TryGetShowable("SpeedUpBuild", lPanel));
    return *lPanel->GetComponent<SpeedUpBuildController>();
  }
};

TEST_F(SpeedUpBuildControllerTest, ShowsTheTimeLeftAndThePriceAndFinishesTheBuildForIt) {
  OverworldTaskObject& lBuilding = Building(Asset("balloon", 25 * 3600));
  lBuilding.BeginTask(nullptr);
  // Exactly the price: 80 coins are enough and leave 0, while the next test shows that 79 are
  // refused.
  Data().Coins().SetValue(80);
  SpeedUpBuildController& lMenu = Open(lBuilding);
  EXPECT_EQ(lMenu.timeText.Get()->GetText(), "1d 01:00:00");
  EXPECT_EQ(lMenu.costText.Get()->GetText(), "80");
  EXPECT_TRUE(lMenu.purchaseButton.Get()->IsUsable());
  int lCompleted = 0;
  lBuilding.OnCompleted.AddListener([&](OverworldTaskObject*) { ++lCompleted; });
  lMenu.purchaseButton.Get()->Press();
  EXPECT_EQ(Data().Coins().Value(), 0);
  EXPECT_TRUE(Save().entries.at(0).buildSkipped);
  EXPECT_FALSE(Menus().IsMenuCurrent("SpeedUpBuild"));
  // The purchase does not complete the building in the same call. The extra 0.05 seconds take the
  // steps past the one second it may need.
  World().StepSeconds(1.05);
  EXPECT_EQ(lCompleted, 1);
  EXPECT_TRUE(lBuilding.IsComplete());
}

TEST_F(SpeedUpBuildControllerTest, WithoutEnoughCoinsThePurchaseIsRefused) {
  OverworldTaskObject& lBuilding = Building(Asset("balloon", 3600));
  lBuilding.BeginTask(nullptr);
  Data().Coins().SetValue(79);
  SpeedUpBuildController& lMenu = Open(lBuilding);
  EXPECT_FALSE(lMenu.purchaseButton.Get()->IsUsable());
  // Calling the handler directly passes by the disabled button, so the handler has to check the
  // coins itself.
  lMenu.HandlePurchase();
  EXPECT_EQ(Data().Coins().Value(), 79);
  EXPECT_FALSE(Save().entries.at(0).buildSkipped);
  EXPECT_TRUE(Menus().IsMenuCurrent("SpeedUpBuild"));
  EXPECT_TRUE(lBuilding.IsInProgress());
}

// The same building's menu opened again after the coins changed: the purchase follows the coins.
TEST_F(SpeedUpBuildControllerTest, ReopeningTheSameBuildingsMenuAsksTheCoinsAgain) {
  OverworldTaskObject& lBuilding = Building(Asset("balloon", 3600));
  lBuilding.BeginTask(nullptr);
  Data().Coins().SetValue(79);
  SpeedUpBuildController& lMenu = Open(lBuilding);
  EXPECT_FALSE(lMenu.purchaseButton.Get()->IsUsable());
  // The menu is closed before the coins change, so the button can be right only if opening reads
  // them again. The amounts 79, 80 and 10 test the change in both directions.
  Menus().CloseMenu();
  Step();
  Data().Coins().SetValue(80);
  Open(lBuilding);
  EXPECT_TRUE(lMenu.purchaseButton.Get()->IsUsable());
  Menus().CloseMenu();
  Step();
  Data().Coins().SetValue(10);
  Open(lBuilding);
  EXPECT_FALSE(lMenu.purchaseButton.Get()->IsUsable());
}

TEST_F(SpeedUpBuildControllerTest, TheMenuClosesByItselfWhenTheBuildEnds) {
  OverworldTaskObject& lBuilding = Building(Asset("sign", 5));
  lBuilding.BeginTask(nullptr);
  SpeedUpBuildController& lMenu = Open(lBuilding);
  EXPECT_EQ(lMenu.timeText.Get()->GetText(), "00:00:05");
  World().StepSeconds(3);
  EXPECT_EQ(lMenu.timeText.Get()->GetText(), "00:00:01");  // 1.98 s left: whole seconds
  // Six seconds have now passed on a build of five: the text stops at zero and the menu has closed
  // without a call from the test.
  World().StepSeconds(3);
  EXPECT_EQ(lMenu.timeText.Get()->GetText(), "00:00:00");
  EXPECT_FALSE(lMenu.purchaseButton.Get()->IsUsable());
  EXPECT_FALSE(Menus().IsMenuCurrent("SpeedUpBuild"));
}

}  // namespace
}  // namespace park_test
