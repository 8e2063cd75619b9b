// The living park through the program's scripts: a player in the first chapter enters the park and
// watches guests stream in through the gate and go from point to point; buying the task that clears
// the weeds opens the midway, whose fog lifts while guests start to walk into it and Pip takes his
// spot by the gate once the cutscenes are over; leaving for a level and coming back finds the park
// with its own guests and no stale ones.
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScriptRun.h"

namespace {
constexpr int kTargetAfterWeeds = 6;  // content/Park/SceneData.json's key frame of the weeds

struct ParkShot {
  std::vector<std::string> rows;  // top row first
  int guests = -1;                // the "Guests N" line
  std::vector<std::string> figures;

  // A shot of the whole map (a cutscene's close camera shows only part of it, and those rows are not kept).
  bool Whole() const { return rows.size() == 12; }
  char At(int x, int y) const {
    if (!Whole() || x < 0 || x >= 24 || y < 0 || y >= 12) return ' ';
    return rows[rows.size() - 1 - static_cast<size_t>(y)][static_cast<size_t>(x)];
  }
  // The midway: x 8..15, y 5..11 of the map.
  int Count(char aGlyph, int aX0, int aY0, int aX1, int aY1) const {
    int n = 0;
    for (int y = aY0; y < aY1; ++y)
      for (int x = aX0; x < aX1; ++x) n += At(x, y) == aGlyph ? 1 : 0;
    return n;
  }
  int MidwayFog() const { return Count(':', 8, 5, 16, 12); }
  int MidwayGuests() const { return Count('o', 8, 5, 16, 12); }
  int Guests() const { return Count('o', 0, 0, 24, 12); }
  std::set<std::pair<int, int>> GuestCells() const {
    std::set<std::pair<int, int>> lCells;
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 24; ++x)
        if (At(x, y) == 'o') lCells.insert({x, y});
    return lCells;
  }
};

class LivingPark : public ScriptRun {
 protected:
  // Every park map the output shows, in order.
  static std::vector<ParkShot> Shots(const std::string& aOut) {
    std::vector<ParkShot> lShots;
    std::istringstream lIn(aOut);
    std::string lLine;
    ParkShot* lShot = nullptr;
    while (std::getline(lIn, lLine)) {
      if (lLine == "[Park map]") {
        lShots.emplace_back();
        lShot = &lShots.back();
        continue;
      }
      if (!lShot) continue;
      // A map row: its number, then the row between bars (" 9 |....|").
      if (lLine.size() == 29 && lLine[3] == '|' && lLine.back() == '|') lShot->rows.push_back(lLine.substr(4, 24));
      if (lLine.rfind("  Guests ", 0) == 0) lShot->guests = std::stoi(lLine.substr(9));
      if (lLine.rfind("  @ ", 0) == 0) lShot->figures.push_back(lLine.substr(4));
      if (!lLine.empty() && lLine[0] == '[') lShot = nullptr;
    }
    return lShots;
  }
  static std::vector<ParkShot> WholeShots(const std::string& aOut) {
    std::vector<ParkShot> lWhole;
    for (ParkShot& lShot : Shots(aOut))
      if (lShot.Whole()) lWhole.push_back(std::move(lShot));
    return lWhole;
  }
  static std::string Every(double aSeconds, int aTimes) {
    std::string lOut;
    for (int i = 0; i < aTimes; ++i) lOut += "wait " + std::to_string(aSeconds) + "\nshow\n";
    return lOut;
  }
};

TEST_F(LivingPark, GuestsComeInTheFogLiftsOverTheOpenedMidwayAndAParkEnteredAgainHasNoStaleGuest) {
  // The day's first visit: guests come in through the gate, 3 s apart, and go from point to point.
  ReturningPlayer();
  dynamic_cast<FakeUtcClock&>(UtcClock::Current()).Advance(TimeSpan::FromDays(1));  // a new day
  const std::string lFirst = Run(ParkRoad::BackToThePark() + "show\n" + Every(2, 8));
  std::vector<ParkShot> lShots = Shots(lFirst);
  ASSERT_GE(lShots.size(), 9u) << lFirst;
  ASSERT_EQ(lShots.front().rows.size(), 12u) << lFirst;
  EXPECT_LE(lShots.front().Guests(), 1);
  EXPECT_EQ(lShots.back().guests, 3);
  // Drawn on the map: Sam stands inside the gate, where the guests come in, and is drawn over one there.
  EXPECT_GE(lShots.back().Guests(), 2);
  EXPECT_LE(lShots.back().Guests(), 3);
  EXPECT_NE(lShots[4].GuestCells(), lShots.back().GuestCells());  // they move on
  for (const ParkShot& lShot : lShots) {
    EXPECT_EQ(lShot.MidwayFog(), 8 * 7 - 1);  // the midway is under fog, save the carousel's letter
    EXPECT_EQ(lShot.MidwayGuests(), 0);
  }

  // Tickets, as won levels pay them; the weeds are cleared.
  GiveTickets(3);
  // The cutscene's camera comes in close; once the park is handed back a pinch shows the whole map again.
  const std::string lTaps = ParkRoad::TapThroughTalk(40, "", "wait 0.5\npinch 0.2 0.1\nshow\n");
  const std::string lOut = Run(ParkRoad::BackToThePark() + "show\npress TaskListButton\nframes 2\npress Buy-ClearTheWeeds\nframes 3\n" + lTaps +
                               "wait 12\nshow\n" + Every(3, 20) + "press PlayLevel\nframes 2\npress PuzzlePlay\nwait 3\npress BackToPark\n" + ParkRoad::kThroughLoading + "show\n" +
                               "pinch 0.2 0.1\n" + Every(3, 6));
  lShots = WholeShots(lOut);
  ASSERT_GE(lShots.size(), 30u);  // whole-map shots: the cutscene's close camera shows part of it
  // Fogged at first, then the fog lifts away over five seconds, cell by cell gone at once at its end.
  EXPECT_GT(lShots.front().MidwayFog(), 40);
  size_t lLifted = 0;
  while (lLifted < lShots.size() && lShots[lLifted].MidwayFog() > 0) ++lLifted;
  ASSERT_LT(lLifted, lShots.size()) << "the midway's fog never lifted";
  EXPECT_GT(lLifted, 1u);
  for (size_t i = lLifted; i < lShots.size(); ++i) EXPECT_EQ(lShots[i].MidwayFog(), 0) << i;
  // The rest of the park beyond the midway stays fogged.
  EXPECT_EQ(lShots.back().Count(':', 0, 5, 8, 12), 8 * 7 - 1);  // all but the food court's letter
  // Guests walk into the opened midway, and the park holds the weeds' six guests, never more.
  bool lInMidway = false;
  for (size_t i = lLifted; i < lShots.size(); ++i) {
    lInMidway = lInMidway || lShots[i].MidwayGuests() > 0;
    EXPECT_LE(lShots[i].guests, kTargetAfterWeeds) << i;
  }
  EXPECT_TRUE(lInMidway);
  // After the cutscenes Pip takes his spot by the gate.
  EXPECT_NE(std::find(lShots.back().figures.begin(), lShots.back().figures.end(), "Pip at 9,10"), lShots.back().figures.end())
      << lOut.substr(lOut.rfind("[Park map]"));
  // Back from the level: the park's own guests, none left over from before.
  const ParkShot& lBack = lShots.back();
  EXPECT_GE(lBack.guests, kTargetAfterWeeds - 1);
  EXPECT_LE(lBack.guests, kTargetAfterWeeds);
  EXPECT_EQ(lBack.Guests() <= kTargetAfterWeeds, true);
}

}  // namespace
