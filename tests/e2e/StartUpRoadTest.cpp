// The start-up road through the program's scripts: splash, expansion-file gate, the one-time consent,
// the park, the level and back through the loading screen; then, in one engine, the back key on a
// menu stack and a language switch refilling the open menus.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ScriptRun.h"
#include "support/ParkRoad.h"

#include "app/localization/LanguageSelect.h"
#include "app/scenes/LoadingController.h"
#include "app/localization/LocalizationManager.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/UIControls.h"
#include "player/Program.h"
#include "player/TerminalView.h"
#include "services/Device.h"
#include "support/DeepJson.h"
#include "support/TestWorld.h"

namespace {
// The road's pieces: 2 s of splash, the gate's test load and one frame to build "Start"; the login
// screen's progress (offline here: one warning line) and its continue button; the loading screen's
// fade-in (2 s), the hop through "Nothing" and the background load.
using ParkRoad::kLogin;
using ParkRoad::kThroughLoading;
using ParkRoad::kToStart;

class StartUpRoad : public ScriptRun {
 protected:
  static size_t Find(const std::string& aOut, const std::string& aText, size_t aFrom = 0) {
    const size_t lAt = aOut.find(aText, aFrom);
    EXPECT_NE(lAt, std::string::npos) << "missing: " << aText << "\n" << aOut;
    return lAt;
  }
};

TEST_F(StartUpRoad, FirstStartAsksForConsentThenOpensThePark) {
  const std::string lOut = Run(std::string("show\n") + kToStart +
                               "show\n"
                               "press ConsentPrivacy\n"
                               "press ConsentAgree\n" +
                               kLogin + kThroughLoading + "show\n");
  size_t lAt = Find(lOut, "[Splash]");
  lAt = Find(lOut, "[StartScreen]", lAt);
  lAt = Find(lOut, "  Before you play\n", lAt);
  lAt = Find(lOut, "  <I agree> ConsentAgree\n", lAt);
  lAt = Find(lOut, "Opening web address: https://www.joyridge-game.com/privacy\n", lAt);
  lAt = Find(lOut, "[ParkUI]", lAt);
  Find(lOut, "  <Play level> PlayLevel\n", lAt);
  EXPECT_EQ(lOut.find("Before you play", lOut.find("Opening web address")), std::string::npos)
      << "the panel is gone after agreeing";
}

TEST_F(StartUpRoad, ALaterStartGoesStraightOnWithoutThePanel) {
  Run(ParkRoad::FirstVisit());
  const std::string lOut = Run(std::string(kToStart) + "show\n" + kLogin + kThroughLoading + "show\n");
  EXPECT_EQ(lOut.find("Before you play"), std::string::npos) << lOut;
  size_t lAt = Find(lOut, "[StartScreen]");
  Find(lOut, "[ParkUI]", lAt);
}

TEST_F(StartUpRoad, ADeepSaveOrSettingsFileIsKeptAsideAndTheGameStarts) {
  for (const char* lFile : {"savefile.gls", "settings.json"}) {
    SCOPED_TRACE(lFile);
    std::filesystem::remove_all(mDir / "data");
    Run(ParkRoad::FirstVisit());
    std::ofstream(mDir / "data" / lFile, std::ios::trunc) << DeepJson();
    std::string lErrors;
    // Without its settings the game asks for the consent again.
    const std::string lConsent = std::string(lFile) == "settings.json" ? ParkRoad::kConsent : "";
    const std::string lOut = Run(std::string(kToStart) + lConsent + kLogin + kThroughLoading + "show\n", lErrors);
    // One line naming the file and why; the text kept beside it as it was; the game goes on.
    EXPECT_EQ(std::count(lErrors.begin(), lErrors.end(), '\n'), 1) << lErrors;
    EXPECT_NE(lErrors.find((mDir / "data" / lFile).string()), std::string::npos) << lErrors;
    EXPECT_NE(lErrors.find("nested deeper than 64 levels"), std::string::npos) << lErrors;
    std::ifstream lKept(mDir / "data" / (std::string(lFile) + ".corrupt"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lKept), {}), DeepJson());
    Find(lOut, "[ParkUI]");
  }
}

TEST_F(StartUpRoad, TheParkGoesToTheLevelAndBackThroughTheLoadingScreen) {
  const std::string lOut = Run(ParkRoad::FirstVisit() +
                               "press PlayLevel\n"
                               "wait 1\n"
                               "show\n" +  // fading in over the park
                               kThroughLoading + "show\n" +
                               "press BackToPark\n" + kThroughLoading + "show\n");
  // The loading screen draws over the park while it fades in, then the level arrives without it.
  size_t lAt = Find(lOut, "[ParkUI]\n  Your park\n  <Play level> PlayLevel\n");
  lAt = Find(lOut, "\n[LoadingAlt]\n", lAt);
  lAt = Find(lOut, "[Match3UI]\n  Level\n  <Back to the park> BackToPark\n", lAt);
  EXPECT_NE(lOut.substr(lAt).find("[ParkUI]\n  Your park\n"), std::string::npos) << lOut;
  EXPECT_EQ(lOut.find("[LoadingAlt]", lAt), std::string::npos) << "faded out on arrival";
}

// One engine on the real road, driven in code for what the scripts cannot reach yet.
class RoadInOneEngine : public ParkRoadFixture {
 protected:
  void SetUp() override {
    ParkRoadFixture::SetUp();
    EnterThePark();
  }
  void Back() {
    World().Input().KeyPress(Input::kBackKey);
    Step(2);
  }
};

TEST_F(RoadInOneEngine, TheBackKeyClosesTheTopMenuOfTheStackOneAtATime) {
  MenuManager* lMenus = MenuManager::Instance();
  ASSERT_NE(lMenus, nullptr);
  lMenus->ShowMenu("LanguageSelect");
  lMenus->TriggerMessagePopup("Error", "Something went wrong");
  Step(1);
  EXPECT_NE(Ui().find("  Something went wrong\n"), std::string::npos) << Ui();
  EXPECT_EQ(Ui().find("  Language\n"), std::string::npos) << "the menu below the popup is hidden" << Ui();
  Back();
  EXPECT_EQ(Ui().find("Something went wrong"), std::string::npos) << Ui();
  EXPECT_NE(Ui().find("  Language\n"), std::string::npos) << Ui();
  EXPECT_EQ(Ui().find("Your park"), std::string::npos) << "the park's display is hidden below a menu";
  Back();
  EXPECT_NE(Ui().find("[ParkUI]\n  Your park\n"), std::string::npos) << Ui();
  EXPECT_EQ(Ui().find("  Language\n"), std::string::npos) << Ui();
  Back();  // nothing left to close
  EXPECT_NE(Ui().find("[ParkUI]"), std::string::npos);
}

// The switch is pressed on the language menu's toggle; the settings screen that opens this menu
// belongs to another module, so the test opens the menu by key.
TEST_F(RoadInOneEngine, SwitchingTheLanguageRefillsTheOpenMenus) {
  MenuManager::Instance()->ShowMenu("LanguageSelect");
  Step(1);
  auto* lFrench = GameObject::Find("LanguageSelect(Clone)/French");
  ASSERT_NE(lFrench, nullptr);
  ASSERT_TRUE(lFrench->GetComponent<Toggle>()->Press());
  Step(1);
  EXPECT_NE(Ui().find("  Langue\n"), std::string::npos) << Ui();
  EXPECT_NE(Ui().find("<Fermer> LanguageClose"), std::string::npos) << Ui();
  Press("LanguageClose");
  EXPECT_NE(Ui().find("[ParkUI]\n  Ton parc\n  <Jouer le niveau> PlayLevel\n"), std::string::npos) << Ui();
  EXPECT_EQ(PersistentGameData::Instance()->selectedLanguage, SystemLanguage::French);
  // The next scene and the loading screen follow the choice too.
  Press("PlayLevel");
  EXPECT_TRUE(StepUntil(600, [] { return SceneManager::GetActiveScene().name == "Match3"; }));
  Step(2);
  EXPECT_NE(Ui().find("<Retour au parc> BackToPark"), std::string::npos) << Ui();
  auto* lMarquee = GameObject::Find("LoadingAlt(Clone)/Marquee");
  ASSERT_NE(lMarquee, nullptr);
  EXPECT_EQ(lMarquee->GetComponent<Image>()->GetSprite(), "LoadingMarquee_fr");
}
}  // namespace
