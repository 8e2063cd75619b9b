// The park's random level: the first request shows the new-levels prompt, whose button opens the
// random level at once; later requests go straight to a random level.
#include <string>

#include <gtest/gtest.h>

#include "ScriptRun.h"

namespace {
constexpr const char* kToThePark = "wait 2.2\nframes 3\npress ConsentAgree\nframes 8\npress Continue\nwait 2.1\nframes 4\n";
constexpr const char* kThroughLoading = "wait 3\nframes 10\n";

class RandomLevelScript : public ScriptRun {};

TEST_F(RandomLevelScript, TheNewLevelsPromptComesOnceBeforeTheFirstRandomLevel) {
  const std::string lOut = Run(std::string(kToThePark) + "show\npress RandomLevel\nframes 5\nshow\n" +
                               "press NewLevelsClose\n" + kThroughLoading + "show\n" + "press BackToPark\n" +
                               kThroughLoading + "press RandomLevel\nframes 5\nshow\n" + kThroughLoading + "show\n");
  const size_t lPark = lOut.find("<Random level> RandomLevel");
  ASSERT_NE(lPark, std::string::npos) << lOut;
  const size_t lPrompt = lOut.find("[NewLevelsPrompt]\n  New levels are on the way!\n", lPark);
  ASSERT_NE(lPrompt, std::string::npos) << lOut;
  EXPECT_NE(lOut.find("<Let's play> NewLevelsClose", lPrompt), std::string::npos);
  // The prompt's button opens the random level: its label reads "SL", not a level number.
  const size_t lLevel = lOut.find("[LevelPlay]\n  Level\n  SL\n", lPrompt);
  ASSERT_NE(lLevel, std::string::npos) << lOut;
  EXPECT_NE(lOut.find("[LevelIntro]", lLevel), std::string::npos);
  // The second request goes straight to a random level: no prompt again.
  const size_t lSecond = lOut.find("[LevelPlay]\n  Level\n  SL\n", lLevel + 1);
  ASSERT_NE(lSecond, std::string::npos) << lOut;
  EXPECT_EQ(lOut.find("[NewLevelsPrompt]", lPrompt + 1), std::string::npos) << lOut;
  // Remembered in the save: a new run asks no more.
  const std::string lNext = Run("wait 2.2\nframes 3\nframes 8\npress Continue\nwait 2.1\nframes 4\npress RandomLevel\nframes 5\nshow\n");
  EXPECT_EQ(lNext.find("[NewLevelsPrompt]"), std::string::npos) << lNext;
}
}  // namespace
