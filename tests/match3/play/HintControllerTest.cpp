#include "match3/play/HintController.h"

#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/Time.h"
#include "match3/board/NoMatchDetection.h"

namespace {
// The drag level with a goal far off, so that play goes on after the first swap.
std::string OpenLevel() {
  std::string lJson = kDragLevel;
  const auto lGoal = lJson.find("\"goalRequirements\": [3]");
  lJson.replace(lGoal, 23, "\"goalRequirements\": [90]");
  return lJson;
}

class HintControllerTest : public LevelFixture {
 protected:
  HintController* Hints() const { return base->hintController.Get(); }
  // Seconds from now until the pulse count reaches aCount (negative when it never does in 20 s).
  float SecondsUntilPulse(int aCount) {
    const float lStart = Time::ScaledTime();
    if (!StepUntil(20 * 60, [&] { return Hints()->PulseCount() >= aCount; })) return -1;
    return Time::ScaledTime() - lStart;
  }
};

TEST_F(HintControllerTest, TheFirstHintComesAboutSixSecondsAfterASwapThenEveryTwo) {
  Play(OpenLevel());
  Drag({0, 3}, {0, 2});
  ASSERT_TRUE(Settle());
  // The quiet time counts from the moment the search after the swap has found the next move.
  // (A board left without a move is shuffled first; the search then starts again.)
  ASSERT_TRUE(StepUntil(600, [&] { return Hints()->IsSearching(); }));
  ASSERT_TRUE(StepUntil(1200, [&] { return !Hints()->IsSearching(); }));
  const int lBefore = Hints()->PulseCount();
  const float lFirst = SecondsUntilPulse(lBefore + 1);
  EXPECT_NEAR(lFirst, HintController::initiateThreshold + HintController::pulseThreshold, 2 * TestWorld::kFrameTime);
  const float lSecond = SecondsUntilPulse(lBefore + 2);
  EXPECT_NEAR(lSecond, 2.0f, 2 * TestWorld::kFrameTime);
}

TEST_F(HintControllerTest, HintsSwitchedOffInTheSettingsNeverPulse) {
  PersistentGameData::Instance()->isHintSystemEnabled = false;
  Play(OpenLevel());
  StepSeconds(10);
  EXPECT_EQ(Hints()->PulseCount(), 0);
  EXPECT_TRUE(Hints()->CurrentTiles().empty());
  EXPECT_FALSE(Hints()->isHintSystemActive);
}

TEST_F(HintControllerTest, AFinishedLevelShowsNoHintUntilItIsActiveAgain) {
  Play(OpenLevel());
  Hints()->ReportLevelFinished();
  StepSeconds(10);
  EXPECT_EQ(Hints()->PulseCount(), 0);
  Hints()->ReportLevelActive();
  EXPECT_GT(SecondsUntilPulse(1), 0);
}

// The move's only cell holds no tile (the search's cells outlived the tile): the pulse passes over it.
TEST_F(HintControllerTest, AHintOfASingleEmptyCellReachesNoTile) {
  Play(OpenLevel());
  NoMatchDetection* lSearch = board->NoMatchDetector();
  const int32_t lKey = MultiLock::GetUniqueLock();
  lSearch->AllowMatchDetection().AddLock(lKey);
  lSearch->StopNoMatchDetection();
  lSearch->hintTiles.clear();
  Step(2);
  ASSERT_TRUE(Hints()->IsSearching());
  lSearch->hintTiles = {Vector2Int(7, 7)};
  Step();
  ASSERT_EQ(Hints()->CurrentTiles().size(), 1u);
  EXPECT_EQ(Hints()->CurrentTiles()[0].Get(), nullptr);
  EXPECT_GT(SecondsUntilPulse(2), 0);
}
}  // namespace
