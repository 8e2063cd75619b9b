// The loop a player walks, in the terminal from a new save: the park with its HUD, the first level
// played and won, the park one ticket richer with the task button glowing, the puzzle-setup panel of
// the next level, a task bought with the ticket, its cutscene, its building finished on the map with
// its coins waiting over it, and the coins collected.
#include <string>

#include <gtest/gtest.h>

#include "ScriptRun.h"

namespace {

// A new park, and its first level won (the win panel shown) and left.
const std::string kFirstLevel = ParkRoad::FirstVisit() + "show\npress PlayLevel\n" + ParkRoad::kWinTheFirstLevel + "show\n" +
                                ParkRoad::kBackFromTheWin;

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
  const std::string lOut = Run(kFirstLevel + ParkRoad::TapThroughTalk(40) + "wait 2\nshow\n" +
                               "press TaskListButton\nframes 2\npress Buy-ClearTheWeeds\nframes 3\nwait 1.5\nshow\n" + ParkRoad::TapThroughTalk(30, "wait 1\n") +
                               "wait 3\nshow\npress Coins-FrontGate\nwait 3\nshow\n" +
                               "press PlayLevel\nframes 2\nshow\npress CloseButton\nframes 2\n");
  // The new player's park: its HUD, no task to buy yet.
  size_t lAt = Find(lOut, "[ParkUI]\n  Your park\n  <Play level> PlayLevel\n  Coins 500\n  Tickets 0\n");
  EXPECT_EQ(FindPanel(lOut, "ParkUI", lAt).Text().find("A task is ready to buy!"), std::string::npos) << lOut.substr(lAt);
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
