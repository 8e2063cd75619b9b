/*
 * Checks the tile pools through the fixture's `pools`: weighted random draws, spawning by id, the
 * state a tile has after spawn and return, and the tie between a tile and its modifier. Draw tests
 * first narrow the allowed kinds with AllowOnly, then look at the front part of AllTileIds, which
 * AllowedTilesIndex bounds. Draws come from the shared Random state, so a test that judges a ratio
 * or a sequence seeds it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "../BoardFixture.h"
#include "engine/Random.h"
#include "match3/board/modifiers/Match3TileModifier.h"

class TilePoolTest : public BoardFixture {
 protected:
  // Counts inside the allowed prefix only, since ids at or past AllowedTilesIndex() are listed but
  // cannot be drawn. An id appears there once per unit of weight.
  int Count(int32_t aId) const {
    const auto& lIds = pools->AllTileIds();
    return static_cast<int>(std::count(lIds.begin(), lIds.begin() + pools->AllowedTilesIndex(), aId));
  }
  // Shuts out the primary kinds before allowing the given ones, so whatever the fixture allowed
  // cannot add to the counts. An empty list leaves no primary kind to draw.
  void AllowOnly(std::vector<std::pair<int32_t, int32_t>> aWeights) {
    for (const auto& lData : catalogue->primaryTileData) pools->SetTileAllowed(lData->id, false);
    for (const auto& [lId, lWeight] : aWeights) {
      pools->SetTileAllowed(lId, true);
      pools->SetTileWeight(lId, lWeight);
    }
  }
};

TEST_F(TilePoolTest, WeightsGiveSharesOfTheDraw) {
  AllowOnly({{1, 3}, {2, 1}});
  // Weights 3 and 1 take 3 + 1 = 4 entries, so id 1 should come out about three times in four.
  EXPECT_EQ(pools->AllowedTilesIndex(), 4);
  EXPECT_EQ(Count(1), 3);
  EXPECT_EQ(Count(2), 1);
  Random::InitState(99);
  std::map<int32_t, int> lDrawn;
  for (int i = 0; i < 4000; ++i) {
    Match3Tile* lTile = pools->SpawnRandomTile(true);
    ASSERT_NE(lTile, nullptr);
    ++lDrawn[lTile->Id()];
    // Handing the tile back inside the loop keeps 4000 draws from needing 4000 instances.
    pools->ReturnTile(lTile);
  }
  EXPECT_EQ(lDrawn.size(), 2u);
  // About 3000 draws against 1000. The tolerance accepts ratios from 2.65 to 3.35, and the fixed
  // seed keeps the outcome from changing between runs.
  EXPECT_NEAR(static_cast<double>(lDrawn[1]) / lDrawn[2], 3.0, 0.35);
}

TEST_F(TilePoolTest, SeededDrawsRepeat) {
  AllowOnly({{1, 2}, {3, 1}, {5, 4}});
  // Seeds inside the lambda, so both calls start from the same random state, and returns each tile
  // before the next draw, so neither call leaves tiles out for the other.
  auto lDraw = [&] {
    Random::InitState(7);
    std::vector<int32_t> lIds;
    for (int i = 0; i < 50; ++i) {
      Match3Tile* lTile = pools->SpawnRandomTile(true);
      lIds.push_back(lTile->Id());
      pools->ReturnTile(lTile);
    }
    return lIds;
  };
  EXPECT_EQ(lDraw(), lDraw());
}

TEST_F(TilePoolTest, WeightBelowOneCountsAsOneAndAllowingTwiceChangesNothing) {
  // Zero and negative weights still leave one entry per allowed kind; a kind is removed from the
  // draw by disallowing it, not by its weight.
  AllowOnly({{1, 0}, {2, -4}});
  EXPECT_EQ(Count(1), 1);
  EXPECT_EQ(Count(2), 1);
  const auto lBefore = pools->AllTileIds();
  // Allowing an allowed kind succeeds but adds no entry, so the index stays at 2. An id the pools
  // do not know is refused with false.
  EXPECT_TRUE(pools->SetTileAllowed(1, true));
  EXPECT_EQ(pools->AllowedTilesIndex(), 2);
  EXPECT_FALSE(pools->SetTileAllowed(999, true));
  EXPECT_FALSE(pools->SetTileWeight(999, 2));
  EXPECT_EQ(pools->SpawnSpecificTile(3, true), nullptr);  // disallowed
  EXPECT_NE(pools->SpawnSpecificTile(3, false), nullptr);
}

TEST_F(TilePoolTest, NoAllowedTileSpawnsNothingAndTakesNothingOut) {
  AllowOnly({});
  EXPECT_EQ(pools->AllowedTilesIndex(), 0);
  // Baseline for the last check: if a failed draw had kept an instance, the spawn by id would have
  // to create another and the count would rise.
  const size_t lMade = GameObject::FindObjectsOfType<Match3Tile>().size();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pools->SpawnRandomTile(true), nullptr);
  // The first listed kind has one instance; it is still free, so taking it makes no new one.
  EXPECT_NE(pools->SpawnSpecificTile(pools->AllTileIds()[0], false), nullptr);
  EXPECT_EQ(GameObject::FindObjectsOfType<Match3Tile>().size(), lMade);
}

TEST_F(TilePoolTest, SpawnedTileIsShownAndAtRest) {
  Match3Tile* lTile = Spawn(4);
  ASSERT_NE(lTile, nullptr);
  EXPECT_TRUE(lTile->Visible());
  EXPECT_EQ(lTile->state, TileState::None);
  EXPECT_TRUE(lTile->acceptsInput);
  EXPECT_FALSE(lTile->reportPop);
  EXPECT_EQ(lTile->tileType, TileType::Primary);
  EXPECT_EQ(lTile->primarySpriteRenderer->GetSprite(), "Tile_Yellow");
}

TEST_F(TilePoolTest, ReturnedTileLetsGoOfItsNeighbours) {
  Match3Tile* lA = Spawn(1);
  Match3Tile* lB = Spawn(2);
  Match3Tile* lC = Spawn(3);
  // B sits between A and C, so returning it has four links to clear: its own two and the one each
  // neighbour holds to it.
  ASSERT_TRUE(lB->CouplePrevious(lA));
  ASSERT_TRUE(lB->CoupleNext(lC));
  ASSERT_TRUE(pools->ReturnTile(lB));
  EXPECT_FALSE(lB->prevTile);
  EXPECT_FALSE(lB->nextTile);
  EXPECT_FALSE(lA->nextTile);  // no link into the pool is left behind
  EXPECT_FALSE(lC->prevTile);
  EXPECT_FALSE(lB->Visible());
  EXPECT_EQ(lB->GetTransform().Position(), Vector3(500, 500, 500));
}

TEST_F(TilePoolTest, ReturnTileTakesTheModifierBackToItsOwnPool) {
  Match3Tile* lTile = Spawn(1);
  Match3TileModifier* lModifier = pools->SpawnTileModifier(300);
  ASSERT_NE(lModifier, nullptr);
  lTile->AttachModifier(lModifier);
  EXPECT_TRUE(lTile->ContainsActiveModifier());
  EXPECT_FALSE(lTile->IsSlidable());  // the cage holds it
  EXPECT_EQ(lModifier->GetTransform().GetParent(), &lTile->TileAnchor()->GetTransform());
  // The test hands back only the tile. The attached modifier has to be detached, refilled to full
  // health and put in its own pool as part of that call.
  ASSERT_TRUE(pools->ReturnTile(lTile));
  EXPECT_EQ(lTile->Modifier(), nullptr);
  EXPECT_EQ(lModifier->ParentTile(), nullptr);
  EXPECT_FALSE(lModifier->Active());
  EXPECT_EQ(lModifier->health, lModifier->MaxHealth());
  EXPECT_EQ(lModifier->GetTransform().GetParent(), nullptr);
  EXPECT_EQ(pools->SpawnTileModifier(300), lModifier);  // the most recently returned comes out first
}

TEST_F(TilePoolTest, FlagsFollowAnActiveModifier) {
  Match3Tile* lTile = Spawn(1);
  EXPECT_TRUE(lTile->RainbowCanTarget());
  Match3TileModifier* lModifier = pools->SpawnTileModifier(300);
  lTile->AttachModifier(lModifier);
  // Matching stays allowed under the cage while rainbow targeting does not. The steps below
  // separate the two conditions: targeting depends on the modifier's remaining health, sliding on
  // whether it is active at all.
  EXPECT_TRUE(lTile->IsMatchable());
  EXPECT_FALSE(lTile->RainbowCanTarget());
  lModifier->health = 0;  // spent but still active: matching and rainbow follow the tile again
  EXPECT_TRUE(lTile->RainbowCanTarget());
  EXPECT_FALSE(lTile->IsSlidable());
  lModifier->active = false;
  EXPECT_TRUE(lTile->IsSlidable());
}

TEST_F(TilePoolTest, ReportedPopMarksTheSwapEvenWhenTheModifierTakesIt) {
  Match3Tile* lTile = Spawn(1);
  lTile->AttachModifier(pools->SpawnTileModifier(300));
  lTile->reportPop = true;
  // The modifier absorbs this pop, hence false, yet the swap is still marked. reportPop is cleared
  // on the way, so the same move is not reported again by the next pop.
  EXPECT_FALSE(lTile->OnPop(*grid, *match3));
  EXPECT_EQ(match3->swapsMarked, 1);
  EXPECT_EQ(match3->stopSearches, 2);  // the reported move, and the cage's last hit
  EXPECT_FALSE(lTile->reportPop);
  EXPECT_TRUE(lTile->OnPop(*grid, *match3));  // no health left: the tile pops
}

TEST_F(TilePoolTest, CouplingNeedsTwoSlidableTilesNotPopping) {
  Match3Tile* lA = Spawn(1);
  Match3Tile* lRubbish = Spawn(203);
  Match3Tile* lB = Spawn(2);
  EXPECT_FALSE(lA->CoupleNext(lRubbish));
  lB->state = TileState::Destroying;
  EXPECT_FALSE(lA->CoupleNext(lB));
  // Restoring the state is the only change before the same pair couples, which shows that
  // Destroying alone caused the refusal.
  lB->state = TileState::None;
  EXPECT_TRUE(lA->CoupleNext(lB));
  EXPECT_EQ(lB->prevTile.Get(), lA);
}

TEST_F(TilePoolTest, TrackPositionsAreRoundedToFiveDecimals) {
  Match3Tile* lTile = Spawn(1);
  // 1.2345678 rounds up in the fifth decimal to 1.23457. The second value, -0.0000049, is less
  // than half of 0.00001 away from zero and so becomes 0.
  lTile->SetTrackLerpValue(1.2345678f);
  EXPECT_FLOAT_EQ(lTile->TrackLerpValue(), 1.23457f);
  lTile->SetReleasedTrackLerpValue(-0.0000049f);
  EXPECT_FLOAT_EQ(lTile->ReleasedTrackLerpValue(), 0.0f);
}

TEST_F(TilePoolTest, ReturningWhatIsAlreadyBackAnswersFalseAndChangesNothing) {
  Match3Tile* lTile = Spawn(1);
  Match3TileModifier* lModifier = pools->SpawnTileModifier(301);
  ASSERT_TRUE(pools->ReturnTile(lTile));
  ASSERT_TRUE(pools->ReturnTileModifier(lModifier));
  // If a second return were accepted, the same pointer would be free twice and two later spawns
  // would hand out one object as two.
  EXPECT_FALSE(pools->ReturnTile(lTile));
  EXPECT_FALSE(pools->ReturnTileModifier(lModifier));
  // Counted once: two tiles out are two different tiles, and so are two modifiers.
  Match3Tile* lFirst = Spawn(1);
  Match3Tile* lSecond = Spawn(1);
  EXPECT_EQ(lFirst, lTile);
  EXPECT_NE(lSecond, lFirst);
  Match3TileModifier* lModA = pools->SpawnTileModifier(301);
  Match3TileModifier* lModB = pools->SpawnTileModifier(301);
  EXPECT_EQ(lModA, lModifier);
  EXPECT_NE(lModB, lModA);
  // The same holds for a kind whose pool has a single instance.
  Match3Tile* lOut = Spawn(200);
  ASSERT_TRUE(pools->ReturnTile(lOut));
  EXPECT_FALSE(pools->ReturnTile(lOut));
}
