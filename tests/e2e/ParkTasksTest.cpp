// The park's task list through the program's scripts: a returning player with tickets sees the
// chapter and its active tasks, buys the first, taps through its outro and the new tasks' intros behind
// the letterbox, and comes back to a park whose list shows the unlocked tasks.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ScriptRun.h"

namespace {
class ParkTasks : public ScriptRun {
 protected:
  static size_t Find(const std::string& aOut, const std::string& aText, size_t aFrom = 0) {
    const size_t lAt = aOut.find(aText, aFrom);
    EXPECT_NE(lAt, std::string::npos) << "missing: " << aText << "\n" << aOut.substr(aFrom == std::string::npos ? 0 : aFrom);
    return lAt;
  }
};

TEST_F(ParkTasks, TheParkShowsTheActiveTasksAndBuysOneWithTickets) {
  const std::string lFirst = Run(ParkRoad::FirstVisit() +
                                 "press TaskListButton\nframes 2\nshow\npress Buy-ClearTheWeeds\nshow\n");
  size_t lAt = Find(lFirst, "  Chapter 0\n  0/5\n  Clear the weeds from the front gate\n  0/1\n  <1> Buy-ClearTheWeeds\n");
  // Without a ticket nothing is bought: the park opens its puzzle-setup panel, where tickets are won.
  Find(lFirst, "[PuzzleSetup]\n  Level 1\n  Goals\n  Red\n  10\n", lAt);

  GiveTickets(3);
  PastTheFirstLevels();  // a player who won those tickets
  const std::string lOut = Run(ParkRoad::BackToThePark() +
                               "show\n"
                               "press TaskListButton\n"
                               "frames 2\n"
                               "press Buy-ClearTheWeeds\n"
                               "frames 3\n"
                               "show\n"
                               "wait 1.5\n" +
                               ParkRoad::TapThroughTalk(14, "", "wait 1\n") +
                               "wait 3\n"
                               "show\n"
                               "press TaskListButton\n"
                               "wait 1.5\n"
                               "show\n");
  lAt = Find(lOut, "  Tickets 3\n");
  // The weeds' outro plays behind the letterbox, and its conversation is tapped through.
  lAt = Find(lOut, "[LetterBox]\n  ~ cutscene ~\n", lAt);
  // Back in the park: one ticket spent, the gate's two follow-up tasks are open.
  lAt = Find(lOut, "[ParkUI]", lAt);
  lAt = Find(lOut, "  Tickets 2\n", lAt);
  lAt = Find(lOut,
             "  Chapter 0\n  1/5\n"
             "  Oil the squeaky gate\n  0/1\n  <1> Buy-OilTheGate\n"
             "  Repaint the \"Welcome to Joyridge\" sign\n  0/3\n  <2> Buy-RepaintTheSign\n",
             lAt);
  EXPECT_EQ(lOut.find("Clear the weeds", lAt), std::string::npos) << lOut.substr(lAt);
}

}  // namespace
