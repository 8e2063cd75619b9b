// The loading tip: the pool by level and story progress, and a draw that never repeats the last tip.
#include <algorithm>
#include <vector>

#include "app/scenes/TipTextController.h"
#include "app/screens/ScreenServices.h"
#include "engine/StoredSettings.h"
#include "tests/app/PlayerDataFixture.h"
#include "support/CaseName.h"

namespace {

// Checks which tips the controller collects for a level and for the story so far, and how it draws
// from them. The component sits on an object switched off before it is added, and the tests call
// its methods directly. PoolAt writes the level into the player data, has the pool built and
// returns a copy, so two pools can be compared. The story flags are static and outlive a test, so
// they are reset both before and after each one.
class TipTextControllerTest : public PlayerDataTest {
 protected:
  void SetUp() override {
    PlayerDataTest::SetUp();
    TipTextController::ResetStoryFlags();
    GameObject& lObject = GameObject::Create("Tips");
    lObject.SetActive(false);
    mTips = &lObject.AddComponent<TipTextController>();
  }
  void TearDown() override {
    // Drops the story callback as well: the story test installs a lambda that captures its locals
    // by reference, and it must not be called once that test has returned.
    ScreenServices::Reset();
    TipTextController::ResetStoryFlags();
    PlayerDataTest::TearDown();
  }
  std::vector<int> PoolAt(int aLevel) {
    Data().currentLevelNumber = aLevel;
    mTips->AssembleTipPool();
    return mTips->tipPool;
  }
  static bool Holds(const std::vector<int>& aPool, TipEnum aTip) {
    return std::find(aPool.begin(), aPool.end(), static_cast<int>(aTip)) != aPool.end();
  }
  TipTextController* mTips = nullptr;
};

TEST_F(TipTextControllerTest, LevelThreePoolInOrder) {
  // Comparing whole vectors checks the order too, so moving a tip within the pool fails here even
  // when the same tips are in it.
  const std::vector<int> lExpected{static_cast<int>(TipEnum::JACKHAMMER), static_cast<int>(TipEnum::BONUS_COINS),
                                   static_cast<int>(TipEnum::BALLOON_PIECE), static_cast<int>(TipEnum::FIREWORKS),
                                   static_cast<int>(TipEnum::BALLOONS), static_cast<int>(TipEnum::HOTDOG),
                                   static_cast<int>(TipEnum::ELEMENTARY)};
  EXPECT_EQ(PoolAt(3), lExpected);
  EXPECT_EQ(PoolAt(0).size(), 4u);  // the smallest pool
}

// The bound is exclusive: levelWithout is the last level whose pool lacks the tip. WATER_TRACK is
// missing at 271 and present at 272.
struct BoundCase {
  const char* name;
  TipEnum tip;
  int levelWithout;  // the bound itself
};
JR_CASE_PRINTS_NAME(BoundCase)

class TipBounds : public TipTextControllerTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(TipBounds, JoinsThePoolAboveItsBound) {
  const BoundCase& lCase = GetParam();
  EXPECT_FALSE(Holds(PoolAt(lCase.levelWithout), lCase.tip));
  EXPECT_TRUE(Holds(PoolAt(lCase.levelWithout + 1), lCase.tip));
}

INSTANTIATE_TEST_SUITE_P(Tips, TipBounds,
                         ::testing::Values(BoundCase{"WaterTrack", TipEnum::WATER_TRACK, 271},
                                           BoundCase{"CandyApple", TipEnum::CANDY_APPLE, 449},
                                           BoundCase{"IceCream", TipEnum::ICE_CREAM, 544},
                                           BoundCase{"Strength", TipEnum::STRENGTH, 10}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(TipTextControllerTest, StoryTipsJoinOnceTheirPartIsCompleteAndStayForTheRun) {
  int lAsked = 0;
  bool lMaggieDone = false;
  ScreenServices::Current().isStoryPartComplete = [&](const std::string& aPart) {
    ++lAsked;
    return lMaggieDone && aPart == "acd5f2a7-8ee0-48f2-898c-43213834b5c5";
  };
  EXPECT_FALSE(Holds(PoolAt(0), TipEnum::UFO));
  // One build asks once for each story flag that is still off, six here. After one part completes,
  // the next count is five.
  EXPECT_EQ(lAsked, 6);
  lMaggieDone = true;
  auto lPool = PoolAt(0);
  EXPECT_TRUE(Holds(lPool, TipEnum::UFO));
  // The same story part brings in both UFO and DRILL, while TWINS waits for another one.
  EXPECT_TRUE(Holds(lPool, TipEnum::DRILL));
  EXPECT_FALSE(Holds(lPool, TipEnum::TWINS));
  EXPECT_TRUE(TipTextController::isMaggieIntroduced);
  // A flag once on is not asked again, and stays on without the story manager.
  lAsked = 0;
  PoolAt(0);
  EXPECT_EQ(lAsked, 5);
  ScreenServices::Current().isStoryPartComplete = nullptr;
  EXPECT_TRUE(Holds(PoolAt(0), TipEnum::UFO));
}

TEST_F(TipTextControllerTest, NeverRepeatsTheStoredLastTip) {
  StoredSettings::SetInt(TipTextController::kLastTipKey, static_cast<int>(TipEnum::HOTDOG));
  Data().currentLevelNumber = 0;
  int lLast = static_cast<int>(TipEnum::HOTDOG);
  // At level 0 the pool is small, four tips without story progress, so a uniform draw that ignored
  // the last tip would repeat about one time in four. Two hundred draws make such a slip
  // practically certain to show.
  for (int i = 0; i < 200; ++i) {
    mTips->DisplayNewTip();
    const int lShown = static_cast<int>(mTips->currentTip);
    ASSERT_NE(lShown, lLast) << "draw " << i;
    EXPECT_EQ(StoredSettings::GetInt(TipTextController::kLastTipKey, -1), lShown);
    EXPECT_EQ(mTips->lastTip, lShown);
    lLast = lShown;
  }
  EXPECT_EQ(TipTextController::GetNodeTitle(static_cast<int>(TipEnum::BALLOONS)), "TIP_1");
  EXPECT_EQ(TipTextController::GetNodeTitle(static_cast<int>(TipEnum::ICE_CREAM)), "TIP_55");
}
}  // namespace
