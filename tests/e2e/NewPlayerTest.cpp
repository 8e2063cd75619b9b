// A new player's first session at the terminal, typed at the prompt a second or so apart: the game
// starts, every screen reads without guessing, the language is switched with press, the README's board
// example pops, and a mistyped command and a mistyped button name are answered with what was meant.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "engine/DateTime.h"
#include "player/ConsoleInput.h"
#include "player/Program.h"
#include "player/SceneRegistry.h"
#include "joyridge/SourcePaths.h"

namespace {
class NewPlayer : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPlayerScenes();
    std::string lTemplate = (std::filesystem::temp_directory_path() / "joyridge-newplayer-XXXXXX").string();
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

  // Types aLines at the prompt, one at each of the given seconds, and returns what the terminal showed
  // (the output and the error stream together, in order).
  std::string Session(std::vector<std::string> aOptions, const std::vector<std::pair<double, std::string>>& aLines) {
    ScriptedConsoleInput lConsole;
    for (const auto& [lAt, lLine] : aLines) lConsole.AddLine(lAt, lLine);
    std::vector<std::string> lArgs{"joyridge", "--content", JOYRIDGE_SOURCE_CONTENT, "--data", (mDir / "data").string()};
    lArgs.insert(lArgs.end(), aOptions.begin(), aOptions.end());
    std::ostringstream lTerminal;
    Program lProgram(lTerminal, lTerminal, &lConsole);
    EXPECT_EQ(lProgram.Run(lArgs), Program::kExitOk) << lTerminal.str();
    return lTerminal.str();
  }

  // What the terminal shows from aFrom to the next prompt.
  static std::string Until(const std::string& aTerminal, size_t aFrom) {
    const size_t lEnd = aTerminal.find(Program::kPrompt, aFrom);
    return aTerminal.substr(aFrom, lEnd == std::string::npos ? std::string::npos : lEnd - aFrom);
  }

  // Nothing on screen asks the player to guess: every menu has a plain name, no number stands alone
  // without its caption, every control says what press takes, and no sprite falls back to "?".
  static void ExpectReadable(const std::string& aTerminal) {
    std::istringstream lIn(aTerminal);
    bool lInParkMap = false;  // the park map's rows ('?' is a locked building there), up to its legend
    for (std::string lLine; std::getline(lIn, lLine);) {
      if (lLine.starts_with(Program::kPrompt)) lLine = lLine.substr(std::string(Program::kPrompt).size());
      if (lLine == "[Park map]") lInParkMap = true;
      if (lLine.starts_with("  . grass")) lInParkMap = false;
      EXPECT_EQ(lLine.find("(Clone)"), std::string::npos) << lLine;
      const bool lNumberAlone = lLine.size() > 2 && lLine.starts_with("  ") &&
                                std::all_of(lLine.begin() + 2, lLine.end(), [](char aC) { return std::isdigit(static_cast<unsigned char>(aC)); });
      EXPECT_FALSE(lNumberAlone) << "a value without its caption: " << lLine;
      if (lLine.starts_with("  <")) {
        EXPECT_NE(lLine.find("> "), std::string::npos) << "a button without its name: " << lLine;
      }
      const bool lBoardRow = !lInParkMap && lLine.size() > 3 && std::isdigit(static_cast<unsigned char>(lLine[1])) && lLine[2] == ' ';
      if (lBoardRow) {
        EXPECT_EQ(lLine.find('?'), std::string::npos) << "a sprite without a glyph: " << lLine;
      }
    }
  }

  std::filesystem::path mDir;
  std::shared_ptr<UtcClock> mPreviousClock;
};

TEST_F(NewPlayer, StartsReadsSwitchesTheLanguageAndIsToldWhatWasMeant) {
  // The park shows about 6 s in; a new player who lingers on it a second is sent into the first level,
  // so this one opens the settings at once.
  const std::string lTerminal = Session({}, {{3.0, "show"},
                                              {4.0, "press consentagree"},  // any case will do
                                              {4.2, "press Continue"},      // the login screen's button
                                              {6.6, "press GearButton"},
                                              {7.2, "press MoreSettingsButton"},
                                              {7.7, "press LanguageButton"},
                                              {8.2, "press French"},
                                              {8.7, "press LanguageClose"},
                                              {9.2, "press CloseButton"},
                                              {9.3, "shwo"},
                                              {9.4, "press GearButon"},
                                              {9.5, "press RateButton"},
                                              {9.6, "quit"}});
  ExpectReadable(lTerminal);
  // The start screen, then the park, each drawn as it came without asking.
  const size_t lStart = lTerminal.find("[StartScreen]\n  Joyridge\n  Before you play\n");
  ASSERT_NE(lStart, std::string::npos) << lTerminal;
  EXPECT_NE(lTerminal.find("  <I agree> ConsentAgree\n", lStart), std::string::npos) << lTerminal;
  const size_t lPark = lTerminal.find("[ParkUI]\n  Your park\n  <Play level> PlayLevel\n  Coins 500\n  Tickets 0\n", lStart);
  ASSERT_NE(lPark, std::string::npos) << lTerminal;
  const size_t lPressFrench = lTerminal.find("[LanguageSelect]\n  Language\n  [x] English  English\n  [ ] Français  French\n", lPark);
  ASSERT_NE(lPressFrench, std::string::npos) << lTerminal;
  // The language switched by press: one toggle on, and the screens speak French.
  const size_t lFrench = lTerminal.find("[LanguageSelect]\n  Langue\n  [ ] English  English\n  [x] Français  French\n", lPressFrench);
  ASSERT_NE(lFrench, std::string::npos) << lTerminal;
  const size_t lParc = lTerminal.find("[ParkUI]\n  Ton parc\n  <Jouer le niveau> PlayLevel\n  Pièces 500\n", lFrench);
  ASSERT_NE(lParc, std::string::npos) << lTerminal;
  // The slips: each answered under the view with what was meant.
  const size_t lCommandSlip = lTerminal.find("unknown command \"shwo\"; did you mean \"show\"? (help lists the commands)\n", lParc);
  ASSERT_NE(lCommandSlip, std::string::npos) << lTerminal;
  EXPECT_NE(lTerminal.find("press: nothing shown is named \"GearButon\"; did you mean \"GearButton\"?\n", lCommandSlip),
            std::string::npos)
      << lTerminal;
  // A closed menu's buttons are not pressed.
  EXPECT_NE(lTerminal.find("press: \"RateButton\" is not on screen (show lists what can be pressed)\n"), std::string::npos)
      << lTerminal;
  EXPECT_EQ(lTerminal.find("Opening web address"), std::string::npos) << lTerminal;
}

TEST_F(NewPlayer, PlaysTheReadmeBoardAndSeesItPop) {
  const std::string lTerminal =
      Session({"--scene", "BoardTest", "--level", "Level_Columns"}, {{2.5, "drag cell:1,3 cell:1,2"}, {3.5, "quit"}});
  ExpectReadable(lTerminal);
  const size_t lDrag = lTerminal.find("Popped 8: 5 green (G), 3 red (R).\n");
  ASSERT_NE(lDrag, std::string::npos) << lTerminal;
  const std::string lAfter = Until(lTerminal, lDrag);
  // The board refilled: column numbers over full rows, and the read-out counts the pops.
  EXPECT_NE(lAfter.find("    0   1   2   3   4   5   6\n 0  "), std::string::npos) << lAfter;
  EXPECT_EQ(lAfter.find(" . "), std::string::npos) << "every cell refilled\n" << lAfter;
  EXPECT_NE(lAfter.find("  Swaps: 24  Popped: 8  Shuffles: 0\n"), std::string::npos) << lAfter;
  EXPECT_NE(lAfter.find("\nLegend: "), std::string::npos) << lAfter;
}
}  // namespace
