// The park's task panel through the program's scripts: a returning player with tickets sees the
// chapter and its active tasks, buys the first, watches its outro and the new tasks' intros behind the
// letterbox, and comes back to a park whose panel shows the unlocked tasks.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ScriptRun.h"

namespace {
constexpr const char* kToStart = "wait 2.2\nframes 3\n";
constexpr const char* kThroughLoading = "wait 2.1\nframes 4\n";

class ParkTasks : public ScriptRun {
 protected:
  static size_t Find(const std::string& aOut, const std::string& aText, size_t aFrom = 0) {
    const size_t lAt = aOut.find(aText, aFrom);
    EXPECT_NE(lAt, std::string::npos) << "missing: " << aText << "\n" << aOut.substr(aFrom == std::string::npos ? 0 : aFrom);
    return lAt;
  }
  // Gives the saved player some tickets, as winning levels would.
  void GiveTickets(int aTickets) {
    const auto lPath = mDir / "data" / "savefile.gls";
    std::stringstream lText;
    lText << std::ifstream(lPath).rdbuf();
    std::string lSave = lText.str();
    const size_t lAt = lSave.find("\"tickets\":0,");
    ASSERT_NE(lAt, std::string::npos) << lSave;
    lSave.replace(lAt, 12, "\"tickets\":" + std::to_string(aTickets) + ",");
    std::ofstream(lPath) << lSave;
  }
};

TEST_F(ParkTasks, TheParkShowsTheActiveTasksAndBuysOneWithTickets) {
  const std::string lFirst = Run(std::string(kToStart) + "press ConsentAgree\n" + kThroughLoading + "show\npress BuyTask1\nshow\n");
  size_t lAt = Find(lFirst, "  Chapter 1: The Rusty Gates\n  Clear the weeds from the front gate (1 ticket)\n  <Do it> BuyTask1\n");
  Find(lFirst, "Not enough tickets: win a level to earn more.", lAt);

  GiveTickets(3);
  const std::string lOut = Run(std::string(kToStart) + kThroughLoading +
                               "show\n"
                               "press BuyTask1\n"
                               "frames 3\n"
                               "show\n"
                               "wait 12\n"
                               "show\n");
  lAt = Find(lOut, "  Tickets 3\n");
  lAt = Find(lOut, "Clear the weeds from the front gate (1 ticket)", lAt);
  // The weeds' outro plays behind the letterbox.
  lAt = Find(lOut, "[LetterBox]\n  ~ cutscene ~\n", lAt);
  // Back in the park: one ticket spent, the gate's two follow-up tasks are open.
  lAt = Find(lOut, "[ParkUI]", lAt);
  lAt = Find(lOut, "  Tickets 2\n", lAt);
  lAt = Find(lOut,
             "  Chapter 1: The Rusty Gates\n"
             "  Oil the squeaky gate (1 ticket)\n"
             "  <Do it> BuyTask1\n"
             "  Repaint the \"Welcome to Joyridge\" sign (2 tickets) [step 1/3]\n"
             "  <Do it> BuyTask2\n",
             lAt);
  Find(lOut, "Done: Clear the weeds from the front gate", lAt);
}

}  // namespace
