// The drag command on a board takes the held tile to the cell typed, whatever the drag's speed: a
// table of drags of one to six cells, at three speeds, along non-looping columns (toward the entrance,
// the way a full column can slide) and looping rows (both ways). A drag the board cannot follow says
// why.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "joyridge/SourcePaths.h"
#include "player/Program.h"
#include "support/CaseName.h"

namespace {
class BoardDragRun : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string lTemplate = (std::filesystem::temp_directory_path() / "joyridge-drag-XXXXXX").string();
    ASSERT_NE(::mkdtemp(lTemplate.data()), nullptr);
    mDir = lTemplate;
  }
  void TearDown() override {
    std::error_code lEc;
    std::filesystem::remove_all(mDir, lEc);
  }
  // The output of one drag on a board that has come to rest.
  std::string Drag(const std::string& aLevel, const std::string& aDrag) {
    const auto lScript = mDir / "drag.txt";
    std::ofstream(lScript) << "frames 120\n" << aDrag << "\n";
    std::ostringstream lOut, lErr;
    Program lProgram(lOut, lErr);
    EXPECT_EQ(lProgram.Run({"joyridge", "--content", JOYRIDGE_SOURCE_CONTENT, "--data", (mDir / "data").string(), "--seed",
                            "7", "--scene", "BoardTest", "--level", aLevel, "--script", lScript.string()}),
              Program::kExitOk)
        << lErr.str();
    return lOut.str();
  }
  std::filesystem::path mDir;
};

struct DragCase {
  std::string name;
  const char* level;
  int fromX, fromY, toX, toY;
  float seconds;
};
JR_CASE_PRINTS_NAME(DragCase)

std::vector<DragCase> DragCases() {
  std::vector<DragCase> lCases;
  for (const float lSeconds : {0.05f, 0.25f, 1.0f}) {
    const std::string lSpeed = lSeconds < 0.1f ? "Flick" : lSeconds < 0.5f ? "Default" : "Slow";
    for (int lCells = 1; lCells <= 6; ++lCells) {
      // Up a full column of seven, toward its entrance (down, the column is full to its end).
      lCases.push_back({fmt::format("Column{}Up{}", lSpeed, lCells), "Level_Columns", 2, 6, 2, 6 - lCells, lSeconds});
      // Along a looping row of seven, right from its entrance, and left back to it.
      lCases.push_back({fmt::format("LoopRight{}{}", lSpeed, lCells), "Level_LoopingRows", 0, 3, lCells, 3, lSeconds});
      lCases.push_back({fmt::format("LoopLeft{}{}", lSpeed, lCells), "Level_LoopingRows", 6, 2, 6 - lCells, 2, lSeconds});
    }
  }
  return lCases;
}

class BoardDrag : public BoardDragRun, public ::testing::WithParamInterface<DragCase> {};

TEST_P(BoardDrag, TakesTheTileToTheCellTyped) {
  const DragCase& lCase = GetParam();
  const std::string lOut = Drag(lCase.level, fmt::format("drag cell:{},{} cell:{},{} {}", lCase.fromX, lCase.fromY, lCase.toX,
                                                         lCase.toY, lCase.seconds));
  EXPECT_NE(lOut.find(fmt::format("The tile went from {},{} to {},{}.\n", lCase.fromX, lCase.fromY, lCase.toX, lCase.toY)),
            std::string::npos)
      << lOut;
  // And the board made something of it: a pop, or the drag sent back.
  EXPECT_TRUE(lOut.find("Popped ") != std::string::npos || lOut.find("The drag was sent back") != std::string::npos) << lOut;
}

INSTANTIATE_TEST_SUITE_P(Table, BoardDrag, ::testing::ValuesIn(DragCases()), CaseName());

TEST_F(BoardDragRun, ADragTheTrackCannotTakeSaysWhy) {
  // A full non-looping column cannot slide toward its far end.
  const std::string lDown = Drag("Level_Columns", "drag cell:2,1 cell:2,4");
  EXPECT_NE(lDown.find("The tile at 2,1 could not get to 2,4: it stopped at 2,1, as the track ends at 2,6 and does not loop.\n"),
            std::string::npos)
      << lDown;
  EXPECT_NE(lDown.find("The drag was sent back"), std::string::npos) << lDown;
  // Another column is another track.
  const std::string lAcross = Drag("Level_Columns", "drag cell:2,1 cell:4,1");
  EXPECT_NE(lAcross.find("The tile at 2,1 could not get to 4,1: that cell is not on its track.\n"), std::string::npos) << lAcross;
}
}  // namespace
