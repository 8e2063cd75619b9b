// Each special level as the terminal draws it when it comes up: the kind has a glyph of its own in the
// board's legend (a track of its own kind: in the tracks' line), and a tile that rides a track of its
// own kind (water, queue, ship) is still shown, with the track's mark in its cell.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "player/Program.h"
#include "support/CaseName.h"
#include "joyridge/SourcePaths.h"

namespace {
struct GlyphCase {
  const char* name;
  const char* level;
  const char* legend;  // what the legend says of the kind
  char road;           // the mark of a track of its own kind in the cell of a tile on it; 0 for none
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
  const size_t lTracks = lText.find("\nTracks: ");
  ASSERT_NE(lLegend, std::string::npos) << lText;
  ASSERT_NE(lTracks, std::string::npos) << lText;
  const auto LineAt = [&](size_t aAt) { return lText.substr(aAt + 1, lText.find('\n', aAt + 1) - aAt - 1); };
  const std::string lLines = LineAt(lTracks) + "\n" + LineAt(lLegend);
  EXPECT_NE(lLines.find(std::string(" ") + lCase.legend), std::string::npos) << lLines;
  if (lCase.road) {
    bool lRides = false;
    for (const char lTile : std::string("RGBYPO")) lRides = lRides || lText.find(std::string{lTile, ' ', lCase.road}) < lTracks;
    EXPECT_TRUE(lRides) << lText.substr(0, lTracks);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BoardGlyphs,
                         ::testing::Values(GlyphCase{"Crates", "Level_Special_Crates", "X crate", 0},
                                           GlyphCase{"Ice", "Level_Special_Ice", ": ice", 0},
                                           GlyphCase{"Squirrel", "Level_Special_Squirrel", "s squirrel", 0},
                                           GlyphCase{"Brambles", "Level_Special_Brambles", "w brambles", 0},
                                           GlyphCase{"Popcorn", "Level_Special_Popcorn", "k popcorn", 0},
                                           GlyphCase{"CandyApple", "Level_Special_CandyApple", "& candy apple", 0},
                                           GlyphCase{"Fountains", "Level_Special_Fountains", "^ fountain", 0},
                                           GlyphCase{"Rubbish", "Level_Special_Rubbish", "x rubbish", 0},
                                           GlyphCase{"Water", "Level_Special_Water", "~ water", '~'},
                                           GlyphCase{"Ship", "Level_Special_Ship", ") swinging ship", ')'},
                                           GlyphCase{"Queue", "Level_Special_Queue", "> queue", '>'},
                                           GlyphCase{"IceCream", "Level_Special_IceCream", "i ice cream", 0},
                                           GlyphCase{"Carousel", "Level_Special_Carousel", "c carousel", 'c'}),
                         CaseName());
}  // namespace

namespace {
// The characters of a UTF-8 line, one text each.
std::vector<std::string> Characters(const std::string& aLine) {
  std::vector<std::string> lOut;
  for (size_t i = 0; i < aLine.size();) {
    const auto lByte = static_cast<unsigned char>(aLine[i]);
    const size_t lLength = lByte < 0x80 ? 1 : lByte < 0xE0 ? 2 : lByte < 0xF0 ? 3 : 4;
    lOut.push_back(aLine.substr(i, lLength));
    i += lLength;
  }
  return lOut;
}

class CampaignBoards : public ::testing::TestWithParam<int> {};

// Every campaign level's board, as it comes up: each cell of a track has the track's mark, and every
// mark on the board is named once in the tracks' line or the legend.
TEST_P(CampaignBoards, ShowTheirTracksAndNameEveryMark) {
  std::string lTemplate = (std::filesystem::temp_directory_path() / "joyridge-campaign-XXXXXX").string();
  ASSERT_NE(::mkdtemp(lTemplate.data()), nullptr);
  const std::filesystem::path lDir = lTemplate;
  const std::string lLevel = (GetParam() < 10 ? "Campaign_0" : "Campaign_") + std::to_string(GetParam());
  std::ofstream(lDir / "look.txt") << "frames 150\nshow\n";
  std::ostringstream lOut, lErr;
  Program lProgram(lOut, lErr);
  ASSERT_EQ(lProgram.Run({"joyridge", "--content", JOYRIDGE_SOURCE_CONTENT, "--data", (lDir / "data").string(), "--seed", "5",
                          "--scene", "BoardTest", "--level", lLevel, "--script", (lDir / "look.txt").string()}),
            Program::kExitOk)
      << lErr.str();
  std::error_code lEc;
  std::filesystem::remove_all(lDir, lEc);
  std::istringstream lLines(lOut.str());
  std::vector<std::vector<std::string>> lRows;
  std::string lTracks, lLegend, lLine;
  bool lInBoard = false;
  while (std::getline(lLines, lLine)) {
    if (lLine.starts_with("    0")) lInBoard = true;
    if (lLine.starts_with("Tracks: ")) {
      lTracks = lLine;
      lInBoard = false;
    }
    if (lLine.starts_with("Legend: ")) lLegend = lLine;
    if (lInBoard && lLine.size() > 3 && lLine[1] != ' ' && lLine[0] != '-') lRows.push_back(Characters(lLine.substr(3)));
  }
  ASSERT_FALSE(lRows.empty()) << lOut.str();
  ASSERT_FALSE(lTracks.empty()) << lOut.str();
  const std::string lNames = lTracks + "  " + lLegend.substr(6);
  int lTrackCells = 0;
  const auto At = [](const std::vector<std::string>& aRow, size_t aIndex) { return aIndex < aRow.size() ? aRow[aIndex] : " "; };
  for (const auto& lRow : lRows)
    for (size_t x = 0; 4 * x + 1 < lRow.size(); ++x) {
      // A cell: the wall or space before it, the piece, the cover or mark, the track's mark.
      for (size_t c = 4 * x + 1; c <= 4 * x + 3; ++c) {
        const std::string lMark = At(lRow, c);
        if (lMark == " ") continue;
        // Named as "<mark> <name>", or among the marks that share one name ("⇒ ⇓ where ...").
        EXPECT_NE(lNames.find(" " + lMark + " "), std::string::npos)
            << lLevel << ": \"" << lMark << "\" is not in the legend\n" << lOut.str();
      }
      if (At(lRow, 4 * x + 1) == " ") continue;
      ++lTrackCells;
      EXPECT_NE(At(lRow, 4 * x + 3), " ") << lLevel << ": a cell without its track's mark\n" << lOut.str();
    }
  EXPECT_GT(lTrackCells, 0) << lOut.str();
}

INSTANTIATE_TEST_SUITE_P(Levels, CampaignBoards, ::testing::Range(1, 32));
}  // namespace
