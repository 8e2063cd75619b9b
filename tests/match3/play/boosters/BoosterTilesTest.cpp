// The blasting boosters: the fireworks' cross and its timing, the diamonds of the jackhammer, balloon
// and barrel, the tap that spends a swap, the random booster's draw and the shamrock-clover's form.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../BoosterFixture.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/Time.h"
#include "match3/play/boosters/Match3CrossTile.h"
#include "match3/play/boosters/Match3ExplodingTile.h"
#include "match3/play/boosters/Match3RandomTile.h"
#include "match3/play/boosters/Match3ShamrockCloverTile.h"
#include "match3/play/detail/BoosterEffects.h"
#include "support/CaseName.h"

namespace {

// Pops blasting boosters on a nine by nine board and checks which tiles they claim and when. A
// test places a booster, sets its radius, timing or chance, starts the pop through the facade and
// then reads tile states, either at once or frame by frame. A claimed tile is in the Destroying
// state from the start of the blast, while its own pop may come later. The random booster and the
// shamrock-clover draw their form when shown, so tests that change a chance show the tile again.
class BoosterTilesTest : public BoosterFixture {
 protected:
  // Seconds from the pop until each watched tile begins its own pop (-1: never, within aSeconds).
  std::vector<float> PopTimes(Match3Tile& aBooster, const std::vector<Vector2Int>& aCells, float aSeconds) {
    // The tiles are looked up before the pop and followed by pointer, because the cells may hold
    // other tiles once the board moves.
    std::vector<Match3Tile*> lWatched;
    for (const Vector2Int& lCell : aCells) lWatched.push_back(At(lCell));
    std::vector<float> lTimes(aCells.size(), -1.0f);
    facade->StartPoppingTile(&aBooster, -1, nullptr, nullptr);
    float lElapsed = 0;
    while (lElapsed < aSeconds) {
      Step();
      // Added after the step, so a time is that of the frame in which the pop is first seen and
      // can be up to one frame late.
      lElapsed += Time::DeltaTime();
      for (size_t i = 0; i < lWatched.size(); ++i)
        if (lTimes[i] < 0 && Popping(lWatched[i])) lTimes[i] = lElapsed;
    }
    return lTimes;
  }
  // Works on a copy of the tile data, so another tile that holds the same data keeps its own
  // pre-pop time.
  static void SlowPrePop(Match3Tile& aTile, float aSeconds) {
    auto lData = std::make_shared<TileData>(*aTile.tileData);
    lData->prePopTime = aSeconds;
    aTile.tileData = lData;
  }
};

TEST_F(BoosterTilesTest, ACrossAtTheCentreReachesItsNeighboursAfterOneIntervalAndTheEdgesAfterFour) {
  Play(NineByNine());
  auto* lCross = Place<Match3CrossTile>(kFirework, {4, 4});
  ASSERT_TRUE(lCross);
  // With 0.2 s of pre-pop and 0.05 s for each cell, the neighbours go at 0.2 + 0.05 = 0.25 s and
  // the edges, four cells out, at 0.2 + 4 x 0.05 = 0.4 s.
  SlowPrePop(*lCross, 0.2f);
  lCross->popIntervalTime = 0.05f;
  const std::vector<Vector2Int> lNear = {{4, 3}, {4, 5}, {3, 4}, {5, 4}};
  const std::vector<Vector2Int> lEdges = {{4, 0}, {4, 8}, {0, 4}, {8, 4}};
  // The order matters to the checks: 0 to 3 are the neighbours, 4 to 7 the edges and 8 the cell
  // off the cross.
  std::vector<Vector2Int> lCells = lNear;
  lCells.insert(lCells.end(), lEdges.begin(), lEdges.end());
  lCells.push_back({3, 3});  // off the cross: never hit
  const std::vector<float> lTimes = PopTimes(*lCross, lCells, 0.6f);
  const float lFrame = TestWorld::kFrameTime;
  for (size_t i = 0; i < 4; ++i) {
    // A pop can only be seen at the end of a frame, so it may show up to one frame late but never
    // early; 1e-4 covers rounding.
    EXPECT_GE(lTimes[i], 0.25f - 1e-4f) << i;
    EXPECT_LT(lTimes[i], 0.25f + lFrame + 1e-4f) << i;
    EXPECT_GE(lTimes[4 + i], 0.4f - 1e-4f) << i;
    EXPECT_LT(lTimes[4 + i], 0.4f + lFrame + 1e-4f) << i;
  }
  EXPECT_LT(lTimes[8], 0) << "a cell off the row and column is left alone";
}

TEST_F(BoosterTilesTest, ACrossInTheTopLeftCornerSweepsOnlyDownAndRight) {
  Play(NineByNine());
  auto* lCross = Place<Match3CrossTile>(kFirework, {0, 0});
  ASSERT_TRUE(lCross);
  // The first four cells lie on the two arms that exist in this corner. The last, {1, 1}, touches
  // the booster only diagonally and must keep its -1.
  const std::vector<float> lTimes = PopTimes(*lCross, {{0, 8}, {8, 0}, {0, 1}, {1, 0}, {1, 1}}, 1.0f);
  for (size_t i = 0; i < 4; ++i) EXPECT_GT(lTimes[i], 0) << i;
  EXPECT_LT(lTimes[4], 0);
}

// cells is the size of the diamond without its centre, 2 x r x (r + 1): 4 for radius 1, 12 for 2,
// 24 for 3 and 40 for 4.
struct DiamondCase {
  const char* name;
  int32_t id;
  int32_t radius;
  int cells;
};
JR_CASE_PRINTS_NAME(DiamondCase)

class DiamondTest : public BoosterTilesTest, public ::testing::WithParamInterface<DiamondCase> {};

TEST_P(DiamondTest, ClaimsEveryCellWithinItsRadiusInTheFrameOfThePop) {
  Play(NineByNine());
  auto* lBooster = Place<Match3ExplodingTile>(GetParam().id, {4, 4});
  ASSERT_TRUE(lBooster);
  // Set on the tile itself, so the balloon can be tried with a radius of two and of three.
  lBooster->blastRadius = GetParam().radius;
  // No step follows, so the whole diamond has to be claimed inside this call.
  facade->StartPoppingTile(lBooster, -1, nullptr, nullptr);
  int lClaimed = 0;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      Match3Tile* lTile = At({x, y});
      const int lDistance = std::abs(x - 4) + std::abs(y - 4);
      // The booster stands in the centre at distance 0 and is not part of the expected count.
      if (lTile == lBooster) continue;
      // An empty cell counts as not claimed, so a hole inside the radius fails the check instead
      // of passing unseen.
      const bool lFrozen = lTile && lTile->state == TileState::Destroying;
      EXPECT_EQ(lFrozen, lDistance <= GetParam().radius) << x << "," << y;
      lClaimed += lFrozen ? 1 : 0;
    }
  EXPECT_EQ(lClaimed, GetParam().cells);
  // Radius 1 gives the jackhammer's sound, 2 and 3 the balloon's, and 4 the barrel's.
  EXPECT_STREQ(Match3ExplodingTile::SoundKey(GetParam().radius),
               GetParam().radius < 2 ? "Booster_Jackhammer" : GetParam().radius < 4 ? "Booster_Balloon" : "Booster_Barrel");
}

INSTANTIATE_TEST_SUITE_P(Radii, DiamondTest,
                         ::testing::Values(DiamondCase{"Jackhammer", kJackhammer, 1, 4},
                                           DiamondCase{"BalloonOfTwo", kBalloon, 2, 12},
                                           DiamondCase{"BalloonOfThree", kBalloon, 3, 24},
                                           DiamondCase{"Barrel", kBarrel, 4, 40}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(BoosterTilesTest, ATileComingToRestInASweptCellIsClaimedOnlyBeforeTheCellsDelay) {
  Play(NineByNine());
  // Two swept cells off every track, empty when the sweep starts, 0.2 s of delay each.
  const Vector2Int lEarlyCell{12, 0}, lLateCell{13, 0};
  // Both routines start in the same frame, so one run shows a tile that comes before the delay
  // ends and one that comes after.
  for (const Vector2Int& lCell : {lEarlyCell, lLateCell})
    boosters->StartRoutine(play_detail::DestroyingSingleTile(lCell.x, lCell.y, 0.2f, &Grid(), facade));
  // Stands in for a tile that has just fallen: taken from its pool, told its cell and entered in
  // the grid under the same cell.
  auto lArrive = [&](Vector2Int aCell) {
    Match3Tile* lTile = base->TilePools()->SpawnSpecificTile(1, false);
    lTile->coords = aCell;
    Grid().SetTileOnGrid(lTile, aCell);
    return lTile;
  };
  Step(3);
  Match3Tile* lEarly = lArrive(lEarlyCell);
  Step();
  EXPECT_EQ(lEarly->state, TileState::Destroying) << "claimed as it comes to rest";
  // Together with the four frames already stepped this goes past the 0.2 s, so the second tile
  // comes too late.
  StepSeconds(0.2);
  Match3Tile* lLate = lArrive(lLateCell);
  EXPECT_TRUE(Popping(lEarly) || !lEarly->Visible()) << "exploded at the delay";
  // Long enough for a late claim to show, if the sweep were still watching the cell.
  StepSeconds(0.5);
  EXPECT_EQ(lLate->state, TileState::None) << "arrived after the delay: left alone";
  EXPECT_TRUE(lLate->Visible());
}

TEST_F(BoosterTilesTest, ATapSpendsOneSwapAndPopsTheBooster) {
  Play(NineByNine());
  auto* lBooster = Place<Match3ExplodingTile>(kJackhammer, {2, 2});
  ASSERT_TRUE(lBooster);
  Settle();
  // Read once the board is at rest, so the difference is the cost of the tap alone.
  const int32_t lSwaps = base->Swaps();
  Tap({2, 2});
  EXPECT_EQ(base->Swaps(), lSwaps - 1);
  EXPECT_EQ(lBooster->state, TileState::Destroying);
  // A direct neighbour is claimed in the same tap, which shows that the blast ran and not just the
  // booster's own pop.
  EXPECT_EQ(At({2, 1})->state, TileState::Destroying);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(TilePops(kJackhammer), 1);
  // The four neighbours are the least that can pop; tiles falling in afterwards may match and add
  // more.
  EXPECT_GE(TilePops(1) + TilePops(2) + TilePops(3) + TilePops(4) + TilePops(5), 4);
}

TEST(Match3RandomTileChance, FollowsTheSwapsSpentAndIsTheBaseChildWithoutABudget) {
  // The second argument is the swaps left, the third the budget. The three results fit 0.5 + (1 -
  // left / budget) / 3: with 5 of 20 left, 0.5 + 0.75 / 3 = 0.75.
  EXPECT_FLOAT_EQ(Match3RandomTile::RandomChance(0.5f, 5, 20), 0.75f);
  EXPECT_FLOAT_EQ(Match3RandomTile::RandomChance(0.5f, 20, 20), 0.5f);
  EXPECT_FLOAT_EQ(Match3RandomTile::RandomChance(0.5f, 0, 20), 0.5f + 1.0f / 3.0f);
  // A base chance of one must not drop below certainty, however many swaps are left.
  EXPECT_GE(Match3RandomTile::RandomChance(1.0f, 7, 20), 1.0f);
  // A level authored with no budget plays with 100 swaps: the chance is a number, and no child is random.
  EXPECT_EQ(Match3RandomTile::RandomChance(0.5f, 100, 0), 0.0f);
  EXPECT_EQ(Match3RandomTile::RandomChance(0.5f, 0, 0), 0.0f);
}

TEST_F(BoosterTilesTest, ARandomBoosterInALevelWithoutASwapBudgetIsAlwaysItsBaseChild) {
  std::string lLevel = NineByNine();
  // The ten characters replaced are the whole of "swaps":20. If the level text no longer had them,
  // find would give npos and replace would throw, so the test cannot run on with the wrong budget.
  lLevel.replace(lLevel.find("\"swaps\":20"), 10, "\"swaps\":0");
  Play(lLevel);
  // The child is drawn by chance, so one tile could be the base child by luck; twelve draws make
  // that unlikely. The modulo keeps the column on the board.
  for (int i = 0; i < 12; ++i) {
    auto* lRandom = Place<Match3RandomTile>(kRandom, {i % 9, 1});
    ASSERT_TRUE(lRandom);
    ASSERT_TRUE(lRandom->CurrentTile());
    EXPECT_EQ(lRandom->CurrentTile(), lRandom->baseTile.Get());
  }
}

TEST_F(BoosterTilesTest, ARandomBoosterPopsAsTheChildItShows) {
  Play(NineByNine());
  auto* lRandom = Place<Match3RandomTile>(kRandom, {4, 4});
  ASSERT_TRUE(lRandom);
  // Placing the tile has already drawn a child, so a new chance has no effect until the tile is
  // shown again.
  lRandom->chanceForRandom = 1.0f;
  lRandom->OnShow();  // drawn again: the random child, the fireworks
  ASSERT_EQ(lRandom->CurrentTile(), lRandom->randomTile.Get());
  facade->StartPoppingTile(lRandom, -1, nullptr, nullptr);
  // Both cells are four away from the centre along the column and the row, where a cross reaches;
  // {3, 3} is nearer but off the cross, so it must stay free.
  EXPECT_EQ(At({4, 0})->state, TileState::Destroying);
  EXPECT_EQ(At({0, 4})->state, TileState::Destroying);
  EXPECT_NE(At({3, 3})->state, TileState::Destroying);
}

// forcing counts only while forceEnabled is set; otherwise the chance decides the form.
struct CloverCase {
  const char* name;
  bool forceEnabled;
  bool forcing;
  float chance;
  bool clover;
};
JR_CASE_PRINTS_NAME(CloverCase)

class ShamrockCloverTest : public BoosterTilesTest, public ::testing::WithParamInterface<CloverCase> {
 protected:
  // The two switches are static and outlive the tile and the test, so they are cleared here, or
  // the next test would have its form forced.
  void TearDown() override {
    Match3ShamrockCloverTile::isForceCloverControlEnabled = false;
    Match3ShamrockCloverTile::isForcingClover = false;
    BoosterTilesTest::TearDown();
  }
};

TEST_P(ShamrockCloverTest, TakesItsFormAtEachShow) {
  Play(NineByNine());
  Match3ShamrockCloverTile::isForceCloverControlEnabled = GetParam().forceEnabled;
  Match3ShamrockCloverTile::isForcingClover = GetParam().forcing;
  // Six tiles, so that a form drawn by luck would hardly pass for a fixed one.
  for (int i = 0; i < 6; ++i) {
    auto* lTile = Place<Match3ShamrockCloverTile>(kShamrock, {i, 2});
    ASSERT_TRUE(lTile);
    // The chance is written after placing, so OnShow has to run again for the form to follow it.
    lTile->cloverChance = GetParam().chance;
    lTile->OnShow();
    EXPECT_EQ(lTile->IsClover(), GetParam().clover);
    // A clover has times of its own, 0.3 s before and 1.7 s after the pop; a shamrock uses those
    // of its tile data.
    EXPECT_FLOAT_EQ(lTile->PrePopTime(), GetParam().clover ? 0.3f : lTile->tileData->prePopTime);
    EXPECT_FLOAT_EQ(lTile->PostPopTime(), GetParam().clover ? 1.7f : lTile->tileData->postPopTime);
    EXPECT_EQ(lTile->MyAnimator()->GetBool("IsClover"), GetParam().clover);
  }
}

// Each forced row carries a chance that speaks for the other form, such as 1.0 with a forced
// shamrock, so it passes only if the force wins.
INSTANTIATE_TEST_SUITE_P(Forms, ShamrockCloverTest,
                         ::testing::Values(CloverCase{"TutorialForcesTheClover", true, true, 0.0f, true},
                                           CloverCase{"TutorialForcesTheShamrock", true, false, 1.0f, false},
                                           CloverCase{"AlwaysClover", false, false, 1.0f, true},
                                           CloverCase{"NeverClover", false, false, -1.0f, false}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(BoosterTilesTest, AShamrockWithoutABlastStillFeedsTheMeter) {
  Play(NineByNine());
  auto* lTile = Place<Match3ShamrockCloverTile>(kShamrock, {4, 4});
  ASSERT_TRUE(lTile);
  Match3ShamrockCloverTile::isForceCloverControlEnabled = true;
  Match3ShamrockCloverTile::isForcingClover = false;
  lTile->OnShow();
  // The form was settled by OnShow, so the switch can be dropped right away and does not reach the
  // next test.
  Match3ShamrockCloverTile::isForceCloverControlEnabled = false;
  lTile->blastRadius = 0;
  facade->StartPoppingTile(lTile, -1, nullptr, nullptr);
  EXPECT_NE(At({4, 3})->state, TileState::Destroying);
  // Just past the pre-pop, when the lerper has set off but its flight of a second is not over, so
  // it still counts.
  StepSeconds(lTile->PrePopTime() + 0.05);
  EXPECT_EQ(boosters->SpawningBoosterLerpers(), 1);
}
}  // namespace
