// Every park lesson, played by a player who follows its arrow and by one who acts ahead of it: the
// lesson follows what the player did, never takes a button of a menu the player has open, always
// leaves something to do (the page's tap or a usable button), and gives back everything it held
// when it ends, however it ends.
#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "park/buildings/BuildMenuController.h"
#include "framework/reelkit/ReelkitEvent.h"
#include "framework/reelkit/ReelkitSequence.h"
#include "park/tutorial/ParkTutorialTypes.h"
#include "support/CaseName.h"

namespace park_test {
namespace {
using Brassfern::Reelkit::ReelkitController;

// What the lesson asks of the player.
enum class Goal { Tap, Press, BuyTask, Coins, Research };

struct LessonCase {
  const char* name;
  ParkTutorialID id;
  Goal goal;
  const char* button = "";  // the button the arrow points at (Goal::Press)
};
JR_CASE_PRINTS_NAME(LessonCase)

enum class Road { FollowsTheArrow, ActsAhead };
struct RoadCase {
  LessonCase lesson;
  Road road;
  std::string Name() const { return std::string(lesson.name) + (road == Road::FollowsTheArrow ? "_FollowsTheArrow" : "_ActsAhead"); }
};
[[maybe_unused]] void PrintTo(const RoadCase& aCase, std::ostream* aOut) { *aOut << aCase.Name(); }
std::string RoadName(const ::testing::TestParamInfo<RoadCase>& aInfo) { return aInfo.param.Name(); }

const LessonCase kLessons[] = {
    {"FirstMatch3", ParkTutorialID::FIRST_MATCH3, Goal::Press, "PlayLevel"},
    {"FirstTasks", ParkTutorialID::FIRST_TASKS, Goal::BuyTask},
    {"FirstLives", ParkTutorialID::FIRST_LIVES, Goal::Tap},
    {"FirstRideIncome", ParkTutorialID::FIRST_RIDE_INCOME, Goal::Coins},
    {"FirstTestOfStrength", ParkTutorialID::FIRST_TEST_OF_STRENGTH, Goal::Press, "TestOfStrengthButton"},
    {"FirstResearch", ParkTutorialID::FIRST_RESEARCH, Goal::Research},
    {"RedirectTickets", ParkTutorialID::REDIRECT_TICKETS, Goal::Press, "PlayLevel"},
    {"IapShowcase", ParkTutorialID::IAP_SHOWCASE, Goal::Tap},
    {"VideosForCoins", ParkTutorialID::VIDEOS_FOR_COINS, Goal::Tap},
    {"EventStPats", ParkTutorialID::EVENT_ST_PATS, Goal::Tap},
    {"CoinCollector", ParkTutorialID::COIN_COLLECTOR, Goal::Press, "CoinCollectorButton"},
    {"BoosterBank", ParkTutorialID::BOOSTER_BANK, Goal::Press, "BoosterBankButton"},
    {"LivesExtension", ParkTutorialID::LIVES_EXTENSION, Goal::Tap},
};

std::vector<RoadCase> AllRoads() {
  std::vector<RoadCase> lCases;
  for (const LessonCase& lLesson : kLessons)
    for (Road lRoad : {Road::FollowsTheArrow, Road::ActsAhead}) lCases.push_back({lLesson, lRoad});
  return lCases;
}

class ParkLessons : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    Data().playerName = "Robin";
    Data().currentLevelNumber = 1;
    Data().tickets.SetValue(1);
    Data().lastTutorialCompletedID = 1;
    StoredSettings::SetInt(ParkTutorialController::kOverrideSetting, 1);  // only the lesson under test
    Step();  // the director's first frame
  }
  void TearDown() override {
    StoredSettings::DeleteKey(ParkTutorialController::kOverrideSetting);
    TutorialTest::TearDown();
  }

  void Tap() {
    World().Input().PointerDown({1050, 30});
    Step();
    World().Input().PointerUp({1050, 30});
    Step();
  }
  bool Press(const char* aName) {
    GameObject* lObject = GameObject::Find(aName);
    Button* lButton = lObject ? lObject->GetComponent<Button>() : nullptr;
    return lButton && lButton->Press();
  }
  void BuyTask() {
    Press("TaskListButton");
    Step();
    Press("Buy-First");
  }
  // The event the lesson's sequence is at, by type name ("" when it has none).
  std::string Waiting() {
    GameObject* lLesson = Director().spawnedTutorialObject.Get();
    ReelkitController* lController = lLesson ? lLesson->GetComponent<ReelkitController>() : nullptr;
    auto* lSequence = lController ? lController->CurrentSequence() : nullptr;
    auto* lEvent = lSequence ? lSequence->CurrentEvent() : nullptr;
    return lEvent ? std::string(lEvent->TypeName()) : std::string();
  }
  // What the player does for the lesson's goal.
  void DoGoal(const LessonCase& aLesson) {
    switch (aLesson.goal) {
      case Goal::Tap: Tap(); break;
      case Goal::Press: EXPECT_TRUE(Press(aLesson.button)) << aLesson.button << " could not be pressed"; break;
      case Goal::BuyTask: BuyTask(); break;
      case Goal::Coins: Data().coins.AddValue(25, true); break;
      case Goal::Research: Director().triggerValueChanged(); break;  // as the build menu does on a choice
    }
  }
  // The lesson never takes what the player has open, and leaves something to do.
  void ExpectPlayable(const LessonCase& aLesson) {
    const Transform& lHud = GameObject::Find("ParkUI")->GetTransform();
    for (const Handle<Button>& lHandle : Director().listOfDisabledButtons)
      if (Button* lButton = lHandle.Get()) {
        EXPECT_EQ(lButton->GetTransform().GetParent(), &lHud) << lButton->GetGameObject().GetName();
      }
    for (const char* lName : {"Buy-First", "CloseButton", "PuzzlePlay"})
      EXPECT_TRUE(GameObject::Find(lName)->GetComponent<Button>()->IsInteractable()) << lName;
    if (aLesson.goal == Goal::Press || aLesson.goal == Goal::BuyTask) {
      const char* lArrow = aLesson.goal == Goal::BuyTask ? "TaskListButton" : aLesson.button;
      EXPECT_TRUE(HudButton(lArrow).IsInteractable()) << lArrow;
    } else if (aLesson.goal == Goal::Tap) {
      const std::string lAt = Waiting();
      EXPECT_TRUE(lAt == "WaitForStringOrClick" || lAt == "WaitForSeconds" || lAt.empty()) << lAt;
    }
  }
  void ExpectAllGivenBack() {
    EXPECT_FALSE(Director().isDisplaying);
    for (const char* lName : {"TaskListButton", "PlayLevel", "GearButton", "TestOfStrengthButton", "BoosterBankButton",
                              "CoinCollectorButton"})
      EXPECT_TRUE(HudButton(lName).IsInteractable()) << lName;
    EXPECT_FALSE(CameraLocked());
    if (Menus().IsMenuCurrent("ParkUI")) {
      EXPECT_TRUE(pan.Get()->IsEnabled());
    }
    EXPECT_EQ(aim.Get()->FollowTarget(), nullptr);
    EXPECT_FALSE(Menus().isTargetMenuModeEnabled);
    EXPECT_FALSE(Director().thisCanvas.Get()->IsEnabled() && Director().darkenerImage.Get()->IsEnabled());
    StepSeconds(0.5);
    EXPECT_EQ(RunningSequences(), 0);
  }
};

class EveryLesson : public ParkLessons, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(EveryLesson, FollowsThePlayerAndGivesEverythingBack) {
  const LessonCase& lLesson = GetParam().lesson;
  ASSERT_TRUE(Director().SpawnTutorialObject(static_cast<int>(lLesson.id)));
  if (GetParam().road == Road::ActsAhead) {
    Step();  // the script's first actions ran; its page does not wait yet
    DoGoal(lLesson);
    if (lLesson.goal != Goal::Tap) {
      // What the player already did is not asked again: the lesson is over.
      StepSeconds(1.0);
      EXPECT_FALSE(Director().isDisplaying) << "still asks: " << Prompt();
    }
  }
  // A player who follows each page: the button its arrow points at, what it asks for, or a tap
  // where it only talks.
  int lActions = 0;
  for (int lPage = 0; lPage < 6 && Director().isDisplaying; ++lPage) {
    StepSeconds(0.5);
    if (!Director().isDisplaying) break;
    ExpectPlayable(lLesson);
    if (Waiting() == "WaitForStringOrClick") {
      if (lLesson.goal == Goal::Press)
        EXPECT_TRUE(Press(lLesson.button)) << lLesson.button;
      else if (lLesson.goal == Goal::BuyTask)
        EXPECT_TRUE(Press("TaskListButton"));
      else
        Tap();
    } else if (lLesson.goal == Goal::BuyTask) {
      if (!Menus().IsMenuCurrent("TaskList")) Press("TaskListButton");
      Step();
      EXPECT_TRUE(Press("Buy-First"));
    } else {
      DoGoal(lLesson);
    }
    ++lActions;
  }
  StepSeconds(0.5);
  EXPECT_FALSE(Director().isDisplaying) << "still showing: " << Prompt();
  EXPECT_LE(lActions, 2);
  ExpectAllGivenBack();
}

INSTANTIATE_TEST_SUITE_P(Table, EveryLesson, ::testing::ValuesIn(AllRoads()), RoadName);

// The soft-lock of the first park visit: the task list opened from the first page, the ticket spent,
// a cutscene's taps; the second page must not ask for the ticket again.
TEST_F(ParkLessons, ATicketSpentBeforeTheSecondPageEndsTheTaskLessonAndLeavesTheHudUsable) {
  ASSERT_TRUE(Director().SpawnTutorialObject(static_cast<int>(ParkTutorialID::FIRST_TASKS)));
  StepSeconds(0.5);
  EXPECT_FALSE(HudButton("PlayLevel").IsInteractable());
  ASSERT_TRUE(Press("TaskListButton"));
  Step();
  EXPECT_TRUE(Menus().IsMenuCurrent("TaskList"));
  StepSeconds(0.6);  // the second page, with the list open
  EXPECT_NE(Prompt().find("task list"), std::string::npos) << Prompt();
  EXPECT_TRUE(GameObject::Find("CloseButton")->GetComponent<Button>()->IsInteractable());
  ASSERT_TRUE(Press("Buy-First"));
  StepSeconds(0.6);
  EXPECT_EQ(Data().lastTutorialCompletedID, 2);
  ExpectAllGivenBack();
}

TEST_F(ParkLessons, ATutorialReplacedMidwayGivesBackTheButtonsAndTheCamera) {
  ASSERT_TRUE(Director().SpawnTutorialObject(static_cast<int>(ParkTutorialID::FIRST_TASKS)));
  StepSeconds(0.5);
  ASSERT_FALSE(HudButton("PlayLevel").IsInteractable());
  ASSERT_TRUE(CameraLocked());
  Director().InitiateCameraMoveToObject("GearButton");
  Step(2);
  ASSERT_NE(aim.Get()->FollowTarget(), nullptr);
  // The research lesson comes from a build menu and takes the place of the running one.
  ASSERT_TRUE(Director().SpawnTutorialObject(static_cast<int>(ParkTutorialID::FIRST_RESEARCH)));
  EXPECT_TRUE(HudButton("PlayLevel").IsInteractable());
  EXPECT_EQ(aim.Get()->FollowTarget(), nullptr);
  StepSeconds(0.5);
  Director().triggerValueChanged();
  StepSeconds(0.6);
  EXPECT_EQ(Data().lastTutorialCompletedID, 6);
  ExpectAllGivenBack();
}

TEST_F(ParkLessons, ALessonWhoseSequenceVanishesGivesEverythingBack) {
  ASSERT_TRUE(Director().SpawnTutorialObject(static_cast<int>(ParkTutorialID::FIRST_LIVES)));
  StepSeconds(0.5);
  ASSERT_FALSE(HudButton("PlayLevel").IsInteractable());
  GameObject::Destroy(Director().spawnedTutorialObject.Get());
  Step(2);
  ExpectAllGivenBack();
}

TEST_F(ParkLessons, TheReportLogNamesTheLastCompletedTutorial) {
  Director().lastCompletedTutorial = 3;
  Data().lastTutorialCompletedID = 3;
  Director().TriggerTutorialCompleteCount(static_cast<int>(ParkTutorialID::LIVES_EXTENSION));
  EXPECT_TRUE(Log().Contains("last tutorial completed: 3 , FIRST_LIVES"));
  Director().TriggerTutorialCompleteCount(static_cast<int>(ParkTutorialID::FIRST_RIDE_INCOME));
  EXPECT_TRUE(Log().Contains("last tutorial completed: 4 , FIRST_RIDE_INCOME"));
}

// The ride-income lesson: the camera follows the coin prompt while the lesson holds it, and lets go
// when the coins are collected.
TEST_F(ParkLessons, TheRideIncomeLessonShowsTheCoinPromptAndLetsTheCameraGoWhenCollected) {
  GameObject& lPrompt = GameObject::Create("CoinPrompt(Clone)");
  lPrompt.GetTransform().SetPosition({12, 0, 3});
  ASSERT_TRUE(Director().SpawnTutorialObject(static_cast<int>(ParkTutorialID::FIRST_RIDE_INCOME)));
  StepSeconds(0.5);
  EXPECT_EQ(aim.Get()->FollowTarget(), &lPrompt.GetTransform());
  EXPECT_TRUE(CameraLocked());
  EXPECT_TRUE(HudButton("PlayLevel").IsInteractable()) << "the lesson only talks";
  Data().coins.AddValue(10, true);  // collected
  StepSeconds(0.6);
  EXPECT_EQ(Data().lastTutorialCompletedID, 4);
  ExpectAllGivenBack();
}

// The rule that holds the task button at the first level waits for the task lesson only while that
// lesson can still come.
TEST_F(ParkLessons, TheFirstLevelsTaskButtonRuleHoldsOnlyWhileTheTaskLessonIsToCome) {
  StepSeconds(1.5);  // automatic lessons are off: the rule must not hold the button for nothing
  EXPECT_TRUE(HudButton("TaskListButton").IsInteractable());
  StoredSettings::DeleteKey(ParkTutorialController::kOverrideSetting);
  Data().lastTutorialCompletedID = 2;
  Director().lastCompletedTutorial = 2;
  StepSeconds(1.5);
  EXPECT_TRUE(HudButton("TaskListButton").IsInteractable());
  EXPECT_EQ(Running(), "");
}

// --- The research lesson comes from the build menu ---

using ResearchLesson = ParkLessons;

TEST_F(ResearchLesson, ABuildingWithResearchedLooksTeachesResearchOnceAndTheChoiceEndsIt) {
  Data().lastTutorialCompletedID = 5;
  OverworldTaskObject& lBuilding = BuiltCarousel(4);
  lBuilding.HandleShowSkinSelection();
  EXPECT_EQ(Running(), "ParkTutorialST_FirstResearch(Clone)");
  StepSeconds(0.5);
  EXPECT_NE(Prompt().find("esearch"), std::string::npos) << Prompt();
  BuildMenu().SetSelectedIndex(3);  // the researched look: the lesson's question answered
  StepSeconds(0.6);
  EXPECT_EQ(Data().lastTutorialCompletedID, 6);
  ExpectAllGivenBack();
  BuildMenu().HandleConfirm();
  lBuilding.HandleShowSkinSelection();  // the same menu again: no second lesson
  EXPECT_EQ(Running(), "");
}

TEST_F(ResearchLesson, ConfirmingTheMenuEndsTheLessonToo) {
  Data().lastTutorialCompletedID = 2;
  BuiltCarousel(4).HandleShowSkinSelection();
  StepSeconds(0.1);  // the choice comes before the page waits for it
  BuildMenu().HandleConfirm();
  StepSeconds(0.8);
  EXPECT_EQ(Data().lastTutorialCompletedID, 6);
  ExpectAllGivenBack();
}

TEST_F(ResearchLesson, NoLessonForThreeLooksOrForAPlayerPastIt) {
  Data().lastTutorialCompletedID = 5;
  BuiltCarousel(3).HandleShowSkinSelection();
  EXPECT_EQ(Running(), "");
  BuildMenu().HandleConfirm();
  Data().lastTutorialCompletedID = 6;
  BuiltCarousel(4).HandleShowSkinSelection();
  EXPECT_EQ(Running(), "");
}

}  // namespace
}  // namespace park_test
