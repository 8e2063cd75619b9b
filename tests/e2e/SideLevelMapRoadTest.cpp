// The side-level map on the whole game's road, through the terminal's commands and `show`: a side
// level won from the park's button, the next park start opens the map by itself, the marker walks to
// the next node and the reward of the level count is paid (the coins rise by it), the map's lesson
// plays once, a node's prize is previewed, and opening the map again walks and pays nothing.
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "backend/Admin.h"
#include "backend/store/Store.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/StoredSettings.h"
#include "engine/Time.h"
#include "liveops/LiveEventManager.h"
#include "liveops/SideLevelMap.h"
#include "match3/play/Match3Base.h"
#include "player/CommandRunner.h"
#include "player/SceneRegistry.h"
#include "player/TerminalView.h"
#include "services/BackendClient.h"
#include "support/LiveEventRoad.h"
#include "support/ParkRoad.h"
#include "support/ShownPanels.h"
#include "support/TestWorld.h"

namespace {

class SideLevelMapRoad : public LiveEventRoadFixture {
 protected:
  void TearDown() override {
    mRunner.reset();
    LiveEventRoadFixture::TearDown();
  }

  void StartToThePark() { ASSERT_TRUE(WalkToThePark(World(), 0)); }
  // A player at level 10 with the park's lessons seen (the map's own still to come), the lantern
  // trail on the backend's feed, read at a new start.
  void EnterTheParkWithTheTrail() {
    Admin().SetClock("2026-12-26T12:00:00Z");
    StartToThePark();
    Step(10);
    PastTheParkLessons();
    PutTheFeed({"lantern_trail"});
    mRunner.reset();
    World().Restart();
    RegisterPlayerScenes();
    StartToThePark();
    Step(10);
    // The trail's popup stands over the park until it is read and closed.
    ASSERT_NE(Menu("EventPopup").find("Lantern Trail"), std::string::npos) << Ui();
    Command("press CloseButton");
  }
  // What `show` lists of the menus.
  std::string Ui() {
    std::string lOut;
    for (const std::string& lLine : mView.UiLines()) lOut += lLine + "\n";
    return lOut;
  }
  // Everything `show` lists under the map's picture, with the line of a screen that waits for a tap.
  std::string Screen() {
    std::string lOut;
    for (const std::string& lLine : mView.ScreenLines()) lOut += lLine + "\n";
    return lOut;
  }
  // One menu's lines, without their indent ("" when it is not shown).
  std::string Menu(const std::string& aName) { return FindPanel(Ui(), aName).Text(); }
  // A command as the player types it.
  void Command(const std::string& aLine) {
    if (!mRunner) mRunner = std::make_unique<CommandRunner>(World().GetEngine(), mView, mOut, [this] { Step(); });
    EXPECT_EQ(mRunner->Run(aLine).kind, CommandRunner::Outcome::Kind::Done) << aLine << "\n" << mOut.str() << Ui();
  }
  Match3Base* Level() const { return GameObject::FindObjectOfType<Match3Base>(); }
  // The next side level from the park's button, won with the trail's one drag, back to the park.
  void WinTheNextSideLevel() {
    Command("press SideLevelButton");
    Command("press PuzzlePlay");
    ASSERT_TRUE(StepUntil(900, [&] { return Level() && Level()->LevelLoaded(); }));
    Step(5);
    Command("press IntroPlay");
    ASSERT_TRUE(StepUntil(600, [&] { return Level()->CurrentState() == GameState::Standard; }));
    Command("frames 60");
    Command("drag cell:0,4 cell:0,3");
    ASSERT_TRUE(StepUntil(60 * 40, [&] { return Level()->CurrentState() == GameState::Won; }));
    ASSERT_TRUE(StepUntil(60 * 60, [&] {
      if (!InThePark() && Time::FrameCount() % 30 == 0) Command("tap 540 960");
      return InThePark();
    }));
  }

  std::ostringstream mOut;
  std::unique_ptr<CommandRunner> mRunner;
};

TEST_F(SideLevelMapRoad, AWinWalksTheMarkerAtTheNextParkStartAndPaysOnceAndReopeningPaysNothing) {
  EnterTheParkWithTheTrail();
  ASSERT_NE(Ui().find("SideLevelButton"), std::string::npos) << Ui();
  WinTheNextSideLevel();
  const int lCoins = Data().Coins().Value();

  // The park start opens the map by itself: the marker stands on the node of the level just won.
  ASSERT_TRUE(StepUntil(300, [&] { return !Menu("SideLevelsMap").empty(); })) << Ui();
  const std::string lOpened = Menu("SideLevelsMap");
  EXPECT_NE(lOpened.find("Level 1 (won)"), std::string::npos) << lOpened;
  EXPECT_NE(lOpened.find("<Close> CloseButton (not usable)"), std::string::npos) << "not usable before the walk\n" << lOpened;
  EXPECT_EQ(Data().Coins().Value(), lCoins);

  // A second later the walk has started from node 1 towards node 2; a second after that it arrives
  // and the level-1 reward is paid.
  Command("wait 1.2");
  EXPECT_NE(Menu("SideLevelsMap").find("On your way to Level 2"), std::string::npos) << Ui();
  Command("wait 1");
  const std::string lPaid = Ui();
  EXPECT_EQ(Data().Coins().Value(), lCoins + 200) << lPaid;
  EXPECT_NE(lPaid.find("Level 1 Completion Reward!"), std::string::npos) << lPaid;
  Command("press ContinueButton");
  Command("frames 3");
  const std::string lArrived = Menu("SideLevelsMap");
  EXPECT_NE(lArrived.find("You are here: Level 2"), std::string::npos) << lArrived;
  EXPECT_NE(lArrived.find("<Play level 2> MapPlayButton"), std::string::npos) << lArrived;
  EXPECT_NE(lArrived.find("<Prize> Node3Reward\n"), std::string::npos) << "the next prize is offered\n" << lArrived;
  EXPECT_EQ(lArrived.find("Node1Reward"), std::string::npos) << "a won prize is not\n" << lArrived;

  // The map's lesson, once: two pages, each waiting for a tap.
  ASSERT_TRUE(StepUntil(120, [&] { return mView.WaitsForTap(); })) << Ui();
  EXPECT_NE(Screen().find("This is its trail"), std::string::npos) << Screen();
  EXPECT_NE(Screen().find("(tap to continue"), std::string::npos) << Screen();
  Command("tap 1050 30");
  ASSERT_TRUE(StepUntil(120, [&] { return mView.WaitsForTap() && Ui().find("Prize to see") != std::string::npos; })) << Ui();
  Command("tap 1050 30");
  Command("wait 1");
  EXPECT_TRUE(Data().tutorialFinishedEventStPatsIntro);
  EXPECT_EQ(Screen().find("(tap to continue"), std::string::npos) << Screen();
  EXPECT_EQ(Ui().find("[ParkTutorialCanvas]"), std::string::npos) << Ui();

  // The prize of the third level, previewed: nothing is granted.
  Command("press Node3Reward");
  Command("frames 3");
  const std::string lPreview = Menu("SideLevelsReward");
  EXPECT_NE(lPreview.find("Level Completion Rewards"), std::string::npos) << Ui();
  EXPECT_NE(lPreview.find("500"), std::string::npos) << lPreview;
  Command("press ContinueButton");
  Command("press CloseButton");
  Command("frames 3");
  EXPECT_EQ(Menu("SideLevelsMap"), "");
  EXPECT_EQ(Data().Coins().Value(), lCoins + 200);

  // Opened again from the park's event list: it only shows where the player stands.
  Command("press EventListButton");
  Command("frames 3");
  ASSERT_NE(Menu("EventList").find("OpenMap"), std::string::npos) << Ui();
  Command("press lantern_trail/OpenMap");
  Command("wait 2.5");
  ASSERT_NE(Menu("SideLevelsMap"), "") << Ui();
  const std::string lAgain = Ui();
  EXPECT_NE(lAgain.find("You are here: Level 2"), std::string::npos) << lAgain;
  EXPECT_EQ(lAgain.find("Completion Reward!"), std::string::npos) << lAgain;
  EXPECT_EQ(Data().Coins().Value(), lCoins + 200);
  EXPECT_FALSE(mView.WaitsForTap()) << "the lesson was seen\n" << Screen();
}

}  // namespace
