// The BoardTest developer scene through the whole program: scripted drags on a level of the pack,
// read back from the scene's read-out of swaps, pops, shuffles and tile ids.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "player/Program.h"
#include "joyridge/SourcePaths.h"

namespace {
// Each test gets its own temporary directory and its own pair of output streams. A test calls Play
// once or more, then compares mOut and mErr directly or through Readouts.
class BoardScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so the path has to be a modifiable string
    // that ends with them.
    std::string lTemplate = (std::filesystem::temp_directory_path() / "joyridge-board-XXXXXX").string();
    ASSERT_NE(::mkdtemp(lTemplate.data()), nullptr);
    // Set only once the directory exists: after a failed mkdtemp, TearDown still runs, but with an
    // empty path that removes nothing.
    mDir = lTemplate;
  }
  void TearDown() override {
    std::error_code lEc;
    // The error_code overload reports a failed removal instead of throwing, so leftovers on disk
    // do not fail a test.
    std::filesystem::remove_all(mDir, lEc);
  }

  // Returns the program's exit code. Plays within one test share the data directory and append to
  // the same streams.
  int Play(const std::string& aLevel, const std::string& aScript, const std::string& aSeed = "7") {
    const auto lScript = mDir / "play.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before the program opens it.
    std::ofstream(lScript) << aScript;
    Program lProgram(mOut, mErr);
    return lProgram.Run({"joyridge", "--content", JOYRIDGE_SOURCE_CONTENT, "--data", (mDir / "data").string(), "--seed",
                         aSeed, "--scene", "BoardTest", "--level", aLevel, "--script", lScript.string()});
  }

  // The read-outs the script showed, in order.
  std::vector<std::string> Readouts() const {
    std::vector<std::string> lOut;
    std::istringstream lLines(mOut.str());
    std::string lLine;
    while (std::getline(lLines, lLine)) {
      // A "Swaps:" line opens a new read-out and the "Row" lines after it are appended to it. Rows
      // before the first "Swaps:" line are dropped, and the two-space indent is cut off.
      if (lLine.rfind("  Swaps:", 0) == 0) lOut.emplace_back();
      if (!lOut.empty() && (lLine.rfind("  Swaps:", 0) == 0 || lLine.rfind("  Row ", 0) == 0)) lOut.back() += lLine.substr(2) + "\n";
    }
    return lOut;
  }

  std::filesystem::path mDir;
  std::ostringstream mOut;
  std::ostringstream mErr;
};

// Matches one whole entry of Readouts, so the indent is gone and each line keeps its newline.
constexpr const char* kStart =
    "Swaps: 10  Popped: 0  Shuffles: 0\nRow 0: 1 2 3\nRow 1: 2 3 4\nRow 2: 3 5 5\nRow 3: 5 4 1\n";

TEST_F(BoardScene, ADragWithoutAGroupGoesBackFreeAndOneThatLinesUpThreePopsAndCascades) {
  // Cells are given as column,row. The first drag swaps the 2 and the 3 in column 0, making rows
  // "3 3 4" and "2 5 5", which hold no group. The second lifts the 5 from row 3, so row 2 becomes
  // "5 5 5".
  ASSERT_EQ(Play("Level_FirstMove",
                 "frames 90\nshow\n"
                 "drag cell:0,1 cell:0,2   # down one: no group\n"
                 "frames 90\nshow\n"
                 "drag cell:0,3 cell:0,2   # up one: the 5 joins the two in row 2\n"
                 "frames 150\nshow\n"),
            Program::kExitOk)
      << mErr.str();
  EXPECT_EQ(mErr.str(), "");
  const auto lReadouts = Readouts();
  ASSERT_EQ(lReadouts.size(), 3u) << mOut.str();
  EXPECT_EQ(lReadouts[0], kStart);
  // Equality with the start covers the counters too: the returned drag leaves the swaps at 10.
  EXPECT_EQ(lReadouts[1], kStart);
  // One swap for the move; three 5s and the cascade they set off popped; the board is full again.
  EXPECT_EQ(lReadouts[2].rfind("Swaps: 9  Popped: ", 0), 0u) << lReadouts[2];
  EXPECT_EQ(lReadouts[2].find(" ."), std::string::npos) << lReadouts[2];
  const int lPopped = std::atoi(lReadouts[2].c_str() + std::string("Swaps: 9  Popped: ").size());
  EXPECT_GE(lPopped, 3);
  // The exact size of the cascade is left open: 3 or 6 popped tiles pass, 4 do not.
  EXPECT_EQ(lPopped % 3, 0);
}

TEST_F(BoardScene, TheBoardIsDrawnCellByCellWithItsTracksWallsBetweenCellsAndALegend) {
  // A cell takes four characters, with column 0's tile at offset 4. A wall under column 4
  // therefore starts at 4 + 4 * 4 = 20 spaces, and a side wall replaces the space before the next
  // tile. Only the start of the output is compared, up to the HUD's heading.
  ASSERT_EQ(Play("Level_Walls", "frames 90\nshow\n"), Program::kExitOk) << mErr.str();
  // The level's walls: all round (4,1), right of (2,2), above (5,3), below (3,4), left of (1,5).
  EXPECT_EQ(mOut.str().rfind("    0   1   2   3   4   5\n"
                             " 0  R ⇓ G ⇓ B ⇓ R ⇓ Y ⇓ Y ⇓\n"
                             "                    ---\n"
                             " 1  Y ↓ B ↓ Y ↓ Y ↓|R ↓|G ↓\n"
                             "                    ---\n"
                             " 2  G ↓ R ↓ R ↓|B ↓ G ↓ B ↓\n"
                             "                        ---\n"
                             " 3  B ↓ Y ↓ B ↓ R ↓ Y ↓ B ↓\n"
                             " 4  R ↓ G ↓ Y ↓ R ↓ G ↓ Y ↓\n"
                             "                ---\n"
                             " 5  R ↓|B ↓ Y ↓ G ↓ Y ↓ B ↓\n"
                             " 6  Y ↓ B ↓ R ↓ Y ↓ B ↓ G ↓\n"
                             "Tracks: ⇓ where a track takes tiles in  ↓ the way a track's tiles ride\n"
                             "  columns 0 to 5: in at row 0, down to row 6, where it ends\n"
                             "Legend: R red  G green  B blue  Y yellow  | --- wall\n"
                             "[BoardTestHud]\n",
                             0),
            0u)
      << mOut.str();
}

TEST_F(BoardScene, ADragSaysWhereTheTileWentAndWhatPoppedOrThatItWasSentBack) {
  ASSERT_EQ(Play("Level_FirstMove", "frames 90\ndrag cell:0,1 cell:0,2\ndrag cell:0,3 cell:0,2\n"), Program::kExitOk)
      << mErr.str();
  // The script has no show, so the drag messages are the entire output. A drag that is sent back
  // still reports its move first.
  EXPECT_EQ(mOut.str(),
            "The tile went from 0,1 to 0,2.\nThe drag was sent back: it lined up no group of three.\n"
            "The tile went from 0,3 to 0,2.\nPopped 3: 3 purple (P).\n");
}

TEST_F(BoardScene, TheSameSeedAndDragsGiveTheSameBoard) {
  const std::string lScript = "frames 120\ndrag cell:2,4 cell:2,6\nframes 60\ndrag cell:5,2 cell:5,5\nframes 120\nshow\n";
  ASSERT_EQ(Play("Level_Busy", lScript, "11"), Program::kExitOk) << mErr.str();
  const auto lFirst = Readouts();
  // Readouts parses everything in mOut, so without this reset the second result would also contain
  // the first play's read-out.
  mOut.str("");
  ASSERT_EQ(Play("Level_Busy", lScript, "11"), Program::kExitOk) << mErr.str();
  EXPECT_EQ(Readouts(), lFirst);
  // Two empty lists would also compare equal; this makes sure there was a board to compare.
  ASSERT_EQ(lFirst.size(), 1u);
}

TEST_F(BoardScene, AStuckBoardIsReshuffled) {
  ASSERT_EQ(Play("Level_Stuck", "frames 240\nshow\n"), Program::kExitOk) << mErr.str();
  const auto lReadouts = Readouts();
  ASSERT_EQ(lReadouts.size(), 1u);
  // At least one shuffle happened, while the popped count stayed at 0, so the board changed
  // without a match.
  EXPECT_EQ(lReadouts[0].find("Shuffles: 0"), std::string::npos) << lReadouts[0];
  EXPECT_NE(lReadouts[0].find("Popped: 0"), std::string::npos) << lReadouts[0];
}

TEST_F(BoardScene, AnUnknownLevelIsRefusedListingTheLevelsBeforeAnythingRuns) {
  EXPECT_EQ(Play("Level_Nope", "drag cell:0,0 cell:0,1\n"), Program::kExitBadInput);
  // A drag that ran would have printed a line here.
  EXPECT_EQ(mOut.str(), "");
  const std::string lErr = mErr.str();
  EXPECT_EQ(std::count(lErr.begin(), lErr.end(), '\n'), 1) << lErr;
  // Only the head of the list and one later name are checked, so levels can be added without
  // touching this test.
  EXPECT_EQ(lErr.rfind("joyridge: --level: no level is named \"Level_Nope\"; the levels are: Campaign_01, ", 0), 0u) << lErr;
  EXPECT_NE(lErr.find(", Level_Columns, "), std::string::npos) << lErr;
}
}  // namespace
