// The park's lessons through the program's scripts, on a new save: the ticket lesson for a player who
// taps the locked gate again and again, the task tutorial after the first won level (the HUD held but
// for the task list, handed back once a task is bought), the lives tutorial at level 3, the life-cap
// and test-of-strength tutorials at level 9, each shown once; a totem placed beside the gate that is
// still there after a restart; the test of strength played once for free, then offering only the
// bonus until the next server day. A new player sent into the first level; two new players to level
// 5, one following every lesson's arrow and one acting ahead of every lesson, each with a usable HUD;
// the ride-income lesson with the first coins after the gates.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ScriptRun.h"

namespace {
// The first level as a new player plays it once it loads, then back to the park.
const std::string kWinAndComeBack = std::string(ParkRoad::kWinTheFirstLevel) + ParkRoad::kBackFromTheWin;

class ParkTutorials : public ScriptRun {
 protected:
  static size_t Find(const std::string& aOut, const std::string& aText, size_t aFrom = 0) {
    const size_t lAt = aOut.find(aText, aFrom);
    EXPECT_NE(lAt, std::string::npos) << "missing: " << aText << "\n" << aOut.substr(aFrom == std::string::npos ? 0 : aFrom);
    return lAt == std::string::npos ? aFrom : lAt;
  }
  std::string Save() {
    std::stringstream lText;
    lText << std::ifstream(mDir / "data" / "savefile.gls").rdbuf();
    return lText.str();
  }
  // The player has won more levels meanwhile.
  void SetLevel(int aLevel) { SetSaveNumber("level", aLevel); }
  // Nothing of the park's HUD (the last one shown) is left unusable and no lesson shows.
  static void ExpectUsableHud(const std::string& aOut) {
    const ShownPanel lHud = LastPanel(aOut, "ParkUI");
    ASSERT_TRUE(lHud.Shown()) << aOut;
    EXPECT_EQ(lHud.Text().find("(not usable)"), std::string::npos) << lHud.Text();
    EXPECT_EQ(aOut.find("[ParkTutorialCanvas]", lHud.at), std::string::npos) << aOut.substr(lHud.at);
  }
  static int Count(const std::string& aOut, const std::string& aText) {
    int lCount = 0;
    for (size_t lAt = aOut.find(aText); lAt != std::string::npos; lAt = aOut.find(aText, lAt + 1)) ++lCount;
    return lCount;
  }
};

TEST_F(ParkTutorials, ANewPlayerIsTaughtThePark_PlacesATotem_AndStrikesOnceADay) {
  // A new park, then the first level won; back in the park the prologue talks, then the task lesson.
  std::string lTaps;  // quick taps on the locked gate
  for (int i = 0; i < 5; ++i) lTaps += "tap cell:10,11\nframes 3\n";
  const std::string lFirst = Run(ParkRoad::FirstVisit() + "show\n" +
                                 lTaps + "wait 0.5\nshow\npress PlayLevel\n" + kWinAndComeBack + ParkRoad::TapThroughTalk() + "wait 2\nshow\n" +
                                 "press TaskListButton\nframes 2\npress Buy-ClearTheWeeds\n" + ParkRoad::TapThroughTalk() + "wait 2\nshow\n");
  size_t lAt = Find(lFirst, "[ParkUI]\n  Your park\n  <Play level> PlayLevel\n");
  // Tapping the locked gate again and again brings the ticket lesson, which points at the play button
  // (while it shows, the new player is not sent into the first level: the player follows its arrow).
  lAt = Find(lFirst, "  <Settings> GearButton (not usable)\n", lAt);
  lAt = Find(lFirst, "  <Tasks> TaskListButton (not usable)\n" + kShopLocked + "  <Friends> FriendsButton (not usable)\n  Level 1\n[ParkTutorialCanvas]\n  Tickets come from winning puzzles.", lAt);
  lAt = Find(lFirst, "  --> PlayLevel\n", lAt);
  lAt = Find(lFirst, "[ParkUI]\n  Your park\n  <Play level> PlayLevel (not usable)\n  Coins ", lAt);
  lAt = Find(lFirst, "\n  Tickets 1\n", lAt);
  lAt = Find(lFirst, "  <Settings> GearButton (not usable)\n", lAt);
  lAt = Find(lFirst, "  <Tasks> TaskListButton\n" + kShopLocked + "  <Friends> FriendsButton (not usable)\n  Level 2\n[ParkTutorialCanvas]\n"
                     "  Open the task list and spend your ticket on the first task.\n  --> TaskListButton\n", lAt);
  // The task bought: the lesson is over and the HUD is the player's again.
  lAt = Find(lFirst, "  G FrontGate: built", lAt);
  lAt = Find(lFirst, "[ParkUI]\n  Your park\n  <Play level> PlayLevel\n  Coins ", lAt);
  lAt = Find(lFirst, "\n  Tickets 0\n", lAt);
  EXPECT_EQ(lFirst.find("[ParkTutorialCanvas]", lAt), std::string::npos);
  EXPECT_NE(Save().find("\"lastTutorialCompleted\":2,"), std::string::npos);

  // Two levels later: the lives lesson holds every button until a tap.
  SetLevel(3);
  const std::string lLives = Run(ParkRoad::BackToThePark() + "wait 1.5\nshow\n" + ParkRoad::kTapOn + "wait 1\nshow\n");
  lAt = Find(lLives, "  <Play level> PlayLevel (not usable)\n");
  lAt = Find(lLives, "  <Tasks> TaskListButton (not usable)\n" + kShopLocked + "  <Friends> FriendsButton (not usable)\n  Level 4\n", lAt);
  lAt = Find(lLives, "[ParkTutorialCanvas]\n  Every puzzle you lose costs a life.", lAt);
  lAt = Find(lLives, "  --> Lives\n", lAt);
  lAt = Find(lLives, "[ParkUI]\n  Your park\n  <Play level> PlayLevel\n", lAt);
  EXPECT_EQ(lLives.find("[ParkTutorialCanvas]", lAt), std::string::npos);

  // Level 9: the life cap, then the test of strength, whose button alone stays usable.
  SetLevel(9);
  const std::string lNine = Run(ParkRoad::BackToThePark() + "wait 1.5\nshow\n" + ParkRoad::kTapOn + "wait 2\nshow\n" + ParkRoad::kTapOn + "wait 1\nshow\n" +
                                "tap cell:9,11\nshow\npress Totem-lucky_horseshoe\npress PlaceTotem\nshow\n" +
                                "press TestOfStrengthButton\nwait 1\nshow\npress StopButton\nwait 9\nshow\n" +
                                "press ContinueButton\nframes 2\nshow\npress CloseButton\nframes 2\n" +
                                "press TestOfStrengthButton\nframes 2\nshow\n");
  lAt = Find(lNine, "[ParkTutorialCanvas]\n  Want to play longer? A bigger life cap lets you hold more lives.");
  lAt = Find(lNine, "  <Tasks> TaskListButton (not usable)\n  <Test of strength> TestOfStrengthButton\n" + kShopLocked + "  <Friends> FriendsButton (not usable)\n  Level 10\n", lAt);
  lAt = Find(lNine, "[ParkTutorialCanvas]\n  The test of strength is open!", lAt);
  lAt = Find(lNine, "  --> TestOfStrengthButton\n", lAt);
  lAt = Find(lNine, "  <Tasks> TaskListButton\n  <Test of strength> TestOfStrengthButton\n" + kShop + "  <Friends> FriendsButton\n  Level 10\n", lAt);
  // The totem menu of the gate's plot lists the player's totem; placed, the plot holds it.
  lAt = Find(lNine, "[TotemBuildMenu]\n  Choose a totem for this plot\n  <Lucky Horseshoe (+1 life)> Totem-lucky_horseshoe\n", lAt);
  lAt = Find(lNine, "  totem plot GatePlot at 9,11 by FrontGate: holds lucky_horseshoe\n", lAt);
  // The free strike: the machine, then a prize with the reward popup, then the bonus offer.
  lAt = Find(lNine, "[TestOfStrength]\n  Test of strength\n", lAt);
  lAt = Find(lNine, "  7 Jackpot! 500 coins and 2 tickets\n", lAt);
  lAt = Find(lNine, "[RewardPopup]\n  You won!\n", lAt);
  lAt = Find(lNine, "[BonusTestOfStrength]\n  One more swing?\n", lAt);
  // Today's free play is used: the button offers only the bonus strike.
  lAt = Find(lNine, "[BonusTestOfStrength]\n  One more swing?\n", lAt + 1);
  EXPECT_EQ(Count(lNine, "[TestOfStrength]\n"), 1);
  EXPECT_EQ(Save().find("\"testOfStrengthTimestamp\":\"1/1/0001"), std::string::npos);

  // A restart the same day: the totem is still on its plot, no lesson comes back, and the button still
  // offers only the bonus.
  const std::string lAgain = Run(ParkRoad::BackToThePark() + "wait 2\nshow\npress TestOfStrengthButton\nframes 2\nshow\n");
  Find(lAgain, "  totem plot GatePlot at 9,11 by FrontGate: holds lucky_horseshoe\n");
  EXPECT_EQ(lAgain.find("[ParkTutorialCanvas]"), std::string::npos) << lAgain;
  Find(lAgain, "[BonusTestOfStrength]\n");
  EXPECT_EQ(lAgain.find("[TestOfStrength]\n"), std::string::npos);

  // The next server day: the free strike is back.
  dynamic_cast<FakeUtcClock&>(UtcClock::Current()).Advance(TimeSpan::FromDays(1));
  const std::string lNextDay = Run(ParkRoad::BackToThePark() + "wait 2\npress TestOfStrengthButton\nframes 2\nshow\n");
  Find(lNextDay, "[TestOfStrength]\n  Test of strength\n");
}

// A new player who lingers on the park is sent into the first level a second after it shows.
TEST_F(ParkTutorials, ANewPlayerIsSentIntoTheFirstLevel) {
  const std::string lOut = Run(ParkRoad::FirstVisit() + "show\nwait 1.5\n" +
                               "wait 3\nframes 10\nshow\n");
  const size_t lPark = Find(lOut, "[ParkUI]\n  Your park\n  <Play level> PlayLevel\n");
  Find(lOut, "[LevelPlay]\n  Level\n  1\n", lPark);
  Find(lOut, "[LevelIntro]", lPark);
}

// Two new players to level 5: one follows every lesson's arrow, the other acts ahead of every lesson
// (the first level played before the director sends it in, the task bought while the task lesson still
// talks); neither is left with an unusable HUD, and neither is asked again for what was done.
TEST_F(ParkTutorials, APlayerWhoFollowsEveryArrowReachesLevelFiveWithAUsableHud) {
  // Sent into the first level; back in the park, the prologue talks, then the task lesson's arrow.
  const std::string lFirst = Run(ParkRoad::FirstVisit() + "wait 1.5\n" +
                                 kWinAndComeBack + ParkRoad::TapThroughTalk(17) + "wait 1.5\nshow\n" + "press TaskListButton\nframes 2\nwait 1\nshow\n" +
                                 "press Buy-ClearTheWeeds\n" + ParkRoad::TapThroughTalk(40) + "wait 2\nshow\n");
  size_t lAt = Find(lFirst, "[ParkTutorialCanvas]\n  You earned a ticket!");
  lAt = Find(lFirst, "  --> TaskListButton\n", lAt);
  // The arrow followed: the list open, the next page on, the list's buttons the player's.
  lAt = Find(lFirst, "[TaskList]\n", lAt);
  lAt = Find(lFirst, "  <1> Buy-ClearTheWeeds\n  <Close> CloseButton\n", lAt);
  lAt = Find(lFirst, "  Open the task list and spend your ticket on the first task.\n", lAt);
  lAt = Find(lFirst, "  G FrontGate: built", lAt);
  ExpectUsableHud(lFirst);
  EXPECT_NE(Save().find("\"lastTutorialCompleted\":2,"), std::string::npos);

  // Two levels later the lives lesson talks until a tap; then the HUD is the player's.
  SetLevel(3);
  const std::string lLives = Run(ParkRoad::BackToThePark() + "wait 1.5\nshow\n" + ParkRoad::kTapOn + "wait 1\nshow\n");
  Find(lLives, "[ParkTutorialCanvas]\n  Every puzzle you lose costs a life.");
  ExpectUsableHud(lLives);

  SetLevel(4);
  const std::string lFive = Run(ParkRoad::BackToThePark() + "wait 2\nshow\n");
  Find(lFive, "  Level 5\n");
  ExpectUsableHud(lFive);
}

TEST_F(ParkTutorials, APlayerWhoActsAheadOfEveryLessonReachesLevelFiveWithAUsableHud) {
  // Into the first level before the director sends it; back in the park, the task bought while the
  // lesson's first page still talks; a cutscene's taps.
  std::string lFirst = Run(ParkRoad::FirstVisit() + "press PlayLevel\n" +
                                 kWinAndComeBack + ParkRoad::TapThroughTalk(17) + "wait 1.5\nshow\n" +
                                 "press TaskListButton\nframes 2\npress Buy-ClearTheWeeds\nframes 3\nshow\n" + ParkRoad::TapThroughTalk(40) +
                                 "wait 2\nshow\npress GearButton\nframes 2\nshow\npress GearButton\nframes 2\n" +
                                 "press TaskListButton\nframes 2\npress Buy-OilTheGate\nframes 2\nshow\n");
  size_t lAt = Find(lFirst, "[ParkTutorialCanvas]\n  You earned a ticket!");
  lAt = Find(lFirst, "[LetterBox]", lAt);  // the task's cutscene
  // Without a ticket the next task opens the puzzle-setup panel, every button of it the player's.
  const ShownPanel lSetup = LastPanel(lFirst, "PuzzleSetup");
  ASSERT_TRUE(lSetup.Shown()) << lFirst;
  const size_t lPanel = lSetup.at;
  EXPECT_TRUE(lSetup.Has("<Play> PuzzlePlay")) << lSetup.Text();
  EXPECT_EQ(lSetup.Text().find("(not usable)"), std::string::npos) << lSetup.Text();
  lFirst.resize(lFirst.rfind("[Park map]", lPanel));
  // The lesson does not ask for the ticket already spent, and the HUD is the player's again.
  EXPECT_EQ(lFirst.find("spend your ticket", lAt), std::string::npos) << lFirst.substr(lAt);
  EXPECT_NE(Save().find("\"lastTutorialCompleted\":2,"), std::string::npos);
  ExpectUsableHud(lFirst.substr(0, lFirst.rfind("[Park map]")));
  Find(lFirst, "  <Music: on> MusicButton\n", lAt);  // the gear answers

  SetLevel(3);
  const std::string lLives = Run(ParkRoad::BackToThePark() + "wait 1.2\n" + ParkRoad::kTapOn + "wait 1\nshow\n");
  ExpectUsableHud(lLives);

  SetLevel(4);
  const std::string lFive = Run(ParkRoad::BackToThePark() + "wait 2\nshow\n");
  Find(lFive, "  Level 5\n");
  ExpectUsableHud(lFive);
}

// The ride-income lesson comes once the gates' story event is done and a ride's coins wait over it; it
// only talks (the HUD stays usable) and ends when the coins are collected.
TEST_F(ParkTutorials, TheRideIncomeLessonComesWithTheFirstCoinsAfterTheGatesAndEndsWhenTheyAreCollected) {
  ReturningPlayer();
  GiveTickets(9);  // the gates' tasks cost 1, 1 and three times 2
  std::string lScript = ParkRoad::BackToThePark();
  for (const char* lTask : {"ClearTheWeeds", "OilTheGate", "RepaintTheSign", "RepaintTheSign", "RepaintTheSign"})
    lScript += std::string("press TaskListButton\nframes 2\npress Buy-") + lTask + "\n" + ParkRoad::TapThroughTalk(30);
  const std::string lOut = Run(lScript + "wait 2\nshow\npress Coins-FrontGate\nwait 1\nshow\n");
  const size_t lAt = lOut.find("[ParkTutorialCanvas]\n  Your rides earn coins every day.");
  ASSERT_NE(lAt, std::string::npos) << lOut;
  const size_t lHud = lOut.rfind("[ParkUI]\n", lAt);
  ASSERT_NE(lHud, std::string::npos) << lOut;
  const std::string lDuring = lOut.substr(lHud, lAt - lHud);
  EXPECT_EQ(lDuring.find("(not usable)"), std::string::npos) << lDuring;
  EXPECT_NE(lDuring.find("[CoinPrompt]\n  <Collect 10> Coins-FrontGate\n"), std::string::npos) << lDuring;
  EXPECT_NE(Save().find("\"lastTutorialCompleted\":4,"), std::string::npos);
  ExpectUsableHud(lOut);
}

}  // namespace
