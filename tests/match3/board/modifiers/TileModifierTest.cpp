/*
 * Exercises the modifiers that sit on a tile and may take a pop in its place. Ice answers direct
 * pops, the crate answers adjacent ones, and the squirrel lets its tile pop and jumps to another.
 * Tests attach a pooled modifier, trigger the pop and read what the facade recorded: credited
 * amounts, flying effects, stopped searches and tiles checked again. Several results arrive after
 * a delay, so time has to be stepped before they can be seen.
 */
#include <gtest/gtest.h>

#include "../SpecialFixture.h"
#include "engine/Transform.h"
#include "match3/board/modifiers/Match3SquirrelModifier.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "support/CaseName.h"

namespace {
constexpr int32_t kIce = 302;    // health 2, pop hijack, re-checks after a hit
constexpr int32_t kCrate = 303;  // health 2, adjacent-pop hijack, not slidable
constexpr int32_t kSquirrel = 301;

class TileModifierTest : public SpecialFixture {
 protected:
  Match3TileModifier* Put(Match3Tile* aTile, int32_t aId) {
    Match3TileModifier* lModifier = pools->SpawnTileModifier(aId);
    aTile->AttachModifier(lModifier);
    return lModifier;
  }
};

TEST_F(TileModifierTest, IceAbsorbsTwoPopsCreditsItselfAndLetsGoAfterItsDeactivateTime) {
  Match3Tile* lTile = Spawn(1);
  Match3TileModifier* lIce = Put(lTile, kIce);
  facade->objectives = {kIce};
  EXPECT_FALSE(lTile->OnPop(*grid, *facade));
  EXPECT_EQ(lIce->health, 1);
  EXPECT_TRUE(facade->amounts.empty());
  // The second hit brings health from 1 to 0 and credits the ice at once, yet the tile still does
  // not pop. Ice stays active until its deactivate time has run out.
  EXPECT_FALSE(lTile->OnPop(*grid, *facade));
  EXPECT_EQ(lIce->health, 0);
  EXPECT_EQ(facade->amounts, (std::vector<std::pair<int32_t, int32_t>>{{kIce, 1}}));
  EXPECT_EQ(facade->lerpers, std::vector<int32_t>{kIce});
  EXPECT_EQ(facade->stops, 1);
  EXPECT_TRUE(Log().Contains("hijack: Ice, sound key: Match3_IceHit"));
  EXPECT_TRUE(lIce->Active());
  // The extra 0.05 seconds carries the clock past the deadline, so the check does not depend on
  // which frame lands exactly on it.
  StepSeconds(lIce->tileModifierData->deactivateTime + 0.05);
  EXPECT_FALSE(lIce->Active());
  EXPECT_TRUE(lTile->OnPop(*grid, *facade));  // the third pop reaches the tile
}

TEST_F(TileModifierTest, DoubleCheckReChecksTheTileAfterAHitThatLeavesHealth) {
  Match3Tile* lTile = Spawn(2);
  Match3TileModifier* lIce = Put(lTile, kIce);
  ASSERT_TRUE(lIce->doubleCheckOnPop);
  lTile->OnPop(*grid, *facade);
  // The check is delayed: nothing is recorded right after the hit, and the tile is checked once
  // when the deactivate time has passed.
  EXPECT_TRUE(facade->checked.empty());
  StepSeconds(lIce->tileModifierData->deactivateTime + 0.05);
  EXPECT_EQ(facade->checked, std::vector<Match3Tile*>{lTile});
}

struct GoalCase {
  const char* name;
  bool levelCollectsGoal;
  int32_t credited;
};
JR_CASE_PRINTS_NAME(GoalCase)
class ModifierGoalTest : public TileModifierTest, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(ModifierGoalTest, CreditsTheGoalIdOnlyWhenTheLevelCollectsIt) {
  // A private copy keeps goal 999 and maximum health 1 out of the catalogue, which the other tests
  // read.
  auto lData = std::make_shared<TileModifierData>(*catalogue->tileModifierDataById[kIce]);
  lData->goalId = 999;
  lData->maxHealth = 1;
  Match3Tile* lTile = Spawn(1);
  Match3TileModifier* lIce = Put(lTile, kIce);
  lIce->tileModifierData = lData;
  // The modifier was spawned with the catalogue's data, so swapping the data is not enough; health
  // is set to 1 as well, so that a single pop finishes it.
  lIce->health = 1;
  if (GetParam().levelCollectsGoal) facade->objectives = {999};
  lTile->OnPop(*grid, *facade);
  ASSERT_FALSE(facade->amounts.empty());
  // The last request is compared, which leaves room for an earlier request for 999 that the level
  // did not accept.
  EXPECT_EQ(facade->amounts.back().first, GetParam().credited);
  EXPECT_EQ(facade->lerpers.back(), GetParam().credited);
}
INSTANTIATE_TEST_SUITE_P(Goals, ModifierGoalTest,
                         ::testing::Values(GoalCase{"Collected", true, 999}, GoalCase{"NotCollected", false, kIce}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(TileModifierTest, AdjacentKillFliesToItsOwnIconAndCreditsTheGoalWhenItCan) {
  auto lData = std::make_shared<TileModifierData>(*catalogue->tileModifierDataById[kCrate]);
  lData->goalId = 999;
  Match3Tile* lTile = Spawn(3);
  Match3TileModifier* lCrate = Put(lTile, kCrate);
  lCrate->tileModifierData = lData;
  facade->objectives = {999};
  // The first hit takes the crate from 2 to 1 and reports nothing. The second ends it, and here
  // the effect flies to 303 while the amount goes to 999; on the direct pop path both use the same
  // id.
  EXPECT_TRUE(lCrate->HijackOnAdjacentPop(*facade));
  EXPECT_TRUE(facade->lerpers.empty());
  EXPECT_TRUE(lCrate->HijackOnAdjacentPop(*facade));
  EXPECT_EQ(facade->lerpers, std::vector<int32_t>{kCrate});
  EXPECT_EQ(facade->amounts, (std::vector<std::pair<int32_t, int32_t>>{{999, 1}}));
  EXPECT_EQ(facade->stops, 0);  // the adjacent path leaves the search alone
  EXPECT_FALSE(lCrate->HijackOnAdjacentPop(*facade));  // no health left: not taken
}

TEST_F(TileModifierTest, CrateThatEndsLetsItsTileBeChainedAgain) {
  Build(R"(1:A0
           2:A1
           3:A2)");
  Match3Tile* lMiddle = Tile(0, 1);
  // Both links of the middle tile are cut by hand, so the neighbours found at the end must come
  // from the crate letting go.
  lMiddle->DecouplePrevious();
  lMiddle->DecoupleNext();
  Match3TileModifier* lCrate = Put(lMiddle, kCrate);
  EXPECT_FALSE(lMiddle->IsSlidable());
  lCrate->HijackOnAdjacentPop(*facade);
  lCrate->HijackOnAdjacentPop(*facade);
  StepSeconds(lCrate->tileModifierData->deactivateTime + 0.05);
  EXPECT_TRUE(lMiddle->IsSlidable());
  EXPECT_EQ(lMiddle->prevTile.Get(), Tile(0, 0));
  EXPECT_EQ(lMiddle->nextTile.Get(), Tile(0, 2));
  EXPECT_EQ(facade->checked, std::vector<Match3Tile*>{lMiddle});
}

TEST_F(TileModifierTest, SquirrelJumpsToAPlainTileWithinHalfASecondAndAFlight) {
  Build(R"(1:A0 2:B0
           3:A1 4:B1)");
  Match3Tile* lHome = Tile(0, 0);
  auto* lSquirrel = dynamic_cast<Match3SquirrelModifier*>(Put(lHome, kSquirrel));
  ASSERT_NE(lSquirrel, nullptr);
  // A tile in this state is not a landing place, which keeps the squirrel from choosing the home
  // it has just left.
  lHome->state = TileState::Destroying;  // the board is popping it
  EXPECT_TRUE(lHome->OnPop(*grid, *facade));  // the tile pops as usual
  EXPECT_EQ(lHome->Modifier(), nullptr);
  EXPECT_EQ(lSquirrel->health, 2);
  EXPECT_TRUE(lSquirrel->IsJumping());
  ASSERT_TRUE(StepUntil(60, [&] { return !lSquirrel->IsJumping(); }));
  Match3Tile* lNewHome = lSquirrel->ParentTile();
  // The parent is read once the jump is over; the tile and the squirrel must then refer to each
  // other, and the squirrel must sit on the tile's anchor.
  ASSERT_NE(lNewHome, nullptr);
  EXPECT_NE(lNewHome, lHome);
  EXPECT_EQ(lNewHome->Modifier(), lSquirrel);
  EXPECT_EQ(lSquirrel->health, 2);  // attaching did not heal it
  EXPECT_LT(glm::length(lSquirrel->GetTransform().Position() - lNewHome->TileAnchor()->GetTransform().Position()), 1e-4f);
}

TEST_F(TileModifierTest, SquirrelOnItsLastJumpLeavesAndCreditsItsOwnId) {
  Build(R"(1:A0 2:B0)");
  Match3Tile* lHome = Tile(0, 0);
  auto* lSquirrel = dynamic_cast<Match3SquirrelModifier*>(Put(lHome, kSquirrel));
  // With one health left, the pop spends the last of it. The squirrel leaves the board and is
  // credited, although the tile at {1, 0} was free to take it.
  lSquirrel->health = 1;
  lHome->OnPop(*grid, *facade);
  StepSeconds(0.6);
  EXPECT_EQ(lSquirrel->ParentTile(), nullptr);
  EXPECT_EQ(facade->amounts, (std::vector<std::pair<int32_t, int32_t>>{{kSquirrel, 1}}));
  EXPECT_EQ(facade->counterRefreshes, 1);
  EXPECT_EQ(Tile(1, 0)->Modifier(), nullptr);
}

TEST_F(TileModifierTest, SquirrelWithNoPlainTileKeepsLookingWithoutCrashing) {
  // Its own tile leaves the board and nothing else is plain: it waits, then lands once a tile rests.
  Build(R"(1:A0)");
  Match3Tile* lHome = Tile(0, 0);
  auto* lSquirrel = dynamic_cast<Match3SquirrelModifier*>(Put(lHome, kSquirrel));
  lHome->state = TileState::Destroying;
  lHome->OnPop(*grid, *facade);
  StepSeconds(2);
  EXPECT_TRUE(lSquirrel->IsJumping());
  // Clearing the state makes the home a plain tile again, and since it is the sole tile on the
  // board the squirrel has to land there.
  lHome->state = TileState::None;
  ASSERT_TRUE(StepUntil(120, [&] { return !lSquirrel->IsJumping(); }));
  EXPECT_EQ(lSquirrel->ParentTile(), lHome);
}
}  // namespace
