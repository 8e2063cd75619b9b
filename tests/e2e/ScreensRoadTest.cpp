// The app's screens on the real road: the daily-login claim with its reward popup, the rating prompt
// after an hour of play, the settings screen's sound switches and language, and loading tips that
// never repeat the last one.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ScriptRun.h"

#include "app/scenes/LoadingController.h"
#include "app/localization/LocalizationManager.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/scenes/TipTextController.h"
#include "app/localization/TranslationContainer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/StoredSettings.h"
#include "engine/UIControls.h"
#include "framework/AudioManager.h"
#include "player/Program.h"
#include "player/TerminalView.h"
#include "support/TestWorld.h"
#include "support/ParkRoad.h"

namespace {

// Drives the running app inside the test process: boots it into the park, presses buttons by name,
// steps frames and compares the text that Ui() returns. The tests and the app share one
// PersistentGameData, so a test sets up a condition by writing to it and then makes a trip to a
// level and back, which enters the park again. ScreenScripts below works from outside instead,
// running whole scripts and reading their output and the settings file, which lets it check what
// one run leaves for the next.
class ScreensRoad : public ParkRoadFixture {
 protected:
  // The story flags are reset through a static call, with no controller at hand, so they do not
  // belong to any one test's objects and could otherwise carry over from an earlier test.
  void SetUp() override {
    ParkRoadFixture::SetUp();
    TipTextController::ResetStoryFlags();
  }
  // The rating test's handler captures a local vector by reference. That vector is gone once the
  // test body ends, so the handler is dropped before the engine is torn down.
  void TearDown() override {
    Application::SetUrlHandler(nullptr);
    EngineFixture::TearDown();
  }
  // Boots the road up to the park, with aLevelNumber main levels won.
  void ToThePark(int aLevelNumber = 0) {
    EnterThePark(kFramesInThePark, [&] { PersistentGameData::Instance()->currentLevelNumber = aLevelNumber; });
  }
  // Through the loading screen to a scene, arrived and faded out.
  void GoTo(const std::string& aButton, const std::string& aScene) {
    Press(aButton);
    // Past the first level the park's play button opens the puzzle-setup panel first.
    if (aButton == "PlayLevel" && MenuManager::Instance()->IsMenuCurrent("PuzzleSetup")) Press("PuzzlePlay");
    // Loading takes a varying number of frames, so this polls for the scene's name, for at most
    // 900 steps. A failed ASSERT returns from GoTo alone and the calling test goes on, so failures
    // after a timeout here are usually its consequences. GoTo must keep returning void for ASSERT
    // to compile.
    ASSERT_TRUE(StepUntil(900, [&] { return SceneManager::GetActiveScene().name == aScene; }));
    Step(3);
  }
  PersistentGameData& Data() { return *PersistentGameData::Instance(); }
};

TEST_F(ScreensRoad, TheDailyLoginClaimShowsItsRewardPopup) {
  ToThePark(0);
  EXPECT_EQ(Ui().find("Daily rewards"), std::string::npos) << "no calendar before level 11";
  // Raised while already in the park; the calendar is looked for only after the round trip, when
  // the park is entered afresh at level 11.
  Data().currentLevelNumber = 11;
  GoTo("PlayLevel", "Match3");
  GoTo("BackToPark", "Park");
  ASSERT_NE(Ui().find("  Daily rewards\n"), std::string::npos) << Ui();
  EXPECT_NE(Ui().find("  Day 1\n"), std::string::npos) << Ui();
  EXPECT_NE(Ui().find("<Claim> ClaimDay2 (not usable)"), std::string::npos) << Ui();
  EXPECT_EQ(Ui().find("Your park"), std::string::npos) << "the park's display is hidden below the calendar";
  // Read before the claim, so the checks hold for any starting balance: 500 coins must become 550,
  // both in the data and on the park's counter.
  const int lCoins = Data().coins.Value();
  Press("ClaimDay1");
  EXPECT_EQ(Data().coins.Value(), lCoins + 50);
  EXPECT_NE(Ui().find("  Day 1 Login Reward!\n"), std::string::npos) << Ui();
  EXPECT_NE(Ui().find("  50\n"), std::string::npos) << Ui();
  EXPECT_NE(Ui().find("<Continue> ContinueButton"), std::string::npos) << Ui();
  EXPECT_EQ(Ui().find("Daily rewards"), std::string::npos) << Ui();
  Press("ContinueButton");
  EXPECT_NE(Ui().find("[ParkUI]\n  Your park\n"), std::string::npos) << Ui();
  EXPECT_NE(Ui().find("  Coins " + std::to_string(lCoins + 50) + "\n"), std::string::npos) << "the counter shows the reward" << Ui();
  // Back from a level the same day: claimed, no calendar.
  GoTo("PlayLevel", "Match3");
  GoTo("BackToPark", "Park");
  EXPECT_EQ(Ui().find("Daily rewards"), std::string::npos) << Ui();
}

TEST_F(ScreensRoad, TheRatingPromptComesAfterAnHourOfPlayOnReturnFromALevel) {
  ToThePark(0);
  // Ten seconds short of the hour. The short first trip must not reach it, while the 16 seconds in
  // the second level cover one 15 s step: 3590 + 15 = 3605, past 3600.
  Data().secondsPlayed = 3590;
  GoTo("PlayLevel", "Match3");
  GoTo("BackToPark", "Park");
  EXPECT_EQ(Ui().find("Are you enjoying Joyridge?"), std::string::npos) << "not yet an hour";
  GoTo("PlayLevel", "Match3");
  StepSeconds(16);  // play time is counted in steps of 15 s
  ASSERT_GE(Data().secondsPlayed, 3600u);
  EXPECT_EQ(Ui().find("Are you enjoying Joyridge?"), std::string::npos) << "the level does not ask";
  GoTo("BackToPark", "Park");
  ASSERT_NE(Ui().find("  Are you enjoying Joyridge?\n"), std::string::npos) << Ui();
  EXPECT_LT(Data().secondsPlayed, 3600u) << "the count starts again";
  std::vector<std::string> lOpened;
  // Has to be in place before YesButton is pressed. It records the address instead of opening it,
  // and the size check shows that one press asks for one page.
  Application::SetUrlHandler([&](const std::string& aUrl) { lOpened.push_back(aUrl); });
  Press("YesButton");
  // From here on this flag has to hold the prompt back, since the play time set below is twice the
  // hour.
  EXPECT_TRUE(Data().dontPromptRatingAgain);
  ASSERT_EQ(lOpened.size(), 1u);
  EXPECT_EQ(lOpened[0], "market://details?id=com.brassfern.joyridge");
  Press("CloseButton");
  // Never again, however long the play.
  Data().secondsPlayed = 7200;
  GoTo("PlayLevel", "Match3");
  GoTo("BackToPark", "Park");
  EXPECT_EQ(Ui().find("Are you enjoying Joyridge?"), std::string::npos) << Ui();
}

TEST_F(ScreensRoad, TheSettingsScreenSwitchesTheLanguageAndRefillsItself) {
  ToThePark(0);
  Press("GearButton");
  Press("MoreSettingsButton");
  ASSERT_NE(Ui().find("  Settings\n"), std::string::npos) << Ui();
  EXPECT_NE(Ui().find("<Notifications: on> PushButton"), std::string::npos) << Ui();
  Press("LanguageButton");
  // The language entries are toggles inside the opened panel's clone, so French is found by its
  // path and its Toggle pressed directly, with a frame stepped by hand before the panel closes.
  auto* lFrench = GameObject::Find("LanguageSelect(Clone)/French");
  ASSERT_NE(lFrench, nullptr) << Ui();
  ASSERT_TRUE(lFrench->GetComponent<Toggle>()->Press());
  Step(1);
  Press("LanguageClose");
  EXPECT_NE(Ui().find("  Réglages\n"), std::string::npos) << Ui();
  EXPECT_NE(Ui().find("<Notifications : activées> PushButton"), std::string::npos) << Ui();
  EXPECT_NE(Ui().find("<Langue> LanguageButton"), std::string::npos) << Ui();
  Press("CloseButton");
  // This menu was opened in English before the switch, so French text here shows that a menu
  // already open is refilled too.
  EXPECT_NE(Ui().find("<Musique: activé> MusicButton"), std::string::npos) << "the gear menu refilled too\n" << Ui();
}

TEST_F(ScreensRoad, LoadingTipsNeverRepeatTheLastOne) {
  // Stored before the boot, so a last tip already exists when the first loading screen chooses
  // one.
  StoredSettings::SetInt(TipTextController::kLastTipKey, static_cast<int>(TipEnum::HOTDOG));
  ToThePark(0);
  const TranslationContainer lTips("Tips.xml", std::string_view("en"));
  // Read after the boot, because the way into the park may have shown and stored a tip of its own.
  int lLast = StoredSettings::GetInt(TipTextController::kLastTipKey, -1);
  for (int lTrip = 0; lTrip < 6; ++lTrip) {
    // Even trips go to the level and odd ones return. With no level won, PlayLevel starts loading
    // without the puzzle-setup panel, so a plain Press is enough.
    const bool lToLevel = SceneManager::GetActiveScene().name == "Park";
    Press(lToLevel ? "PlayLevel" : "BackToPark");
    // The tip must be read now, while the loading screen is still up and before the wait for the
    // next scene.
    auto* lTip = GameObject::Find("LoadingAlt(Clone)/TipLine");
    ASSERT_NE(lTip, nullptr);
    const int lShown = static_cast<int>(lTip->GetComponent<TipTextController>()->currentTip);
    EXPECT_NE(lShown, lLast) << "trip " << lTrip;
    const std::string lText = lTips.Item(TipTextController::GetNodeTitle(lShown));
    EXPECT_NE(Ui().find("[LoadingAlt]\n  " + lText + "\n"), std::string::npos) << Ui();
    // The stored number must follow the tip on screen, as it is what the next choice has to avoid.
    EXPECT_EQ(StoredSettings::GetInt(TipTextController::kLastTipKey, -1), lShown);
    lLast = lShown;
    ASSERT_TRUE(StepUntil(900, [&] { return SceneManager::GetActiveScene().name == (lToLevel ? "Match3" : "Park"); }));
    Step(3);
  }
}

// The sound switches of the gear menu through the program's scripts: the choice outlives the run.
class ScreenScripts : public ScriptRun {
 protected:
  // Reads the file anew at each call, so it shows what the latest run wrote. A missing file gives
  // an empty string, and the searches then fail with nothing found.
  std::string Settings() const {
    std::ifstream lIn(mDir / "data" / "settings.json");
    std::stringstream lText;
    lText << lIn.rdbuf();
    return lText.str();
  }
};

TEST_F(ScreenScripts, MuteTogglesAreKeptAcrossRuns) {
  const std::string lFirst = Run(ParkRoad::FirstVisit() +
                                 "press GearButton\nshow\npress MusicButton\npress SoundButton\nshow\n");
  // The gear menu's buttons show their state: on as the game starts, off once pressed.
  const size_t lOn = lFirst.find("<Music: on> MusicButton\n  <Sound: on> SoundButton\n");
  ASSERT_NE(lOn, std::string::npos) << lFirst;
  // Searching from lOn makes the order count: the "off" labels must come after the "on" ones, in
  // the second show.
  EXPECT_NE(lFirst.find("<Music: off> MusicButton\n  <Sound: off> SoundButton\n", lOn), std::string::npos) << lFirst;
  EXPECT_NE(Settings().find("\"IsMusicMuted\":1"), std::string::npos) << Settings();
  EXPECT_NE(Settings().find("\"IsSFXMuted\":1"), std::string::npos) << Settings();
  // One press in a new run must bring the music back to 0. Had the run started from the default,
  // the same press would have muted it and left 1. The sound is not touched and must stay at 1.
  Run(ParkRoad::BackToThePark() + "press GearButton\npress MusicButton\n");
  EXPECT_NE(Settings().find("\"IsMusicMuted\":0"), std::string::npos) << Settings();
  EXPECT_NE(Settings().find("\"IsSFXMuted\":1"), std::string::npos) << Settings();
}
}  // namespace

namespace {
// In German the level's words are German too: the goal's name, the rainbow meter, and the buttons'
// on and off.
TEST_F(ScreenScripts, InGermanTheGoalsTheMeterAndTheTogglesAreGerman) {
  const std::string lOut = Run(
      ParkRoad::FirstVisit() + "press GearButton\nframes 3\npress MoreSettingsButton\n"
      "frames 3\npress LanguageButton\nframes 3\npress German\nframes 3\npress LanguageClose\nframes 3\n"
      "press CloseButton\nframes 3\nshow\npress PlayLevel\nwait 3\npress IntroPlay\nframes 120\nshow\n");
  EXPECT_NE(lOut.find("  <Musik: an> MusicButton\n"), std::string::npos) << lOut;
  // The last picture of the level is the one wanted, and the searches below start there, so text
  // drawn earlier in the run can neither satisfy nor spoil them.
  const size_t lLevel = lOut.rfind("[LevelPlay]");
  ASSERT_NE(lLevel, std::string::npos) << lOut;
  EXPECT_NE(lOut.find("  Rot\n", lLevel), std::string::npos) << lOut.substr(lLevel);
  EXPECT_NE(lOut.find("  Regenbogenleiste 0%\n", lLevel), std::string::npos) << lOut.substr(lLevel);
  EXPECT_EQ(lOut.find("Rainbow meter", lLevel), std::string::npos) << lOut.substr(lLevel);
}
}  // namespace
