// The first level's tutorial from a new save, as a player meets it in the terminal: the dialogue with
// its speaker and continue button, the highlighted tile and the demonstrating cursor on the board, the
// asked-for match, control handed back, and the bonus-coins tutorial after the win.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScriptRun.h"

namespace {
constexpr const char* kToTheLevel =
    "wait 2.2\nframes 3\npress ConsentAgree\nwait 2.1\nframes 4\npress PlayLevel\nwait 3\nframes 10\npress IntroPlay\n"
    "frames 120\n";
// The output of each `show`: its board (from the column numbers to the legend) and the UI lines that
// follow it.
struct Shown {
  std::string grid;
  std::string ui;
};

std::vector<Shown> Shows(const std::string& aOut) {
  // Every show lists the level's display "[Match3UI]"; the board, while it is drawn, comes just before.
  constexpr const char* kHeader = "\n    0  1  2";
  constexpr const char* kDisplay = "[Match3UI]";
  std::vector<Shown> lShows;
  size_t lPrevious = 0;
  for (size_t lAt = aOut.find(kDisplay); lAt != std::string::npos;) {
    const size_t lNext = aOut.find(kDisplay, lAt + 1);
    Shown lShown;
    const size_t lBoard = aOut.rfind(kHeader, lAt);
    if (lBoard != std::string::npos && lBoard >= lPrevious) lShown.grid = aOut.substr(lBoard + 1, aOut.find("\nLegend:", lBoard) - lBoard - 1);
    size_t lEnd = std::min(lNext, aOut.find(kHeader, lAt));
    lShown.ui = aOut.substr(lAt, lEnd == std::string::npos ? std::string::npos : lEnd - lAt);
    lShows.push_back(lShown);
    lPrevious = lAt;
    lAt = lNext;
  }
  return lShows;
}

bool Has(const std::string& aText, const std::string& aPart) { return aText.find(aPart) != std::string::npos; }

class TutorialScript : public ScriptRun {};

TEST_F(TutorialScript, TheFirstLevelTeachesTheDragAndHandsControlBack) {
  const std::string lOut = Run(std::string(kToTheLevel) +
                               "show\n"                                           // 0: the welcome
                               "press TutorialContinue\nframes 20\nshow\n"        // 1: the demonstration
                               "press TutorialContinue\nframes 60\nshow\n"        // 2: your turn
                               "drag cell:0,4 cell:0,3\nframes 150\nshow\n"       // 3: the goals page
                               "press TutorialContinue\nframes 30\nshow\n"        // 4: control back
                               "drag cell:4,3 cell:4,4\nframes 200\nshow\n"       // 5: the pay-out
                               "wait 15\nshow\n"                                   // 6: the bonus coins
                               "press TutorialContinue\nframes 30\nshow\n"        // 7: its second page
                               "press TutorialContinue\nwait 3\nshow\n");         // 8: the win panel
  const std::vector<Shown> lShows = Shows(lOut);
  ASSERT_EQ(lShows.size(), 9u) << lOut;

  EXPECT_TRUE(Has(lShows[0].ui, "[TutorialNewBAlt]\n  Sam\n  Welcome to Joyridge!")) << lShows[0].ui;
  EXPECT_TRUE(Has(lShows[0].ui, "<Continue> TutorialContinue"));
  EXPECT_TRUE(Has(lShows[0].ui, "Swaps left\n  15\n  Goals\n  Red\n  10\n"));

  // The tile is framed and the cursor shows the drag on the board.
  EXPECT_TRUE(Has(lShows[1].ui, "Slide a tile along its track")) << lShows[1].ui;
  EXPECT_TRUE(Has(lShows[1].grid, "+")) << lShows[1].grid;
  EXPECT_TRUE(Has(lShows[1].grid, "@")) << lShows[1].grid;

  // The match is asked for: no continue button, an arrow where the tile goes, the cursor gone.
  EXPECT_TRUE(Has(lShows[2].ui, "Your turn! Drag the glowing tile up one space")) << lShows[2].ui;
  EXPECT_FALSE(Has(lShows[2].ui, "TutorialContinue"));
  EXPECT_TRUE(Has(lShows[2].grid, "v")) << lShows[2].grid;
  EXPECT_FALSE(Has(lShows[2].grid, "@")) << lShows[2].grid;

  // The player's drag made the match: a swap spent, the goal count fell, the next page shows.
  EXPECT_TRUE(Has(lShows[3].ui, "Swaps left\n  14\n  Goals\n  Red\n  4\n")) << lShows[3].ui;
  EXPECT_TRUE(Has(lShows[3].ui, "Maggie\n  Well done!"));

  // Control is back: no dialogue, and the player's own next drag plays and wins the level.
  EXPECT_FALSE(Has(lShows[4].ui, "[TutorialNewBAlt]")) << lShows[4].ui;
  EXPECT_FALSE(Has(lShows[4].ui, "TutorialContinue"));
  EXPECT_FALSE(Has(lShows[4].grid, "+")) << lShows[4].grid;
  // The win pays out the thirteen swaps left: they fly onto the board one by one as boosters.
  EXPECT_FALSE(Has(lShows[5].ui, "Swaps left\n  13\n")) << lShows[5].ui;
  EXPECT_FALSE(Has(lShows[5].ui, "Level complete!"));
  EXPECT_TRUE(Has(lShows[5].grid, "T") || Has(lShows[5].grid, "8")) << lShows[5].grid;

  // Once the boosters have popped, the first win's bonus-coins tutorial comes before the win panel.
  EXPECT_TRUE(Has(lShows[6].ui, "Swaps left\n  0\n")) << lShows[6].ui;
  EXPECT_TRUE(Has(lShows[6].ui, "You did it! And you finished with swaps to spare.")) << lShows[6].ui;
  EXPECT_FALSE(Has(lShows[6].ui, "Level complete!"));
  EXPECT_TRUE(Has(lShows[7].ui, "Every swap you don't use turns into a booster")) << lShows[7].ui;
  EXPECT_TRUE(Has(lShows[8].ui, "[WinPopup_Canvas]\n  Level complete!\n")) << lShows[8].ui;
  EXPECT_FALSE(Has(lShows[8].ui, "Every swap you don't use"));
}
}  // namespace
