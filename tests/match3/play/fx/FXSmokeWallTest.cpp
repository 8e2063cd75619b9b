/*
 * Runs an FXSmokeWall with only a camera beside it and checks where its brooms start, when its
 * full-smoke callback fires and when the effect ends. Initialize takes the board's width and
 * height and the number of brooms wanted, and has to come before StartSmokeEffect. The sweep then
 * passes from BeforeBoard through WithinBoard to AfterBoard. The callback has fired by the time
 * AfterBoard is seen, while IsPlaying turns false only later.
 */
#include "match3/play/fx/FXSmokeWall.h"

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "support/TestWorld.h"

namespace {
class FXSmokeWallTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject& lCamera = GameObject::Create("Main Camera");
    lCamera.SetTag(Camera::kMainCameraTag);
    lCamera.GetTransform().SetPosition({0, 0, -10});
    lCamera.AddComponent<Camera>();
    GameObject& lObject = GameObject::Create("SmokeWall");
    // The wall's left edge is at x = -3, so a board 7 wide ends at x = 4.
    lObject.GetTransform().SetPosition({-3, 0, 0});
    wall = &lObject.AddComponent<FXSmokeWall>();
    wall->broomSpeed = 20;
    wall->OnFullSmoke = [this] { ++fullSmokes; };
  }
  float BroomX(size_t aIndex) const { return wall->Brooms().at(aIndex).transform.Get()->Position().x; }
  float BroomY(size_t aIndex) const { return wall->Brooms().at(aIndex).transform.Get()->Position().y; }

  FXSmokeWall* wall = nullptr;
  int fullSmokes = 0;
};

TEST_F(FXSmokeWallTest, FourBroomsSweepTheBoardAndCoverItExactlyOnce) {
  wall->Initialize(7, 9, 4);
  wall->StartSmokeEffect();
  const float lLeft = Camera::Main()->ScreenToWorldPoint({0, 0, 0}).x;
  ASSERT_EQ(wall->Brooms().size(), 4u);
  for (size_t j = 0; j < 4; ++j) {
    // Each broom starts one unit behind the one before it, so broom 3 is the last to cross.
    EXPECT_FLOAT_EQ(BroomX(j), lLeft - 1 - static_cast<float>(j));
    EXPECT_FLOAT_EQ(BroomY(j), -(0 + 9.0f * static_cast<float>(j + 1) / 5.0f));  // -1.8, -3.6, -5.4, -7.2
  }
  EXPECT_EQ(wall->CurrentState(), FXSmokeWall::SweepingState::BeforeBoard);
  ASSERT_TRUE(StepUntil(600, [&] { return fullSmokes > 0; }));
  // The trailing broom has just passed the wall's right edge.
  EXPECT_GE(BroomX(3), -3 + 7.0f);
  // One frame's travel earlier the broom was still left of x = 4, so the callback came on the
  // first frame past the edge.
  EXPECT_LT(BroomX(3) - 20 * TestWorld::kFrameTime, -3 + 7.0f);
  EXPECT_EQ(wall->CurrentState(), FXSmokeWall::SweepingState::AfterBoard);
  ASSERT_TRUE(StepUntil(600, [&] { return !wall->IsPlaying(); }));
  EXPECT_EQ(fullSmokes, 1);
}

TEST_F(FXSmokeWallTest, StoppingDuringASweepCancelsTheFullSmoke) {
  wall->Initialize(7, 9, 4);
  wall->StartSmokeEffect();
  ASSERT_TRUE(StepUntil(600, [&] { return wall->CurrentState() == FXSmokeWall::SweepingState::WithinBoard; }));
  wall->StopSmokeEffect();
  EXPECT_FALSE(wall->IsPlaying());
  // At 20 units a second this is time for 60 units, so a sweep that was not cancelled would have
  // fired by now.
  StepSeconds(3);
  EXPECT_EQ(fullSmokes, 0);
}

// A board of one or two rows asks for 0 brooms (half its last row index); with no broom the sweep
// would never cover the board, the shuffle would never come and the board would stay locked.
TEST_F(FXSmokeWallTest, ABoardOfOneOrTwoRowsStillGetsABroomAndTheSweepEnds) {
  wall->Initialize(5, 2, 0);
  ASSERT_EQ(wall->Brooms().size(), 1u);
  wall->StartSmokeEffect();
  ASSERT_TRUE(StepUntil(600, [&] { return !wall->IsPlaying(); }));
  EXPECT_EQ(fullSmokes, 1);
}

TEST_F(FXSmokeWallTest, ASecondSetUpReplacesTheBrooms) {
  wall->Initialize(7, 9, 4);
  wall->Initialize(3, 3, 1);
  Step();
  EXPECT_EQ(wall->Brooms().size(), 1u);
  // Counting children as well catches an old broom that left the list but still hangs under the
  // wall.
  EXPECT_EQ(wall->GetGameObject().GetTransform().ChildCount(), 1);
}
}  // namespace
