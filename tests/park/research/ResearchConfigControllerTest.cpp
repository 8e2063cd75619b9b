/*
 * Drives the research panel inside an open build menu, from buying a speed to keeping the look it
 * unlocks. Research is a value that grows by the bought rate each second until it reaches 86400,
 * so x1 takes a day and x4 six hours. The panel works it out from the saved value, the saved rate
 * and the injected clock; a test therefore moves the clock and then steps the engine so that texts
 * and events catch up. Purchases go through the panel and show up in the coins, the save and the
 * building's events. The last test reads the same panel as terminal text.
 */
#include "park/research/ResearchConfigController.h"

#include "park/ParkFixture.h"
#include "engine/Text.h"
#include "engine/UIControls.h"
#include "park/buildings/BuildMenuController.h"
#include "park/controller/ParkControllerScene.h"
#include "support/CaseName.h"
#include "player/TerminalView.h"
#include "player/UiButtons.h"

namespace park_test {
namespace {

// A finished carousel with four looks (the fourth researched), its build menu open on it; the research
// panel offers x1 for 100 coins, x2 for 180 and x4 for 300.
class ResearchPanel : public ParkTest {
 protected:
  // The order matters: the building must be finished before its menu is opened, and the panel
  // exists only once that menu is up. The panel's listeners come last, so the counters start from
  // the first purchase.
  void SetUp() override {
    ParkTest::SetUp();
    ParkControllerScene::Register();
    // Catches the reminder instead of handing it to the device, so a test can read its delay and
    // text.
    ParkNeighbours::Current().scheduleResearchNotification = [this](const TaskObject& aTask, const std::string& aMessage, int aSeconds) {
      notices.push_back({aTask.id, aMessage, aSeconds});
    };
    task = Asset("Carousel", 0, 4);
    building = &Building(task, "Carousel");
    building->MarkTaskAnimComplete();
    Step();
    building->OnResearchStarted.AddListener([this](OverworldTaskObject*) { ++started; });
    building->OnResearchRateChanged.AddListener([this](OverworldTaskObject*) { ++buildingRateChanged; });
    building->HandleShowSkinSelection();
    // The step lets the panel pick up the building of the menu that has just opened.
    Step();
    panel = Menus().Current()->GetComponent<ResearchConfigController>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->Task(), task) << "the panel follows the build menu's building";
    panel->OnResearchRateChanged.AddListener([this] { ++rateChanged; });
    panel->OnResearchCompleted.AddListener([this] { ++completed; });
    // A round balance, enough for every level; the coin sums below start from it.
    Data().coins.SetValue(1000);
  }
  // Moves the clock without running a frame. Values computed on request change at once, but texts
  // and the completion event wait for the next step.
  void Advance(double aSeconds) { World().Clock().Advance(TimeSpan::FromSeconds(aSeconds)); }
  // The text on the level's button: the amount still to pay, or empty once the level is bought.
  std::string Price(size_t aLevel) const { return panel->levels[aLevel].buttonText.Get()->GetText(); }
  bool Usable(size_t aLevel) const { return panel->levels[aLevel].button.Get()->IsInteractable(); }

  std::shared_ptr<TaskObject> task;
  // Borrowed pointers: the building and the panel belong to the scene's objects.
  OverworldTaskObject* building = nullptr;
  ResearchConfigController* panel = nullptr;
  std::vector<Notice> notices;
  // Building and panel each announce a rate change, so the two are counted apart to show that
  // neither is missed or doubled.
  int started = 0, rateChanged = 0, buildingRateChanged = 0, completed = 0;
};

TEST_F(ResearchPanel, WithoutResearchItOffersEveryLevelAtItsFullCost) {
  EXPECT_EQ(panel->titleText.Get()->GetText(), "Choose a research speed");
  EXPECT_EQ(panel->progressText.Get()->GetText(), "0 %");
  EXPECT_EQ(Price(0), "100");
  EXPECT_EQ(Price(1), "180");
  EXPECT_EQ(Price(2), "300");
  EXPECT_EQ(panel->SecondsTillCompletion(), 0);
  EXPECT_FALSE(panel->IsResearchInProgress());
}

// At x1 the whole 86400 seconds lie ahead, which is also the reminder's delay. Half of that, 43200
// seconds, must read as 50 %. The 100 coins already paid count towards x4, which drops from 300 to
// 200.
TEST_F(ResearchPanel, TheFirstPurchaseStartsTheResearchAndSchedulesItsReminder) {
  panel->HandleSelectLevel(0);
  EXPECT_EQ(Data().coins.Value(), 900);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(rateChanged, 1);
  EXPECT_EQ(buildingRateChanged, 1);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].seconds, 86400);
  EXPECT_EQ(notices[0].message, "Research Complete! Return to your park and check out the new options!");
  Advance(43200);
  StepSeconds(0.1);
  EXPECT_TRUE(panel->IsResearchInProgress());
  EXPECT_EQ(panel->progressText.Get()->GetText(), "50 %");
  EXPECT_EQ(panel->titleText.Get()->GetText(), "Researching…");
  EXPECT_EQ(Price(0), "") << "bought";
  EXPECT_EQ(Price(2), "200") << "the upgrade costs the difference";
}

// A change of rate first saves what the old one has earned: 1000 seconds at x1 give 1000. From
// there the new rate counts on, so ten seconds at x4 give 1040. Applying x4 to the whole time
// would have given 4040.
TEST_F(ResearchPanel, AnUpgradePaysTheDifferenceAndKeepsTheValueReached) {
  panel->HandleSelectLevel(0);
  Advance(1000);
  panel->HandleSelectLevel(2);
  EXPECT_EQ(Data().coins.Value(), 1000 - 100 - 200);
  EXPECT_EQ(panel->LastSavedValue(), 1000);
  EXPECT_EQ(panel->LastSavedRate(), 4);
  EXPECT_EQ(started, 1) << "no second start";
  EXPECT_EQ(rateChanged, 2);
  EXPECT_EQ(buildingRateChanged, 2);
  Advance(10);
  EXPECT_EQ(panel->CurrentValue(), 1040);
}

struct CompletionCase {
  const char* name;
  // The saved rate and value, and the seconds that must be left.
  int rate, value, seconds;
};
JR_CASE_PRINTS_NAME(CompletionCase)

class ResearchPanelCompletion : public ResearchPanel, public ::testing::WithParamInterface<CompletionCase> {};

// The time left is (86400 - value) / rate, rounded up so that the research is not called finished
// too early. At rate 7 that is 12342.86, hence 12343; at rate 3 with 3 done it is exactly 28799.
// Rate 0 means no research and gives 0 instead of a division by zero.
TEST_P(ResearchPanelCompletion, CountsTheSecondsLeftRoundedUp) {
  Save().RecordResearchChange(*task, GetParam().rate, GetParam().value);
  // The record was written straight to the save, so the panel has to read it again.
  panel->LoadResearchProgress();
  EXPECT_EQ(panel->SecondsTillCompletion(), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Table, ResearchPanelCompletion,
                         ::testing::Values(CompletionCase{"Rate7", 7, 0, 12343}, CompletionCase{"Rate3Value3", 3, 3, 28799},
                                           CompletionCase{"Rate1", 1, 0, 86400}, CompletionCase{"NoRate", 0, 500, 0}),
                         CaseName());

// Two conditions meet here: the charge and a minimum balance. The upgrade costs just 5 coins, yet
// 9 in hand are not enough and 10 are.
TEST_F(ResearchPanel, ALevelIsAffordableOnlyWithTenCoinsAtLeast) {
  panel->HandleSelectLevel(0);
  panel->levels[1].coinCost = 105;  // five more than was paid
  Data().coins.SetValue(9);
  panel->Refresh();
  EXPECT_EQ(Price(1), "5");
  EXPECT_FALSE(Usable(1));
  Data().coins.SetValue(10);
  panel->Refresh();
  EXPECT_TRUE(Usable(1));
}

// The difference would be 150 - 180 = -30. The charge stops at zero, while the faster rate is
// still granted.
TEST_F(ResearchPanel, ALevelCheaperThanWhatWasPaidCostsNothingAndPaysNothingBack) {
  panel->HandleSelectLevel(1);  // x2 for 180
  ASSERT_EQ(Data().coins.Value(), 820);
  panel->levels[2].coinCost = 150;  // the table changed: x4 is now cheaper than x2 was
  panel->HandleSelectLevel(2);
  EXPECT_EQ(Data().coins.Value(), 820) << "a charge below zero would have added 30 coins";
  EXPECT_EQ(panel->LastSavedRate(), 4);
}

// What was invested is not saved but derived from the rate. For a rate the table lacks, the
// dearest level below it stands in: for 3 that is x2 with 180. Rate 0 has no level below it and
// gives 0.
TEST_F(ResearchPanel, ASavedRateNoLevelHasCountsTheDearestLevelBelowIt) {
  Save().RecordResearchChange(*task, 3, 0);
  panel->LoadResearchProgress();
  EXPECT_EQ(panel->CoinsInvested(), 180) << "x3 is not offered: it is worth at least the x2 bought below it";
  Save().RecordResearchChange(*task, 0, 0);
  panel->LoadResearchProgress();
  EXPECT_EQ(panel->CoinsInvested(), 0);
}

TEST_F(ResearchPanel, TheResearchFinishedWhileThePanelIsOpenIsAnnouncedOnce) {
  // Two seconds short of the end at x1, so a small move of the clock finishes it.
  Save().RecordResearchChange(*task, 1, 86398);
  // Dropping the task makes the panel take it up afresh on the next step and so load the record
  // just written.
  panel->SetTask(nullptr);
  Step();  // the panel follows the menu's building again
  ASSERT_EQ(panel->Task(), task);
  EXPECT_TRUE(panel->IsResearchInProgress());
  Advance(2);
  StepSeconds(0.06);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(panel->titleText.Get()->GetText(), "Research complete!");
  EXPECT_FALSE(panel->levels[0].button.Get()->GetGameObject().ActiveSelf()) << "nothing more to buy";
  // Further updates with the research complete must not raise the event again.
  StepSeconds(0.5);
  EXPECT_EQ(completed, 1);
}

// The road a player takes, on an injected clock: the fourth look needs research; x4 is bought, six
// hours pass, and the look can be kept.
TEST_F(ResearchPanel, ResearchBoughtAndFinishedUnlocksTheResearchedLook) {
  auto* lMenu = Menus().Current()->GetComponent<BuildMenuController>();
  // Index 3 is the fourth look, the one that needs research, so choosing it brings up the panel.
  lMenu->SetSelectedIndex(3);
  EXPECT_TRUE(lMenu->ResearchPanelShowing());
  panel->HandleSelectLevel(2);
  EXPECT_EQ(Data().coins.Value(), 700);
  // Six hours at x4 are 6 * 3600 * 4 = 86400, exactly the full value. Going hour by hour, with a
  // step after each, lets the panel update along the way as it would in play.
  for (int lHour = 0; lHour < 6; ++lHour) {
    Advance(3600);
    StepSeconds(0.1);
  }
  EXPECT_TRUE(panel->IsResearchComplete());
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(lMenu->ResearchPanelShowing()) << "the build menu refreshed on completion";
  // Confirming keeps the chosen look; the saved skin would not be 3 if it were still locked.
  lMenu->HandleConfirm();
  EXPECT_EQ(Save().GetSkinId(*task), 3);
}

}  // namespace
}  // namespace park_test

namespace park_test {
namespace {

// Joins the terminal's lines with line breaks, so one search can check several neighbouring lines
// together with their order and indentation.
std::string Shown() {
  std::string lOut;
  for (const std::string& lLine : TerminalView().UiLines()) lOut += lLine + "\n";
  return lOut;
}

// The terminal shows the price beside each button's name. After x1 is bought its line says so and
// is marked not usable, and x2 falls to 180 - 100 = 80.
TEST_F(ResearchPanel, TheTerminalListsTheSpeedsWithTheirPricesAndWhatWasBought) {
  Menus().Current()->GetComponent<BuildMenuController>()->SetSelectedIndex(3);
  Step();
  const std::string lBefore = Shown();
  EXPECT_NE(lBefore.find("  Choose a research speed\n  0 %\n  <x1 100> Research1\n  <x2 180> Research2\n  <x4 300> Research3\n"),
            std::string::npos)
      << lBefore;
  std::string lError;
  // Pressed by the name shown in the list, the way a player at the terminal would do it; on
  // failure lError tells why.
  ASSERT_TRUE(UiButtons::Press("Research1", lError)) << lError;
  Step();
  const std::string lAfter = Shown();
  EXPECT_NE(lAfter.find("  Researching…\n  0 %\n  <x1 bought> Research1 (not usable)\n  <x2 80> Research2\n"), std::string::npos) << lAfter;
}

}  // namespace
}  // namespace park_test
