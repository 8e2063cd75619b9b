// The park's random level, offered from main level 24 on: the first request shows the new-levels
// prompt, whose button opens a random level's puzzle-setup panel; later requests go straight to it.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ScriptRun.h"

namespace {
constexpr const char* kThroughLoading = "wait 3\nframes 10\n";

class RandomLevelScript : public ScriptRun {
 protected:
  // The player has won 24 levels, and the park's lessons of those levels are done.
  void ToLevel24() {
    SetSaveNumber("level", 24);
    SetSaveNumber("lastTutorialCompleted", 9);
    SetSaveValue("tutorialShownLivesExtension", "true");
    SetSaveValue("tutorialParkTestOfStrength", "true");
    SetSaveValue("hasReceivedFreeBoosters", "true");
  }
};

TEST_F(RandomLevelScript, ANewPlayerHasNoRandomLevel) {
  const std::string lOut = Run(ParkRoad::FirstVisit() + "show\n");
  ASSERT_NE(lOut.find("[ParkUI]"), std::string::npos) << lOut;
  EXPECT_EQ(lOut.find("RandomLevel"), std::string::npos) << lOut;
}

TEST_F(RandomLevelScript, TheNewLevelsPromptComesOnceBeforeTheFirstRandomLevel) {
  Run(ParkRoad::FirstVisit());
  ToLevel24();
  Run(ParkRoad::BackToThePark() + "press ClaimDay1\nframes 5\n");  // the day's login reward, from level 11 on
  const std::string lOut = Run(ParkRoad::BackToThePark() + "show\npress RandomLevel\nframes 5\nshow\n" +
                               "press NewLevelsClose\nframes 2\nshow\npress PuzzlePlay\n" + kThroughLoading + "show\n" +
                               "press BackToPark\n" + kThroughLoading + "press RandomLevel\nframes 5\nshow\npress PuzzlePlay\n" +
                               kThroughLoading + "show\n");
  const size_t lPark = lOut.find("<Random level> RandomLevel");
  ASSERT_NE(lPark, std::string::npos) << lOut;
  const size_t lPrompt = lOut.find("[NewLevelsPrompt]\n  New levels are on the way!\n", lPark);
  ASSERT_NE(lPrompt, std::string::npos) << lOut;
  EXPECT_NE(lOut.find("<Let's play> NewLevelsClose", lPrompt), std::string::npos);
  // The prompt's button opens the random level's puzzle-setup panel, then the level: its label reads
  // "SL", not a level number.
  const size_t lPanel = lOut.find("[PuzzleSetup]\n  Random level\n", lPrompt);
  ASSERT_NE(lPanel, std::string::npos) << lOut;
  const size_t lLevel = lOut.find("[LevelPlay]\n  Level\n  SL\n", lPanel);
  ASSERT_NE(lLevel, std::string::npos) << lOut;
  EXPECT_NE(lOut.find("[LevelIntro]", lLevel), std::string::npos);
  // The second request goes straight to a random level's panel: no prompt again.
  const size_t lSecond = lOut.find("[LevelPlay]\n  Level\n  SL\n", lLevel + 1);
  ASSERT_NE(lSecond, std::string::npos) << lOut;
  EXPECT_EQ(lOut.find("[NewLevelsPrompt]", lPrompt + 1), std::string::npos) << lOut;
  // Remembered in the save: a new run asks no more.
  const std::string lNext = Run(ParkRoad::BackToThePark() + "press RandomLevel\nframes 5\nshow\n");
  EXPECT_EQ(lNext.find("[NewLevelsPrompt]"), std::string::npos) << lNext;
}
}  // namespace
