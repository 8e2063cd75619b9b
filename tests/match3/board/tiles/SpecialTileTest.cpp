/*
 * Covers the tiles with their own answer to a pop: popcorn that shoots a kernel, a candy apple
 * eaten side by side, a fountain that changes colour and rubbish. Some tests put a lone tile on
 * the grid, others build a track so that replacing or falling can be seen in the chain. The facade
 * records popped tiles, raised goals and later checks. Kernel flights run on curves and need
 * frames to finish, and the fountain's checks come after a delay.
 */
#include <gtest/gtest.h>

#include "../SpecialFixture.h"
#include "engine/Animator.h"
#include "engine/Transform.h"
#include "match3/board/tiles/CandyAppleTile.h"
#include "match3/board/tiles/FountainTile.h"
#include "match3/board/tiles/PopcornTile.h"
#include "match3/board/tiles/RubbishTile.h"
#include "match3/board/tiles/detail/TakeTilePlace.h"

namespace {
constexpr int32_t kPopcorn = 200;
constexpr int32_t kApple = 201;
constexpr int32_t kFountain = 202;
constexpr int32_t kRubbish = 203;

class SpecialTileTest : public SpecialFixture {
 protected:
  std::vector<Match3Tile*> AllTiles() const {
    std::vector<Match3Tile*> lTiles;
    grid->GetAllTilesOnGrid(lTiles);
    return lTiles;
  }
  // Sets the grid cell and the tile's own coords but joins no track, which is the state the tests
  // without a track rely on.
  Match3Tile* Place(int32_t aId, int aX, int aY) {
    Match3Tile* lTile = Spawn(aId);
    grid->SetTileOnGrid(lTile, aX, aY);
    lTile->coords = {aX, aY};
    return lTile;
  }
};

TEST_F(SpecialTileTest, PopcornPopsOnceFromAdjacentPops) {
  auto* lPopcorn = dynamic_cast<PopcornTile*>(Place(kPopcorn, 0, 0));
  ASSERT_NE(lPopcorn, nullptr);
  AdjacentPopData lSides;
  lSides.SetRight(true);
  EXPECT_TRUE(lPopcorn->OnAdjacentPop(*grid, *facade, &lSides));
  EXPECT_FALSE(lPopcorn->OnAdjacentPop(*grid, *facade, &lSides));
  EXPECT_EQ(facade->popped, std::vector<Match3Tile*>{lPopcorn});
}

TEST_F(SpecialTileTest, KernelShotRaisesTheGoalAndTakesItsTargetsPlaceOnTheTrack) {
  Build(R"(1:A0 .
           2:A1 200
           3:A2 .)");
  auto* lPopcorn = dynamic_cast<PopcornTile*>(Tile(1, 1));
  ASSERT_NE(lPopcorn, nullptr);
  facade->objectives = {kPopcorn};
  auto lAll = AllTiles();
  lPopcorn->Pop(*grid, *facade, *pools, lAll, curves, "Main");
  EXPECT_FALSE(lPopcorn->IsKernel());
  // The goal rises when the shot is fired, before the kernel has landed.
  EXPECT_EQ(facade->goals, (std::vector<std::pair<int32_t, int32_t>>{{kPopcorn, 1}}));
  Match3Tile* lTarget = nullptr;
  // The target can be any of the track's tiles, so it is recognised by the state the shot put it
  // in.
  for (Match3Tile* lTile : tracks[0]->TilesOnTrack())
    if (lTile->state == TileState::Destroying) lTarget = lTile;
  ASSERT_NE(lTarget, nullptr);
  // Cell and index are noted before the flight, because the target is off the track when the
  // kernel lands and its index then reads -1.
  const Vector2Int lCell = lTarget->coords;
  const int lIndex = tracks[0]->IndexOf(lTarget);
  // The cap of 40 frames ends the loop even if a curve does not finish; the checks below then fail
  // instead of the test hanging.
  for (int i = 0; i < 40 && curves.ActiveCurves() > 0; ++i) SpecialFrame();
  Match3Tile* lKernel = grid->GetTileOnGrid(lCell);
  ASSERT_NE(lKernel, nullptr);
  EXPECT_EQ(lKernel->Id(), kPopcorn);
  EXPECT_EQ(tracks[0]->IndexOf(lKernel), lIndex);
  EXPECT_EQ(tracks[0]->IndexOf(lTarget), -1);
  EXPECT_EQ(lKernel->track, tracks[0].get());
  EXPECT_EQ(facade->checked, std::vector<Match3Tile*>{lKernel});
}

TEST_F(SpecialTileTest, KernelShotOnABoardWithNoTileReturnsItsKernel) {
  // The popcorn is not on the grid and the board is empty: the pick has nothing to draw from.
  auto* lPopcorn = dynamic_cast<PopcornTile*>(Spawn(kPopcorn));
  std::vector<Match3Tile*> lNone;
  // With no target there must be no flight left running and no goal raised.
  lPopcorn->Pop(*grid, *facade, *pools, lNone, curves, "Main");
  EXPECT_TRUE(facade->goals.empty());
  EXPECT_EQ(curves.ActiveCurves(), 0);
}

TEST_F(SpecialTileTest, AVomitOrKernelTileTakesThePlaceOfATileWithNoTrack) {
  Match3Tile* lOld = Place(1, 2, 2);
  Match3Tile* lNew = Spawn(kPopcorn);
  ASSERT_TRUE(board_detail::TakeTilePlace(*lOld, *lNew, *grid, *pools, facade, "Main"));
  EXPECT_EQ(grid->GetTileOnGrid(2, 2), lNew);
  EXPECT_EQ(lNew->track, nullptr);
  EXPECT_FALSE(lOld->Visible());
}

TEST_F(SpecialTileTest, CandyAppleBittenOnTwoSidesAtOnceThenPopsFromTheFourth) {
  auto* lApple = dynamic_cast<CandyAppleTile*>(Place(kApple, 1, 1));
  ASSERT_NE(lApple, nullptr);
  Animator* lAnimator = lApple->GetGameObject().GetComponent<Animator>();
  ASSERT_NE(lAnimator, nullptr);
  Step();  // well past the multi-bite window of the apple's creation
  AdjacentPopData lTwo;
  lTwo.SetTop(true);
  lTwo.SetLeft(true);
  EXPECT_TRUE(lApple->OnAdjacentPop(*grid, *facade, &lTwo));
  // Top is 1 and left is 8, so the eaten sides are 9. The animator's Index holds the sides still
  // there, 15 - 9 = 6.
  EXPECT_EQ(lApple->permanentIndex, AdjacentPopData::kTop | AdjacentPopData::kLeft);
  EXPECT_EQ(lAnimator->GetInteger("ChompType"), CandyAppleTile::kSeveralSides);
  EXPECT_EQ(lAnimator->GetInteger("Index"), 15 - 9);
  EXPECT_TRUE(facade->popped.empty());
  // The pause separates the next bite from the double one, so that the bottom side is taken as a
  // bite of its own.
  StepSeconds(0.5);
  AdjacentPopData lBottom;
  lBottom.SetBottom(true);
  lApple->OnAdjacentPop(*grid, *facade, &lBottom);
  EXPECT_EQ(lAnimator->GetInteger("ChompType"), 3);
  AdjacentPopData lRight;
  lRight.SetRight(true);
  // Right is the last side missing from the mask, and completing it is what pops the apple.
  lApple->OnAdjacentPop(*grid, *facade, &lRight);
  EXPECT_EQ(facade->popped, std::vector<Match3Tile*>{lApple});
}

TEST_F(SpecialTileTest, BlastThatLeavesAnAppleFallsBackIntoItsChain) {
  Build(R"(1:A0
           201:A1
           2:A2)");
  auto* lApple = dynamic_cast<CandyAppleTile*>(Tile(0, 1));
  // The tile above is being destroyed and the one below is not, so the blast takes just the
  // apple's top side. Three sides remain, and the apple goes back to falling along its track
  // instead of popping.
  Tile(0, 0)->state = TileState::Destroying;
  lApple->OnExplode(*grid, *facade);
  EXPECT_EQ(lApple->permanentIndex, AdjacentPopData::kTop);
  EXPECT_EQ(lApple->state, TileState::Falling);
  EXPECT_TRUE(facade->popped.empty());
}

TEST_F(SpecialTileTest, BlastOnAnAppleWithNoTrackLeavesItAtRest) {
  auto* lApple = dynamic_cast<CandyAppleTile*>(Place(kApple, 3, 3));
  // There is no chain to fall into here, so the state must return to None rather than Falling.
  lApple->OnExplode(*grid, *facade);
  EXPECT_EQ(lApple->state, TileState::None);
}

TEST_F(SpecialTileTest, FountainStaysChangesToAnotherAllowedColourAndChecksAgainLater) {
  auto* lFountain = dynamic_cast<FountainTile*>(Place(kFountain, 0, 0));
  ASSERT_NE(lFountain, nullptr);
  ASSERT_NE(lFountain->fountainData, nullptr);
  lFountain->fountainData->availableIds = {2, 3};
  lFountain->OnShow();
  // With two allowed ids, a change to a different one means the fountain alternates between 2 and
  // 3. No time passes inside the loop, so ten delayed checks are pending together and all ten must
  // arrive.
  for (int i = 0; i < 10; ++i) {
    const int32_t lBefore = lFountain->Id();
    EXPECT_FALSE(lFountain->OnPop(*grid, *facade));
    EXPECT_NE(lFountain->Id(), lBefore);
    EXPECT_TRUE(lFountain->Id() == 2 || lFountain->Id() == 3);
    EXPECT_EQ(lFountain->primarySpriteRenderer->GetSprite(),
              lFountain->fountainData->fountainSprites[static_cast<size_t>(lFountain->index)]);
  }
  EXPECT_TRUE(lFountain->PopsAdjacentWhenNotPopped());
  StepSeconds(lFountain->PostPopTime() + 0.05);
  EXPECT_EQ(facade->checked.size(), 10u);
  // The list was written straight into fountainData, not into a copy, so it is emptied again here.
  // The EXPECT checks above carry on after a failure and do not skip this line.
  lFountain->fountainData->availableIds.clear();
}

TEST_F(SpecialTileTest, RubbishPopsOnceUnlessItsTemplateSaysOtherwise) {
  auto* lRubbish = dynamic_cast<RubbishTile*>(Place(kRubbish, 0, 0));
  ASSERT_NE(lRubbish, nullptr);
  EXPECT_TRUE(lRubbish->OnAdjacentPop(*grid, *facade, nullptr));
  EXPECT_FALSE(lRubbish->OnAdjacentPop(*grid, *facade, nullptr));
  // OnShow readies the tile again, this time with popping switched off, so the refusal no longer
  // comes from the earlier pop.
  lRubbish->cachedPoppable = false;
  lRubbish->OnShow();
  EXPECT_FALSE(lRubbish->OnAdjacentPop(*grid, *facade, nullptr));
  EXPECT_EQ(facade->popped.size(), 1u);
}
}  // namespace
