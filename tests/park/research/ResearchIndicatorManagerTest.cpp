/*
 * Follows a building's research indicator through its life: it appears for running or finished
 * research, fills with game time, changes its look when full and goes once the research is
 * concluded. The tests write a research record to the save, let the manager build its prompts from
 * it, then move the world clock and step a frame before they look. A start announced by a
 * building's event also reads the record, so the record is written first. Research is full at
 * 86400 seconds; a record's first number multiplies the passing time, its second is the time
 * already gathered.
 */
#include "park/research/ResearchIndicatorManager.h"

#include "park/ParkFixture.h"
#include "engine/Text.h"
#include "park/buildings/BuildMenuController.h"
#include "engine/UIGraphic.h"
#include "park/controller/ParkControllerScene.h"
#include "park/controller/PromptAnchors.h"
#include "park/research/ResearchIndicatorController.h"

namespace park_test {
namespace {

class ResearchIndicators : public ParkTest {
 protected:
  void SetUp() override {
    ParkTest::SetUp();
    ParkControllerScene::Register();
  }
  void TearDown() override {
    // One test replaces the anchor lookup that the prompts share. Without this reset its two fixed
    // anchors would still be in place for the next test.
    PromptAnchors::Reset();
    ParkTest::TearDown();
  }
  OverworldTaskObject& Finished(const std::string& aName) {
    OverworldTaskObject& lBuilding = Building(Asset(aName, 0, 4), aName);
    lBuilding.MarkTaskAnimComplete();
    return lBuilding;
  }
  ResearchIndicatorManager& Manager() {
    // Made on first use, so a test can prepare its buildings, save and clock first; later calls
    // return the same component.
    if (!manager) manager = &GameObject::Create("ParkHud").AddComponent<ResearchIndicatorManager>();
    return *manager;
  }
  static ResearchIndicator* First(ResearchIndicatorController* aController) {
    // A missing group and an empty one both give null, so one ASSERT_NE in a test covers both.
    return aController && !aController->Indicators().empty() ? aController->Indicators()[0].Get() : nullptr;
  }
  static bool InProgressLook(ResearchIndicator& aIndicator) { return aIndicator.researchInProgress.Get()->ActiveSelf(); }

  ResearchIndicatorManager* manager = nullptr;
};

TEST_F(ResearchIndicators, AtTheParksStartARunningResearchFillsAndAFinishedOneShowsItIsDone) {
  OverworldTaskObject& lRunning = Finished("Carousel");
  OverworldTaskObject& lFinished = Finished("BalloonRide");
  OverworldTaskObject& lConcluded = Finished("CandyStand");
  OverworldTaskObject& lNever = Finished("FoodCourt");
  Save().RecordResearchChange(*lFinished.TaskData(), 1, 86400);
  Save().RecordResearchChange(*lConcluded.TaskData(), 1, 86400);
  Save().MarkResearchConcluded(*lConcluded.TaskData());
  Save().RecordResearchChange(*lRunning.TaskData(), 2, 0);
  // Ten hours are 36000 seconds. The running research has factor 2 and started from 0, so it
  // stands at 72000 of 86400, which is 83 percent.
  World().Clock().Advance(TimeSpan::FromHours(10));
  Manager().Initialize();
  Step();
  EXPECT_EQ(Manager().PromptCount(), 2u);
  ResearchIndicator* lFill = First(Manager().PromptOf(lRunning));
  ASSERT_NE(lFill, nullptr);
  EXPECT_TRUE(InProgressLook(*lFill));
  EXPECT_NEAR(lFill->ResearchImage()->FillAmount(), 72000.0f / 86400.0f, 1e-4f);
  EXPECT_EQ(lFill->progressText.Get()->GetText(), "83 %");
  ResearchIndicator* lDone = First(Manager().PromptOf(lFinished));
  ASSERT_NE(lDone, nullptr);
  EXPECT_FALSE(InProgressLook(*lDone));
  // Full research that is also marked concluded gets no prompt, and neither does a building
  // without a record. That leaves two prompts for four buildings.
  EXPECT_EQ(Manager().PromptOf(lConcluded), nullptr);
  EXPECT_EQ(Manager().PromptOf(lNever), nullptr);
  // Initialize a second time changes nothing.
  Manager().Initialize();
  EXPECT_EQ(Manager().PromptCount(), 2u);
  EXPECT_FALSE(Log().ContainsPart("exists already"));
}

TEST_F(ResearchIndicators, FollowTheResearchFromItsStartToItsConclusion) {
  OverworldTaskObject& lBuilding = Finished("Carousel");
  Manager().Initialize();
  ASSERT_EQ(Manager().PromptOf(lBuilding), nullptr);
  Save().RecordResearchChange(*lBuilding.TaskData(), 4, 0);
  // The prompt comes from the event here, since Initialize ran before there was a record. This
  // shows that the manager listens to buildings it found without research.
  lBuilding.OnResearchStarted.Invoke(&lBuilding);
  ResearchIndicatorController* lGroup = Manager().PromptOf(lBuilding);
  ASSERT_NE(lGroup, nullptr);
  // With factor 4, three hours count as 4 * 10800 = 43200 seconds, half of 86400. The next three
  // hours fill it exactly, and reaching the limit already counts as complete.
  World().Clock().Advance(TimeSpan::FromHours(3));
  Step();
  EXPECT_EQ(First(lGroup)->progressText.Get()->GetText(), "50 %");
  World().Clock().Advance(TimeSpan::FromHours(3));
  Step();
  EXPECT_TRUE(lGroup->IsComplete());
  EXPECT_FALSE(InProgressLook(*First(lGroup)));
  // Opening the skin selection concludes it: the indicators go.
  lBuilding.HandleShowSkinSelection();
  Step();
  EXPECT_EQ(Manager().PromptOf(lBuilding), nullptr);
  EXPECT_EQ(Manager().PromptCount(), 0u);
}

TEST_F(ResearchIndicators, ABuildingWithoutResearchDataLeavesNoEntryBehind) {
  OverworldTaskObject& lBuilding = Finished("Carousel");
  Manager().Initialize();
  Manager().SetIndicatorStart(lBuilding);
  EXPECT_TRUE(Log().Contains("We have failed to initialize. Destroying object."));
  // Counted before the frame step: the failed group must be out of the manager's entries at once,
  // not when its object is destroyed.
  EXPECT_EQ(Manager().PromptCount(), 0u);
  Step();
  // A later start, with its data, gets its indicators.
  Save().RecordResearchChange(*lBuilding.TaskData(), 1, 0);
  lBuilding.OnResearchStarted.Invoke(&lBuilding);
  EXPECT_NE(Manager().PromptOf(lBuilding), nullptr);
}

TEST_F(ResearchIndicators, TwoButtonsGetTwoIndicatorsThatSwitchTogether) {
  // Has to be replaced before Initialize, which places the indicators at the anchors it gets.
  PromptAnchors::Current().anchorsOf = [](OverworldTaskObject& aBuilding) {
    return std::vector<PromptAnchor>{{{1, 0, 1}, &aBuilding}, {{3, 0, 1}, &aBuilding}};
  };
  OverworldTaskObject& lBuilding = Finished("Carousel");
  Save().RecordResearchChange(*lBuilding.TaskData(), 1, 86399);
  Manager().Initialize();
  ResearchIndicatorController* lGroup = Manager().PromptOf(lBuilding);
  ASSERT_NE(lGroup, nullptr);
  ASSERT_EQ(lGroup->Indicators().size(), 2u);
  // The second anchor (3, 0, 1) is shifted by (0, 1.5, -5), which gives (3, 1.5, -4).
  EXPECT_EQ(lGroup->Indicators()[1].Get()->GetTransform().Position(), Vector3(3, 1.5f, -4));
  // 86399 seconds plus 2 passes the limit of 86400, so both indicators must change their look in
  // the same step.
  World().Clock().Advance(TimeSpan::FromSeconds(2));
  Step();
  for (const auto& lIndicator : lGroup->Indicators()) EXPECT_FALSE(InProgressLook(*lIndicator.Get()));
}

// Without a replaced lookup the indicators float over the building's own 3D buttons.
TEST_F(ResearchIndicators, EachThreeDButtonOfTheBuildingGetsAnIndicatorOverIt) {
  OverworldTaskObject& lBuilding = Finished("Carousel");
  lBuilding.GetTransform().SetPosition({10, 0, 4});
  // Local to a building at (10, 0, 4), so this button stands at (12, 0, 7) in the world, and the
  // second one, at local (-1, 0, 0), at (9, 0, 4). The prompt offset is added to these world
  // positions.
  ButtonOf(lBuilding).GetTransform().SetLocalPosition({2, 0, 3});
  GameObject& lSecond = GameObject::Create("Button2", &lBuilding.GetTransform());
  lSecond.AddComponent<Button3D>();
  lSecond.GetTransform().SetLocalPosition({-1, 0, 0});
  Save().RecordResearchChange(*lBuilding.TaskData(), 1, 0);
  Manager().Initialize();
  ResearchIndicatorController* lGroup = Manager().PromptOf(lBuilding);
  ASSERT_NE(lGroup, nullptr);
  ASSERT_EQ(lGroup->Indicators().size(), 2u);
  EXPECT_EQ(lGroup->Indicators()[0].Get()->GetTransform().Position(), Vector3(12, 0, 7) + PromptAnchors::BaseOffset());
  EXPECT_EQ(lGroup->Indicators()[1].Get()->GetTransform().Position(), Vector3(9, 0, 4) + PromptAnchors::BaseOffset());
}

TEST_F(ResearchIndicators, ShowOnlyWhileTheParkMenuIsTheActiveMenu) {
  OverworldTaskObject& lBuilding = Finished("Carousel");
  Save().RecordResearchChange(*lBuilding.TaskData(), 1, 0);
  Manager().Initialize();
  ResearchIndicator* lIndicator = First(Manager().PromptOf(lBuilding));
  ASSERT_NE(lIndicator, nullptr);
  Menus().ShowMenu("BuildMenu");
  Step();
  // The indicator is hidden and not destroyed: the same pointer is used again after the menu
  // closes.
  EXPECT_FALSE(lIndicator->GetGameObject().ActiveSelf());
  Menus().CloseMenu();
  Step();
  EXPECT_TRUE(lIndicator->GetGameObject().ActiveSelf());
}

TEST_F(ResearchIndicators, ATapOnAnIndicatorOpensTheResearchPanel) {
  OverworldTaskObject& lBuilding = Finished("Carousel");
  Step();
  Save().RecordResearchChange(*lBuilding.TaskData(), 1, 0);
  Manager().Initialize();
  First(Manager().PromptOf(lBuilding))->OpenResearchWindow();
  Step();
  // An assertion that stops the test, because the next line reads the current menu without a
  // check. The tap must also select entry 3, not just open the menu.
  ASSERT_TRUE(Menus().IsMenuCurrent("BuildMenu"));
  EXPECT_EQ(Menus().Current()->GetComponent<BuildMenuController>()->SelectedIndex(), 3);
}

}  // namespace
}  // namespace park_test
