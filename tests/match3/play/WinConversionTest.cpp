// The win's pay-out on the board: swaps turned into boosters one at a time, and the boosters popped
// one every half second.
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "BoosterFixture.h"
#include "engine/GameObject.h"
#include "match3/board/data/TileDataList.h"
#include "match3/play/fx/FXCoinScript.h"

namespace {

// The nine-by-nine board with no tracked goal (the first frame of play wins) and aSwaps swaps.
std::string WonAtOnce(int aSwaps) {
  std::string lJson = NineByNine();
  const std::string lGoals = R"("goalIds":[1],"goalRequirements":[200])";
  lJson.replace(lJson.find(lGoals), lGoals.size(), R"("goalIds":[999],"goalRequirements":[1])");
  const std::string lSwaps = R"("swaps":20)";
  lJson.replace(lJson.find(lSwaps), lSwaps.size(), "\"swaps\":" + std::to_string(aSwaps));
  return lJson;
}

class WinConversionTest : public BoosterFixture {
 protected:
  std::vector<Match3Tile*> Boosters() const {
    std::vector<Match3Tile*> lTiles, lOut;
    Grid().GetAllTilesOnGrid(lTiles);
    for (Match3Tile* lTile : lTiles)
      if (lTile->MyTileType() == TileType::Booster) lOut.push_back(lTile);
    return lOut;
  }
  // Wins with aSwaps left and records the kinds of the boosters the swaps became, in landing order.
  std::vector<int32_t> Convert(int aSwaps) {
    LoadJson(WonAtOnce(aSwaps));
    boosters->swapsToBoostersInterval = 1.0f;  // each lerper lands before the next starts
    base->FinishIntro();
    std::vector<int32_t> lKinds;
    std::set<const Match3Tile*> lSeen;
    for (int i = 0; i < 60 * 30 && !StateIs(GameState::Explosions) && !StateIs(GameState::Won); ++i) {
      Step();
      for (Match3Tile* lTile : Boosters())
        if (lSeen.insert(lTile).second) lKinds.push_back(lTile->Id());
    }
    return lKinds;
  }
};

TEST_F(WinConversionTest, SevenSwapsBecomeTheKindsOfTheirCountsEveryThirdABalloon) {
  const std::vector<int32_t> lKinds = Convert(7);
  EXPECT_EQ(lKinds, (std::vector<int32_t>{kJackhammer, kBalloon, kJackhammer, kJackhammer, kBalloon, kJackhammer, kJackhammer}));
  EXPECT_TRUE(StateIs(GameState::Explosions));
  EXPECT_EQ(base->Swaps(), 0);
  EXPECT_EQ(boosters->SwapLerpersInFlight(), 0);
}

TEST_F(WinConversionTest, TheConversionEndsOnlyWhenTheSwapsAreSpentAndTheLastLerperHasLanded) {
  LoadJson(WonAtOnce(3));
  base->FinishIntro();
  ASSERT_TRUE(StepUntil(60, [&] { return StateIs(GameState::OnWinSpawningBoosters); }));
  bool lSawInFlightAtZero = false;
  for (int i = 0; i < 60 * 10 && StateIs(GameState::OnWinSpawningBoosters); ++i) {
    if (base->Swaps() == 0 && boosters->SwapLerpersInFlight() > 0) lSawInFlightAtZero = true;
    Step();
  }
  EXPECT_TRUE(lSawInFlightAtZero);  // the swaps ran out while lerpers were still flying
  EXPECT_TRUE(StateIs(GameState::Explosions));
  EXPECT_EQ(boosters->SwapLerpersInFlight(), 0);
}

TEST_F(WinConversionTest, ZeroSwapsLeftEndTheConversionOneIntervalIn) {
  LoadJson(WonAtOnce(1));
  base->AppendSwapCount(-1);
  base->FinishIntro();
  ASSERT_TRUE(StepUntil(60, [&] { return StateIs(GameState::OnWinSpawningBoosters); }));
  const int lFrames = [&] {
    int n = 0;
    while (StateIs(GameState::OnWinSpawningBoosters) && n < 600) {
      Step();
      ++n;
    }
    return n;
  }();
  EXPECT_TRUE(StateIs(GameState::Explosions) || StateIs(GameState::Won));
  EXPECT_NEAR(lFrames * TestWorld::kFrameTime, boosters->swapsToBoostersInterval, 3 * TestWorld::kFrameTime);
  EXPECT_TRUE(Boosters().empty());
}

TEST_F(WinConversionTest, SwapsBeyondTheFreeTilesAreSpentWithoutABooster) {
  // Two cells, one colour each: room for two boosters, five swaps to pay out.
  LoadJson(R"({"allTracks": [{"trackPositions": [[0,0],[0,1]], "trackLoops": false, "classification": 0}],
    "swaps": 5, "availableTileIds": [1, 2], "availableTileWeight": [1, 1],
    "existingTileCoords": [[0,0],[0,1]], "existingTileIds": [1, 2], "goalIds": [999], "goalRequirements": [1]})");
  base->FinishIntro();
  ASSERT_TRUE(StepUntil(60 * 20, [&] { return !StateIs(GameState::OnWinSpawningBoosters) && base->Swaps() == 0 &&
                                             !StateIs(GameState::Standard) && !StateIs(GameState::WaitingForGameToFinish); }));
  EXPECT_EQ(boosters->SwapLerpersInFlight(), 0);
  EXPECT_EQ(boosters->SwapLerperPool()->Available(), BoosterController::kSwapLerpers);
}

TEST_F(WinConversionTest, BoostersPopOneEveryHalfSecond) {
  Play(NineByNine());
  boosters->boosterSpawn = BoosterController::BoosterSpawn::Coin;
  Match3Tile* lFirst = Place(kJackhammer, {0, 0});
  Match3Tile* lSecond = Place(kJackhammer, {8, 8});
  ASSERT_TRUE(lFirst && lSecond);
  std::vector<int> lPopFrames;
  bool lFirstGone = false, lSecondGone = false;
  for (int i = 0; i < 120 && lPopFrames.size() < 2; ++i) {
    EXPECT_TRUE(boosters->HandlePoppingBoosters());
    Step();
    if (!lFirstGone && lFirst->state != TileState::None) lFirstGone = true, lPopFrames.push_back(i);
    if (!lSecondGone && lSecond->state != TileState::None) lSecondGone = true, lPopFrames.push_back(i);
  }
  ASSERT_EQ(lPopFrames.size(), 2u);
  // The pause runs first: the first pop half a second in, the next half a second after it.
  EXPECT_NEAR(lPopFrames[0] * TestWorld::kFrameTime, 0.5f, 2 * TestWorld::kFrameTime);
  EXPECT_NEAR((lPopFrames[1] - lPopFrames[0]) * TestWorld::kFrameTime, 0.5f, 2 * TestWorld::kFrameTime);
  // Nothing left to pop: after the pause the step answers false.
  ASSERT_TRUE(Settle());
  if (Boosters().empty()) {
    // One call a frame: true through the pause, then false.
    int lCalls = 0;
    while (boosters->HandlePoppingBoosters() && lCalls < 60) {
      ++lCalls;
      Step();
    }
    EXPECT_NEAR(lCalls * TestWorld::kFrameTime, 0.5f, 2 * TestWorld::kFrameTime);
  }
}

TEST_F(WinConversionTest, ARainbowPopsWithARandomColourAndPaysOneCoinForItself) {
  Play(NineByNine());
  boosters->boosterSpawn = BoosterController::BoosterSpawn::Coin;
  Match3Tile* lRainbow = Place(kRainbow, {4, 4});
  ASSERT_TRUE(lRainbow);
  PersistentGameData::Instance()->gameStats.coinsCollected = 0;
  for (int i = 0; i < 40 && lRainbow->state == TileState::None; ++i) {
    boosters->HandlePoppingBoosters();
    if (lRainbow->state == TileState::None) Step();
  }
  ASSERT_NE(lRainbow->state, TileState::None);
  EXPECT_TRUE(Log().Contains("Rainbow pop"));
  EXPECT_EQ(PersistentGameData::Instance()->gameStats.coinsCollected, 1);
  EXPECT_EQ(GameObject::FindObjectsOfType<FXCoinScript>().size(), 1u);
}

TEST_F(WinConversionTest, ABoosterThatIsStillBusyKeepsThePoppingGoing) {
  Play(NineByNine());
  Match3Tile* lBusy = Place(kJackhammer, {2, 2});
  ASSERT_TRUE(lBusy);
  lBusy->state = TileState::Destroying;  // busy: it keeps the step going
  bool lAnswer = false;
  for (int i = 0; i < 40; ++i) lAnswer = boosters->HandlePoppingBoosters();
  EXPECT_TRUE(lAnswer);
  lBusy->state = TileState::None;
}
}  // namespace
