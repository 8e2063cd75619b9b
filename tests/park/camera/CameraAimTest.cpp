// The park camera's rig: moves and their durations, animations, curves, warps, following, and a
// following camera reported as arrived once it stands on its target.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/Bezier/BezierCurve.h"
#include "park/camera/CameraAim.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

using Brassfern::Bezier::BezierCurve;

namespace {

// Moves the camera rig over the ground and checks where the centre of its view lands, how long it
// takes and when it calls back. The rig is driven by warps, moves, animations, curves or a follow
// target; except for warps and moves of no length, frames must be stepped for it to arrive.
// IsMoving() is the shared signal for arrival, while IsFollowing() is separate and stays true for
// a follower that has caught up. A move ends the following, and setting the target starts it
// again.
class CameraAimTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject& lObject = GameObject::Create("Main Camera");
    lObject.SetTag(Camera::kMainCameraTag);
    lObject.AddComponent<Camera>();
    lObject.GetTransform().SetRotation(Quat::Euler(60, 0, 0));
    mAim = &lObject.AddComponent<CameraAim>();
    // The warp comes after the rotation because the rig's position is worked out from its forward
    // direction.
    mAim->WarpToCoord({0, 0, 0}, true, nullptr);
  }
  // Where the centre of the view meets the ground.
  Vector3 Focal() const {
    const Transform& lT = mAim->GetTransform();
    // Going forward from the rig by the focal distance undoes the step back it takes from its
    // cell, which gives the point on the ground.
    return lT.Position() + lT.Forward() * CameraAim::kFocalDistance;
  }
  // Seconds until the rig stops moving (frames of TestWorld::kFrameTime), at most 5 s.
  float SecondsToArrive() {
    int lFrames = 0;
    // The limit of 300 frames ends the wait for a rig that never arrives, which then shows up as a
    // wrong duration.
    while (mAim->IsMoving() && lFrames < 300) {
      Step();
      ++lFrames;
    }
    return static_cast<float>(lFrames) * TestWorld::kFrameTime;
  }
  BezierCurve& Curve(Vector3 aFrom, Vector3 aTo) {
    auto& lCurve = GameObject::Create("Curve").AddComponent<BezierCurve>();
    lCurve.AddPoint().SetMainPoint(aFrom);
    lCurve.AddPoint().SetMainPoint(aTo);
    return lCurve;
  }
  CameraAim* mAim = nullptr;
};

TEST_F(CameraAimTest, StandsFortyUnitsBackAlongItsOwnTilt) {
  mAim->WarpToCoord({3, 4, 0}, false, nullptr);
  const Vector3 lForward = mAim->GetTransform().Forward();
  // The cell's y becomes the world's z: cell (3, 4) is the ground point (3, 0, 4), and the rig
  // stands 40 units behind it.
  EXPECT_TRUE(Vec::Approximately(mAim->GetTransform().Position(), Vector3(3, 0, 4) - lForward * 40.0f));
  // A camera tilted differently keeps its tilt.
  mAim->GetTransform().SetRotation(Quat::Euler(30, 20, 0));
  mAim->WarpToCoord({3, 4, 0}, false, nullptr);
  EXPECT_TRUE(Vec::Approximately(Focal(), Vector3(3, 0, 4)));
  EXPECT_NEAR(Quat::Angle(mAim->GetTransform().Rotation(), Quat::Euler(30, 20, 0)), 0, 1e-3);
}

TEST_F(CameraAimTest, WarpCallsBackBeforeItReturnsWhateverImmediateSays) {
  for (bool lImmediate : {true, false}) {
    bool lCalled = false;
    mAim->WarpToCoord({6, 2, 0}, lImmediate, [&] { lCalled = true; });
    EXPECT_TRUE(lCalled);
    EXPECT_FALSE(mAim->IsMoving());
  }
}

struct MoveCase {
  const char* name;
  Vector3Int cell;
  float seconds;
};
JR_CASE_PRINTS_NAME(MoveCase)
class MoveDuration : public CameraAimTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveDuration, GrowsWithTheDistanceUpToItsMaximum) {
  bool lArrived = false;
  mAim->MoveToCoord(GetParam().cell, [&](IOverworldMovable& aMovable) {
    lArrived = true;
    // The rig is reached through more than one interface, so the addresses are compared as the
    // same base type.
    EXPECT_EQ(&aMovable, static_cast<IOverworldMovable*>(mAim));
  });
  EXPECT_TRUE(mAim->IsMoving());
  // Five units take 0.3 seconds and ten take 0.6; the 50 units to cell (30, 40) also take 0.6, the
  // maximum. Arrival is seen on whole frames, hence the tolerance of one and a half.
  EXPECT_NEAR(SecondsToArrive(), GetParam().seconds, 1.5f * TestWorld::kFrameTime);
  EXPECT_TRUE(lArrived);
  EXPECT_TRUE(Vec::Approximately(Focal(), CameraAim::CellWorldPoint(GetParam().cell)));
}

INSTANTIATE_TEST_SUITE_P(Aim, MoveDuration,
                         ::testing::Values(MoveCase{"FiveUnits", {3, 4, 0}, 0.3f}, MoveCase{"TenUnits", {10, 0, 0}, 0.6f},
                                           MoveCase{"FarAway", {30, 40, 0}, 0.6f}),
                         [](const ::testing::TestParamInfo<MoveCase>& aInfo) { return std::string(aInfo.param.name); });

TEST_F(CameraAimTest, AMoveToTheCellInViewCallsBackWithinTheCall) {
  bool lArrived = false;
  mAim->MoveToCoord({0, 0, 0}, [&](IOverworldMovable&) { lArrived = true; });
  EXPECT_TRUE(lArrived);
  EXPECT_FALSE(mAim->IsMoving());
  // A zero-length animation does the same and stands on its cell.
  bool lAnimated = false;
  mAim->AnimateToCoord({5, 5, 0}, CameraAim::DefaultEasing(), 0, [&](IOverworldAnimatable&) { lAnimated = true; });
  EXPECT_TRUE(lAnimated);
  EXPECT_TRUE(Vec::Approximately(Focal(), Vector3(5, 0, 5)));
}

TEST_F(CameraAimTest, ACallbackMayStartTheNextMove) {
  int lLegs = 0;
  // The first move has no distance, so its callback runs inside the call and starts the second
  // move there. The rig must not clear its moving state after calling back, or the new move would
  // be lost.
  mAim->MoveToCoord({0, 0, 0}, [&](IOverworldMovable& aMovable) {
    ++lLegs;
    aMovable.MoveToCoord({5, 0, 0}, [&](IOverworldMovable&) { ++lLegs; });
  });
  EXPECT_EQ(lLegs, 1);
  EXPECT_TRUE(mAim->IsMoving());
  SecondsToArrive();
  EXPECT_EQ(lLegs, 2);
  EXPECT_TRUE(Vec::Approximately(Focal(), Vector3(5, 0, 0)));
}

TEST_F(CameraAimTest, AnAnimationFollowsItsEasing) {
  // An easing that jumps to the end at once: the first frame already stands on the destination.
  const AnimationCurve lJump({{0, 1, 0, 0}, {1, 1, 0, 0}});
  mAim->AnimateToCoord({8, 0, 0}, lJump, 1.0f, nullptr);
  // No frame has been stepped yet, so the easing is already applied at time 0 within the call.
  // Standing on the destination does not end the animation: it runs for its full second.
  EXPECT_TRUE(Vec::Approximately(Focal(), Vector3(8, 0, 0)));
  EXPECT_TRUE(mAim->IsMoving());
  StepSeconds(1.05);
  EXPECT_FALSE(mAim->IsMoving());
}

TEST_F(CameraAimTest, MoveAlongCurveTakesSmoothTimeForShortAndLongCurves) {
  // A curve of 1 unit and one of 60 take the same time, unlike MoveToCoord, whose time grows with
  // the distance.
  for (const Vector3& lEnd : {Vector3(1, 0, 0), Vector3(60, 0, 0)}) {
    mAim->WarpToCoord({0, 0, 0}, false, nullptr);
    bool lArrived = false;
    mAim->MoveAlongCurve(Curve({0, 0, 0}, lEnd), [&](IOverworldMovable&) { lArrived = true; });
    EXPECT_NEAR(SecondsToArrive(), CameraAim::smoothTime, 1.5f * TestWorld::kFrameTime);
    EXPECT_TRUE(lArrived);
    EXPECT_TRUE(Vec::Approximately(Focal(), lEnd));
  }
}

TEST_F(CameraAimTest, AnimateAlongCurveOfNoDurationNeitherMovesNorCallsBack) {
  const Vector3 lBefore = mAim->GetTransform().Position();
  bool lCalled = false;
  // This differs from AnimateToCoord with a duration of 0, which lands on its cell and calls back.
  // Here nothing starts, so code that waits for the callback would wait in vain.
  mAim->AnimateAlongCurve(Curve({0, 0, 0}, {9, 0, 9}), CameraAim::DefaultEasing(), 0, [&](IOverworldAnimatable&) { lCalled = true; });
  Step(3);
  EXPECT_FALSE(lCalled);
  EXPECT_FALSE(mAim->IsMoving());
  EXPECT_EQ(mAim->GetTransform().Position(), lBefore);
}

TEST_F(CameraAimTest, AMoveStopsFollowingButKeepsTheTarget) {
  Transform& lTarget = GameObject::Create("Sam").GetTransform();
  lTarget.SetPosition({4, 0, 4});
  mAim->SetFollowTarget(&lTarget);
  EXPECT_TRUE(mAim->IsFollowing());
  bool lArrived = false;
  mAim->MoveToCoord({10, 10, 0}, [&](IOverworldMovable&) { lArrived = true; });
  EXPECT_FALSE(mAim->IsFollowing());
  EXPECT_EQ(mAim->FollowTarget(), &lTarget);
  SecondsToArrive();
  EXPECT_TRUE(lArrived);
  // Nothing follows the target any more.
  lTarget.SetPosition({20, 0, 0});
  Step(60);
  EXPECT_TRUE(Vec::Approximately(Focal(), Vector3(10, 0, 10)));
  // Only a new write follows again.
  mAim->SetFollowTarget(&lTarget);
  EXPECT_TRUE(mAim->IsFollowing());
}

// The whole road a cutscene takes: move, follow a walking figure, stop following; each wait for the
// camera's arrival ends.
TEST_F(CameraAimTest, MovesFollowsAndReleasesWithTheArrivalReported) {
  bool lArrived = false;
  mAim->MoveToCoord({6, 0, 0}, [&](IOverworldMovable&) { lArrived = true; });
  ASSERT_TRUE(World().StepUntil(120, [&] { return !mAim->IsMoving(); }));
  EXPECT_TRUE(lArrived);

  Transform& lSam = GameObject::Create("Sam").GetTransform();
  lSam.SetPosition({12, 0, 3});
  mAim->SetFollowTarget(&lSam);
  EXPECT_TRUE(mAim->IsMoving());  // on its way to the figure
  // The follower comes to stand on its target and counts as arrived, while it keeps following.
  ASSERT_TRUE(World().StepUntil(600, [&] { return !mAim->IsMoving(); }));
  EXPECT_TRUE(mAim->IsFollowing());
  EXPECT_LT(glm::length(Focal() - lSam.Position()), 0.02f);
  // The figure walks on: the camera is moving again, and arrives again.
  lSam.SetPosition({2, 0, 8});
  // The rig notices that its target has moved when a frame runs, so one step is needed before it
  // reports moving again.
  Step();
  EXPECT_TRUE(mAim->IsMoving());
  ASSERT_TRUE(World().StepUntil(600, [&] { return !mAim->IsMoving(); }));
  EXPECT_LT(glm::length(Focal() - lSam.Position()), 0.02f);
  // Released: nothing moves and nothing follows.
  mAim->SetFollowTarget(nullptr);
  EXPECT_FALSE(mAim->IsMoving());
  EXPECT_FALSE(mAim->IsFollowing());
  lSam.SetPosition({20, 0, 20});
  Step(30);
  EXPECT_LT(glm::length(Focal() - Vector3(2, 0, 8)), 0.02f);
}

TEST_F(CameraAimTest, AFollowedObjectThatGoesCountsAsArrived) {
  GameObject& lSam = GameObject::Create("Sam");
  lSam.GetTransform().SetPosition({30, 0, 0});
  mAim->SetFollowTarget(&lSam.GetTransform());
  Step(2);
  EXPECT_TRUE(mAim->IsMoving());
  // Destroy takes effect with the frames that follow, hence the two steps. The rig must then stop
  // reporting that it moves, or a wait for its arrival would not end.
  GameObject::Destroy(&lSam);
  Step(2);
  EXPECT_FALSE(mAim->IsMoving());
}

TEST_F(CameraAimTest, FramesOfNoTimeMoveNothing) {
  Transform& lSam = GameObject::Create("Sam").GetTransform();
  lSam.SetPosition({12, 0, 3});
  mAim->SetFollowTarget(&lSam);
  // With a time scale of 0 the first frames of the following have no length. Smoothing that
  // divided by the frame time would leave a position that is not finite, so the test checks for
  // that again after time resumes.
  Time::SetTimeScale(0);
  const Vector3 lBefore = mAim->GetTransform().Position();
  Step(10);
  EXPECT_EQ(mAim->GetTransform().Position(), lBefore);
  EXPECT_TRUE(std::isfinite(lBefore.x));
  Time::SetTimeScale(1);
  Step(10);
  EXPECT_NE(mAim->GetTransform().Position(), lBefore);
  EXPECT_TRUE(std::isfinite(mAim->GetTransform().Position().x));
}

}  // namespace
