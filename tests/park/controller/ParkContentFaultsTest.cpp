// A park content file that does not load, or a template it names that is missing: the park opens
// without it, and the fault is one line however often the park looks at it.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/Files.h"
#include "support/CaseName.h"
#include "support/DeepJson.h"
#include "ParkFixture.h"

namespace park_controller_test {
namespace {

struct FaultCase {
  const char* name;
  const char* file;       // under the content folder
  std::string replaced;   // the text put in for part of the file (all of it when `part` is empty)
  const char* part;
  const char* line;       // the start of the one error line
};
JR_CASE_PRINTS_NAME(FaultCase)

class ParkContentFault : public ParkScene, public ::testing::WithParamInterface<FaultCase> {
 protected:
  void SetUp() override {
    ParkScene::SetUp();
    mFile = Content() / GetParam().file;
    mOriginal = Files::ReadText(mFile).value_or("");
    ASSERT_FALSE(mOriginal.empty()) << mFile;
    std::string lText = GetParam().replaced;
    if (*GetParam().part) {
      lText = mOriginal;
      const size_t lAt = lText.find(GetParam().part);
      ASSERT_NE(lAt, std::string::npos) << GetParam().part;
      lText.replace(lAt, std::string(GetParam().part).size(), GetParam().replaced);
    }
    std::ofstream(mFile, std::ios::binary | std::ios::trunc) << lText;
  }
  void TearDown() override {
    std::ofstream(mFile, std::ios::binary | std::ios::trunc) << mOriginal;
    ParkScene::TearDown();
  }
  std::filesystem::path mFile;
  std::string mOriginal;
};

TEST_P(ParkContentFault, IsReportedOnceAndTheParkOpensWithoutIt) {
  // A player past the first levels, whom the park keeps rather than sending into a level.
  OpenPark([](PersistentGameData& aData) { aData.currentLevelNumber = 5; });
  StepSeconds(60);  // guests come and go, the HUD and the camera look again
  ASSERT_TRUE(ParkController::Current());
  int lLines = 0;
  for (const std::string& lError : Log().Texts(LogLevel::Error)) lLines += lError.starts_with(GetParam().line) ? 1 : 0;
  EXPECT_EQ(lLines, 1) << testing::PrintToString(Log().Texts(LogLevel::Error));
}

INSTANTIATE_TEST_SUITE_P(
    Files, ParkContentFault,
    ::testing::Values(
        FaultCase{"DeepParkMap", "Park/Overworld.json", DeepJson(), "",
                  "Park map Park/Overworld: nested deeper than 64 levels at byte 68"},
        FaultCase{"DeepSceneData", "Park/SceneData.json", DeepJson(), "",
                  "Park scene data Park/SceneData: nested deeper than 64 levels at byte 68"},
        FaultCase{"MissingGuestTemplate", "Park/SceneData.json", "\"guestTemplates\": [\"Park/Guests/NoSuchGuest\"]",
                  "\"guestTemplates\": [\"Park/Guests/GuestBlue\", \"Park/Guests/GuestRed\", \"Park/Guests/GuestYellow\"]",
                  "Guest template Park/Guests/NoSuchGuest is missing or has no guest"},
        FaultCase{"ShortDifficultyTable", "Park/LevelDifficulty.json", "{\"levels\": []}", "",
                  "Level difficulty table Park/LevelDifficulty: levels: 0 rows"}),
    CaseName());

}  // namespace
}  // namespace park_controller_test
