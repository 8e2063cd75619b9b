// Elite boosters from the park: in a late campaign level the player presses each elite booster's
// button, places it with a tap (the broom rides a drag), sees what it did and its stock fall by one;
// and a level won with a broom still picked pays out and returns to the park.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/menus/MenuManager.h"

#include "ScriptRun.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/VirtualCurrency.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/StoredSettings.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/data/LevelData.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/play/Match3Base.h"
#include "match3/play/eliteboosters/EliteBoosterController.h"
#include "match3/play/eliteboosters/SamsBroom.h"
#include "match3/play/eliteboosters/ScreechinEagle.h"
#include "match3/play/tutorial/TutorialController.h"
#include "player/SceneRegistry.h"
#include "player/TerminalView.h"
#include "player/UiButtons.h"
#include "support/LoginScreen.h"
#include "support/TestWorld.h"

namespace {
class EliteBoosterRoad : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    RegisterPlayerScenes();
    StoredSettings::SetInt("Consent", 1);
    ASSERT_TRUE(SceneManager::LoadSceneNow("Splash"));
    ASSERT_TRUE(PassTheLoginScreen(World()));
    ASSERT_TRUE(StepUntil(900, [] { return SceneManager::GetActiveScene().name == "Park"; }));
    Step(3);
  }
  std::string Ui() const {
    std::string lOut;
    for (const std::string& lLine : mView.UiLines()) lOut += lLine + "\n";
    return lOut;
  }
  void Press(const std::string& aName) {
    std::string lError;
    ASSERT_TRUE(UiButtons::Press(aName, lError)) << lError;
    Step(1);
  }
  Match3Base* Level() const { return GameObject::FindObjectOfType<Match3Base>(); }
  void EnterLevel(int aIndex) {
    PersistentGameData::Instance()->currentLevelNumber = aIndex;
    for (VirtualCurrency* lStock : PersistentGameData::Instance()->eliteBoosters) lStock->SetValue(3);
    Press("PlayLevel");
    // Past the first level the puzzle-setup panel stands between the park and the level.
    if (MenuManager::Instance()->IsMenuCurrent("PuzzleSetup")) Press("PuzzlePlay");
    ASSERT_TRUE(StepUntil(900, [&] { return Level() && Level()->LevelLoaded(); }));
    Step(5);
    Press("IntroPlay");
    ASSERT_TRUE(Settle());
    FollowTutorial();
  }
  // The level's own tutorial, if it has one (level 26 shows the lost guest in two pages): its pages are
  // continued until it hands the board back.
  void FollowTutorial() {
    TutorialController* lTutorial = Level()->tutorialController.Get();
    for (int lPage = 0; lPage < 10 && lTutorial && lTutorial->IsActive(); ++lPage) {
      ASSERT_TRUE(StepUntil(300, [&] { return !lTutorial->IsActive() || Ui().find("TutorialContinue") != std::string::npos; }))
          << Ui();
      if (lTutorial->IsActive()) Press("TutorialContinue");
      Step(5);
    }
    ASSERT_FALSE(lTutorial && lTutorial->IsActive()) << Ui();
    ASSERT_TRUE(Settle());
  }
  Vector2 ScreenOf(Vector2Int aCell) const {
    const Vector3 lScreen =
        Camera::Main()->WorldToScreenPoint(Level()->Grid()->GetWorldPosition(aCell) + Vector3(0.5f, -0.5f, 0));
    return {lScreen.x, lScreen.y};
  }
  void Tap(Vector2Int aCell) {
    World().Input().PointerDown(ScreenOf(aCell));
    Step();
    World().Input().PointerUp(ScreenOf(aCell));
    Step();
  }
  void Drag(Vector2Int aFrom, Vector2Int aTo) {
    const Vector2 lFrom = ScreenOf(aFrom);
    const Vector2 lTo = ScreenOf(aTo);
    World().Input().PointerDown(lFrom);
    Step();
    for (int i = 1; i <= 12; ++i) {
      World().Input().PointerMove(lFrom + (lTo - lFrom) * (static_cast<float>(i) / 12.0f));
      Step();
    }
    World().Input().PointerUp(lTo);
    Step();
  }
  bool Settle() {
    Match3GameBoard* lBoard = Level()->gameBoard.Get();
    return StepUntil(1800, [&] { return lBoard->BoardIsStagnant() && Level()->CurrentState() == GameState::Standard; });
  }
  int Stock(int aIndex) const { return PersistentGameData::Instance()->eliteBoosters[static_cast<size_t>(aIndex)]->Value(); }
  int32_t Popped() const {
    int32_t lSum = 0;
    for (const auto& [lId, lCount] : PersistentGameData::Instance()->gameStats.tileStats) lSum += lCount;
    return lSum;
  }
  TerminalView mView;
};
}  // namespace

TEST_F(EliteBoosterRoad, EachEliteBoosterIsPickedPlacedAndTakenFromTheStock) {
  EnterLevel(25);  // the first level that offers all three
  ASSERT_EQ(Level()->LevelName(), "Campaign_26");
  const std::string lStart = Ui();
  ASSERT_NE(lStart.find("<Eagle 3> EliteEagle\n  <Freefall 3> EliteFreefall\n  <Broom 3> EliteBroom\n"), std::string::npos)
      << lStart;

  // The eagle: picked, placed on row 3, flies across and takes the row's tiles.
  const int32_t lBefore = Popped();
  Press("EliteEagle");
  EXPECT_NE(Ui().find("<Eagle 3 - tap a tile> EliteEagle"), std::string::npos) << Ui();
  Tap({2, 3});
  EXPECT_NE(Ui().find("<Eagle 2> EliteEagle"), std::string::npos) << Ui();
  ASSERT_TRUE(StepUntil(600, [] { return GameObject::FindObjectsOfType<ScreechinEagle>().empty(); }));
  ASSERT_TRUE(Settle());
  EXPECT_GT(Popped(), lBefore);
  EXPECT_EQ(Stock(0), 2);

  // The freefall: the tapped tile goes up and pops.
  StepSeconds(2.1);  // the placement cooldown
  Match3Tile* lTarget = Level()->Grid()->GetTileOnGrid(1, 1);
  ASSERT_NE(lTarget, nullptr);
  Press("EliteFreefall");
  Tap({1, 1});
  EXPECT_EQ(lTarget->state, TileState::Destroying);
  EXPECT_NE(Ui().find("<Freefall 2> EliteFreefall"), std::string::npos) << Ui();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Stock(1), 2);

  // The broom: a matching drag spends no swap and one broom.
  const int32_t lSwaps = Level()->Swaps();
  Press("EliteBroom");
  EXPECT_NE(Ui().find("<Broom 3 - your next match is free> EliteBroom"), std::string::npos) << Ui();
  auto lLevel = LevelData::Load("LevelData/Campaign_26");
  ASSERT_TRUE(lLevel);
  bool lUsed = false;
  for (size_t lDistance = 1; lDistance <= 3 && !lUsed; ++lDistance) {
    for (const auto& lTrack : lLevel->allTracks) {
      const auto& lPath = lTrack->trackPositions;
      for (size_t k = 0; k + lDistance < lPath.size() && !lUsed; ++k) {
        for (bool lForward : {true, false}) {
          if (lUsed) break;
          Drag(lForward ? lPath[k] : lPath[k + lDistance], lForward ? lPath[k + lDistance] : lPath[k]);
          lUsed = Stock(2) == 2;
          ASSERT_TRUE(Settle());
        }
      }
    }
  }
  ASSERT_TRUE(lUsed);
  EXPECT_EQ(Level()->Swaps(), lSwaps);
  EXPECT_NE(Ui().find("<Broom 2> EliteBroom"), std::string::npos) << Ui();
}

TEST_F(EliteBoosterRoad, ALevelWonWithABroomPickedPaysOutAndReturnsToThePark) {
  EnterLevel(25);
  Press("EliteBroom");
  ASSERT_TRUE(Level()->publicInterface.Get()->IgnoreSwapCount().IsLocked());
  const int lTickets = PersistentGameData::Instance()->tickets.Value();
  // The goals met while the broom is still picked (as a cascade would meet them).
  for (const auto& [lId, lObjective] : Level()->Objectives()) Level()->AppendObjectiveAmount(lId, lObjective.requiredCount);
  // The broom lets go, so the pay-out spends every swap left and the outro runs to its tap.
  ASSERT_TRUE(StepUntil(60 * 60, [&] { return Level()->CurrentState() == GameState::Won; }));
  EXPECT_FALSE(Level()->publicInterface.Get()->IgnoreSwapCount().IsLocked());
  EXPECT_EQ(Level()->Swaps(), 0);
  EXPECT_EQ(Stock(2), 3);  // never used
  EXPECT_EQ(PersistentGameData::Instance()->tickets.Value(), lTickets + 1);
  ASSERT_TRUE(StepUntil(60 * 20, [&] { return Level()->CurrentOutroState() == Match3Base::WinOutroState::Finished; }));
  ASSERT_NE(Ui().find("Level complete!"), std::string::npos) << Ui();
  World().Input().PointerDown({540, 960});
  Step();
  World().Input().PointerUp({540, 960});
  ASSERT_TRUE(StepUntil(900, [] { return SceneManager::GetActiveScene().name == "Park"; }));
  Step(5);
  EXPECT_EQ(PersistentGameData::Instance()->currentLevelNumber, 26);
}

// The same from the terminal, as a player types it: a first level won (so the save exists), the save
// moved on to level 26, then each elite booster pressed and placed.
class EliteBoosterScript : public ScriptRun {
 protected:
  // Taps through a cutscene's conversation until it is over.
  static std::string TapThroughTalk() {
    std::string lTaps;
    for (int i = 0; i < 40; ++i) lTaps += "wait 0.4\ntap 1050 30\n";
    return lTaps;
  }
};

TEST_F(EliteBoosterScript, ThePlayerPressesAndPlacesEachEliteBoosterAndSeesItWork) {
  // The first level's tutorial asks for the first drag (two pages before it, one after) and the
  // bonus-coins tutorial's two pages come after the pay-out; a tap after the outro goes back to the
  // park, where the prologue talks.
  Run("wait 2.2\nframes 3\npress ConsentAgree\nframes 8\npress Continue\nwait 2.1\nframes 4\npress PlayLevel\nwait 3\npress IntroPlay\n"
      "frames 120\npress TutorialContinue\nframes 50\npress TutorialContinue\nframes 60\n"
      "drag cell:0,4 cell:0,3\nframes 150\npress TutorialContinue\nframes 30\n"
      "drag cell:4,3 cell:4,4\nframes 200\nwait 15\npress TutorialContinue\nframes 30\npress TutorialContinue\n"
      "wait 11\ntap 540 960\nwait 3\nframes 10\n" + TapThroughTalk());
  const auto lSave = mDir / "data" / "savefile.gls";
  std::string lText;
  {
    std::ifstream lIn(lSave);
    std::stringstream lAll;
    lAll << lIn.rdbuf();
    lText = lAll.str();
  }
  const size_t lAt = lText.find("\"level\":1,");
  ASSERT_NE(lAt, std::string::npos) << lText;
  lText.replace(lAt, 10, "\"level\":25,");
  for (const char* lKey : {"\"boostEliteEagle\":0", "\"boostEliteFreefall\":0", "\"boostEliteBroom\":0"}) {
    const size_t lStock = lText.find(lKey);
    ASSERT_NE(lStock, std::string::npos) << lKey << " in " << lText;
    lText.replace(lStock + std::string(lKey).size() - 1, 1, "3");  // three of each, as a chapter reward gives
  }
  std::ofstream(lSave) << lText;

  // A player this far on is first given the free boosters (confirmed), offered the daily rewards
  // (closed, and the day's reward taken); level 26 opens with the lost guest's two tutorial pages.
  const std::string lOut = Run("wait 2.2\nframes 3\nframes 8\npress Continue\nwait 2.1\nframes 4\npress FreeBoostersConfirm\nframes 10\n"
                               "press CloseButton\nframes 10\n"
                               "press ContinueButton\nframes 10\n" + TapThroughTalk() +
                               "press PlayLevel\nframes 2\npress PuzzlePlay\nwait 3\npress IntroPlay\nframes 120\n"
                               "press TutorialContinue\nframes 50\npress TutorialContinue\nframes 60\n"
                               "show\npress EliteEagle\nshow\ntap cell:2,3\nframes 200\nshow\n"
                               "wait 2\npress EliteFreefall\ntap cell:3,3\nframes 30\nshow\nframes 200\n"
                               "press EliteBroom\nshow\npress EliteBroom\nshow\n"
                               "press EliteBroom\ndrag cell:1,1 cell:1,0\nframes 200\nshow\n");
  const size_t lStart = lOut.find("  Blue\n  10\n  Rainbow meter 0%\n[EliteBoosterBar]\n  <Eagle 3> EliteEagle\n  <Freefall 3> EliteFreefall\n"
                                  "  <Broom 3> EliteBroom\n");
  ASSERT_NE(lStart, std::string::npos) << lOut;
  const size_t lPicked = lOut.find("  <Eagle 3 - tap a tile> EliteEagle\n", lStart);
  ASSERT_NE(lPicked, std::string::npos) << lOut;
  // The eagle took its row's blues from the goal (as many as the board showed in row 3 before it
  // flew), and one eagle from the stock.
  const size_t lRow = lOut.rfind("\n 3  ", lPicked);
  ASSERT_NE(lRow, std::string::npos) << lOut;
  const std::string lRowText = lOut.substr(lRow + 1, lOut.find('\n', lRow + 1) - lRow - 1);
  const long lInRow = std::count(lRowText.begin() + 4, lRowText.end(), 'B');
  ASSERT_GT(lInRow, 0) << lRowText;
  const size_t lBlues = lOut.find("  Blue\n  " + std::to_string(10 - lInRow) + "\n", lPicked);
  ASSERT_NE(lBlues, std::string::npos) << lOut;
  const size_t lFlown = lOut.find("[EliteBoosterBar]\n  <Eagle 2> EliteEagle\n", lBlues);
  ASSERT_NE(lFlown, std::string::npos) << lOut;
  // The freefall rides on its tile ("f" on the board, named in its legend) and leaves the stock one lower.
  const size_t lLaunched = lOut.find("  f freefall", lFlown);
  ASSERT_NE(lLaunched, std::string::npos) << lOut;
  const size_t lFreefall = lOut.find("  <Freefall 2> EliteFreefall\n", lLaunched);
  ASSERT_NE(lFreefall, std::string::npos) << lOut;
  const size_t lBroom = lOut.find("  <Broom 3 - your next match is free> EliteBroom\n", lFreefall);
  ASSERT_NE(lBroom, std::string::npos) << lOut;
  const size_t lDropped = lOut.find("  <Broom 3> EliteBroom\n", lBroom);  // pressed again: dropped
  ASSERT_NE(lDropped, std::string::npos) << lOut;
  // Picked once more, it rides the drag of the board's hint (column 1 up by one), which pops: no swap
  // spent, one broom.
  EXPECT_NE(lOut.find("\nPopped ", lDropped), std::string::npos) << lOut;
  const size_t lSwept = lOut.find("  Swaps left\n  30\n", lDropped);
  ASSERT_NE(lSwept, std::string::npos) << lOut;
  EXPECT_NE(lOut.find("  <Broom 2> EliteBroom\n", lSwept), std::string::npos) << lOut;
}
