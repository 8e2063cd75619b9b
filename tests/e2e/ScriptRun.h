#pragma once
// Runs the whole program on command scripts, as a person would from the terminal: a fresh temporary
// folder per test (its "data" folder is kept between the runs of one test), the source content, seed 7
// and a fake UTC clock.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "engine/DateTime.h"
#include "player/Program.h"
#include "player/SceneRegistry.h"
#include "joyridge/SourcePaths.h"

class ScriptRun : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPlayerScenes();
    std::string lTemplate = (std::filesystem::temp_directory_path() / "joyridge-script-XXXXXX").string();
    ASSERT_NE(::mkdtemp(lTemplate.data()), nullptr);
    mDir = lTemplate;
    mPreviousClock =
        UtcClock::Install(std::make_shared<FakeUtcClock>(DateTime{2026, 12, 26, 12, 0, 0, DateTimeKind::Utc}));
  }
  void TearDown() override {
    UtcClock::Install(mPreviousClock);
    std::error_code lEc;
    std::filesystem::remove_all(mDir, lEc);
  }

  // Runs a script on the test's data folder; expects a clean exit and returns the output of this run.
  std::string Run(const std::string& aScript) {
    const auto lScript = mDir / "play.txt";
    std::ofstream(lScript) << aScript;
    std::ostringstream lOut, lErr;
    Program lProgram(lOut, lErr);
    const int lStatus = lProgram.Run({"joyridge", "--content", JOYRIDGE_SOURCE_CONTENT, "--data",
                                      (mDir / "data").string(), "--seed", "7", "--script", lScript.string()});
    EXPECT_EQ(lStatus, Program::kExitOk) << lErr.str();
    EXPECT_EQ(lErr.str(), "");
    return lOut.str();
  }

  std::filesystem::path mDir;
  std::shared_ptr<UtcClock> mPreviousClock;
};
