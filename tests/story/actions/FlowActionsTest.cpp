// The cutscene events that reach the rest of the game: the building's completion (which answers even
// when the building is missing or never reports), the start-of-chapter card (which closes itself after
// its cutscene has gone), the end-of-chapter rewards, the name prompt and the fog.
#include <gtest/gtest.h>

#include <algorithm>

#include "BuildingFixture.h"
#include "app/menus/BaseShowable.h"
#include "app/menus/MenuManager.h"
#include "app/screens/RewardIcon.h"
#include "app/screens/RewardPopupController.h"
#include "app/screens/ScreenMenus.h"
#include "engine/Text.h"
#include "story/actions/FlowActions.h"

namespace story_test {
namespace {

// Plays short cutscene scripts in a park with buildings and menus, and checks that each script
// gets past the action under test whether or not that action finds what it needs. The tests share
// one signal: the log line "moved on" tells that the script has gone on. Buildings are made and
// progress is set before Play, then StepUntil waits within a limited number of frames, and the
// building, the menus or the log show how the action was answered.
class FlowTest : public BuildingTest {
 protected:
  // The base fixture runs first because it builds the park and the story. No BuildMenu is added
  // here, and the test of the missing look menu relies on that.
  void SetUp() override {
    BuildingTest::SetUp();
    ScreenMenus::Register();
    MenuManager::Instance()->AddMenu("RewardPopup", "Menus/RewardPopup");
    MenuManager::Instance()->AddMenu("ChapterStart", std::string(StoryScenes::kChapterStartTemplate));
  }
  BaseShowable* Menu(const std::string& aKey) {
    BaseShowable* lMenu = nullptr;
    return MenuManager::Instance()->TryGetShowable(aKey, lMenu) ? lMenu : nullptr;
  }
  // A missing object or one without a Text gives an empty string, so a comparison fails with a
  // readable message instead of a null access.
  std::string TextOf(const std::string& aName) {
    GameObject* lObject = GameObject::Find(aName);
    Text* lText = lObject ? lObject->GetComponent<Text>() : nullptr;
    return lText ? lText->GetText() : "";
  }
};

TEST_F(FlowTest, TheBuildingsCompletionStartsItAndTheScriptGoesOnWhenItEnds) {
  // With no build time given, the fixture's default of -1 keeps the asset's own duration.
  OverworldTaskObject& lGate = MakeBuilding("Story/TaskObjects/FrontGate");
  Step();
  Play("AnimateGate");
  ASSERT_TRUE(StepUntil(60, [&] { return Log().Contains("moved on"); }));
  EXPECT_TRUE(AnimatorOf(lGate).IsComplete());
  EXPECT_TRUE(lGate.IsComplete());
}

TEST_F(FlowTest, ATimedBuildingStartsItsTimerAndTheScriptGoesOnAtOnce) {
  // The 600 replaces the asset's build time, so the script has to go on within 5 frames while the
  // building is still far from finished.
  OverworldTaskObject& lGate = MakeBuilding("Story/TaskObjects/FrontGate", 600);
  Step();
  Play("AnimateGate");
  ASSERT_TRUE(StepUntil(5, [&] { return Log().Contains("moved on"); }));
  EXPECT_TRUE(lGate.IsInProgress());
  // Some frames may run off the timer before it is read, hence the tolerance: 599 to 601 seconds
  // pass.
  EXPECT_NEAR(lGate.SecondsLeft(), 600, 1);
}

TEST_F(FlowTest, WithoutTheBuildingTheScriptGoesOnAfterOneLine) {
  Play("AnimateGate");
  ASSERT_TRUE(StepUntil(5, [&] { return Log().Contains("moved on"); }));
  EXPECT_TRUE(Log().Contains("Failed to locate overworldTaskObject for TaskObject FrontGate(b58400f1-696f-4f2b-8b6e-5faea729074b)"));
}

TEST_F(FlowTest, ABuildingThatNeverReportsItsEndIsGivenUpOnAfterItsTime) {
  // An animator whose controller has no completion: the trigger goes nowhere and no end comes.
  MakeBuilding("Story/TaskObjects/FrontGate", -1, "Animators/ReelkitButton");
  Step();
  Play("AnimateGate");
  // Half a second short of the limit the script must still be waiting; the frames after that carry
  // it over the limit. Using the constant keeps the test right if the limit changes.
  StepSeconds(FlowActions::kCompletionTimeout - 0.5);
  EXPECT_FALSE(Log().Contains("moved on"));
  ASSERT_TRUE(StepUntil(60, [&] { return Log().Contains("moved on"); }));
  EXPECT_TRUE(Log().Contains("FrontGate did not report the end of its completion; the cutscene goes on."));
}

TEST_F(FlowTest, TheChapterCardShowsTheChapterAndClosesItselfAfterItsCutsceneHasGone) {
  GameObject& lScene = Play("CardOnly");
  ASSERT_TRUE(StepUntil(5, [&] { return MenuManager::Instance()->IsMenuCurrent("ChapterStart"); }));
  EXPECT_EQ(TextOf("ChapterText"), "Chapter 0");
  EXPECT_EQ(TextOf("SubtitleText"), "The Rusty Gates");
  // The scene is destroyed while the card is open, so the card cannot depend on the cutscene's
  // objects to close.
  GameObject::Destroy(&lScene);
  // The two waits bracket the closing time: the card is still open after 2.5 seconds and gone
  // after 3.1.
  StepSeconds(2.5);
  EXPECT_TRUE(MenuManager::Instance()->IsMenuCurrent("ChapterStart"));
  StepSeconds(0.6);
  EXPECT_FALSE(MenuManager::Instance()->IsMenuCurrent("ChapterStart"));
}

TEST_F(FlowTest, TheRewardsOfTheChapterJustFinishedShowUntilThePlayerClosesThem) {
  // Making c2 the active chapter makes c1 the one just finished. The title counts chapters from
  // zero, so c1 reads "Chapter 0".
  Progress().SetActiveChapterId(Id("c2"));
  (*Manager().Chapters())[0]->coinRewards = 0;
  (*Manager().Chapters())[0]->boosterRewards = {0, 2, 0, 1};
  // Sprites and amounts pair by index. With amounts {0, 2, 0, 1}, index 1 gives "icon_balloon 2"
  // and index 3 gives "icon_barrel 1"; the zero amounts and the zero coins show no icon.
  Manager().boosterRewardSprites = {"icon_jackhammer", "icon_balloon", "icon_firework", "icon_barrel"};
  Play("Rewards");
  ASSERT_TRUE(StepUntil(5, [&] { return MenuManager::Instance()->IsMenuCurrent("RewardPopup"); }));
  EXPECT_EQ(TextOf("Title"), "End of Chapter 0");
  std::vector<std::string> lShown;
  for (RewardIcon* lIcon : GameObject::FindObjectsOfType<RewardIcon>())
    if (lIcon->icon.Get() && lIcon->iconAmount.Get())
      lShown.push_back(lIcon->icon.Get()->GetSprite() + " " + lIcon->iconAmount.Get()->GetText());
  // Sorting keeps the comparison independent of the order in which the icons are found.
  std::sort(lShown.begin(), lShown.end());
  EXPECT_EQ(lShown, (std::vector<std::string>{"icon_balloon 2", "icon_barrel 1"}));
  BaseShowable* lPopup = Menu("RewardPopup");
  ASSERT_NE(lPopup, nullptr);
  // Counted while the popup is open, so the number includes the script's own listener, which has
  // to be gone after the close.
  const size_t lListeners = lPopup->onHide.ListenerCount();
  Step(5);
  EXPECT_FALSE(Log().Contains("moved on"));
  MenuManager::Instance()->CloseMenuByKey("RewardPopup");
  ASSERT_TRUE(StepUntil(3, [&] { return Log().Contains("moved on"); }));
  // The listener went with its one answer: the shared popup's later hides send nothing.
  EXPECT_EQ(lPopup->onHide.ListenerCount(), lListeners - 1);
}

TEST_F(FlowTest, WithNoChapterJustFinishedTheRewardsWaitLetsTheScriptGoOn) {
  // Progress is not moved on to c2 here, so no finished chapter has rewards to show.
  Play("Rewards");
  ASSERT_TRUE(StepUntil(5, [&] { return Log().Contains("moved on"); }));
  EXPECT_TRUE(Log().ContainsPart("The end-of-chapter rewards cannot be shown"));
  EXPECT_FALSE(MenuManager::Instance()->IsMenuCurrent("RewardPopup"));
}

TEST_F(FlowTest, WithoutTheLookMenuTheScriptGoesOnAfterOneLine) {
  // The building is present, which leaves the missing menu as the reason for the logged line.
  MakeBuilding("Story/TaskObjects/FrontGate");
  Play("ShowBuildMenu");
  ASSERT_TRUE(StepUntil(5, [&] { return Log().Contains("moved on"); }));
  EXPECT_TRUE(Log().Contains("The menu BuildMenu is missing; the cutscene goes on."));
}

TEST_F(FlowTest, TheNamePromptAndTheFogAnswerAtOnceUntilTheParkHasThem) {
  Play("NamePrompt");
  ASSERT_TRUE(StepUntil(8, [&] { return Log().Contains("moved on"); }));
  EXPECT_TRUE(Log().Contains("No name prompt in this park (name type 1); the name stays as it is."));
}

TEST_F(FlowTest, TheScriptWaitsForThePlayerToConfirmTheParksName) {
  std::vector<NameType> lAsked;
  CutsceneNeighbours::Done lConfirm;
  // The hook keeps the answer instead of calling it, which holds the script. It refers to locals
  // of this test, so it must not be called once the test body has ended.
  CutsceneNeighbours::Current().showNamePrompt = [&](NameType aType, CutsceneNeighbours::Done aDone) {
    lAsked.push_back(aType);
    lConfirm = std::move(aDone);
  };
  Play("NamePrompt");
  Step(10);
  EXPECT_EQ(lAsked, (std::vector<NameType>{NameType::Park}));
  EXPECT_FALSE(Log().Contains("moved on"));
  // Calling the kept answer plays the part of the player's confirmation; the ten frames before it
  // showed that nothing else lets the script go on.
  lConfirm();
  ASSERT_TRUE(StepUntil(6, [&] { return Log().Contains("moved on"); }));
}

}  // namespace
}  // namespace story_test
