// Each special level through the whole program: the BoardTest scene plays it under a scripted drag and
// shows its read-out; the special tiles of the kind are on the board, nothing is reported wrong, and
// the last drag did what the kind is for (the read-outs before and after it show it).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "player/Program.h"
#include "support/CaseName.h"
#include "joyridge/SourcePaths.h"

namespace {
// One read-out of the BoardTest scene, as `show` prints it.
struct Readout {
  // The defaults stand for "not read": a real line overwrites -1, while a meter the line does not
  // mention stays 0.
  int swaps = -1;
  int popped = -1;
  int vomit = 0;
  std::map<int, std::pair<int, int>> goals;  // id -> (count, requirement)
  std::map<int, std::vector<std::string>> rows;
  int bites = 0;                             // bitten sides over every apple
  std::map<int, int> modifierHealth;         // id -> health summed over the board
  std::map<int, std::string> modifierCells;  // id -> the cells it sits on, in board order

  // An empty string means the read-out printed no such cell, while "." is a printed cell without a
  // tile. Only the upper bound of aX is checked, so callers must pass 0 or more.
  std::string Cell(int aX, int aY) const {
    const auto lRow = rows.find(aY);
    return lRow != rows.end() && aX < static_cast<int>(lRow->second.size()) ? lRow->second[static_cast<size_t>(aX)] : "";
  }
  // Both corners are included: TilesIn(2, 3, 6, 3) looks at five cells of row 3. Cells that were
  // not printed count as empty.
  int TilesIn(int aX0, int aY0, int aX1, int aY1) const {
    int lCount = 0;
    for (int y = aY0; y <= aY1; ++y)
      for (int x = aX0; x <= aX1; ++x) lCount += Cell(x, y) != "." && !Cell(x, y).empty();
    return lCount;
  }
  // The map is walked by rising row number, so with several matches in the column the lowest row
  // number wins; -1 means the column does not hold the id.
  int RowOf(const std::string& aId, int aX) const {
    for (const auto& [y, lCells] : rows)
      if (aX < static_cast<int>(lCells.size()) && lCells[static_cast<size_t>(aX)] == aId) return y;
    return -1;
  }
};

// Splits a run's output into read-outs in printed order. A "Swaps:" line opens a new one and the
// lines after it fill the last one opened, so anything printed before the first "Swaps:" is
// dropped.
std::vector<Readout> Readouts(const std::string& aOut) {
  std::vector<Readout> lAll;
  std::istringstream lIn(aOut);
  std::string lLine;
  while (std::getline(lIn, lLine)) {
    const size_t lAt = lLine.find_first_not_of(' ');
    if (lAt == std::string::npos) continue;
    std::istringstream lWords(lLine.substr(lAt));
    std::string lWord;
    lWords >> lWord;
    if (lWord == "Swaps:") {
      lAll.emplace_back();
      std::string lPopped, lShuffles, lVomit;
      int lShuffleCount = 0;
      // The words between the numbers are labels read only to step over them. When the line ends
      // after the shuffle count, lVomit stays empty and the meter keeps its 0.
      lWords >> lAll.back().swaps >> lPopped >> lAll.back().popped >> lShuffles >> lShuffleCount >> lVomit;
      if (lVomit == "Vomit:") lWords >> lAll.back().vomit;
    } else if (lAll.empty()) {
      continue;
    } else if (lWord == "Goals:") {
      // Each goal is four reads, so "203 4/10" becomes goals[203] = {4, 10}; the loop ends at the
      // first group that does not parse whole.
      int lId = 0;
      char lSlash = 0;
      int lCount = 0, lNeeded = 0;
      while (lWords >> lId >> lCount >> lSlash >> lNeeded) lAll.back().goals[lId] = {lCount, lNeeded};
    } else if (lWord == "Row") {
      int lY = 0;
      char lColon = 0;
      lWords >> lY >> lColon;
      std::vector<std::string> lCells;
      while (lWords >> lWord) lCells.push_back(lWord);
      lAll.back().rows[lY] = lCells;
    } else if (lWord == "Apples:") {
      // Takes the single digit before each "/4": "1/4" and "3/4" on one line add up to 4 bites.
      // The label at the start of the line guarantees that there is a character before the match.
      for (size_t i = lLine.find("/4"); i != std::string::npos; i = lLine.find("/4", i + 1))
        lAll.back().bites += lLine[i - 1] - '0';
    } else if (lWord == "Modifiers:") {
      // "(x, y) id health h;" entries
      std::string lRest = lLine.substr(lLine.find(':') + 1);
      std::istringstream lEntries(lRest);
      std::string lEntry;
      while (std::getline(lEntries, lEntry, ';')) {
        int x = 0, y = 0, lId = 0, lHealth = 0;
        // All four numbers must match, which also skips the blank rest after the last semicolon.
        // "(2, 3) 303 health 2" adds 2 to the health of 303 and "(2,3)" to its cells, so both maps
        // hold the same ids.
        if (std::sscanf(lEntry.c_str(), " (%d, %d) %d health %d", &x, &y, &lId, &lHealth) != 4) continue;
        lAll.back().modifierHealth[lId] += lHealth;
        lAll.back().modifierCells[lId] += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
      }
    }
  }
  return lAll;
}

// What each special kind is for, seen in the read-outs just before and after the last drag.
using Effect = std::function<std::string(const Readout& aBefore, const Readout& aAfter)>;

// An effect answers with the reason it was not seen, and the empty string means success; the
// test's search ends on that.
std::string Expect(bool aHappened, const char* aWhat) { return aHappened ? "" : aWhat; }

// Builds the check for kinds whose progress is a falling health sum: 5 before and 4 after is a
// hit, and so is an id that is gone afterwards. An id missing before the drag counts as no hit, so
// a board without the kind cannot pass.
Effect ModifierHit(int aId, const char* aWhat) {
  return [aId, aWhat](const Readout& b, const Readout& a) {
    const auto lBefore = b.modifierHealth.find(aId);
    const auto lAfter = a.modifierHealth.find(aId);
    const bool lBeforeThere = lBefore != b.modifierHealth.end();
    const bool lHit = lBeforeThere && (lAfter == a.modifierHealth.end() || lAfter->second < lBefore->second);
    return Expect(lHit, aWhat);
  };
}

// The border of the 3 by 3 square around (2, 2), listed so that each cell touches the next.
const int kRingCells[8][2] = {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {1, 2}};

// One case of the test. The script must print at least two read-outs, because the effect compares
// the last two; in scripts with two drags the first one only prepares the board and is not judged.
struct SpecialScript {
  const char* level;
  const char* seed;
  const char* script;
  const char* shows;  // a text the last read-out holds ("" for none)
  Effect effect;
  std::vector<std::pair<int, int>> focus;  // the kind's cells: other drags start within two of them
};
JR_CASE_PRINTS(SpecialScript, level)

const SpecialScript kScripts[] = {
    {"Level_Special_Crates", "1", "frames 150\nshow\ndrag cell:0,1 cell:0,0\nframes 240\nshow\n", "",
     ModifierHit(303, "no crate was hit"), {}},
    {"Level_Special_Ice", "5", "frames 150\nshow\ndrag cell:3,3 cell:3,0\nframes 240\nshow\n", "",
     ModifierHit(302, "no ice cracked"), {}},
    {"Level_Special_Squirrel", "5", "frames 150\nshow\ndrag cell:2,1 cell:2,0\nframes 240\nshow\n", "",
     [](const Readout& b, const Readout& a) {
       // The count checks come before the at() calls, which would throw for a missing id. Gone,
       // moved to other cells or lower in health each count as a jump.
       return Expect(b.modifierCells.count(301) &&
                         (!a.modifierCells.count(301) || a.modifierCells.at(301) != b.modifierCells.at(301) ||
                          a.modifierHealth.at(301) < b.modifierHealth.at(301)),
                     "the squirrel did not jump");
     },
     {}},
    {"Level_Special_Brambles", "5", "frames 150\ndrag cell:1,2 cell:1,0\nframes 240\nshow\ndrag cell:2,2 cell:2,0\nframes 240\nshow\n", "",
     ModifierHit(400, "no bramble was cut back"), {}},
    {"Level_Special_Popcorn", "5", "frames 150\nshow\ndrag cell:1,2 cell:1,0\nframes 240\nshow\n", "200",
     [](const Readout& b, const Readout& a) {
       // Compares the requirement, the second number of the goal, not the count: a goal that goes
       // from 6 needed to 7 passes.
       return Expect(a.goals.at(200).second > b.goals.at(200).second, "no kernel popped and shot a new one");
     },
     {}},
    {"Level_Special_CandyApple", "5", "frames 150\nshow\ndrag cell:0,5 cell:2,5\nframes 240\nshow\n", "201",
     [](const Readout& b, const Readout& a) { return Expect(a.bites > b.bites, "no apple was bitten"); }, {}},
    {"Level_Special_Fountains", "5", "frames 150\nshow\ndrag cell:3,1 cell:3,0\nframes 240\nshow\n", "",
     [](const Readout& b, const Readout& a) {
       // The swap count must fall as well, so a drag that used no swap does not pass on a colour
       // change alone.
       return Expect(a.swaps < b.swaps && (a.Cell(2, 2) != b.Cell(2, 2) || a.Cell(2, 4) != b.Cell(2, 4)),
                     "no fountain changed colour");
     },
     {{2, 2}, {2, 4}}},
    {"Level_Special_Rubbish", "5", "frames 150\nshow\ndrag cell:1,2 cell:1,0\nframes 240\nshow\n", "203",
     [](const Readout& b, const Readout& a) {
       return Expect(a.goals.at(203).first > b.goals.at(203).first, "no rubbish was cleared");
     },
     {}},
    {"Level_Special_Vomit", "5", "frames 150\nshow\ndrag cell:1,2 cell:1,0\nframes 240\nshow\n", "",
     [](const Readout& b, const Readout& a) { return Expect(a.vomit > b.vomit, "the vomit meter did not fill"); }, {}},
    {"Level_Special_Carousel", "5", "frames 150\nshow\ndrag cell:1,1 cell:3,1\nframes 240\nshow\n", "",
     [](const Readout& b, const Readout& a) {
       std::string lBefore, lAfter;
       bool lFull = true;
       for (const auto& c : kRingCells) {
         lBefore += b.Cell(c[0], c[1]) + " ";
         lAfter += a.Cell(c[0], c[1]) + " ";
         lFull = lFull && a.Cell(c[0], c[1]) != ".";
       }
       // The explicit std::string keeps the lambda's return type the same in every return
       // statement. This check comes first, so that a drag which used no swap or popped nothing is
       // reported as such and not as a ring fault.
       if (a.swaps >= b.swaps || a.popped <= b.popped) return std::string("the turn made no group");
       if (!lFull) return "the ring was not refilled: " + lAfter;
       return Expect(lAfter != lBefore, "the ring did not turn");
     },
     {}},
    {"Level_Special_Water", "5", "frames 150\ndrag cell:1,2 cell:1,0\nframes 240\nshow\ndrag cell:0,1 cell:0,0\nframes 240\nshow\n", "",
     [](const Readout& b, const Readout& a) {
       // Compares how many tiles lie in columns 2 to 6 of row 3, so tiles that only trade places
       // within that stretch are not noticed.
       return Expect(a.swaps < b.swaps && a.TilesIn(2, 3, 6, 3) != b.TilesIn(2, 3, 6, 3), "nothing floated in the water");
     },
     {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
    {"Level_Special_Ship", "5", "frames 150\nshow\ndrag cell:1,2 cell:1,0\nframes 240\nshow\n", "",
     [](const Readout& b, const Readout& a) {
       // Reduces the row to where tiles and gaps are, such as "ooo..." against "...ooo", so a tile
       // that merely changed its kind does not count as a swing.
       std::string lBefore, lAfter;
       for (int x = 2; x <= 7; ++x) {
         lBefore += b.Cell(x, 5) == "." ? '.' : 'o';
         lAfter += a.Cell(x, 5) == "." ? '.' : 'o';
       }
       return Expect(a.swaps < b.swaps && lAfter != lBefore, "the ship did not swing");
     },
     {}},
    {"Level_Special_Queue", "5", "frames 150\nshow\ndrag cell:1,2 cell:1,0\nframes 240\nshow\n", "205",
     [](const Readout& b, const Readout& a) {
       // Progress is a higher row number in column 2. If no 205 is left there, RowOf gives -1,
       // which cannot be higher, so a guest that left the column does not pass by itself.
       return Expect(a.swaps < b.swaps && a.RowOf("205", 2) > b.RowOf("205", 2), "no guest moved toward the exit");
     },
     {}},
    {"Level_Special_IceCream", "5", "frames 150\ndrag cell:1,2 cell:1,0\nframes 240\nshow\ndrag cell:0,1 cell:0,0\nframes 240\nshow\n", "206",
     [](const Readout& b, const Readout& a) {
       return Expect(a.swaps < b.swaps && a.TilesIn(2, 0, 2, 4) < b.TilesIn(2, 0, 2, 4), "no scoop was eaten");
     },
     {}},
};

class SpecialBoardScene : public ::testing::TestWithParam<SpecialScript> {
 protected:
  void SetUp() override {
    // mkdtemp writes the unique name over the X's in place, which is why the path is held in a
    // string that can be changed.
    std::string lTemplate = (std::filesystem::temp_directory_path() / "joyridge-special-XXXXXX").string();
    ASSERT_NE(::mkdtemp(lTemplate.data()), nullptr);
    mDir = lTemplate;
  }
  void TearDown() override {
    std::error_code lEc;
    // With the error code overload a failed removal is not thrown, so cleaning up does not decide
    // the test's result.
    std::filesystem::remove_all(mDir, lEc);
  }
  std::filesystem::path mDir;
  std::ostringstream mOut;
  std::ostringstream mErr;
};

// Plays the case's own script and checks its last read-out, then searches for a drag that shows
// the effect, trying other drags and other seeds until one does. One success is enough; a run that
// ends badly stops the search.
TEST_P(SpecialBoardScene, PlaysUnderAScriptedDrag) {
  const SpecialScript& lCase = GetParam();
  const auto lScript = mDir / "play.txt";
  // lPlay captures this by reference, so assigning it in the seed loop changes the seed of every
  // later run.
  const char* lSeedNow = lCase.seed;
  auto lPlay = [&](const std::string& aScript) {
    // The temporary stream is closed at the end of this statement, so the whole script is on disk
    // before the program opens it.
    std::ofstream(lScript) << aScript;
    mOut.str("");
    mErr.str("");
    Program lProgram(mOut, mErr);
    EXPECT_EQ(lProgram.Run({"joyridge", "--content", JOYRIDGE_SOURCE_CONTENT, "--data", (mDir / "data").string(),
                            "--seed", lSeedNow, "--scene", "BoardTest", "--level", lCase.level, "--script",
                            lScript.string()}),
              Program::kExitOk)
        << mErr.str();
    EXPECT_EQ(mErr.str(), "");
    return mOut.str();
  };
  std::string lOut = lPlay(lCase.script);
  // Searching from the end finds the last read-out, so a text that was shown only before the drag
  // does not satisfy the check below.
  const size_t lReadout = lOut.rfind("  Swaps:");
  ASSERT_NE(lReadout, std::string::npos) << lOut;
  if (*lCase.shows) {
    EXPECT_NE(lOut.find(lCase.shows, lReadout), std::string::npos) << lOut.substr(lReadout);
  }
  // The scripted drag first; should the board it meets differ (the random fill follows every draw of the
  // engine), any one drag along a row or a column that shows the kind at work will do.
  std::vector<std::string> lDrags;
  // 7 rows, 8 columns, 6 distances and 2 directions give 672 drags, of which 90 would end below
  // zero and are left out. Targets beyond the far edges stay in the list and are skipped once the
  // board is known.
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 8; ++x)
      for (int d : {1, -1, 2, -2, 3, -3})
        for (bool lAlongRow : {true, false}) {
          const int lX = lAlongRow ? x + d : x;
          const int lY = lAlongRow ? y : y + d;
          if (lX < 0 || lY < 0) continue;
          lDrags.push_back("frames 150\nshow\ndrag cell:" + std::to_string(x) + "," + std::to_string(y) + " cell:" +
                           std::to_string(lX) + "," + std::to_string(lY) + "\nframes 240\nshow\n");
        }
  std::string lWhy;
  const char* const kSeeds[] = {lCase.seed, "1", "2", "3", "4", "6"};
  for (const char* lSeed : kSeeds) {
  lSeedNow = lSeed;
  // The last output still belongs to the previous seed, so a run without a drag fetches this
  // seed's board for choosing the starting tiles.
  if (lSeed != lCase.seed) lOut = lPlay("frames 150\nshow\n");
  // Index 0 stands for the scripted run already played, and index i for lDrags[i - 1], hence the
  // <= in the condition.
  for (size_t i = 0; i <= lDrags.size(); ++i) {
    // The run without a drag printed a single read-out, too few for the comparison below.
    if (i == 0 && lSeed != lCase.seed) continue;
    if (i > 0) {
      const std::vector<Readout> lFirst = Readouts(lOut);
      // Only drags that start on a tile of the board.
      const std::string& lDrag = lDrags[i - 1];
      int x = 0, y = 0, lX = 0, lY = 0;
      // The 5 steps over "cell:"; the first match is the start of the drag and the last match is
      // its target.
      std::sscanf(lDrag.c_str() + lDrag.find("cell:") + 5, "%d,%d", &x, &y);
      std::sscanf(lDrag.c_str() + lDrag.rfind("cell:") + 5, "%d,%d", &lX, &lY);
      if (lFirst.empty()) break;
      const std::string lFrom = lFirst.front().Cell(x, y);
      const std::string lTo = lFirst.front().Cell(lX, lY);
      if (lFrom.empty() || lFrom == "." || lTo.empty() || lTo == ".") continue;
      bool lNear = lCase.focus.empty();
      // Distance is counted in steps along rows and columns: from the focus (2, 2), a start at (3,
      // 3) is 2 away and is tried, while (4, 3) is 3 away and is not. Without a focus every start
      // qualifies.
      for (const auto& [fx, fy] : lCase.focus) lNear = lNear || std::abs(fx - x) + std::abs(fy - y) <= 2;
      if (!lNear) continue;
      lOut = lPlay(lDrag);
      // Expectations inside lPlay only record a failure, so without this return the search would
      // go on through the remaining drags after a bad run.
      if (HasFailure()) return;
    }
    const std::vector<Readout> lReadouts = Readouts(lOut);
    ASSERT_GE(lReadouts.size(), 2u) << lOut;
    lWhy = lCase.effect(lReadouts[lReadouts.size() - 2], lReadouts.back());
    if (lWhy.empty()) return;
  }
  }
  ADD_FAILURE() << lCase.level << ": " << lWhy << " under any one drag";
}

// "Level_Special_" is 14 characters long, so "Level_Special_Crates" gives the case name "Crates".
INSTANTIATE_TEST_SUITE_P(Kinds, SpecialBoardScene, ::testing::ValuesIn(kScripts),
                         [](const auto& aInfo) { return std::string(aInfo.param.level).substr(14); });
}  // namespace
