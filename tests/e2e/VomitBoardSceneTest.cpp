// The vomit level through the whole program: the BoardTest scene shows the vomit meter in its read-out
// for a level with a vomit goal, and not for others.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "player/Program.h"
#include "joyridge/SourcePaths.h"

namespace {
class VomitBoardScene : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string lTemplate = (std::filesystem::temp_directory_path() / "joyridge-vomit-XXXXXX").string();
    ASSERT_NE(::mkdtemp(lTemplate.data()), nullptr);
    mDir = lTemplate;
  }
  void TearDown() override {
    std::error_code lEc;
    std::filesystem::remove_all(mDir, lEc);
  }
  // The first line of the last read-out of the script.
  std::string Play(const std::string& aLevel, const std::string& aScript) {
    const auto lScript = mDir / "play.txt";
    std::ofstream(lScript) << aScript;
    std::ostringstream lOut;
    std::ostringstream lErr;
    Program lProgram(lOut, lErr);
    EXPECT_EQ(lProgram.Run({"joyridge", "--content", JOYRIDGE_SOURCE_CONTENT, "--data", (mDir / "data").string(),
                            "--seed", "5", "--scene", "BoardTest", "--level", aLevel, "--script", lScript.string()}),
              Program::kExitOk)
        << lErr.str();
    EXPECT_EQ(lErr.str(), "");
    const std::string lText = lOut.str();
    const size_t lReadout = lText.rfind("  Swaps:");
    if (lReadout == std::string::npos) return "";
    return lText.substr(lReadout, lText.find('\n', lReadout) - lReadout);
  }
  std::filesystem::path mDir;
};

TEST_F(VomitBoardScene, TheMeterShowsOnlyInAVomitLevel) {
  const std::string lVomit = Play("Level_Special_Vomit", "frames 90\nshow\n");
  EXPECT_NE(lVomit.find("Vomit: 0%"), std::string::npos) << lVomit;
  const std::string lWater = Play("Level_Special_Water", "frames 90\nshow\n");
  ASSERT_NE(lWater, "");
  EXPECT_EQ(lWater.find("Vomit"), std::string::npos) << lWater;
}
}  // namespace
