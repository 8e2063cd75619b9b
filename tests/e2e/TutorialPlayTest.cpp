// The first level's tutorial from a new save, as a player meets it in the terminal: the dialogue with
// its speaker and continue button, the highlighted tile and the demonstrating cursor on the board, the
// asked-for match, control handed back, and the bonus-coins tutorial after the win.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScriptRun.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/VirtualCurrency.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/StoredSettings.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/VirtualInputController.h"
#include "match3/board/data/TileDataList.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/TileType.h"
#include "match3/play/Match3Base.h"
#include "match3/play/tutorial/TutorialController.h"
#include "player/SceneRegistry.h"
#include "player/TerminalView.h"
#include "player/UiButtons.h"
#include "support/LoginScreen.h"
#include "support/TestWorld.h"

namespace {
constexpr const char* kToTheLevel =
    "wait 2.2\nframes 3\npress ConsentAgree\nframes 8\npress Continue\nwait 2.1\nframes 4\npress PlayLevel\nwait 3\nframes 10\npress IntroPlay\n"
    "frames 120\n";
// The output of each `show`: its board (from the column numbers to the legend) and the UI lines that
// follow it.
struct Shown {
  std::string grid;
  std::string ui;
};

std::vector<Shown> Shows(const std::string& aOut) {
  // Every show lists the level's display "[Match3UI]"; the board, while it is drawn, comes just before.
  constexpr const char* kHeader = "\n    0   1   2";
  constexpr const char* kDisplay = "[Match3UI]";
  std::vector<Shown> lShows;
  size_t lPrevious = 0;
  for (size_t lAt = aOut.find(kDisplay); lAt != std::string::npos;) {
    const size_t lNext = aOut.find(kDisplay, lAt + 1);
    Shown lShown;
    const size_t lBoard = aOut.rfind(kHeader, lAt);
    if (lBoard != std::string::npos && lBoard >= lPrevious) lShown.grid = aOut.substr(lBoard + 1, aOut.find("\nTracks", lBoard) - lBoard - 1);
    size_t lEnd = std::min(lNext, aOut.find(kHeader, lAt));
    lShown.ui = aOut.substr(lAt, lEnd == std::string::npos ? std::string::npos : lEnd - lAt);
    lShows.push_back(lShown);
    lPrevious = lAt;
    lAt = lNext;
  }
  return lShows;
}

bool Has(const std::string& aText, const std::string& aPart) { return aText.find(aPart) != std::string::npos; }

class TutorialScript : public ScriptRun {};

// Once the lesson has handed the board back, a quiet board shows its hint: after 6 s at rest the
// tiles of a possible move carry the hint's mark, and the legend names it.
TEST_F(TutorialScript, AQuietBoardShowsTheHintedMoveAfterSixSeconds) {
  const std::string lOut = Run(std::string(kToTheLevel) +
                               "press TutorialContinue\nframes 50\npress TutorialContinue\nframes 60\n"
                               "drag cell:0,4 cell:0,3\nframes 150\npress TutorialContinue\nframes 30\n"
                               "wait 4\nshow\nwait 3\nshow\n");
  const std::vector<Shown> lShows = Shows(lOut);
  ASSERT_EQ(lShows.size(), 2u) << lOut;
  EXPECT_FALSE(Has(lShows[0].grid, "!")) << lShows[0].grid;
  int lHinted = 0;
  for (size_t i = lShows[1].grid.find('!'); i != std::string::npos; i = lShows[1].grid.find('!', i + 1)) ++lHinted;
  EXPECT_GE(lHinted, 3) << "the tiles of a move are marked\n" << lShows[1].grid;
  EXPECT_NE(lOut.find("  ! a possible move (a hint)", lOut.rfind("\nLegend: ")), std::string::npos) << lOut;
  EXPECT_NE(lOut.find("\nHint: a move with the tiles at "), std::string::npos) << lOut;
}

TEST_F(TutorialScript, TheFirstLevelTeachesTheDragAndHandsControlBack) {
  const std::string lOut = Run(std::string(kToTheLevel) +
                               "show\n"                                           // 0: the welcome
                               "press TutorialContinue\nframes 20\nshow\n"        // 1: the demonstration
                               "press TutorialContinue\nframes 60\nshow\n"        // 2: your turn
                               "drag cell:0,4 cell:0,3\nframes 150\nshow\n"       // 3: the goals page
                               "press TutorialContinue\nframes 30\nshow\n"        // 4: control back
                               "drag cell:4,3 cell:4,4\nframes 200\nshow\n"       // 5: the pay-out
                               "wait 15\nshow\n"                                   // 6: the bonus coins
                               "press TutorialContinue\nframes 30\nshow\n"        // 7: its second page
                               "press TutorialContinue\nwait 3\nshow\n");         // 8: the win panel
  const std::vector<Shown> lShows = Shows(lOut);
  ASSERT_EQ(lShows.size(), 9u) << lOut;

  EXPECT_TRUE(Has(lShows[0].ui, "[TutorialNewBAlt]\n  Sam\n  Welcome to Joyridge!")) << lShows[0].ui;
  EXPECT_TRUE(Has(lShows[0].ui, "<Continue> TutorialContinue"));
  EXPECT_TRUE(Has(lShows[0].ui, "Swaps left\n  15\n  Goals\n  Red\n  10\n"));

  // The tile is framed and the cursor shows the drag on the board.
  EXPECT_TRUE(Has(lShows[1].ui, "Slide a tile along its track")) << lShows[1].ui;
  EXPECT_TRUE(Has(lShows[1].grid, "[")) << lShows[1].grid;
  EXPECT_TRUE(Has(lShows[1].grid, "}")) << lShows[1].grid;

  // The match is asked for: no continue button, an arrow where the tile goes, the cursor gone.
  EXPECT_TRUE(Has(lShows[2].ui, "Your turn! Drag the glowing tile up one space")) << lShows[2].ui;
  EXPECT_FALSE(Has(lShows[2].ui, "TutorialContinue"));
  EXPECT_TRUE(Has(lShows[2].grid, "]")) << lShows[2].grid;
  EXPECT_FALSE(Has(lShows[2].grid, "}")) << lShows[2].grid;

  // The player's drag made the match: a swap spent, the goal count fell, the next page shows.
  EXPECT_TRUE(Has(lShows[3].ui, "Swaps left\n  14\n  Goals\n  Red\n  4\n")) << lShows[3].ui;
  EXPECT_TRUE(Has(lShows[3].ui, "Maggie\n  Well done!"));

  // Control is back: no dialogue, and the player's own next drag plays and wins the level.
  EXPECT_FALSE(Has(lShows[4].ui, "[TutorialNewBAlt]")) << lShows[4].ui;
  EXPECT_FALSE(Has(lShows[4].ui, "TutorialContinue"));
  EXPECT_FALSE(Has(lShows[4].grid, "[")) << lShows[4].grid;
  // The win pays out the thirteen swaps left: they fly onto the board one by one as boosters.
  EXPECT_FALSE(Has(lShows[5].ui, "Swaps left\n  13\n")) << lShows[5].ui;
  EXPECT_FALSE(Has(lShows[5].ui, "Level complete!"));
  EXPECT_TRUE(Has(lShows[5].grid, "T") || Has(lShows[5].grid, "8")) << lShows[5].grid;

  // Once the boosters have popped, the first win's bonus-coins tutorial comes before the win panel.
  EXPECT_TRUE(Has(lShows[6].ui, "Swaps left\n  0\n")) << lShows[6].ui;
  EXPECT_TRUE(Has(lShows[6].ui, "You did it! And you finished with swaps to spare.")) << lShows[6].ui;
  EXPECT_FALSE(Has(lShows[6].ui, "Level complete!"));
  EXPECT_TRUE(Has(lShows[7].ui, "Every swap you don't use turns into a booster")) << lShows[7].ui;
  EXPECT_TRUE(Has(lShows[8].ui, "[WinPopup_Canvas]\n  Level complete!\n")) << lShows[8].ui;
  EXPECT_FALSE(Has(lShows[8].ui, "Every swap you don't use"));
}

// The same first level in one engine, where the test can look inside: the new player chose a
// jackhammer and a balloon to carry in before the level. The tutorial's board is the one it teaches
// on, so the carried-in boosters wait until it hands control back; only then are they on the board and
// taken from the stock.
class TutorialRoad : public EngineFixture {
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
    ASSERT_TRUE(UiButtons::Press(aName, lError)) << lError << "\n" << Ui();
    Step(1);
  }
  Match3Base* Level() const { return GameObject::FindObjectOfType<Match3Base>(); }
  Vector2 ScreenOf(Vector2Int aCell) const {
    const Vector3 lScreen =
        Camera::Main()->WorldToScreenPoint(Level()->Grid()->GetWorldPosition(aCell) + Vector3(0.5f, -0.5f, 0));
    return {lScreen.x, lScreen.y};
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
  // Booster tiles of one kind on the board.
  int BoostersOnBoard(int32_t aId) const {
    std::vector<Match3Tile*> lTiles;
    Level()->Grid()->GetAllTilesOnGrid(lTiles);
    return static_cast<int>(std::count_if(lTiles.begin(), lTiles.end(), [&](Match3Tile* aTile) {
      return aTile->MyTileType() == TileType::Booster && aTile->Id() == aId;
    }));
  }
  int Stock(size_t aIndex) const { return PersistentGameData::Instance()->boosters[aIndex]->Value(); }
  TerminalView mView;
};

TEST_F(TutorialRoad, CarriedInBoostersArePlacedAndChargedOnlyWhenTheTutorialHandsControlBack) {
  PersistentGameData* lData = PersistentGameData::Instance();
  ASSERT_EQ(lData->currentLevelNumber, 0) << "a new save";
  const int lJackhammers = Stock(0);
  const int lBalloons = Stock(1);
  ASSERT_GT(lJackhammers, 0);
  ASSERT_GT(lBalloons, 0);
  lData->selectedBoosters[0] = true;  // chosen before the level, as the puzzle set-up does
  lData->selectedBoosters[1] = true;
  Press("PlayLevel");
  ASSERT_TRUE(StepUntil(900, [&] { return Level() && Level()->LevelLoaded(); }));
  ASSERT_EQ(Level()->LevelName(), "Campaign_01");
  const auto& lKinds = Level()->Tiles()->boosterTileData;
  const int32_t lJackhammer = lKinds[0]->id;
  const int32_t lBalloon = lKinds[1]->id;
  Step(5);
  Press("IntroPlay");
  TutorialController* lTutorial = Level()->tutorialController.Get();
  ASSERT_NE(lTutorial, nullptr);
  ASSERT_TRUE(StepUntil(900, [&] { return lTutorial->IsActive() && Ui().find("TutorialContinue") != std::string::npos; }));

  // The tutorial's dialogue, on a board with no carried-in booster yet.
  EXPECT_NE(Ui().find("[TutorialNewBAlt]\n  Sam\n  Welcome to Joyridge!"), std::string::npos) << Ui();
  EXPECT_EQ(BoostersOnBoard(lJackhammer) + BoostersOnBoard(lBalloon), 0);
  EXPECT_EQ(Stock(0), lJackhammers);

  // The demonstration: the cursor's press and release cells are where the player is to drag.
  Press("TutorialContinue");
  VirtualInputController* lCursor = lTutorial->virtualCtrl.Get();
  ASSERT_NE(lCursor, nullptr);
  ASSERT_TRUE(StepUntil(120, [&] { return lCursor->isVirtualInputActive; }));
  auto lCell = [&] {
    return Vector2Int(static_cast<int>(std::lround(lCursor->animatedCursorGridPosition.x)),
                      static_cast<int>(std::lround(lCursor->animatedCursorGridPosition.y)));
  };
  std::optional<Vector2Int> lPressed, lReleased;
  ASSERT_TRUE(StepUntil(600, [&] {
    if (lCursor->GetVirtualButtonDown() && !lPressed) lPressed = lCell();
    if (lCursor->GetVirtualButtonUp() && lPressed && !lReleased) lReleased = lCell();
    return lReleased.has_value();
  }));
  EXPECT_EQ(*lPressed, Vector2Int(0, 4));
  EXPECT_EQ(*lReleased, Vector2Int(0, 3));
  Step(30);

  // The asked match: no continue button until the player makes it.
  Press("TutorialContinue");
  ASSERT_TRUE(StepUntil(300, [&] {
    return lTutorial->getAdvanceType() == TutorialAdvanceTypeEnum::MakeMatch && !lCursor->isVirtualInputActive;
  }));
  EXPECT_EQ(Ui().find("TutorialContinue"), std::string::npos) << Ui();
  const int32_t lSwaps = Level()->Swaps();
  Drag(*lPressed, *lReleased);
  ASSERT_TRUE(StepUntil(600, [&] { return Ui().find("Well done!") != std::string::npos; })) << Ui();
  EXPECT_EQ(Level()->Swaps(), lSwaps - 1);
  EXPECT_TRUE(lTutorial->IsActive());
  // The match's cascade may earn a booster of its own; none is carried in yet.
  ASSERT_TRUE(StepUntil(300, [&] { return Level()->gameBoard.Get()->BoardIsStagnant(); }));
  const int lEarnedJackhammers = BoostersOnBoard(lJackhammer);
  const int lEarnedBalloons = BoostersOnBoard(lBalloon);
  EXPECT_EQ(Stock(0), lJackhammers);
  EXPECT_EQ(Stock(1), lBalloons);
  EXPECT_TRUE(lData->selectedBoosters[0]) << "not before control is back";

  // Control back: the dialogue gone, the two carried-in boosters on the board and taken from the stock.
  ASSERT_TRUE(StepUntil(300, [&] { return Ui().find("TutorialContinue") != std::string::npos; })) << Ui();
  Press("TutorialContinue");
  ASSERT_TRUE(StepUntil(300, [&] { return !lTutorial->IsActive(); }));
  Step(30);
  EXPECT_EQ(Ui().find("[TutorialNewBAlt]"), std::string::npos) << Ui();
  EXPECT_FALSE(Level()->allowInput.IsLocked());
  EXPECT_EQ(BoostersOnBoard(lJackhammer), lEarnedJackhammers + 1);
  EXPECT_EQ(BoostersOnBoard(lBalloon), lEarnedBalloons + 1);
  EXPECT_EQ(Stock(0), lJackhammers - 1);
  EXPECT_EQ(Stock(1), lBalloons - 1);
  EXPECT_FALSE(lData->selectedBoosters[0]);
  EXPECT_FALSE(lData->selectedBoosters[1]);
}
}  // namespace
