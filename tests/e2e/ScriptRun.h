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
#include <vector>

#include <gtest/gtest.h>

#include "app/playerdata/SaveFile.h"
#include "engine/DateTime.h"
#include "player/Program.h"
#include "player/SceneRegistry.h"
#include "joyridge/SourcePaths.h"
#include "support/ParkRoadScript.h"
#include "support/ShownPanels.h"

// The text with the digits of every build clock ("00:29:46") written as '#', its length kept. Once the
// start road has logged in, the park's clock is the server's, which moves with the frames while the
// fixture's device clock stands still: how many seconds a build shows depends on how many frames the road
// took, and on whether the login had answered when the view was drawn. Scripts that check what a building
// is doing (under construction, built, its time not run out) compare the texts so.
inline std::string ClocksMasked(std::string aText) {
  auto lDigit = [&](size_t i) { return i < aText.size() && aText[i] >= '0' && aText[i] <= '9'; };
  for (size_t i = 0; i + 8 <= aText.size(); ++i)
    if (lDigit(i) && lDigit(i + 1) && aText[i + 2] == ':' && lDigit(i + 3) && lDigit(i + 4) && aText[i + 5] == ':' &&
        lDigit(i + 6) && lDigit(i + 7))
      for (size_t j : {0, 1, 3, 4, 6, 7}) aText[i + j] = '#';
  return aText;
}

// The park display's shop buttons as show lists them after the task list (and the test of strength):
// usable, and held by a park lesson.
inline const std::string kShop = "  <Store> StoreButton\n  <Free coins> WatchVideoForCoins\n  <Offers> OpenOfferWall\n";
inline const std::string kShopLocked =
    "  <Store> StoreButton (not usable)\n  <Free coins> WatchVideoForCoins (not usable)\n  <Offers> OpenOfferWall (not usable)\n";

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
    std::string lErrors;
    std::string lOut = Run(aScript, lErrors);
    EXPECT_EQ(lErrors, "");
    return lOut;
  }
  // The same, handing back what the run wrote to its error stream instead of expecting nothing there.
  std::string Run(const std::string& aScript, std::string& aErrors, bool aDevelopment = false) {
    const auto lScript = mDir / "play.txt";
    std::ofstream(lScript) << aScript;
    std::ostringstream lOut, lErr;
    Program lProgram(lOut, lErr);
    std::vector<std::string> lArgs{"joyridge", "--content", JOYRIDGE_SOURCE_CONTENT, "--data", (mDir / "data").string(),
                                   "--seed", "7", "--script", lScript.string()};
    if (aDevelopment) lArgs.insert(lArgs.begin() + 1, "--dev");
    const int lStatus = lProgram.Run(lArgs);
    EXPECT_EQ(lStatus, Program::kExitOk) << lErr.str();
    aErrors = lErr.str();
    return lOut.str();
  }
  // A run with the development option (the scripted answers of the backend, the ads and the store); its
  // output and its error stream together.
  std::string RunDev(const std::string& aScript) {
    std::string lErrors;
    std::string lOut = Run(aScript, lErrors, true);
    return lOut + lErrors;
  }

  // Sets the save's member aMember ("level", "tickets", "lastTutorialCompleted", a done-once flag) to
  // the JSON value aValue, as the player's progress would have it; the save exists once a run reached
  // the park.
  void SetSaveValue(const std::string& aMember, const std::string& aValue) {
    const auto lPath = mDir / "data" / "savefile.gls";
    std::stringstream lText;
    lText << std::ifstream(lPath).rdbuf();
    std::string lSave = lText.str();
    const std::string lKey = "\"" + aMember + "\":";
    const size_t lAt = lSave.find(lKey);
    ASSERT_NE(lAt, std::string::npos) << aMember << " is not in the save: " << lSave;
    lSave.replace(lAt, lSave.find_first_of(",}", lAt) - lAt, lKey + aValue);
    std::ofstream(lPath) << lSave;
  }
  void SetSaveNumber(const std::string& aMember, long aValue) { SetSaveValue(aMember, std::to_string(aValue)); }
  // The player holds aTickets tickets at the next start, as won levels would have paid them: the save
  // is read as the player data's save record, and written back from it. Fails the test unless the save
  // held aHeld tickets before.
  void GiveTickets(int aTickets, int aHeld = 0) {
    const auto lPath = mDir / "data" / "savefile.gls";
    std::stringstream lText;
    lText << std::ifstream(lPath).rdbuf();
    PersistentGameData::SaveFile lSave;
    std::string lError;
    ASSERT_TRUE(lSave.FromJson(lText.str(), &lError)) << lError << "\n" << lText.str();
    ASSERT_EQ(lSave.tickets, aHeld) << lText.str();
    lSave.tickets = aTickets;
    std::ofstream(lPath) << lSave.ToJson();
  }
  // A player past the first levels: the consent given, two levels won (the prologue's visit is over),
  // the park's task lesson done and a name chosen. A new player at main level 0 is sent into the first level a
  // second after the park shows, so a script that stays in the park starts from a save like this.
  void ReturningPlayer() {
    Run(ParkRoad::FirstVisit());
    PastTheFirstLevels();
  }
  // The player also chose a name (the park asks it of a player who has none).
  void PastTheFirstLevels() {
    SetSaveNumber("level", 2);
    SetSaveNumber("lastTutorialCompleted", 2);
    SetSaveValue("playerName", "\"Robin\"");
  }

  std::filesystem::path mDir;
  std::shared_ptr<UtcClock> mPreviousClock;
};
