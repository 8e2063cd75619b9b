// A guest's walk: the agent plans, the guest follows it frame by frame with its walking animation on,
// and a walk that cannot be made ends with the animation off.
#include <gtest/gtest.h>

#include "../ParkLifeFixture.h"

namespace park_life_test {
namespace {

class OverworldGuestTest : public ParkLifeTest {};

TEST_F(OverworldGuestTest, AWalkFollowsTheAgentAndEndsOnTheDestinationWithThePathCleared) {
  Map({"........", "..####..", "........"});
  OverworldGuest& lGuest = Guest(Centre(0, 0));
  EXPECT_FALSE(lGuest.NavAgent()->updatePosition);
  RoutineHandle lWalk = lGuest.MoveTo(Centre(7, 2));
  Step(2);
  EXPECT_TRUE(Walking(lGuest));
  EXPECT_EQ(lGuest.GetTransform().Position(), lGuest.NavAgent()->nextPosition());
  ASSERT_TRUE(StepUntil(600, [&] { return !lWalk.IsRunning(); }));
  EXPECT_EQ(lGuest.GetTransform().Position(), Centre(7, 2));
  EXPECT_FALSE(lGuest.NavAgent()->hasPath());
  EXPECT_FALSE(Walking(lGuest));
}

TEST_F(OverworldGuestTest, AWalkThatEndsOnAnInvalidPathTurnsTheWalkingAnimationOff) {
  Map({"...#....", "...#....", "...#...."});
  OverworldGuest& lGuest = Guest(Centre(0, 1));
  lGuest.animator.Get()->SetBool("IsWalking", true);  // as a walk before it left it
  RoutineHandle lWalk = lGuest.MoveTo(Centre(6, 1));
  ASSERT_TRUE(StepUntil(10, [&] { return !lWalk.IsRunning(); }));
  EXPECT_EQ(lGuest.NavAgent()->pathStatus(), NavMeshPathStatus::PathInvalid);
  EXPECT_FALSE(Walking(lGuest));
  EXPECT_EQ(lGuest.GetTransform().Position(), Centre(0, 1));
}

TEST_F(OverworldGuestTest, ANewWalkStopsTheOldOneFirst) {
  Map({"........", "........"});
  OverworldGuest& lGuest = Guest(Centre(0, 0));
  RoutineHandle lFirst = lGuest.MoveTo(Centre(7, 0));
  Step(5);
  RoutineHandle lSecond = lGuest.MoveTo(Centre(0, 1));
  EXPECT_FALSE(lFirst.IsRunning());
  ASSERT_TRUE(StepUntil(600, [&] { return !lSecond.IsRunning(); }));
  EXPECT_EQ(lGuest.GetTransform().Position(), Centre(0, 1));
}

}  // namespace
}  // namespace park_life_test
