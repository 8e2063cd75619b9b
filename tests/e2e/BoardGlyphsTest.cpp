// Each special level as the terminal draws it when it comes up: the kind has a glyph of its own in the
// board's legend, and a tile that rides a road of its own kind (water, queue, ship) is still shown, with
// the road's mark beside it.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "player/Program.h"
#include "support/CaseName.h"
#include "joyridge/SourcePaths.h"

namespace {
struct GlyphCase {
  const char* name;
  const char* level;
  const char* legend;  // what the legend says of the kind
  char road;           // the mark of a road of its own kind beside the tile on it; 0 for none
};
JR_CASE_PRINTS_NAME(GlyphCase)

class BoardGlyphs : public ::testing::TestWithParam<GlyphCase> {
 protected:
  void SetUp() override {
    std::string lTemplate = (std::filesystem::temp_directory_path() / "joyridge-glyphs-XXXXXX").string();
    ASSERT_NE(::mkdtemp(lTemplate.data()), nullptr);
    mDir = lTemplate;
  }
  void TearDown() override {
    std::error_code lEc;
    std::filesystem::remove_all(mDir, lEc);
  }
  std::filesystem::path mDir;
};

TEST_P(BoardGlyphs, TheKindHasAGlyphOfItsOwn) {
  const GlyphCase& lCase = GetParam();
  const auto lScript = mDir / "look.txt";
  std::ofstream(lScript) << "frames 150\nshow\n";
  std::ostringstream lOut, lErr;
  Program lProgram(lOut, lErr);
  ASSERT_EQ(lProgram.Run({"joyridge", "--content", JOYRIDGE_SOURCE_CONTENT, "--data", (mDir / "data").string(), "--seed",
                          "5", "--scene", "BoardTest", "--level", lCase.level, "--script", lScript.string()}),
            Program::kExitOk)
      << lErr.str();
  const std::string lText = lOut.str();
  const size_t lLegend = lText.find("\nLegend: ");
  ASSERT_NE(lLegend, std::string::npos) << lText;
  const std::string lLegendLine = lText.substr(lLegend + 1, lText.find('\n', lLegend + 1) - lLegend - 1);
  EXPECT_NE(lLegendLine.find(std::string("  ") + lCase.legend), std::string::npos) << lLegendLine;
  if (lCase.road) {
    bool lRides = false;
    for (const char lTile : std::string("RGBYPO")) lRides = lRides || lText.find(std::string{lTile, lCase.road}) < lLegend;
    EXPECT_TRUE(lRides) << lText.substr(0, lLegend);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BoardGlyphs,
                         ::testing::Values(GlyphCase{"Crates", "Level_Special_Crates", "X crate", 0},
                                           GlyphCase{"Ice", "Level_Special_Ice", ": ice", 0},
                                           GlyphCase{"Squirrel", "Level_Special_Squirrel", "s squirrel", 0},
                                           GlyphCase{"Brambles", "Level_Special_Brambles", "* brambles", 0},
                                           GlyphCase{"Popcorn", "Level_Special_Popcorn", "% popcorn", 0},
                                           GlyphCase{"CandyApple", "Level_Special_CandyApple", "& candy apple", 0},
                                           GlyphCase{"Fountains", "Level_Special_Fountains", "^ fountain", 0},
                                           GlyphCase{"Rubbish", "Level_Special_Rubbish", "x rubbish", 0},
                                           GlyphCase{"Water", "Level_Special_Water", "~ water", '~'},
                                           GlyphCase{"Ship", "Level_Special_Ship", ") ship", ')'},
                                           GlyphCase{"Queue", "Level_Special_Queue", "> queue", '>'},
                                           GlyphCase{"IceCream", "Level_Special_IceCream", "i ice cream", 0}),
                         CaseName());
}  // namespace
