/*
 * Checks the level controller from load to verdict: swaps, goals, the low-swaps warning, shuffles,
 * the end-game panel and the cheat keys. Most cases load a small fixed board, act through the
 * pointer, the controller or the facade, and step frames until the game state changes. Play ends
 * in WaitingForGameToFinish, and a win or a loss is decided from there once the board rests or
 * time runs out. Shuffles pass through WaitingToShuffle and FinishShuffling back to Standard.
 * Goals are counted in the controller first and shown on the icons later, so the tests read the
 * two apart.
 */
#include "support/CaseName.h"
#include "match3/play/Match3Base.h"

#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/scenes/DevelopmentMode.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "framework/AudioManager.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/play/LevelPlayNeighbours.h"
#include "match3/play/fx/FXLast3SwapsScript.h"
#include "match3/play/fx/FXSmokeWall.h"

namespace {
using Brassfern::Utilities::AudioManager;

// The drag level with other swaps and goals.
std::string DragLevel(int aSwaps, int aPurples) {
  // The lengths 11 and 23 are those of the searched texts and must change with them. If kDragLevel
  // no longer held a text, find would give npos and replace would throw.
  std::string lJson = kDragLevel;
  const auto lSwaps = lJson.find("\"swaps\": 10");
  lJson.replace(lSwaps, 11, "\"swaps\": " + std::to_string(aSwaps));
  const auto lGoal = lJson.find("\"goalRequirements\": [3]");
  lJson.replace(lGoal, 23, "\"goalRequirements\": [" + std::to_string(aPurples) + "]");
  return lJson;
}

// An empty handle counts as not shown.
bool Shown(const Handle<Canvas>& aCanvas) { return aCanvas.Get() && aCanvas.Get()->IsEnabled(); }

class Match3BaseTest : public LevelFixture {};

// The player's level index is 0, which the display shows as 1.
TEST_F(Match3BaseTest, TheSceneLoadsThePlayersCurrentLevelInItsIntro) {
  EXPECT_TRUE(base->LevelLoaded());
  EXPECT_EQ(base->LevelName(), "Campaign_01");
  EXPECT_TRUE(StateIs(GameState::Intro));
  EXPECT_EQ(base->levelNumberDisplay.Get()->GetText(), "1");
  EXPECT_TRUE(base->objectiveCanvas.Get()->IsShown());
  EXPECT_TRUE(Log().ContainsPart("LEVEL NAME:Campaign_01"));
  // The board takes no drag while the intro shows.
  ASSERT_TRUE(base->LoadLevel(0));
  // Taken after the reload, so that an equal count after the drag shows that no swap was spent.
  const int32_t lSwaps = base->Swaps();
  StepSeconds(1);
  Drag({0, 4}, {0, 3});
  EXPECT_EQ(base->Swaps(), lSwaps);
  base->FinishIntro();
  EXPECT_TRUE(StateIs(GameState::Standard));
  EXPECT_FALSE(base->objectiveCanvas.Get()->IsShown());
}

// A failed load also leaves the controller without a level: LevelLoaded turns false although the
// scene had loaded one, and frames stepped afterwards leave the swaps alone.
TEST_F(Match3BaseTest, AnIndexPastTheSequenceLoadsNothing) {
  EXPECT_FALSE(base->LoadLevel(999));
  EXPECT_FALSE(base->LevelLoaded());
  EXPECT_TRUE(Log().ContainsPart("has no level Level_999"));
  const int32_t lSwaps = base->Swaps();
  Step(5);
  EXPECT_EQ(base->Swaps(), lSwaps);
}

// Only the playable count is raised to 100. TotalSwaps keeps the authored 0, so the two differ for
// such a level.
TEST_F(Match3BaseTest, ZeroSwapsAsAuthoredPlayAsAHundred) {
  LoadJson(DragLevel(0, 3));
  EXPECT_EQ(base->Swaps(), 100);
  EXPECT_EQ(base->TotalSwaps(), 0);
  EXPECT_EQ(facade->SwapsRemaining(), 100);
  EXPECT_EQ(base->swapsNumberDisplay.Get()->GetText(), "100");
}

TEST_F(Match3BaseTest, ALevelWithoutGoalsCollectsAHundredOfTheFirstColour) {
  LoadJson(R"({"allTracks": [{"trackPositions": [[0,0],[0,1],[0,2]], "trackLoops": false, "classification": 0}],
              "swaps": 5, "availableTileIds": [1, 2], "availableTileWeight": [1, 1]})");
  // The JSON has no goalIds, so the one objective is made from the first available tile id, 1,
  // with a count of 100. The second icon slot stays hidden.
  ASSERT_EQ(base->Objectives().size(), 1u);
  EXPECT_EQ(base->Objectives().at(1).requiredCount, 100);
  EXPECT_EQ(base->introObjectiveIcons[0].Get()->MyText()->GetText(), "100");
  EXPECT_EQ(base->introObjectiveIcons[0].Get()->caption.Get()->GetText(), "Red");
  EXPECT_EQ(ShownCount(0), "100");
  EXPECT_FALSE(base->primaryObjectiveIcons[1].Get()->GetGameObject().ActiveSelf());
}

TEST_F(Match3BaseTest, AGoalWithoutAnIconIsNotTrackedAndTheNextTakesItsSlot) {
  LoadJson(R"({"allTracks": [{"trackPositions": [[0,0],[0,1],[0,2]], "trackLoops": false, "classification": 0}],
              "swaps": 5, "availableTileIds": [1, 2], "availableTileWeight": [1, 1],
              "goalIds": [999, 2], "goalRequirements": [4, 7]})");
  // Goal 999 is dropped entirely, and goal 2 with its count of 7 moves up to slot 0, so a slot
  // number is not the goal's place in the JSON.
  EXPECT_FALSE(base->ContainsObjective(999));
  EXPECT_TRUE(base->ContainsObjective(2));
  EXPECT_EQ(base->primaryObjectiveIcons[0].Get()->caption.Get()->GetText(), "Blue");
  EXPECT_EQ(ShownCount(0), "7");
}

TEST_F(Match3BaseTest, ReportedPopsCountAtOnceButTheIconCountsDownAsMarkersLand) {
  Play(DragLevel(10, 3));
  const int32_t lSwaps = base->Swaps();
  // Column 0 holds 1, 2, 3, 5 from row 0 down. Moved up by one, its 5 comes to row 2 beside the 5s
  // of columns 1 and 2, and the group of three meets the goal of 3.
  Drag({0, 3}, {0, 2});
  EXPECT_EQ(base->Swaps(), lSwaps - 1);
  // The controller's count reaches 3 while the icon still reads "3" to go. Goals are judged by the
  // first, and the second only follows the markers.
  ASSERT_TRUE(StepUntil(60, [&] { return base->Objectives().at(5).currentCount >= 3; }));
  EXPECT_EQ(ShownCount(0), "3");  // no marker has landed yet
  ASSERT_TRUE(StepUntil(300, [&] { return ShownCount(0) != "3"; }));
  EXPECT_EQ(ShownCount(0), "");  // met: the count gives way to the tick
  // Every goal met: play ends, and the level is decided once the board rests.
  EXPECT_TRUE(StateIs(GameState::WaitingForGameToFinish) || StateIs(GameState::OnWinSpawningBoosters));
  ASSERT_TRUE(StepUntil(900, [&] { return StateIs(GameState::OnWinSpawningBoosters); }));
  EXPECT_TRUE(board->BoardIsStagnant());
  // The main level's win moved the player on; the swaps left are counted for the pay-out.
  EXPECT_EQ(PersistentGameData::Instance()->currentLevelNumber, 1);
  EXPECT_GE(PersistentGameData::Instance()->gameStats.turnsRemaining, lSwaps - 1);
  ASSERT_TRUE(StepUntil(60 * 30, [&] { return StateIs(GameState::Won); }));
  // The pay-out uses up the swaps left before the state becomes Won.
  EXPECT_EQ(base->Swaps(), 0);
  ASSERT_TRUE(StepUntil(60 * 5, [&] { return base->winCanvasTest.Get()->IsEnabled(); }));
}

// One goal size and the state the settled board must lead to.
struct LastSwapCase {
  const char* name;
  int purples;  // the goal
  GameState decided;
};
JR_CASE_PRINTS_NAME(LastSwapCase)

class LastSwap : public LevelFixture, public ::testing::WithParamInterface<LastSwapCase> {};

// With the last swap spent play ends at once, whether or not that swap met the goals; the goals are
// judged when the board has settled.
TEST_P(LastSwap, EndsPlayAndTheSettledBoardDecides) {
  // One swap only. The drag pops three purples at once, which meets a goal of 3, while 50 is out
  // of reach.
  Play(DragLevel(1, GetParam().purples));
  Drag({0, 3}, {0, 2});
  EXPECT_EQ(base->Swaps(), 0);
  // The state is the same for both cases here, since the goals play no part until the wait is
  // over.
  EXPECT_TRUE(StateIs(GameState::WaitingForGameToFinish));
  ASSERT_TRUE(StepUntil(900, [&] { return !StateIs(GameState::WaitingForGameToFinish); }));
  EXPECT_TRUE(board->BoardIsStagnant());
  EXPECT_TRUE(StateIs(GetParam().decided));
  // The out-of-moves panel belongs to the loss alone and must stay hidden after a win.
  EXPECT_EQ(base->outOfMovesCanvas.Get()->IsShown(), GetParam().decided == GameState::Lost);
}
INSTANTIATE_TEST_SUITE_P(Match3Base, LastSwap,
                         ::testing::Values(LastSwapCase{"GoalsMet", 3, GameState::OnWinSpawningBoosters},
                                           LastSwapCase{"GoalsUnmet", 50, GameState::Lost}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

// A board that keeps popping never rests; the level is decided 15 s after play ended all the same.
TEST_F(Match3BaseTest, ABoardThatNeverRestsIsDecidedAfterFifteenSeconds) {
  // The goal of 5000 can't be met by the pops made below, so the verdict must be a loss.
  Play(DragLevel(1, 5000));
  Drag({0, 3}, {0, 2});
  ASSERT_TRUE(StateIs(GameState::WaitingForGameToFinish));
  const float lStart = Time::ScaledTime();
  float lDecided = -1;
  // Each frame starts a pop on the first idle tile, which keeps the board from resting. The loop
  // gives up after 20 seconds, and lDecided then stays at -1 and fails the check on the time.
  for (int i = 0; i < 20 * 60 && lDecided < 0; ++i) {
    std::vector<Match3Tile*> lTiles;
    board->GetBoard(lTiles);
    for (Match3Tile* lTile : lTiles)
      if (lTile->state == TileState::None) {
        facade->StartPoppingTile(lTile, -1, nullptr, nullptr);
        break;
      }
    Step();
    if (!StateIs(GameState::WaitingForGameToFinish)) lDecided = Time::ScaledTime() - lStart;
  }
  EXPECT_TRUE(StateIs(GameState::Lost));
  EXPECT_NEAR(lDecided, Match3Base::kSanityTime, 2 * TestWorld::kFrameTime);
}

// Taking 5 from 2 stores 0 and not a debt of 3, so adding 3 gives 3. While the ignore lock is
// held, a swap taken through the facade changes neither the count nor its display.
TEST_F(Match3BaseTest, SwapsNeverGoBelowZeroAndAreNotSpentUnderTheIgnoreLock) {
  LoadJson(DragLevel(2, 3));
  base->AppendSwapCount(-5);
  EXPECT_EQ(base->Swaps(), 0);
  base->AppendSwapCount(3);
  const int32_t lKey = MultiLock::GetUniqueLock();
  facade->IgnoreSwapCount().AddLock(lKey);
  facade->AppendSwapCount(-1);
  EXPECT_EQ(base->Swaps(), 3);
  EXPECT_EQ(base->swapsNumberDisplay.Get()->GetText(), "3");
}

TEST_F(Match3BaseTest, PopsOutsideNormalPlayCountForGoalsButNotForTheStatistics) {
  LoadJson(DragLevel(5, 10));
  // The result tells whether the id is a goal: true for 5, false for 3. Both pops are still
  // counted for the level.
  EXPECT_TRUE(facade->AppendObjectiveAmount(5, 2));  // Intro: not normal play
  EXPECT_FALSE(facade->AppendObjectiveAmount(3, 1));
  EXPECT_TRUE(PersistentGameData::Instance()->gameStats.TileStats().empty());
  base->FinishIntro();
  EXPECT_FALSE(facade->AppendObjectiveAmount(3, 1));
  EXPECT_EQ(PersistentGameData::Instance()->gameStats.TileStats().at(3), 1);
  EXPECT_EQ(base->Objectives().at(5).currentCount, 2);
  // The two pops are known to the objective, but the icon keeps 10 until TriggerObjectiveCounter
  // brings it up to date: 10 - 2 = 8. Raising the goal by 5 refreshes it at once: 15 - 2 = 13.
  EXPECT_EQ(ShownCount(0), "10");
  facade->TriggerObjectiveCounter(5);
  EXPECT_EQ(ShownCount(0), "8");
  EXPECT_TRUE(facade->AppendObjectiveGoal(5, 5));
  EXPECT_EQ(ShownCount(0), "13");
  EXPECT_EQ(base->endGameObjectiveIcons[0].Get()->MyText()->GetText(), "2/15");
  EXPECT_EQ(base->endGameSuccessText[0].Get()->GetText(), "X");
  // The level's own count of its pops takes every one, in every state: what a drag's report reads.
  EXPECT_EQ(base->PopsThisLevel().at(5), 2);
  // Tile 3 popped once in the intro and once in play, so this count is 2 while the statistics
  // above hold 1.
  EXPECT_EQ(base->PopsThisLevel().at(3), 2);
  LoadJson(DragLevel(5, 10));
  // The count belongs to one load and starts empty even when the same level is loaded again.
  EXPECT_TRUE(base->PopsThisLevel().empty());
}

TEST_F(Match3BaseTest, TheLowSwapsWarningHalvesTheMusicFromThreeSwapsAndRestoresItAtZero) {
  Play(DragLevel(4, 50));
  AudioManager* lAudio = AudioManager::Instance();
  // The full volume is read before the warning starts, as the later values are compared with it.
  const float lFull = lAudio->GetChannelVolumne("Music");
  FXLast3SwapsScript* lWarning = base->last3SwapsCtrl.Get();
  Step();
  EXPECT_FALSE(lWarning->IsEffectActive());
  std::vector<float> lMusic;
  for (int i = 0; i < 4; ++i) {
    base->AppendSwapCount(-1);
    // The warning reacts to the new count in the next frame, so the volume is read only after a
    // step.
    Step();
    lMusic.push_back(lAudio->GetChannelVolumne("Music"));
  }
  EXPECT_FLOAT_EQ(lMusic[0], lFull / 2);  // 3 left
  // Still half and not a quarter: the volume is lowered once when the warning starts, not again
  // for each swap.
  EXPECT_FLOAT_EQ(lMusic[1], lFull / 2);  // 2 left
  EXPECT_FLOAT_EQ(lMusic[2], lFull / 2);  // 1 left
  EXPECT_FLOAT_EQ(lMusic[3], lFull);      // none left
  EXPECT_FALSE(lWarning->IsEffectActive());
  EXPECT_TRUE(Log().ContainsPart("Triggered last 3 swaps effect"));
  EXPECT_TRUE(Log().ContainsPart("Disabled last 3 swaps effect"));
}

// The one-colour board of two cells has no move, so the search sets off the shuffle by itself. The
// banner and the input lock last from WaitingToShuffle to the end of FinishShuffling.
TEST_F(Match3BaseTest, AStuckBoardIsShuffledBehindTheSmokeAndSettlesForTwoSeconds) {
  Play(kStuckLevel);
  ASSERT_TRUE(StepUntil(300, [&] { return StateIs(GameState::WaitingToShuffle); }));
  EXPECT_TRUE(Shown(base->noPossibleMatchesCanvas));
  EXPECT_TRUE(base->allowInput.IsLocked());
  EXPECT_EQ(base->ConsecutiveShuffleCount(), 1);
  EXPECT_TRUE(facade->IsShuffling());
  FXSmokeWall* lSmoke = base->shuffleSmoke.Get();
  ASSERT_EQ(lSmoke->Brooms().size(), 1u);  // a board of two rows still gets a broom
  ASSERT_TRUE(StepUntil(600, [&] { return StateIs(GameState::FinishShuffling); }));
  EXPECT_TRUE(lSmoke->IsPlaying());
  // The clock starts on entering FinishShuffling, so the time checked is the settling alone,
  // without the wait before it.
  const float lShuffled = Time::ScaledTime();
  ASSERT_TRUE(StepUntil(300, [&] { return !StateIs(GameState::FinishShuffling); }));
  EXPECT_NEAR(Time::ScaledTime() - lShuffled, Match3Base::postShuffleTime, 2 * TestWorld::kFrameTime);
  EXPECT_TRUE(StateIs(GameState::Standard));
  EXPECT_FALSE(Shown(base->noPossibleMatchesCanvas));
  EXPECT_FALSE(base->allowInput.IsLocked());
}

// No matching swap in between: three shuffles, then the fourth stuck board opens the end-game panel.
TEST_F(Match3BaseTest, TheFourthStuckBoardInARowOpensTheEndGamePanel) {
  // Each shuffle leaves this board as stuck as before, so the searches go on failing until the
  // limit is reached.
  Play(kStuckLevel);
  int lShuffles = 0;
  GameState lLast = base->CurrentState();
  ASSERT_TRUE(StepUntil(60 * 60, [&] {
    // Counts entries into the state and not the frames spent in it, which is why lLast is updated
    // only after the test.
    if (lLast != GameState::WaitingToShuffle && StateIs(GameState::WaitingToShuffle)) ++lShuffles;
    lLast = base->CurrentState();
    return StateIs(GameState::Exiting);
  }));
  EXPECT_EQ(lShuffles, 3);
  // Opening the panel sets the count back, so play that continues has its full number of shuffles
  // again.
  EXPECT_EQ(base->ConsecutiveShuffleCount(), 0);
  EXPECT_TRUE(base->endGameCanvas.Get()->IsShown());
  EXPECT_TRUE(base->allowInput.IsLocked());
  // Continuing restores the state one frame later and frees the input.
  base->ContinueGame();
  // ContinueGame only asks for the change. The state is still Exiting in the same frame, and code
  // that follows the call must not expect Standard yet.
  EXPECT_TRUE(StateIs(GameState::Exiting));
  Step();
  EXPECT_TRUE(StateIs(GameState::Standard));
  EXPECT_FALSE(base->endGameCanvas.Get()->IsShown());
}

TEST_F(Match3BaseTest, AMatchingSwapStartsTheShuffleCountAfresh) {
  Play(kStuckLevel);
  ASSERT_TRUE(StepUntil(300, [&] { return StateIs(GameState::WaitingToShuffle); }));
  EXPECT_EQ(base->ConsecutiveShuffleCount(), 1);
  // The facade's reset is called directly, since this board allows no matching swap that could
  // cause it.
  facade->ResetShuffleCount();
  EXPECT_EQ(base->ConsecutiveShuffleCount(), 0);
}

TEST_F(Match3BaseTest, AForcedShuffleShowsNoBannerAndDoesNotCount) {
  Play(DragLevel(10, 50));
  // The board has moves, so only the request can start this shuffle. It is taken up within one
  // frame, and the flag is cleared by the time play is back in Standard.
  facade->SetForceShuffle(true);
  Step();
  EXPECT_TRUE(StateIs(GameState::WaitingToShuffle));
  EXPECT_FALSE(Shown(base->noPossibleMatchesCanvas));
  EXPECT_EQ(base->ConsecutiveShuffleCount(), 0);
  ASSERT_TRUE(StepUntil(900, [&] { return StateIs(GameState::Standard); }));
  EXPECT_FALSE(facade->ForceShuffle());
  EXPECT_FALSE(base->allowInput.IsLocked());
}

TEST_F(Match3BaseTest, TheShuffleLockHoldsBackAForcedShuffle) {
  Play(DragLevel(10, 50));
  const int32_t lKey = MultiLock::GetUniqueLock();
  facade->AllowShuffle().AddLock(lKey);
  // The request is held and not dropped: nothing happens for ten frames under the lock, and the
  // shuffle starts in the first frame after its release.
  facade->SetForceShuffle(true);
  Step(10);
  EXPECT_TRUE(StateIs(GameState::Standard));
  facade->AllowShuffle().RemoveLock(lKey);
  Step();
  EXPECT_TRUE(StateIs(GameState::WaitingToShuffle));
}

// The park and the live events answer through the neighbours' seam; a recording double stands in.
class RecordingNeighbours : public LevelPlayNeighbours {
 public:
  std::vector<std::string> begun;
  std::vector<std::string> asked;
  int GetDifficulty(const std::string& aLevelName) override {
    asked.push_back(aLevelName);
    // The controller logs 2 as super hard and 1 as hard, and writes no such line for 0.
    return aLevelName == "Campaign_02" ? 2 : aLevelName == "Campaign_03" ? 1 : 0;
  }
  void OnLevelBegin(const std::string& aLevelName) override { begun.push_back(aLevelName); }
};

TEST_F(Match3BaseTest, EachLoadAsksTheParkForTheDifficultyAndTellsTheEventsItBegan) {
  // A failed ASSERT returns from the test early. The destructor still runs then, so the double
  // never stays in place for the next test.
  struct Restore {
    ~Restore() { LevelPlayNeighbours::Set(nullptr); }
  } lRestore;
  auto lNeighbours = std::make_shared<RecordingNeighbours>();
  // The double is set after the scene's own first load, so the lists hold just the three loads
  // made here.
  LevelPlayNeighbours::Set(lNeighbours);
  ASSERT_TRUE(base->LoadLevel(1));
  ASSERT_TRUE(base->LoadLevel(2));
  ASSERT_TRUE(base->LoadLevel(0));
  EXPECT_EQ(lNeighbours->asked, (std::vector<std::string>{"Campaign_02", "Campaign_03", "Campaign_01"}));
  EXPECT_EQ(lNeighbours->begun, lNeighbours->asked);
  EXPECT_TRUE(Log().ContainsPart("LEVEL IS SUPER HARD Campaign_02"));
  EXPECT_TRUE(Log().ContainsPart("LEVEL IS HARD Campaign_03"));
  EXPECT_FALSE(Log().ContainsPart("HARD Campaign_01"));
}

// Whether the option is on, and whether the key is then expected to pop a tile.
struct CheatCase {
  const char* name;
  bool development;
  bool pops;
};
JR_CASE_PRINTS_NAME(CheatCase)

class CheatKeys : public LevelFixture, public ::testing::WithParamInterface<CheatCase> {
 protected:
  // The option is shared by the whole program and would otherwise stay on for later tests.
  void TearDown() override {
    DevelopmentMode::SetEnabled(false);
    LevelFixture::TearDown();
  }
};

// Left control pops the tile under the pointer, but only when the program runs with its development
// option; a player's game has no cheat keys.
TEST_P(CheatKeys, LeftControlPopsTheTileUnderThePointerOnlyInDevelopment) {
  // Set when the scene already exists, so the cheat keys must not depend on the option's value at
  // the time the scene was built.
  DevelopmentMode::SetEnabled(GetParam().development);
  Play(DragLevel(10, 50));
  // The key is held for one full frame. Its release and the press on cell (1,1) then arrive
  // together in the next.
  World().Input().KeyDown(KeyCode::LeftControl);
  Step();
  World().Input().PointerDown(ScreenOf({1, 1}));
  World().Input().KeyUp(KeyCode::LeftControl);
  Step();
  // Read right after that frame, while a popped tile still counts as popping. Later frames could
  // bring the number back to zero.
  EXPECT_EQ(board->PoppingTiles() > 0, GetParam().pops);
  World().Input().PointerUp(ScreenOf({1, 1}));
  Step();
}
INSTANTIATE_TEST_SUITE_P(Match3Base, CheatKeys,
                         ::testing::Values(CheatCase{"PlayersGame", false, false}, CheatCase{"Development", true, true}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });
}  // namespace
