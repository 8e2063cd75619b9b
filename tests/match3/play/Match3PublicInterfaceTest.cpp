#include "match3/board/Match3PublicInterface.h"

#include <vector>

#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "engine/GameObject.h"

namespace {
class Match3PublicInterfaceTest : public LevelFixture {};

// The first campaign level holds input for its tutorial until the board first rests: the keys held
// before the test are the baseline.
TEST_F(Match3PublicInterfaceTest, TheLockSetsAreTheControllersOwn) {
  const std::vector<int32_t> lBefore = base->allowInput.Locks();
  facade->DisallowInput_UI(7);
  facade->DisallowInput_UI(7);
  EXPECT_TRUE(base->allowInput.IsLocked());
  EXPECT_EQ(base->allowInput.Locks().size(), lBefore.size() + 1);
  facade->AllowInput_UI(7);
  EXPECT_EQ(base->allowInput.Locks(), lBefore);
  EXPECT_EQ(&facade->AllowShuffle(), &base->allowShuffle);
  EXPECT_EQ(&facade->IgnoreSwapCount(), &base->ignoreSwapCount);
  EXPECT_EQ(facade->GetGrid(), base->Grid());
  EXPECT_EQ(facade->GameBoardBottomRightCoords(), board->BottomRightCoords());
}

TEST_F(Match3PublicInterfaceTest, DarkeningTheBoardAlwaysTakesAThirdOfASecond) {
  EXPECT_FLOAT_EQ(facade->DarkenBoard(), 0.33333334f);
  EXPECT_FLOAT_EQ(facade->UndarkenBoard(), 0.33333334f);
}

// A facade without a level controller behind it (the developer board scene) answers neutrally.
TEST_F(Match3PublicInterfaceTest, WithoutALevelControllerEveryAnswerIsNeutral) {
  auto& lLonely = GameObject::Create("Lonely").AddComponent<Match3PublicInterface>();
  lLonely.EnableCoinCanvas();
  lLonely.DisableCoinCanvas();
  lLonely.RefreshCoinCanvas();
  lLonely.AppendSwapCount(-1);
  EXPECT_FALSE(lLonely.AppendObjectiveAmount(1, 1));
  EXPECT_FALSE(lLonely.ContainsObjective(1));
  EXPECT_FALSE(lLonely.IsShuffling());
  EXPECT_FALSE(lLonely.BoardIsStagnant());
  EXPECT_EQ(lLonely.GetGrid(), nullptr);
  EXPECT_FALSE(lLonely.ReplaceTileWithBooster(100, {0, 0}));
  const std::vector<int32_t> lBefore = base->allowInput.Locks();
  lLonely.DisallowInput_UI(3);
  EXPECT_EQ(base->allowInput.Locks(), lBefore);
}
}  // namespace
