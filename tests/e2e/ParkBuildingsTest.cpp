// The park's buildings through the program's scripts: a player with tickets buys the gate's task and
// the sign's three steps, sees the gate built and the sign's timed build running with its time left on
// the park map, finishes the sign with the speed-up, dresses it in its second look through the build
// menu, and, started again on the same data folder, finds the same park (its guests aside: they walk
// where they like, and a map cell holding one is not compared).
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ScriptRun.h"

namespace {

class ParkBuildings : public ScriptRun {
 protected:
  // A guest ('o') or a figure of the cast ('@') on the map stands for whatever ground it covers: where
  // they stand is not the park's saved state (the cast goes back to its idle spots a while after entry).
  static bool Walker(char aCell) { return aCell == 'o' || aCell == '@'; }
  static bool SameMapText(char aShown, char aExpected) { return aShown == aExpected || Walker(aShown) || Walker(aExpected); }
  static size_t FindMapText(const std::string& aOut, const std::string& aText, size_t aFrom) {
    for (size_t i = aFrom; i + aText.size() <= aOut.size(); ++i) {
      size_t j = 0;
      while (j < aText.size() && SameMapText(aOut[i + j], aText[j])) ++j;
      if (j == aText.size()) return i;
    }
    return std::string::npos;
  }
  static size_t Find(const std::string& aOut, const std::string& aText, size_t aFrom = 0) {
    const size_t lAt = aText.front() == '|' ? FindMapText(aOut, aText, aFrom) : ClocksMasked(aOut).find(ClocksMasked(aText), aFrom);
    EXPECT_NE(lAt, std::string::npos) << "missing: " << aText << "\n" << aOut.substr(aFrom == std::string::npos ? 0 : aFrom);
    return lAt == std::string::npos ? aFrom : lAt;
  }
  // The park map's block of a shown view, from its header to its last building line.
  static std::string MapOf(const std::string& aOut, size_t aFrom) {
    const size_t lStart = aOut.find("[Park map]", aFrom);
    const size_t lEnd = aOut.find("  B BalloonRide:", lStart);
    if (lStart == std::string::npos || lEnd == std::string::npos) return {};
    return aOut.substr(lStart, aOut.find('\n', lEnd) - lStart);
  }
};

TEST_F(ParkBuildings, ABoughtTaskBuildsOnTheMapIsSpedUpDressedAndKeptAcrossARestart) {
  const std::string lFirst = Run(ParkRoad::FirstVisit() + "show\n");
  // A new park: every building is locked.
  size_t lAt = Find(lFirst, "[Park map]");
  lAt = Find(lFirst, "|..........G???..........|", lAt);
  Find(lFirst, "  G FrontGate: locked\n  W WelcomeSign: locked\n  C Carousel: locked\n", lAt);

  // Won levels paid tickets (and took the player past the first levels and the park's task lesson).
  GiveTickets(9);
  PastTheFirstLevels();
  // The cutscenes move the camera; the park entered again shows the whole of it.
  Run(ParkRoad::BackToThePark() +
      "press TaskListButton\nframes 2\npress Buy-ClearTheWeeds\n" + ParkRoad::TapThroughTalk(30) +  // the gate
      "press TaskListButton\nframes 2\npress Buy-RepaintTheSign\n" + ParkRoad::TapThroughTalk(30) +  // the sign, three steps
      "press TaskListButton\nframes 2\npress Buy-RepaintTheSign\n" + ParkRoad::TapThroughTalk(30) +
      "press TaskListButton\nframes 2\npress Buy-RepaintTheSign\n" + ParkRoad::TapThroughTalk(30));
  const std::string lOut = Run(ParkRoad::BackToThePark() +
                               "show\n"
                               "tap cell:14,9\n"
                               "show\n"
                               "press SpeedUpPurchase\n"
                               "wait 1.5\n"
                               "show\n"
                               "tap cell:14,9\n"
                               "press Look2\n"
                               "show\n"
                               "press ConfirmLook\n"
                               "frames 2\n"
                               "show\n");
  // The gate is built at once; the sign's half-hour build starts. The server clock runs on the frames
  // from the start road's time answer on: the three steps' cutscenes took 14 s of it.
  lAt = Find(lOut, "|..........G111..........|");
  lAt = Find(lOut, "|...........##.W%.....*..|", lAt);
  lAt = Find(lOut, "  G FrontGate: built, look 1 of 2\n  W WelcomeSign: under construction, 00:29:46 left\n", lAt);
  // Tapping the sign opens the speed-up menu with its time left and price.
  lAt = Find(lOut, "  Finish this build now?\n  Time left\n  00:29:46\n", lAt);
  lAt = Find(lOut, "  Coins\n  80\n  <Finish now> SpeedUpPurchase\n", lAt);
  // Bought: 80 coins gone, the sign is built, wearing its first look.
  lAt = Find(lOut, "|...........##.W1.....*..|", lAt);
  lAt = Find(lOut, "  W WelcomeSign: built, look 1 of 2\n", lAt);
  lAt = Find(lOut, "  Coins 420\n", lAt);
  // The build menu previews the second look; confirming keeps it.
  lAt = Find(lOut, "  Choose a look\n", lAt);
  lAt = Find(lOut, "<Look 2 (chosen)> Look2", lAt);
  lAt = Find(lOut, "  W WelcomeSign: built, look 2 of 2\n", lAt);
  const size_t lLast = lOut.rfind("[Park map]");
  const std::string lPark = MapOf(lOut, lLast);
  EXPECT_NE(FindMapText(lPark, "|...........##.W2.....*..|", 0), std::string::npos) << lPark;
  EXPECT_NE(lPark.find("  W WelcomeSign: built, look 2 of 2\n"), std::string::npos) << lPark;

  // Started again on the same data folder: the same park.
  const std::string lAgain = Run(ParkRoad::BackToThePark() + "show\n");
  const std::string lAgainPark = MapOf(lAgain, 0);
  ASSERT_EQ(lAgainPark.size(), lPark.size()) << lAgainPark << "\n" << lPark;
  EXPECT_EQ(FindMapText(lAgainPark, lPark, 0), 0u) << lAgainPark << "\n" << lPark;
}

TEST_F(ParkBuildings, AProgramEndedBeforeTheOutroBuildsKeepsTheTimedBuildRunning) {
  Run(ParkRoad::FirstVisit());
  GiveTickets(9);
  PastTheFirstLevels();
  // The sign's last step is bought and the program ends in that frame, before its outro reaches the sign.
  Run(ParkRoad::BackToThePark() +
      "press TaskListButton\nframes 2\npress Buy-ClearTheWeeds\n" + ParkRoad::TapThroughTalk(30) +
      "press TaskListButton\nframes 2\npress Buy-RepaintTheSign\n" + ParkRoad::TapThroughTalk(30) +
      "press TaskListButton\nframes 2\npress Buy-RepaintTheSign\n" + ParkRoad::TapThroughTalk(30) +
      "press TaskListButton\nframes 2\npress Buy-RepaintTheSign\n");
  const std::string lAgain = Run(ParkRoad::BackToThePark() + "show\n");
  // The task was paid for, and its building's half-hour build runs: it is not handed over built.
  Find(lAgain, "  Tickets 2\n");
  Find(lAgain, "  W WelcomeSign: under construction, 00:30:00 left\n");
}

}  // namespace
