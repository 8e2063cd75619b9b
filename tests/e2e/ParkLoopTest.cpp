// The loop a player walks, in the terminal from a new save: the park with its HUD, the first level
// played and won, the park one ticket richer with the task button glowing, the puzzle-setup panel of
// the next level, a task bought with the ticket, its cutscene, its building finished on the map with
// its coins waiting over it, and the coins collected.
#include <string>

#include <gtest/gtest.h>

#include "ScriptRun.h"

namespace {

constexpr const char* kFirstLevel =
    "wait 2.2\nframes 3\npress ConsentAgree\nframes 8\npress Continue\nwait 2.1\nframes 4\nshow\n"
    "press PlayLevel\nwait 3\nframes 10\npress IntroPlay\nframes 120\n"
    "press TutorialContinue\nframes 50\npress TutorialContinue\nframes 60\n"
    "drag cell:0,4 cell:0,3\nframes 150\npress TutorialContinue\nframes 30\n"
    "drag cell:4,3 cell:4,4\nframes 200\nwait 15\npress TutorialContinue\nframes 30\npress TutorialContinue\nwait 3\n"
    "tap 540 960\nframes 5\nwait 8\nshow\ntap 540 960\nwait 3\nframes 10\n";

std::string Taps(int aCount, const char* aWait) {
  std::string lTaps;
  for (int i = 0; i < aCount; ++i) lTaps += std::string("wait ") + aWait + "\ntap 1050 30\n";
  return lTaps;
}

class ParkLoop : public ScriptRun {
 protected:
  static size_t Find(const std::string& aOut, const std::string& aText, size_t aFrom = 0) {
    const size_t lAt = aOut.find(aText, aFrom == std::string::npos ? 0 : aFrom);
    EXPECT_NE(lAt, std::string::npos) << "missing: " << aText << "\n" << aOut.substr(aFrom == std::string::npos ? 0 : aFrom);
    return lAt;
  }
};

TEST_F(ParkLoop, APlayerWinsALevelBuysATaskAndCollectsTheNewBuildingsCoins) {
  // After the first win the park's lesson holds the HUD but the task list: the task is bought first.
  const std::string lOut = Run(std::string(kFirstLevel) + Taps(40, "0.4") + "wait 2\nshow\n" +
                               "press TaskListButton\nframes 2\npress Buy-ClearTheWeeds\nframes 3\nwait 1.5\nshow\n" + Taps(30, "1") +
                               "wait 3\nshow\npress Coins-FrontGate\nwait 3\nshow\n" +
                               "press PlayLevel\nframes 2\nshow\npress CloseButton\nframes 2\n");
  // The new player's park: its HUD, no task to buy yet.
  size_t lAt = Find(lOut, "[ParkUI]\n  Your park\n  <Play level> PlayLevel\n  Coins 500\n  Tickets 0\n");
  EXPECT_EQ(lOut.substr(lAt, lOut.find("[", lAt + 1) - lAt).find("A task is ready to buy!"), std::string::npos);
  // Won: the coins and the ticket of the win, the next level's number and the glowing task button.
  lAt = Find(lOut, "[WinPopup_Canvas]\n  Level complete!\n", lAt);
  const std::string kPark = "[ParkUI]\n  Your park\n  <Play level> PlayLevel (not usable)\n  Coins ";
  lAt = Find(lOut, kPark, lAt);
  ASSERT_NE(lAt, std::string::npos);
  const int lWonCoins = std::stoi(lOut.substr(lAt + kPark.size()));
  EXPECT_GT(lWonCoins, 500);
  lAt = Find(lOut, "  Coins " + std::to_string(lWonCoins) + "\n  Tickets 1\n", lAt);
  lAt = Find(lOut, "  Level 2\n", lAt);
  // The ticket buys the task; its cutscene talks; the front gate is built and pays its coins.
  lAt = Find(lOut, "[DialoguePanel]\n", lAt);
  lAt = Find(lOut, "  G FrontGate: built, look 1 of 2\n", lAt);
  lAt = Find(lOut, "  Tickets 0\n", lAt);
  lAt = Find(lOut, "[CoinPrompt]\n  <Collect 10> Coins-FrontGate\n", lAt);
  lAt = Find(lOut, "  Coins " + std::to_string(lWonCoins + 10) + "\n", lAt);
  EXPECT_EQ(lOut.find("Coins-FrontGate", lAt), std::string::npos) << "the prompt counted down and went";
  // Play opens the panel of level 2: its goal, the boosters to take along, play.
  lAt = Find(lOut, "[PuzzleSetup]\n  Level 2\n  Goals\n  Blue\n  10\n  Take boosters along\n  <Jackhammer 3> Booster1\n", lAt);
  lAt = Find(lOut, "  <Play> PuzzlePlay\n", lAt);
}

}  // namespace
