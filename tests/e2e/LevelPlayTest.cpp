// The level from the park: the play button, the loading screen and the lives gate, the intro, the
// goal counts and swaps in `show`, a won level back to the park, a level played out of swaps, and a
// stuck board shuffled behind the smoke.
#include <string>

#include <gtest/gtest.h>

#include "ScriptRun.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/StoredSettings.h"
#include "match3/board/LevelData.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/Match3Grid.h"
#include "match3/board/Match3Tile.h"
#include "match3/board/Match3TilePool.h"
#include "match3/board/TileDataList.h"
#include "match3/play/BoosterController.h"
#include "match3/play/FXSmokeWall.h"
#include "match3/play/Match3Base.h"
#include "player/SceneRegistry.h"
#include "player/TerminalView.h"
#include "player/UiButtons.h"
#include "support/TestWorld.h"

namespace {
constexpr const char* kToThePark = "wait 2.2\nframes 3\npress ConsentAgree\nwait 2.1\nframes 4\n";
constexpr const char* kBackToThePark = "wait 2.2\nframes 3\nwait 2.1\nframes 4\n";  // consent given before
constexpr const char* kIntoTheLevel = "press PlayLevel\nwait 3\nframes 10\n";
// Taps through a cutscene's conversation until it is over.
std::string TapThroughTalk() {
  std::string lTaps;
  for (int i = 0; i < 40; ++i) lTaps += "wait 0.4\ntap 1050 30\n";
  return lTaps;
}

size_t Find(const std::string& aText, const std::string& aPart, size_t aFrom = 0) { return aText.find(aPart, aFrom); }

class LevelScript : public ScriptRun {};

// Level 1 of the campaign: every tile is placed, so the two drags below play the same at seed 7. The
// first makes three reds and a cascade (six in all), the second three more. The level's tutorial
// asks for the first drag (two pages before it, one after), and the bonus-coins tutorial's two
// pages come before the result.
TEST_F(LevelScript, TheFirstLevelIsWonFromTheParksPlayButtonAndTheParkOffersTheNext) {
  const std::string lOut = Run(std::string(kToThePark) + kIntoTheLevel +
                               "show\npress IntroPlay\nframes 120\nshow\n"
                               "press TutorialContinue\nframes 50\npress TutorialContinue\nframes 60\n"
                               "drag cell:0,4 cell:0,3\nframes 150\nshow\npress TutorialContinue\nframes 30\n"
                               "drag cell:4,3 cell:4,4\nframes 200\nshow\n"
                               "press TutorialContinue\nframes 30\npress TutorialContinue\nframes 30\nshow\n"
                               "press ResultContinue\nwait 3\nframes 10\nshow\n" + TapThroughTalk() + "wait 2\nshow\n");
  // The intro names the goal; the play screen counts it down as the markers land.
  const size_t lIntro = Find(lOut, "[LevelIntro]\n  Match these to win!\n  Red\n  10\n  <Play> IntroPlay\n");
  ASSERT_NE(lIntro, std::string::npos) << lOut;
  const size_t lStart = Find(lOut, "  Level\n  1\n  Swaps left\n  15\n  Goals\n  Red\n  10\n", lIntro);
  ASSERT_NE(lStart, std::string::npos) << lOut;
  // The drag says what popped, the six reds among them.
  const size_t lPopped = Find(lOut, "Popped ", lStart);
  EXPECT_NE(lOut.find("6 red (R)", lPopped), std::string::npos) << lOut.substr(lPopped, 200);
  const size_t lFirst = Find(lOut, "  Swaps left\n  14\n  Goals\n  Red\n  4\n", lStart);
  ASSERT_NE(lFirst, std::string::npos) << lOut;
  const size_t lWon = Find(lOut, "  Swaps left\n  13\n  Goals\n  Red\n", lFirst);
  ASSERT_NE(lWon, std::string::npos) << lOut;
  ASSERT_NE(Find(lOut, "[LevelResult]\n  Level complete!\n  <Back to the park> ResultContinue\n", lWon), std::string::npos);
  // Back in the park the story's prologue talks first; then the park, one ticket richer, where the task
  // tutorial holds every button but the task list; once the first task is bought the next play goes to
  // level 2.
  const size_t lTalk = Find(lOut, "[DialoguePanel]\n  Sam\n", lWon);
  ASSERT_NE(lTalk, std::string::npos) << lOut;
  const size_t lPark = Find(lOut, "[ParkUI]\n  Your park\n  <Play level> PlayLevel (not usable)\n  Coins 500\n  Tickets 1\n", lTalk);
  ASSERT_NE(lPark, std::string::npos) << lOut;
  ASSERT_NE(Find(lOut, "  <Tasks> TaskListButton\n[ParkTutorialCanvas]\n", lPark), std::string::npos) << lOut;
  const std::string lNext = Run(std::string(kBackToThePark) + TapThroughTalk() +
                                "press TaskListButton\nframes 2\npress Buy-ClearTheWeeds\n" + TapThroughTalk() + kIntoTheLevel +
                                "show\n");
  EXPECT_NE(Find(lNext, "  Level\n  2\n  Swaps left\n  18\n  Goals\n  Blue\n  10\n"), std::string::npos) << lNext;
}

// The same road in one engine, where the test can look inside: the level is played with real drags
// until its swaps are spent.
class LevelRoad : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    RegisterPlayerScenes();
    StoredSettings::SetInt("Consent", 1);
    ASSERT_TRUE(SceneManager::LoadSceneNow("Splash"));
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
  void EnterLevel() {
    Press("PlayLevel");
    ASSERT_TRUE(StepUntil(900, [&] { return Level() && Level()->LevelLoaded(); }));
    Step(5);
  }
  Vector2 ScreenOf(Vector2Int aCell) const {
    Match3Grid* lGrid = Level()->Grid();
    const Vector3 lScreen = Camera::Main()->WorldToScreenPoint(lGrid->GetWorldPosition(aCell) + Vector3(0.5f, -0.5f, 0));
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
  bool Settle() {
    Match3GameBoard* lBoard = Level()->gameBoard.Get();
    return StepUntil(1800, [&] { return lBoard->BoardIsStagnant() && Level()->CurrentState() == GameState::Standard; });
  }
  // Tries drags of one to three cells along every track until one spends a swap; false when none does.
  bool MakeAMove(const LevelData& aLevel) {
    for (size_t lDistance = 1; lDistance <= 3; ++lDistance) {
      for (const auto& lTrack : aLevel.allTracks) {
        const auto& lPath = lTrack->trackPositions;
        for (size_t k = 0; k + lDistance < lPath.size(); ++k) {
          for (bool lForward : {true, false}) {
            if (Level()->CurrentState() != GameState::Standard) return true;
            const int32_t lSwaps = Level()->Swaps();
            const Vector2Int lNear = lPath[k];
            const Vector2Int lFar = lPath[k + lDistance];
            Drag(lForward ? lNear : lFar, lForward ? lFar : lNear);
            if (Level()->Swaps() < lSwaps) return true;
            if (!Settle()) return false;
          }
        }
      }
    }
    // Boosters earned on the way block the drags: a tap on one spends a swap too.
    std::vector<Match3Tile*> lTiles;
    Level()->Grid()->GetAllTilesOnGrid(lTiles);
    for (Match3Tile* lTile : lTiles) {
      if (lTile->MyTileType() != TileType::Booster || lTile->state != TileState::None) continue;
      const int32_t lSwaps = Level()->Swaps();
      const Vector2 lAt = ScreenOf(lTile->coords);
      World().Input().PointerDown(lAt);
      Step();
      World().Input().PointerUp(lAt);
      Step();
      if (Level()->Swaps() < lSwaps) return true;
    }
    return false;
  }
  TerminalView mView;
};

TEST_F(LevelRoad, ALevelPlayedOutOfSwapsIsLostAndLeadsBackToThePark) {
  // The last level of the campaign asks for five goals; a player who only takes the first move that
  // comes to hand runs out of swaps long before.
  PersistentGameData::Instance()->currentLevelNumber = 29;
  EnterLevel();
  ASSERT_EQ(Level()->LevelName(), "Campaign_30");
  Press("IntroPlay");
  auto lLevel = LevelData::Load("LevelData/Campaign_30");
  ASSERT_TRUE(lLevel);
  int lMoves = 0;
  while (Level()->CurrentState() == GameState::Standard && Level()->Swaps() > 0) {
    ASSERT_TRUE(Settle());
    if (Level()->CurrentState() != GameState::Standard) break;
    ASSERT_TRUE(MakeAMove(*lLevel)) << "no move found after " << lMoves;
    ++lMoves;
  }
  EXPECT_EQ(Level()->Swaps(), 0);
  EXPECT_EQ(lMoves, Level()->TotalSwaps());
  ASSERT_TRUE(StepUntil(60 * 20, [&] { return Level()->CurrentState() == GameState::Lost; }));
  EXPECT_NE(Ui().find("[LevelResult]\n  Out of swaps!\n  <Back to the park> ResultContinue\n"), std::string::npos) << Ui();
  EXPECT_NE(Ui().find("  Swaps left\n  0\n"), std::string::npos) << Ui();
  EXPECT_EQ(PersistentGameData::Instance()->currentLevelNumber, 29);  // not won: the same level again
  Press("ResultContinue");
  ASSERT_TRUE(StepUntil(900, [] { return SceneManager::GetActiveScene().name == "Park"; }));
}

// The campaign's booster level: a lifted column makes a group of four that earns a jackhammer, which a
// tap fires; a rainbow takes a colour; two rainbows side by side wipe the board, firing every other
// booster on it; and afterwards every pooled tile and lerper is on the board or back in its pool.
class BoosterRoad : public LevelRoad {
 protected:
  Match3Tile* At(Vector2Int aCell) const { return Level()->Grid()->GetTileOnGrid(aCell); }
  void Tap(Vector2Int aCell) {
    const Vector2 lAt = ScreenOf(aCell);
    World().Input().PointerDown(lAt);
    Step();
    World().Input().PointerUp(lAt);
    Step();
  }
  int Pops(int32_t aId) const {
    const auto& lStats = PersistentGameData::Instance()->gameStats.TileStats();
    const auto lIt = lStats.find(aId);
    return lIt == lStats.end() ? 0 : lIt->second;
  }
  int AllPops() const {
    int n = 0;
    for (const auto& [lId, lCount] : PersistentGameData::Instance()->gameStats.TileStats()) n += lCount;
    return n;
  }
  std::vector<Match3Tile*> Board() const {
    std::vector<Match3Tile*> lTiles;
    Level()->Grid()->GetAllTilesOnGrid(lTiles);
    return lTiles;
  }
  // Tiles out of their pools that are not on the board (the tracks' entrance stand-ins and nothing else).
  int OffBoardTiles() const {
    Match3TilePool* lPools = Level()->TilePools();
    int lFree = 0;
    for (const auto& lData : Level()->Tiles()->tileDataById.Values()) lFree += lPools->FreeTiles(lData->id);
    return lPools->MadeTiles() - lFree - static_cast<int>(Board().size());
  }
  Match3Tile* FindKind(int32_t aId) const {
    for (Match3Tile* lTile : Board())
      if (lTile->Id() == aId) return lTile;
    return nullptr;
  }
  bool Quiet() const {
    BoosterController* lBoosters = Level()->boosterController.Get();
    return Level()->gameBoard.Get()->BoardIsStagnant() && lBoosters->IsStagnant() &&
           Level()->allowInput.IsLocked() == false;
  }
};

TEST_F(BoosterRoad, EveryBoosterFiresInTheBoosterLevelAndNoPooledObjectIsLost) {
  PersistentGameData::Instance()->currentLevelNumber = 30;
  EnterLevel();
  ASSERT_EQ(Level()->LevelName(), "Campaign_31");
  Press("IntroPlay");
  ASSERT_TRUE(Settle());
  mView.Render();
  EXPECT_NE(Ui().find("Rainbow meter 0%"), std::string::npos) << Ui();
  const int lOffBoard = OffBoardTiles();
  BoosterController* lBoosters = Level()->boosterController.Get();

  // The group of four earns a jackhammer where it stood.
  int32_t lSwaps = Level()->Swaps();
  Drag({3, 2}, {3, 1});
  EXPECT_EQ(Level()->Swaps(), lSwaps - 1);
  ASSERT_TRUE(StepUntil(120, [&] { return FindKind(100) != nullptr; }));
  ASSERT_TRUE(Settle());
  Match3Tile* lJackhammer = FindKind(100);
  ASSERT_TRUE(lJackhammer);
  const Vector2Int c = lJackhammer->coords;
  lSwaps = Level()->Swaps();
  const int lBefore = AllPops();
  Tap(c);
  EXPECT_EQ(Level()->Swaps(), lSwaps - 1);
  for (const Vector2Int& lCell : {Vector2Int{c.x, c.y + 1}, Vector2Int{c.x - 1, c.y}, Vector2Int{c.x + 1, c.y}})
    if (Match3Tile* lTile = At(lCell)) {
      EXPECT_EQ(lTile->state, TileState::Destroying) << lCell.x << "," << lCell.y;
    }
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Pops(100), 1);
  EXPECT_GE(AllPops() - lBefore, 4);  // the jackhammer and the cells around it
  EXPECT_EQ(Level()->Swaps(), lSwaps - 1);

  // The rainbow in the corner takes every tile of its neighbour's colour.
  ASSERT_TRUE(StepUntil(600, [&] { return Quiet(); }));
  ASSERT_EQ(At({6, 6})->Id(), 104);
  const int32_t lColour = At({6, 5})->Id();
  int lOfColour = 0;
  for (Match3Tile* lTile : Board()) lOfColour += lTile->Id() == lColour ? 1 : 0;
  const int lColourPops = Pops(lColour);
  lSwaps = Level()->Swaps();
  Tap({6, 6});
  StepSeconds(0.4);
  Tap({6, 5});
  EXPECT_EQ(Level()->Swaps(), lSwaps - 1);
  ASSERT_TRUE(StepUntil(60 * 20, [&] { return Quiet(); }));
  EXPECT_GE(Pops(lColour) - lColourPops, lOfColour);
  EXPECT_EQ(Pops(104), 1);

  // Two rainbows side by side wipe the whole board once, firing the boosters beside them.
  ASSERT_EQ(At({4, 6})->Id(), 104);
  ASSERT_EQ(At({5, 6})->Id(), 104);
  const std::vector<Match3Tile*> lWiped = Board();
  const int lWipeBefore = AllPops();
  lSwaps = Level()->Swaps();
  Tap({4, 6});
  StepSeconds(0.4);
  Tap({5, 6});
  EXPECT_EQ(Level()->Swaps(), lSwaps - 1);
  for (Match3Tile* lTile : lWiped) EXPECT_EQ(lTile->state, TileState::Destroying);
  StepSeconds(0.65);
  EXPECT_EQ(AllPops() - lWipeBefore, static_cast<int>(lWiped.size())) << "every tile once";
  for (int32_t lId : {101, 102, 103, 105, 106, 107}) EXPECT_EQ(Pops(lId), 1) << lId;
  ASSERT_TRUE(StepUntil(60 * 30, [&] { return Quiet(); }));
  EXPECT_EQ(Pops(104), 3);

  // Nothing leaked: every tile is on the board or free in its pool, every lerper is home.
  EXPECT_EQ(OffBoardTiles(), lOffBoard);
  EXPECT_EQ(lBoosters->BoosterLerperPool()->Available(),
            static_cast<int>(lBoosters->BoosterLerperPool()->Items().size()));
  EXPECT_EQ(lBoosters->RainbowLerperPool()->Available(),
            static_cast<int>(lBoosters->RainbowLerperPool()->Items().size()));
}

TEST_F(LevelRoad, WithoutALifeThePlayButtonOpensTheGetMoreLivesMenu) {
  PersistentGameData::Instance()->lives.SetValue(0);
  Press("PlayLevel");
  Step(5);
  EXPECT_TRUE(MenuManager::Instance()->IsMenuCurrent("GetMoreLives"));
  StepSeconds(3);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Park");
  // Infinite-lives time lets the player in all the same.
  MenuManager::Instance()->CloseMenu();
  PersistentGameData::Instance()->lives.SetInfiniteLivesTime(3600);
  EnterLevel();
  EXPECT_EQ(Level()->LevelName(), "Campaign_01");
}

TEST_F(LevelRoad, AStuckBoardIsShuffledBehindTheSmoke) {
  EnterLevel();
  // One column of two cells in one colour: no group can ever form.
  auto lJson = OrderedJson::parse(R"({
    "allTracks": [{"trackPositions": [[0,0],[0,1]], "trackLoops": false, "classification": 0}],
    "swaps": 10, "availableTileIds": [1], "availableTileWeight": [1], "goalIds": [1], "goalRequirements": [5]})");
  auto lStuck = LevelData::FromJson(lJson, "Level_Stuck");
  ASSERT_TRUE(lStuck);
  ASSERT_TRUE(Level()->LoadLevel(*lStuck, "Level_Stuck"));
  Press("IntroPlay");
  ASSERT_TRUE(StepUntil(600, [&] { return Level()->CurrentState() == GameState::WaitingToShuffle; }));
  Step();
  EXPECT_NE(Ui().find("  No moves left! Shuffling the board...\n"), std::string::npos) << Ui();
  FXSmokeWall* lSmoke = Level()->shuffleSmoke.Get();
  ASSERT_TRUE(StepUntil(600, [&] { return lSmoke->CurrentState() == FXSmokeWall::SweepingState::WithinBoard; }));
  EXPECT_EQ(Level()->CurrentState(), GameState::WaitingToShuffle);  // the smoke comes first
  ASSERT_TRUE(StepUntil(600, [&] { return Level()->CurrentState() == GameState::FinishShuffling; }));
  EXPECT_EQ(lSmoke->CurrentState(), FXSmokeWall::SweepingState::AfterBoard);  // reshuffled behind it
  ASSERT_TRUE(StepUntil(600, [&] { return Level()->CurrentState() != GameState::FinishShuffling; }));
  EXPECT_EQ(Ui().find("No moves left!"), std::string::npos) << Ui();
}
}  // namespace
