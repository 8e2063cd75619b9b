// The thirteen park tutorials as shipped: each template's script loads, starts with the action that
// registers the director and ends by reporting to it, every text it shows exists in the game's six
// languages, and each one, spawned in a park, runs to the point where it waits for the player.
#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "app/localization/TranslationContainer.h"
#include "engine/Resources.h"
#include "framework/reelkit/ReelkitScriptData.h"
#include "framework/reelkit/ReelkitSequence.h"
#include "park/tutorial/ParkTutorialActions.h"
#include "park/tutorial/ParkTutorialTypes.h"

namespace park_test {
namespace {
using namespace ParkTutorialActions;

bool Reports(std::string_view aType) {
  return aType == "Tov_ParkTutorialTriggerSpecificTutorialComplete" || aType == "Tov_ParkTutorialTriggerTutorialComplete" ||
         aType == "Tov_ParkTutorialJumpToMatch3";
}

TEST_F(TutorialTest, EveryParkTutorialScriptLoadsAndItsTextsExistInSixLanguages) {
  size_t lCount = 0;
  const int* lIds = ParkTutorials::SpawnableIds(lCount);
  ASSERT_EQ(lCount, 13u);
  for (size_t i = 0; i < lCount; ++i) {
    const std::string lPath = ParkTutorials::TemplatePath(lIds[i]);
    SCOPED_TRACE(lPath);
    auto lText = Resources::LoadText(lPath);
    ASSERT_TRUE(lText);
    std::string lError;
    auto lScript = Brassfern::Reelkit::ReelkitScriptData::Parse(lText->text, lPath, lError);
    ASSERT_TRUE(lScript) << lError;
    ASSERT_FALSE(lScript->scriptEvents.empty());
    EXPECT_EQ(lScript->scriptEvents.front()->TypeName(), "Tov_ParkTutorialInit");
    EXPECT_TRUE(Reports(lScript->scriptEvents.back()->TypeName())) << lScript->scriptEvents.back()->TypeName();
    int lTexts = 0;
    for (const auto& lEvent : lScript->scriptEvents) {
      auto* lSet = dynamic_cast<Tov_ParkTutorialSetPromptText*>(lEvent.get());
      if (!lSet) continue;
      ++lTexts;
      for (const char* lLanguage : {"en", "fr", "it", "de", "es", "nl"}) {
        TranslationContainer lTable(ParkTutorialScenes::kTextFile, std::string_view(lLanguage));
        EXPECT_TRUE(lTable.Contains(lSet->promptContent) && !lTable.Item(lSet->promptContent).empty())
            << lSet->promptContent << " in " << lLanguage;
      }
    }
    EXPECT_GT(lTexts, 0);
  }
}

TEST_F(TutorialTest, EachParkTutorialShowsItsPromptInThePark) {
  Data().playerName = "Robin";
  Step();  // the director's first frame
  size_t lCount = 0;
  const int* lIds = ParkTutorials::SpawnableIds(lCount);
  for (size_t i = 0; i < lCount; ++i) {
    SCOPED_TRACE(ParkTutorials::IdName(lIds[i]));
    ASSERT_TRUE(Director().SpawnTutorialObject(lIds[i]));
    StepSeconds(0.5);  // the script runs to its first wait; the overlay fades in
    EXPECT_FALSE(Prompt().empty());
    EXPECT_TRUE(Director().thisCanvas.Get()->IsEnabled());
    EXPECT_GT(Director().thisCanvas.Get()->GetComponent<CanvasGroup>()->alpha, 0.5f);
  }
}

TEST_F(TutorialTest, TheTaskTutorialLocksTheHudButForTheTaskButtonAndHandsItBack) {
  Data().playerName = "Robin";
  Data().currentLevelNumber = 1;
  Data().tickets.SetValue(1);
  Data().lastTutorialCompletedID = 1;
  StepSeconds(1.6);
  ASSERT_EQ(Running(), "ParkTutorialST_FirstTasks(Clone)");
  EXPECT_TRUE(CameraLocked());
  EXPECT_FALSE(pan.Get()->IsEnabled());
  EXPECT_TRUE(HudButton("TaskListButton").IsInteractable());
  EXPECT_FALSE(HudButton("PlayLevel").IsInteractable());
  EXPECT_NE(Prompt().find("ticket"), std::string::npos);
  World().Input().PointerDown({1050, 30});  // the first page goes on with a tap
  Step();
  World().Input().PointerUp({1050, 30});
  StepSeconds(0.8);
  EXPECT_NE(Prompt().find("task list"), std::string::npos);
  EXPECT_FALSE(HudButton("PlayLevel").IsInteractable());
  Data().tickets.SubtractValue(1, false);  // a task bought
  StepSeconds(0.6);
  EXPECT_EQ(Data().lastTutorialCompletedID, 2);
  EXPECT_TRUE(HudButton("PlayLevel").IsInteractable());
  EXPECT_FALSE(CameraLocked());
  StepSeconds(0.5);
  EXPECT_EQ(RunningSequences(), 0);
  EXPECT_FALSE(Director().isDisplaying);
}

TEST_F(TutorialTest, TheFirstLevelTutorialRecordsItself) {
  Data().playerName = "Robin";
  Data().currentLevelNumber = 1;
  Step();  // the director's first frame
  ASSERT_TRUE(Director().SpawnTutorialObject(static_cast<int>(ParkTutorialID::FIRST_MATCH3)));
  StepSeconds(0.5);
  EXPECT_FALSE(HudButton("TaskListButton").IsInteractable());
  EXPECT_TRUE(HudButton("PlayLevel").IsInteractable());
  World().Input().PointerDown({1050, 30});
  Step();
  World().Input().PointerUp({1050, 30});
  StepSeconds(0.6);
  EXPECT_EQ(Data().lastTutorialCompletedID, 1);
  EXPECT_TRUE(HudButton("TaskListButton").IsInteractable());
}

}  // namespace
}  // namespace park_test
