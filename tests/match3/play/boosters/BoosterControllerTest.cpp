// The rainbow meter and its flights: the release before the clamp, the lerper modes, the rainbow
// tile's search and its landing, and the tiles that booster placing hands back to their pools.
#include <gtest/gtest.h>

#include <vector>

#include "../BoosterFixture.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/Transform.h"
#include "match3/play/boosters/Match3RainbowTile.h"
#include "support/CaseName.h"

namespace {

// Feeds explosion points to a playing level's booster controller, steps the frames by hand and
// reads the outcome back from the controller, the grid and the tile pools. Points fill the meter,
// a full meter releases a rainbow, and the rainbow looks for a plain tile to land on. Turning
// tiles into extras takes those landing places away, so a test decides when and where a rainbow
// can settle. The remaining tests place boosters directly or through the saved player data.
class BoosterControllerTest : public BoosterFixture {
 protected:
  // Counts what the grid holds, so a rainbow still in flight is not included; SpawningRainbowTiles
  // tells of those.
  int RainbowsOnBoard() const {
    std::vector<Match3Tile*> lTiles;
    Grid().GetAllTilesOnGrid(lTiles);
    int n = 0;
    for (const Match3Tile* lTile : lTiles) n += lTile->Id() == kRainbow ? 1 : 0;
    return n;
  }
  // Every tile but those in aKeep stops being a free plain tile.
  std::vector<Match3Tile*> MakeNotPlain(const std::vector<Vector2Int>& aKeep = {}) {
    // lChanged collects only the tiles altered here, so a test can give back exactly these and
    // leave the kept cells alone.
    std::vector<Match3Tile*> lTiles, lChanged;
    Grid().GetAllTilesOnGrid(lTiles);
    for (Match3Tile* lTile : lTiles) {
      if (std::find(aKeep.begin(), aKeep.end(), lTile->coords) != aKeep.end()) continue;
      lTile->tileType = TileType::Extra;
      lChanged.push_back(lTile);
    }
    return lChanged;
  }
  // Sets Primary whatever the type was before, so pass it the list that MakeNotPlain returned.
  static void MakePlain(const std::vector<Match3Tile*>& aTiles) {
    for (Match3Tile* lTile : aTiles) lTile->tileType = TileType::Primary;
  }
};

TEST_F(BoosterControllerTest, NinetyNinePointsReleaseARainbowOnTheFrameThatPassesOneBeforeTheClamp) {
  Play(NineByNine());
  boosters->AddExplosionPoints(99);
  int lFrames = 0;
  // Single frames of 0.02 s let the loop stop on the very frame of the release, before another
  // frame can move the meter. The limit of 80 frames ends a run that never releases, and the next
  // check then fails.
  while (boosters->SpawningRainbowTiles() == 0 && lFrames < 80) {
    World().Step(1, 0.02f);
    ++lFrames;
  }
  EXPECT_EQ(boosters->SpawningRainbowTiles(), 1);
  // 51 frames of 0.02 s make 1.02 s, so the release has to come at about one second.
  EXPECT_LE(lFrames, 51);
  // 99 points are 0.99 of a meter and a release takes a whole one away: 0.99 - 1 = -0.01.
  EXPECT_NEAR(boosters->ExplosionPoints(), -0.01f, 1e-4f);
  EXPECT_FLOAT_EQ(boosters->FillAmount(), boosters->ExplosionPoints());
}

TEST_F(BoosterControllerTest, AHundredAndFiftyPointsGiveOneRainbowAfterASecondAndTheMeterStopsAtAHalf) {
  Play(NineByNine());
  // 150 points are 1.5 meters: one rainbow uses up 1.0 and 0.5 stays, too little for a second.
  boosters->AddExplosionPoints(150);
  StepSeconds(0.9);
  EXPECT_EQ(boosters->SpawningRainbowTiles(), 0);
  StepSeconds(0.2);
  EXPECT_EQ(boosters->SpawningRainbowTiles(), 1);
  ASSERT_TRUE(StepUntil(600, [&] { return boosters->SpawningRainbowTiles() == 0; }));
  // The extra second lets the fill come to rest, and would show a second rainbow if one were
  // released.
  StepSeconds(1.0);
  EXPECT_EQ(RainbowsOnBoard(), 1);
  EXPECT_NEAR(boosters->FillAmount(), 0.5f, 1e-4f);
  EXPECT_NEAR(boosters->ExplosionPoints(), 0.5f, 1e-4f);
  EXPECT_TRUE(boosters->IsStagnant());
}

// One explosion of 40 points for each mode: whether a lerper takes off, and the coins and meter
// points gained by the end.
struct SpawnCase {
  const char* name;
  BoosterController::BoosterSpawn mode;
  bool flies;
  int coins;
  float points;
};
JR_CASE_PRINTS_NAME(SpawnCase)

class LerperModeTest : public BoosterControllerTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(LerperModeTest, AnExplosionFeedsTheMeterPaysACoinOrDoesNothing) {
  Play(NineByNine());
  boosters->boosterSpawn = GetParam().mode;
  // The coin count belongs to the shared player data, so the test compares the gain and not the
  // total.
  const int lCoins = PersistentGameData::Instance()->gameStats.coinsCollected;
  // 40 points are 0.4 of a meter, which is what the Lerper case expects on arrival.
  boosters->AddBoosterLerper({1, -1, 0}, 40);
  EXPECT_EQ(boosters->SpawningBoosterLerpers(), GetParam().flies ? 1 : 0);
  StepSeconds(0.9);
  EXPECT_EQ(boosters->ExplosionPoints(), 0.0f) << "nothing arrives before the second of flight";
  StepSeconds(0.2);
  EXPECT_EQ(boosters->SpawningBoosterLerpers(), 0);
  EXPECT_NEAR(boosters->ExplosionPoints(), GetParam().points, 1e-5f);
  EXPECT_EQ(PersistentGameData::Instance()->gameStats.coinsCollected - lCoins, GetParam().coins);
  // A lerper that has landed must be back, so the pool is full again; in the other two modes none
  // is missing.
  EXPECT_EQ(boosters->BoosterLerperPool()->Available(), BoosterController::kBoosterLerpers);
}

INSTANTIATE_TEST_SUITE_P(Modes, LerperModeTest,
                         ::testing::Values(SpawnCase{"Lerper", BoosterController::BoosterSpawn::Lerper, true, 0, 0.4f},
                                           SpawnCase{"Coin", BoosterController::BoosterSpawn::Coin, false, 1, 0.0f},
                                           SpawnCase{"Nothing", BoosterController::BoosterSpawn::Nothing, false, 0, 0.0f}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(BoosterControllerTest, ALevelWithoutTheRainbowSendsNothingToTheMeter) {
  // Only the last of the five flags is off. The level load alone has to switch the mode, since no
  // explosion follows.
  Play(NineByNine(R"(,"allowedBoostersInGame":[true,true,true,true,false])"));
  EXPECT_EQ(boosters->boosterSpawn, BoosterController::BoosterSpawn::Nothing);
}

TEST_F(BoosterControllerTest, ARainbowWithNoFreeTileSearchesEveryHalfSecondUntilOneSettles) {
  Play(NineByNine());
  // Taken before the points are added, so the rainbow finds no plain tile from its first search
  // on.
  const auto lBusy = MakeNotPlain();
  boosters->AddExplosionPoints(100);
  ASSERT_TRUE(StepUntil(120, [&] { return boosters->SpawningRainbowTiles() == 1; }));
  // Released; the first search comes a second later, then one every half second.
  StepSeconds(2.6);
  // After 2.6 s the searches at about 1, 1.5, 2 and 2.5 s have failed, yet the rainbow still
  // counts as on its way.
  EXPECT_EQ(boosters->SpawningRainbowTiles(), 1);
  EXPECT_EQ(RainbowsOnBoard(), 0);
  MakePlain(lBusy);
  // The next search, at most half a second away, finds a tile; the flight is short.
  ASSERT_TRUE(StepUntil(90, [&] { return boosters->SpawningRainbowTiles() == 0; }));
  EXPECT_EQ(RainbowsOnBoard(), 1);
}

TEST_F(BoosterControllerTest, ARainbowThatNeverFindsAFreeTileGivesUpSoTheBoardCanBeShuffled) {
  Play(NineByNine());
  const auto lBusy = MakeNotPlain();
  // Read before the release, so the rainbow that leaves the pool has to come back for the counts
  // to match.
  const int lFree = base->TilePools()->FreeTiles(kRainbow);
  boosters->AddExplosionPoints(100);
  ASSERT_TRUE(StepUntil(120, [&] { return boosters->SpawningRainbowTiles() == 1; }));
  // The longest life of a rainbow without a target: the first wait plus every retry. The step
  // limit below adds one second of margin.
  const float lLongest = BoosterController::kRainbowWait + BoosterController::kSearchRetry * BoosterController::kMaxTargetSearches;
  ASSERT_TRUE(StepUntil(static_cast<int>((lLongest + 1) * 60), [&] { return boosters->SpawningRainbowTiles() == 0; }));
  EXPECT_TRUE(boosters->IsStagnant());
  EXPECT_EQ(RainbowsOnBoard(), 0);
  EXPECT_EQ(base->TilePools()->FreeTiles(kRainbow), lFree) << "the rainbow went back to its pool";
  MakePlain(lBusy);
}

TEST_F(BoosterControllerTest, TwoRainbowsInFlightTogetherNeverTakeTheSameTile) {
  Play(NineByNine());
  // Far from the board, so the second rainbow searches while the first is still flying.
  boosters->rainbowTileSpawner.Get()->SetPosition({-100, 0, 0});
  // Exactly two plain tiles remain for two rainbows. If both chose the same one, the other cell
  // would end without a rainbow.
  const auto lBusy = MakeNotPlain({{2, 2}, {6, 6}});
  boosters->AddExplosionPoints(200);
  // Waiting for a count of two proves that both are under way at once; rainbows coming one after
  // the other would never reach it.
  ASSERT_TRUE(StepUntil(60 * 5, [&] { return boosters->SpawningRainbowTiles() == 2; }));
  ASSERT_TRUE(StepUntil(60 * 30, [&] { return boosters->SpawningRainbowTiles() == 0; }));
  MakePlain(lBusy);
  EXPECT_EQ(At({2, 2})->Id(), kRainbow);
  EXPECT_EQ(At({6, 6})->Id(), kRainbow);
}

TEST_F(BoosterControllerTest, TheTilesThatARainbowLandingOrARandomPlacementHideGoBackToTheirPools) {
  Play(NineByNine());
  std::vector<int> lFree;
  for (int32_t lId = 1; lId <= 5; ++lId) lFree.push_back(base->TilePools()->FreeTiles(lId));
  const int lMade = base->TilePools()->MadeTiles();
  // Adds up the free tiles of the five plain ids, because the colour of the tile that gets
  // replaced is not known beforehand.
  auto lFreeSum = [&] {
    int n = 0;
    for (int32_t lId = 1; lId <= 5; ++lId) n += base->TilePools()->FreeTiles(lId);
    return n;
  };
  const int lBefore = lFreeSum();
  ASSERT_TRUE(boosters->ReplaceRandomTileWithBooster(kJackhammer));
  // The plain tile under the new jackhammer is back in its pool, whichever colour it had.
  EXPECT_EQ(lFreeSum(), lBefore + 1);
  boosters->AddExplosionPoints(100);
  ASSERT_TRUE(StepUntil(600, [&] { return boosters->SpawningRainbowTiles() == 1; }));
  ASSERT_TRUE(StepUntil(600, [&] { return boosters->SpawningRainbowTiles() == 0; }));
  EXPECT_EQ(RainbowsOnBoard(), 1);
  // One more than after the jackhammer: the tile the rainbow landed on has gone back too.
  EXPECT_EQ(lFreeSum(), lBefore + 2);
  // No tile was made for either booster, so both came from tiles that already existed.
  EXPECT_EQ(base->TilePools()->MadeTiles(), lMade);
}

TEST_F(BoosterControllerTest, ChosenAndBonusBoostersLandOnPlainTilesAtTheFirstRest) {
  PersistentGameData* lData = PersistentGameData::Instance();
  // The player data is filled before the level loads. Two balloons are owned and one is chosen, so
  // one must be left at the end.
  lData->balloons.SetValue(2);
  lData->selectedBoosters[1] = true;  // a balloon chosen before the level
  lData->bonusBoosters[0] = 2;        // and two jackhammers given
  // Loaded without Play, so the test can look at the choices before it finishes the intro itself.
  LoadJson(NineByNine());
  EXPECT_TRUE(lData->selectedBoosters[1]) << "nothing is placed before the board rests";
  base->FinishIntro();
  ASSERT_TRUE(Settle());
  // One more frame after the board has come to rest, in which the waiting boosters are placed.
  Step();
  int lBalloons = 0, lJackhammers = 0;
  std::vector<Match3Tile*> lTiles;
  Grid().GetAllTilesOnGrid(lTiles);
  for (const Match3Tile* lTile : lTiles) {
    lBalloons += lTile->Id() == 101 ? 1 : 0;
    lJackhammers += lTile->Id() == kJackhammer ? 1 : 0;
  }
  EXPECT_EQ(lBalloons, 1);
  EXPECT_EQ(lJackhammers, 2);
  EXPECT_EQ(lData->balloons.Value(), 1);
  // Both requests are used up by the placing, so they cannot be placed a second time.
  EXPECT_FALSE(lData->selectedBoosters[1]);
  EXPECT_EQ(lData->bonusBoosters[0], 0);
}

TEST_F(BoosterControllerTest, ReplacingAnEmptyCellGivesFalse) {
  Play(NineByNine());
  // {20, 20} lies outside the nine by nine board, so there is no tile to replace; the call has to
  // report that.
  EXPECT_FALSE(boosters->ReplaceTileWithBooster(kJackhammer, {20, 20}));
}
}  // namespace
