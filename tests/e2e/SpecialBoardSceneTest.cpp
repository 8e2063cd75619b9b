// Each special level through the whole program: the BoardTest scene plays it under a scripted drag and
// shows its read-out; the special tiles of the kind are on the board and nothing is reported wrong.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "player/Program.h"
#include "support/CaseName.h"

namespace {
struct SpecialScript {
  const char* level;
  const char* script;
  const char* shows;   // a text the last read-out holds ("" for none)
  const char* legend;  // what the board's legend says of the kind once the level is up ("" for none)
};
JR_CASE_PRINTS(SpecialScript, level)

const SpecialScript kScripts[] = {
    {"Level_Special_Crates", "frames 90\nshow\ndrag cell:0,0 cell:0,2\nframes 120\nshow\n", "", "X crate"},
    {"Level_Special_Ice", "frames 90\nshow\ndrag cell:1,1 cell:1,3\nframes 120\nshow\n", "", ": ice"},
    {"Level_Special_Squirrel", "frames 90\nshow\ndrag cell:2,0 cell:2,2\nframes 120\nshow\n", "", "s squirrel"},
    {"Level_Special_Brambles", "frames 90\nshow\ndrag cell:3,0 cell:3,3\nframes 120\nshow\n", "", "* brambles"},
    {"Level_Special_Popcorn", "frames 90\nshow\ndrag cell:0,0 cell:0,2\nframes 120\nshow\n", "200", "% popcorn"},
    {"Level_Special_CandyApple", "frames 90\nshow\ndrag cell:0,0 cell:0,3\nframes 120\nshow\n", "201", "& candy apple"},
    {"Level_Special_Fountains", "frames 90\nshow\ndrag cell:1,0 cell:1,2\nframes 120\nshow\n", "", "^ fountain"},
    {"Level_Special_Rubbish", "frames 90\nshow\ndrag cell:3,0 cell:3,2\nframes 120\nshow\n", "203", "x rubbish"},
    {"Level_Special_Vomit", "frames 90\nshow\ndrag cell:4,0 cell:4,2\nframes 120\nshow\n", "", ""},
    {"Level_Special_Carousel", "frames 150\nshow\ndrag cell:2,1 cell:3,1\nframes 150\nshow\n", "", ""},
    {"Level_Special_Water", "frames 90\nshow\ndrag cell:3,3 cell:5,3\nframes 150\nshow\n", "", "~ water"},
    {"Level_Special_Ship", "frames 90\nshow\ndrag cell:0,0 cell:0,3\nframes 240\nshow\n", "", ") ship"},
    {"Level_Special_Queue", "frames 90\nshow\ndrag cell:0,0 cell:0,3\nframes 240\nshow\n", "", "> queue"},
    {"Level_Special_IceCream", "frames 90\nshow\ndrag cell:0,0 cell:0,3\nframes 120\nshow\n", "206", "i ice cream"},
};

class SpecialBoardScene : public ::testing::TestWithParam<SpecialScript> {
 protected:
  void SetUp() override {
    std::string lTemplate = (std::filesystem::temp_directory_path() / "joyridge-special-XXXXXX").string();
    ASSERT_NE(::mkdtemp(lTemplate.data()), nullptr);
    mDir = lTemplate;
  }
  void TearDown() override {
    std::error_code lEc;
    std::filesystem::remove_all(mDir, lEc);
  }
  std::filesystem::path mDir;
  std::ostringstream mOut;
  std::ostringstream mErr;
};

TEST_P(SpecialBoardScene, PlaysUnderAScriptedDrag) {
  const SpecialScript& lCase = GetParam();
  const auto lScript = mDir / "play.txt";
  std::ofstream(lScript) << lCase.script;
  Program lProgram(mOut, mErr);
  ASSERT_EQ(lProgram.Run({"joyridge", "--content", JOYRIDGE_SOURCE_CONTENT, "--data", (mDir / "data").string(), "--seed",
                          "5", "--scene", "BoardTest", "--level", lCase.level, "--script", lScript.string()}),
            Program::kExitOk)
      << mErr.str();
  EXPECT_EQ(mErr.str(), "");
  const std::string lOut = mOut.str();
  const size_t lReadout = lOut.rfind("  Swaps:");
  ASSERT_NE(lReadout, std::string::npos) << lOut;
  if (*lCase.shows) {
    EXPECT_NE(lOut.find(lCase.shows, lReadout), std::string::npos) << lOut.substr(lReadout);
  }
  // The board as the level came up: the kind has a glyph of its own in the legend, and a tile that
  // rides a road of its own kind (water, queue, ship) is still shown, with the road's mark beside it.
  const size_t lLegend = lOut.find("\nLegend: ");
  ASSERT_NE(lLegend, std::string::npos) << lOut;
  const std::string lLegendLine = lOut.substr(lLegend + 1, lOut.find('\n', lLegend + 1) - lLegend - 1);
  if (*lCase.legend) {
    EXPECT_NE(lLegendLine.find(std::string("  ") + lCase.legend), std::string::npos) << lLegendLine;
  }
  const std::string lLegendText(lCase.legend);
  if (lLegendText == "~ water" || lLegendText == ") ship" || lLegendText == "> queue") {
    bool lRides = false;
    for (const char lTile : std::string("RGBYPO")) lRides = lRides || lOut.find(std::string{lTile, lLegendText[0]}) < lLegend;
    EXPECT_TRUE(lRides) << lOut.substr(0, lLegend);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialBoardScene, ::testing::ValuesIn(kScripts),
                         [](const auto& aInfo) { return std::string(aInfo.param.level).substr(14); });
}  // namespace
