// Every button and key answers: what it does, or one line that says why nothing happened. A booster
// the player has none of (its coin popup), placing a totem with none chosen, the back key with nothing to close, a tap
// off the screen. (The life-cap upgrade without the coins: tests/app/screens/ItemPurchaseButtonTest.)
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ScriptRun.h"

namespace {

class ButtonsAnswer : public ScriptRun {
 protected:
  static void ExpectIn(const std::string& aOut, const std::string& aText) {
    EXPECT_NE(aOut.find(aText), std::string::npos) << aText << "\n---\n" << aOut;
  }
};

TEST_F(ButtonsAnswer, ABoosterNoneOfWhichIsOwnedIsSoldForCoinsInItsPopup) {
  // Without a ticket the task list sends the player to the puzzle-setup panel; the rainbow is owned by
  // no new player, who has the 500 coins it costs.
  const std::string lOut = Run(ParkRoad::FirstVisit() +
                               "press TaskListButton\nframes 2\npress Buy-ClearTheWeeds\nframes 2\npress Booster5\nframes 2\nshow\n"
                               "press BoosterPurchaseBuy\nframes 2\nshow\n");
  const size_t lPopup = lOut.find("[BoosterPurchase]");
  ASSERT_NE(lPopup, std::string::npos) << lOut;
  ExpectIn(lOut.substr(lPopup), "  Rainbow\n");
  ExpectIn(lOut.substr(lPopup), "  x3\n  Coins\n  500\n");
  const std::string lAfter = lOut.substr(lOut.find("[PuzzleSetup", lPopup + 1));
  EXPECT_EQ(lAfter.find("[BoosterPurchase]"), std::string::npos) << lAfter;
  ExpectIn(lAfter, "  <Rainbow 3> Booster5\n");
  std::stringstream lSave;
  lSave << std::ifstream(mDir / "data" / "savefile.gls").rdbuf();
  ExpectIn(lSave.str(), "\"coins\":0,");
}

TEST_F(ButtonsAnswer, PlacingATotemWithNoneChosenSaysToChooseOne) {
  // A returning player with a ticket clears the weeds, which builds the gate and opens its plot.
  ReturningPlayer();  // a new player would be sent into the first level
  GiveTickets(1);
  const std::string lTaps = ParkRoad::TapThroughTalk(14, "", "wait 1\n");
  const std::string lOut = Run(ParkRoad::BackToThePark() + "press TaskListButton\nframes 2\npress Buy-ClearTheWeeds\nframes 3\nwait 1.5\n" +
                               lTaps + "wait 3\ntap cell:9,11\nframes 5\nshow\npress PlaceTotem\nframes 3\nshow\n");
  // The tap on the plot opens its menu and nothing else: the menu waits for a choice.
  const size_t lMenu = lOut.find("[TotemBuildMenu]");
  ASSERT_NE(lMenu, std::string::npos) << lOut;
  EXPECT_EQ(lOut.rfind("[PopupMenu]", lMenu), std::string::npos) << lOut.substr(0, lMenu);
  ExpectIn(lOut.substr(lMenu), "[PopupMenu]\n  Totems\n  Choose a totem first, then place it.\n");
  EXPECT_NE(lOut.find("totem plot GatePlot at 9,11 by FrontGate: empty", lMenu), std::string::npos) << lOut.substr(lMenu);
}

TEST_F(ButtonsAnswer, TheBackKeyWithNothingToCloseSaysSo) {
  // On the park's display, and in a level being played.
  const std::string lOut = Run(ParkRoad::FirstVisit() + "back\npress TaskListButton\nframes 2\nback\nframes 2\nshow\n");
  const std::string kNothing = "The back key does nothing here: no panel is open to close.\n";
  ExpectIn(lOut, kNothing);
  // With the task list open, the key closes it and says nothing.
  EXPECT_EQ(lOut.find(kNothing, lOut.find(kNothing) + 1), std::string::npos) << lOut;
  EXPECT_EQ(lOut.find("[TaskList]"), std::string::npos) << lOut;
  // In a level being played (its intro panel gone), the key has nothing to close either.
  const std::string lLevel = Run(ParkRoad::BackToThePark() + "press PlayLevel\nwait 3\npress IntroPlay\nframes 120\nback\n");
  EXPECT_NE(lLevel.find(kNothing), std::string::npos) << lLevel;
}

TEST_F(ButtonsAnswer, ATapOffTheScreenIsRefusedWithOneLine) {
  const auto lScript = mDir / "play.txt";
  std::ofstream(lScript) << "tap 2000 30\n";
  std::ostringstream lOut, lErr;
  Program lProgram(lOut, lErr);
  EXPECT_EQ(lProgram.Run({"joyridge", "--content", JOYRIDGE_SOURCE_CONTENT, "--data", (mDir / "data").string(), "--script",
                          lScript.string()}),
            Program::kExitBadInput);
  EXPECT_EQ(lErr.str(), "joyridge: " + lScript.string() +
                            ": line 1: tap: 2000 30 is outside the screen, which runs from 0 0 to 1080 1920 (pixels from the bottom left)\n")
      << lErr.str();
}
}  // namespace
