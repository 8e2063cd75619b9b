// The first chapter from a new save, through the program's scripts: the first level won, the prologue
// behind the letterbox with the back key off and the first chapter's card; then, with tickets, every
// task bought and its outro watched (the cast moves and speaks, the buildings play their completion
// and start their timers), up to the chapter's end: its rewards shown and paid, the next chapter's
// card, and the park handed back with no cutscene left.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ScriptRun.h"

namespace {
// The first level, won with its tutorial (as in the README), and back to the park.
const std::string kFirstLevel = std::string("press PlayLevel\n") + ParkRoad::kWinTheFirstLevel + ParkRoad::kBackFromTheWin;
// Taps the conversations of the cutscenes that play through, looking at the screen every 1.6 s.
std::string Watch() {
  std::string lTaps;
  for (int i = 0; i < 10; ++i) lTaps += ParkRoad::TapThroughTalk(4) + "show\n";
  return lTaps;
}
std::string Buy(const std::string& aTask) { return "press TaskListButton\nframes 2\npress Buy-" + aTask + "\n" + Watch(); }

class StoryChapterOne : public ScriptRun {
 protected:
  static size_t Find(const std::string& aOut, const std::string& aText, size_t aFrom = 0) {
    const size_t lAt = ClocksMasked(aOut).find(ClocksMasked(aText), aFrom);
    EXPECT_NE(lAt, std::string::npos) << "missing: " << aText << "\n" << aOut.substr(std::min(aFrom, aOut.size()));
    return lAt == std::string::npos ? aFrom : lAt;
  }
};

TEST_F(StoryChapterOne, ThePrologueTheTasksAndTheChaptersEndPlayFromANewSave) {
  const std::string lFirst = Run(ParkRoad::FirstVisit() + kFirstLevel +
                                 "frames 2\nback\nframes 2\nshow\n" + Watch() + "show\n");
  // Back in the park after the first win: the prologue plays behind the letterbox, and the back key
  // does not reach the park.
  size_t lAt = Find(lFirst, "  Sam\n  So this is Aunt Dot's park");
  lAt = Find(lFirst, "[LetterBox]\n  ~ cutscene ~\n", lAt);
  lAt = Find(lFirst, "[ChapterStart]\n  Chapter 0\n  The Rusty Gates\n", lAt);
  lAt = Find(lFirst, "[ParkUI]", lAt);

  // Every task of the first chapter, bought with the tickets it costs.
  GiveTickets(16, 1);
  const std::string lOut = Run(ParkRoad::BackToThePark() + Watch() +  // the prologue again: the first task is still to do
                               "press TaskListButton\nframes 2\npress Buy-ClearTheWeeds\nframes 3\nback\nframes 2\nshow\n" +
                               Watch() + "show\n" + Buy("OilTheGate") + Buy("RepaintTheSign") + Buy("RepaintTheSign") +
                               Buy("RepaintTheSign") + "show\n" + Buy("UntangleTheLights") + "show\n" + Buy("FixTheMotor") +
                               Buy("FixTheMotor") + "show\npress ContinueButton\nframes 3\nshow\n" + Watch() +
                               "wait 1\nshow\npress TaskListButton\nframes 2\nshow\n");
  // The weeds' outro: the letterbox is up and the back key changes nothing.
  lAt = Find(lOut, "[LetterBox]\n  ~ cutscene ~\n");
  // Sam has swept the gate clear; Pip went to the front of it; the gate, an instant build, is built.
  lAt = Find(lOut, "  G FrontGate: built, look 1 of 2\n", lAt);
  lAt = Find(lOut, "  @ Pip at 11,10\n", lAt);
  lAt = Find(lOut, "  Tickets 15\n", lAt);
  const std::string kCoins = "[ParkUI]\n  Your park\n  <Play level> PlayLevel\n  Coins ";
  const size_t lBefore = Find(lOut, kCoins);
  const int lCoinsBefore = std::stoi(lOut.substr(lBefore + kCoins.size()));
  // The sign's last step starts its half-hour build (the server clock runs on the frames from the start
  // road's time answer on: 3 s have passed by the show); Goldie has come up the path to the carousel.
  lAt = Find(lOut, "  W WelcomeSign: under construction, 00:29:57 left\n", lAt);
  lAt = Find(lOut, "  @ Goldie Bolt at 13,4\n", lAt);
  lAt = Find(lOut, "  Tickets 8\n", lAt);
  // The lights start the carousel's hour.
  lAt = Find(lOut, "  C Carousel: under construction, 00:59:58 left\n", lAt);
  // The motor finishes the chapter: its rewards show until the player closes them.
  lAt = Find(lOut, "[RewardPopup]\n  End of Chapter 0\n  250\n  1\n  1\n  1\n  1\n  <Continue> ContinueButton\n", lAt);
  // Then the next chapter's card, over the first scene of chapter 2 (Mr. Pemberton walks up).
  lAt = Find(lOut, "  @ Mr. Pemberton at 5,6\n", lAt);
  lAt = Find(lOut, "[ChapterStart]\n  Chapter 1\n  Sweet Treats\n", lAt);
  // The park is handed back: rewards paid, every ticket spent, the second chapter's tasks open.
  lAt = Find(lOut, "  @ Mr. Pemberton at 11,6\n", lAt);
  lAt = Find(lOut, "[ParkUI]", lAt);
  lAt = Find(lOut, "  Coins " + std::to_string(lCoinsBefore + 250) + "\n  Tickets 0\n", lAt);
  lAt = Find(lOut, "[TaskList]", lAt);
  lAt = Find(lOut, "  Chapter 1\n  0/3\n  Sweep the food court", lAt);  // one number throughout; the old chapter's rows gone
  lAt = Find(lOut, "  Sweep the food court\n  0/1\n  <2> Buy-SweepTheFoodCourt\n", lAt);
  EXPECT_EQ(lOut.find("[LetterBox]", lAt), std::string::npos) << "a cutscene is left over";
}

// The cutscenes walk the cast and move the camera: in the weeds' outro Pip walks from the gate's side
// to its front (the map's row 10, cells 9 to 11) cell by cell, and the camera glides in and zooms in
// closest.
TEST_F(StoryChapterOne, TheWeedsOutroWalksPipAndMovesTheCamera) {
  Run(ParkRoad::FirstVisit() + kFirstLevel + "frames 2\n" + Watch());
  GiveTickets(4, 1);
  std::string lLook;
  for (int i = 0; i < 150; ++i) lLook += "frames 3\nshow\n";
  const std::string lOut = Run(ParkRoad::BackToThePark() + Watch() + "press TaskListButton\nframes 2\npress Buy-ClearTheWeeds\n" + lLook);
  size_t lAt = Find(lOut, "  @ Pip at 9,10\n", Find(lOut, "[LetterBox]"));
  lAt = Find(lOut, "  @ Pip at 10,10\n", lAt);  // on the way
  lAt = Find(lOut, "  @ Pip at 11,10\n", lAt);
  // The camera eased in: some view between the park's zoom and the closest one was drawn.
  bool lBetween = false;
  for (size_t lZoom = lOut.find(", zoom "); lZoom != std::string::npos; lZoom = lOut.find(", zoom ", lZoom + 1)) {
    const float lSize = std::stof(lOut.substr(lZoom + 7));
    lBetween = lBetween || (lSize > 5.05f && lSize < 14.0f);
  }
  EXPECT_TRUE(lBetween) << "the camera jumped";
  Find(lOut, ", zoom 5.0 ");
}

}  // namespace
