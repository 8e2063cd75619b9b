// Each special level through the whole program: the BoardTest scene plays it under a scripted drag and
// shows its read-out; the special tiles of the kind are on the board and nothing is reported wrong.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "player/Program.h"

namespace {
struct SpecialScript {
  const char* level;
  const char* script;
  const char* shows;  // a text the last read-out holds ("" for none)
};

const SpecialScript kScripts[] = {
    {"Level_Special_Crates", "frames 90\ndrag cell:0,0 cell:0,2\nframes 120\nshow\n", ""},
    {"Level_Special_Ice", "frames 90\ndrag cell:1,1 cell:1,3\nframes 120\nshow\n", ""},
    {"Level_Special_Squirrel", "frames 90\ndrag cell:2,0 cell:2,2\nframes 120\nshow\n", ""},
    {"Level_Special_Brambles", "frames 90\ndrag cell:3,0 cell:3,3\nframes 120\nshow\n", ""},
    {"Level_Special_Popcorn", "frames 90\ndrag cell:0,0 cell:0,2\nframes 120\nshow\n", "200"},
    {"Level_Special_CandyApple", "frames 90\ndrag cell:0,0 cell:0,3\nframes 120\nshow\n", "201"},
    {"Level_Special_Fountains", "frames 90\ndrag cell:1,0 cell:1,2\nframes 120\nshow\n", ""},
    {"Level_Special_Rubbish", "frames 90\ndrag cell:3,0 cell:3,2\nframes 120\nshow\n", "203"},
    {"Level_Special_Vomit", "frames 90\ndrag cell:4,0 cell:4,2\nframes 120\nshow\n", ""},
    {"Level_Special_Carousel", "frames 150\ndrag cell:2,1 cell:3,1\nframes 150\nshow\n", ""},
    {"Level_Special_Water", "frames 90\ndrag cell:3,3 cell:5,3\nframes 150\nshow\n", ""},
    {"Level_Special_Ship", "frames 90\ndrag cell:0,0 cell:0,3\nframes 240\nshow\n", ""},
    {"Level_Special_Queue", "frames 90\ndrag cell:0,0 cell:0,3\nframes 240\nshow\n", ""},
    {"Level_Special_IceCream", "frames 90\ndrag cell:0,0 cell:0,3\nframes 120\nshow\n", "206"},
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
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialBoardScene, ::testing::ValuesIn(kScripts),
                         [](const auto& aInfo) { return std::string(aInfo.param.level).substr(14); });
}  // namespace
