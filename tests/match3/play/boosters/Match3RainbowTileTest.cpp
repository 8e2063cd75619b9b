// The rainbow booster and the pot of gold: choosing a colour and what it costs, cancelling, the side
// pieces at the board's edges, the board wipe, the input lock and the coins of the pot.
#include <gtest/gtest.h>

#include <vector>

#include "../BoosterFixture.h"
#include "app/playerdata/PersistentGameData.h"
#include "match3/board/modifiers/Brambles.h"
#include "match3/play/boosters/Match3PotOfGoldTile.h"
#include "match3/play/boosters/Match3RainbowTile.h"
#include "match3/play/eliteboosters/EliteBoosterController.h"
#include "match3/play/tutorial/TutorialController.h"
#include "support/CaseName.h"

namespace {
using State = Match3RainbowTile::State;

// Plays the rainbow and the pot of gold through real taps and drags. The first tap opens the
// choice and locks the input; after a short transition a neighbour picks the colour and costs a
// swap, while another cell cancels. The tests follow the tile through its states, from
// Transitioning to Input, then Popping or back through Transitioning, until it is Inactive. Along
// the way they check the swaps, the coins and the locks, which must all be let go at the end.
class Match3RainbowTileTest : public BoosterFixture {
 protected:
  // The wait of 0.4 s brings the rainbow from Transitioning to Input, where the second tap counts
  // as a choice. With a cell that is no neighbour this cancels instead.
  void Choose(Vector2Int aRainbow, Vector2Int aNeighbour) {
    Tap(aRainbow);
    StepSeconds(0.4);
    Tap(aNeighbour);
  }
  // Gives the tiles of one id as they stand now; the list does not follow later falls.
  std::vector<Match3Tile*> TilesOf(int32_t aId) const {
    std::vector<Match3Tile*> lTiles, lOut;
    Grid().GetAllTilesOnGrid(lTiles);
    for (Match3Tile* lTile : lTiles)
      if (lTile->Id() == aId) lOut.push_back(lTile);
    return lOut;
  }
  // A piece whose handle is empty counts as hidden.
  static bool Shown(const Handle<GameObject>& aPiece) { return aPiece.Get() && aPiece.Get()->ActiveSelf(); }
};

TEST_F(Match3RainbowTileTest, ChoosingANeighbourTakesEveryTileOfItsColourForOneSwap) {
  Play(NineByNine());
  auto* lRainbow = Place<Match3RainbowTile>(kRainbow, {4, 4});
  ASSERT_TRUE(lRainbow);
  Settle();
  // Read after the board has settled, because a match could still change the neighbour before
  // that.
  const int32_t lColour = At({4, 3})->Id();
  const std::vector<Match3Tile*> lTargets = TilesOf(lColour);
  const int32_t lSwaps = base->Swaps();
  Tap({4, 4});
  EXPECT_EQ(lRainbow->CurrentState(), State::Transitioning);
  // The lock is taken by the first tap itself, before any choice is made.
  EXPECT_TRUE(base->allowInput.IsLocked());
  EXPECT_TRUE(Shown(lRainbow->centerMask));
  StepSeconds(0.4);
  EXPECT_EQ(lRainbow->CurrentState(), State::Input);
  ASSERT_TRUE(base->tutorialController.Get());
  // Opening the choice must not set the trigger; only picking a colour does.
  EXPECT_FALSE(base->tutorialController.Get()->isRainbowTileTriggered);
  Tap({4, 3});
  EXPECT_EQ(lRainbow->CurrentState(), State::Popping);
  EXPECT_EQ(lRainbow->SelectedId(), lColour);
  EXPECT_EQ(base->Swaps(), lSwaps - 1);
  EXPECT_TRUE(base->tutorialController.Get()->isRainbowTileTriggered);  // a tutorial hears of the choice
  ASSERT_TRUE(StepUntil(60 * 20, [&] { return lRainbow->CurrentState() == State::Inactive; }));
  EXPECT_FALSE(base->allowInput.IsLocked());
  // Checked again at the end, because the pops that follow the choice must not cost a further
  // swap.
  EXPECT_EQ(base->Swaps(), lSwaps - 1);
  ASSERT_TRUE(Settle());
  // At least the tiles counted before; others of the same colour that fall in and match can raise
  // the number.
  EXPECT_GE(TilePops(lColour), static_cast<int>(lTargets.size()));
  EXPECT_EQ(TilePops(kRainbow), 1);
  // Every lerper sent to a target has to be back in the pool, or later rainbows would find fewer.
  EXPECT_EQ(boosters->RainbowLerperPool()->Available(), BoosterController::kRainbowLerpers);
}

TEST_F(Match3RainbowTileTest, ADragOntoANeighbourChoosesItToo) {
  Play(NineByNine());
  auto* lRainbow = Place<Match3RainbowTile>(kRainbow, {4, 4});
  Settle();
  const int32_t lColour = At({4, 5})->Id();
  Tap({4, 4});
  StepSeconds(0.4);
  // The drag starts on the rainbow's own cell and ends on the neighbour, so the cell where it ends
  // is the choice.
  Drag({4, 4}, {4, 5});
  EXPECT_EQ(lRainbow->CurrentState(), State::Popping);
  EXPECT_EQ(lRainbow->SelectedId(), lColour);
}

TEST_F(Match3RainbowTileTest, ATapAnywhereElseCancelsWithoutCharge) {
  Play(NineByNine());
  auto* lRainbow = Place<Match3RainbowTile>(kRainbow, {4, 4});
  Settle();
  const int32_t lSwaps = base->Swaps();
  // {0, 8} is on the board but not beside the rainbow, so this tap is the cancel.
  Choose({4, 4}, {0, 8});
  EXPECT_EQ(lRainbow->CurrentState(), State::Transitioning);
  // Closing takes a transition as well, and only after it is the input free again.
  StepSeconds(0.4);
  EXPECT_EQ(lRainbow->CurrentState(), State::Inactive);
  EXPECT_FALSE(base->allowInput.IsLocked());
  EXPECT_EQ(base->Swaps(), lSwaps);
  EXPECT_TRUE(lRainbow->Visible());
}

// The four flags name the sides that have a neighbour. Row 0 is the top one, so {4, 0} has no top
// piece, and {0, 4} in column 0 has no left one.
struct EdgeCase {
  const char* name;
  Vector2Int cell;
  bool top, bottom, left, right;
};
JR_CASE_PRINTS_NAME(EdgeCase)

class RainbowEdgeTest : public Match3RainbowTileTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(RainbowEdgeTest, ShowsASidePieceOnlyBesideANeighbourOnTheBoard) {
  Play(NineByNine());
  auto* lRainbow = Place<Match3RainbowTile>(kRainbow, GetParam().cell);
  ASSERT_TRUE(lRainbow);
  Settle();
  Tap(GetParam().cell);
  // Halfway through the opening the pieces are already switched on or off.
  StepSeconds(0.2);
  EXPECT_EQ(Shown(lRainbow->topMask), GetParam().top);
  EXPECT_EQ(Shown(lRainbow->bottomMask), GetParam().bottom);
  EXPECT_EQ(Shown(lRainbow->leftMask), GetParam().left);
  EXPECT_EQ(Shown(lRainbow->rightMask), GetParam().right);
}

INSTANTIATE_TEST_SUITE_P(Cells, RainbowEdgeTest,
                         ::testing::Values(EdgeCase{"TopLeftCorner", {0, 0}, false, true, false, true},
                                           EdgeCase{"RowZero", {4, 0}, false, true, true, true},
                                           EdgeCase{"ColumnZero", {0, 4}, true, true, false, true},
                                           EdgeCase{"Centre", {4, 4}, true, true, true, true}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(Match3RainbowTileTest, TwoRainbowsSideBySideWipeTheBoardOncePoppingEachTileOnce) {
  Play(NineByNine());
  auto* lFirst = Place<Match3RainbowTile>(kRainbow, {4, 4});
  auto* lSecond = Place<Match3RainbowTile>(kRainbow, {5, 4});
  ASSERT_TRUE(lFirst && lSecond);
  Settle();
  const int32_t lSwaps = base->Swaps();
  // Collected before the choice, so the list is the full board as the wipe meets it, both rainbows
  // included.
  std::vector<Match3Tile*> lBefore;
  Grid().GetAllTilesOnGrid(lBefore);
  Choose({4, 4}, {5, 4});
  EXPECT_TRUE(lFirst->BoardWipe());
  EXPECT_EQ(base->Swaps(), lSwaps - 1);
  // The whole board freezes at the choice.
  for (Match3Tile* lTile : lBefore) EXPECT_EQ(lTile->state, TileState::Destroying);
  // Every tile pops at the wipe's pre-pop time, before any new tile has fallen in.
  StepSeconds(lFirst->boardWipePrePopTime + 0.05);
  int lPlain = 0;
  for (int32_t lId = 1; lId <= 5; ++lId) lPlain += TilePops(lId);
  // 81 cells less the two rainbows leave 79 plain tiles. A tile popped twice or left out would
  // change the sum.
  EXPECT_EQ(lPlain, 79);
  ASSERT_TRUE(StepUntil(60 * 5, [&] { return lFirst->CurrentState() == State::Inactive; }));
  ASSERT_TRUE(Settle());
  // The second rainbow goes as a part of the wipe and must not start a choice or a pop of its own.
  EXPECT_EQ(TilePops(kRainbow), 2) << "each rainbow pops once";
  EXPECT_FALSE(base->allowInput.IsLocked());
  EXPECT_EQ(base->Swaps(), lSwaps - 1);
}

TEST_F(Match3RainbowTileTest, ARainbowHiddenWhileItHoldsTheInputLetsGoOfIt) {
  Play(NineByNine());
  auto* lRainbow = Place<Match3RainbowTile>(kRainbow, {4, 4});
  Settle();
  Choose({4, 4}, {4, 3});
  ASSERT_EQ(lRainbow->CurrentState(), State::Popping);
  ASSERT_TRUE(base->allowInput.IsLocked());
  // No step follows, so the tile has to let go of the lock inside this call. A lock left behind by
  // a tile that is gone would keep the input off.
  facade->InstantlyPopTile(lRainbow);  // taken off the board mid-pick
  EXPECT_EQ(lRainbow->CurrentState(), State::Inactive);
  EXPECT_FALSE(base->allowInput.IsLocked());
}

TEST_F(Match3RainbowTileTest, TheRainbowsOwnLockGoesButATutorialsLockStays) {
  Play(NineByNine());
  auto* lRainbow = Place<Match3RainbowTile>(kRainbow, {4, 4});
  Settle();
  Tap({4, 4});
  // A lock id of its own stands for another holder, so that the rainbow's release can be told
  // apart from clearing the whole lock.
  const int32_t lTutorial = MultiLock::GetUniqueLock();
  base->allowInput.AddLock(lTutorial);
  // The rainbow reads the pointer itself, so the choice still reaches it.
  StepSeconds(0.4);
  Tap({4, 3});
  ASSERT_TRUE(StepUntil(60 * 20, [&] { return lRainbow->CurrentState() == State::Inactive; }));
  EXPECT_TRUE(base->allowInput.IsLocked());
  base->allowInput.RemoveLock(lTutorial);
  // With the tutorial's lock gone nothing is left, which shows that the rainbow had already
  // removed its own.
  EXPECT_FALSE(base->allowInput.IsLocked());
}

// While the rainbow waits for its choice the elite booster buttons are off too; a cancel frees them,
// but not from a lock another holder keeps.
TEST_F(Match3RainbowTileTest, AChoosingRainbowHoldsTheEliteBoosterButtonsUntilItIsDone) {
  Play(NineByNine());
  EliteBoosterController* lElite = base->eliteBoosterController.Get();
  ASSERT_NE(lElite, nullptr);
  Place<Match3RainbowTile>(kRainbow, {4, 4});
  Settle();
  const int32_t lOther = MultiLock::GetUniqueLock();
  facade->LockEliteBoosterButton(1, lOther);
  // Button 0 is free before the choice, so the lock seen on it below comes from the rainbow.
  EXPECT_FALSE(lElite->IsButtonLocked(0));
  Choose({4, 4}, {0, 8});
  // Checked right after the cancelling tap: the buttons stay off while the rainbow is still
  // closing.
  for (int32_t i = 0; i < 3; ++i) EXPECT_TRUE(lElite->IsButtonLocked(i)) << i;
  StepSeconds(0.4);
  EXPECT_FALSE(lElite->IsButtonLocked(0));
  // Button 1 was held twice, so it stays off until the other holder lets go as well.
  EXPECT_TRUE(lElite->IsButtonLocked(1));
  EXPECT_FALSE(lElite->IsButtonLocked(2));
  facade->UnlockEliteBoosterButton(1, lOther);
  EXPECT_FALSE(lElite->IsButtonLocked(1));
}

// The rainbow's own pop hits the bramble in its cell, and its final pop hits it once more.
TEST_F(Match3RainbowTileTest, ABrambleUnderTheRainbowIsHitTwiceByItsLastPop) {
  Play(NineByNine(R"(,"trackModifierCoords":[[4,4]],"trackModifierIds":[400])"));
  // The cast gives null for an empty cell or another kind of modifier, and the check below then
  // ends the test.
  auto* lBramble = dynamic_cast<Brambles*>(Grid().GetTrackModifierOnGrid(4, 4));
  ASSERT_TRUE(lBramble);
  // Taken before the rainbow is placed, so every hit from there on is counted.
  const int lHealth = lBramble->health;
  Place<Match3RainbowTile>(kRainbow, {4, 4});
  Settle();
  Choose({4, 4}, {4, 3});
  ASSERT_TRUE(StepUntil(60 * 20, [&] { return !base->allowInput.IsLocked(); }));
  EXPECT_EQ(lBramble->health, lHealth - 2);
}

TEST_F(Match3RainbowTileTest, APotOfGoldPaysACoinForEveryTileItPopsItselfIncluded) {
  Play(NineByNine());
  auto* lPot = Place<Match3PotOfGoldTile>(kPotOfGold, {4, 4});
  ASSERT_TRUE(lPot);
  Settle();
  const int32_t lColour = At({4, 3})->Id();
  // Counted before the choice. The pot itself adds one, hence lTargets + 1 below, and tiles that
  // fall in later can only add more.
  const int lTargets = static_cast<int>(TilesOf(lColour).size());
  const int lCoins = PersistentGameData::Instance()->gameStats.coinsCollected;
  Choose({4, 4}, {4, 3});
  ASSERT_TRUE(StepUntil(60 * 20, [&] { return lPot->CurrentState() == State::Inactive; }));
  Step();
  EXPECT_GE(PersistentGameData::Instance()->gameStats.coinsCollected - lCoins, lTargets + 1);
  EXPECT_TRUE(base->coinCanvas.Get()->IsShown());
  // The coin counter stays up for a while after the payment, so the test waits for the pre-pop
  // time and about two seconds more.
  StepSeconds(lPot->PrePopTime() + 2.1);
  EXPECT_FALSE(base->coinCanvas.Get()->IsShown());
}

TEST_F(Match3RainbowTileTest, APotThatIsCancelledPaysNothing) {
  Play(NineByNine());
  Place<Match3PotOfGoldTile>(kPotOfGold, {4, 4});
  Settle();
  const int lCoins = PersistentGameData::Instance()->gameStats.coinsCollected;
  Choose({4, 4}, {0, 8});
  // Long enough for the closing transition to end and for a wrongly started payment to show.
  StepSeconds(1.0);
  EXPECT_EQ(PersistentGameData::Instance()->gameStats.coinsCollected, lCoins);
  EXPECT_FALSE(base->coinCanvas.Get()->IsShown());
}
}  // namespace
