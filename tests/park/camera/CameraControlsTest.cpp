// The park camera's fingers: the pinch zoom with its rubber band and animation, the bounds that keep
// the focal point on the map, the drag that pans and glides, and the switch that turns them on only
// over the park's menu, with the tutorial's lock.
#include <cmath>

#include <gtest/gtest.h>

#include "app/menus/MenuManager.h"
#include "app/menus/MenuStack.h"
#include "app/menus/SimpleShowable.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "park/camera/CameraAim.h"
#include "park/camera/CameraOperations.h"
#include "park/camera/DragToPan.h"
#include "park/camera/PinchToZoom.h"
#include "park/camera/XZCameraBounds.h"
#include "park/interaction/InteractionController.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

namespace {

// A tilted orthographic main camera with the rig's components, looking at (10, 0, 10).
class CameraRigTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject& lBoundsObject = GameObject::Create("CameraBounds");
    mBounds = &lBoundsObject.AddComponent<XZCameraBounds>();
    GameObject& lObject = GameObject::Create("Main Camera");
    lObject.SetTag(Camera::kMainCameraTag);
    mCamera = &lObject.AddComponent<Camera>();
    mCamera->orthographicSize = 10;
    lObject.GetTransform().SetRotation(Quat::Euler(60, 0, 0));
    mAim = &lObject.AddComponent<CameraAim>();
    mAim->WarpToCoord({10, 10, 0}, false, nullptr);
    mPan = &lObject.AddComponent<DragToPan>();
    mPan->bounds = mBounds;
    mZoom = &lObject.AddComponent<PinchToZoom>();
    mTaps = &lObject.AddComponent<InteractionController>();
  }
  Vector3 Focal() const {
    Vector3 lPoint;
    EXPECT_TRUE(mBounds->FindFocalPoint(*mCamera, lPoint));
    return lPoint;
  }
  float Size() const { return mCamera->orthographicSize; }
  InputInjector& In() { return World().Input(); }

  XZCameraBounds* mBounds = nullptr;
  Camera* mCamera = nullptr;
  CameraAim* mAim = nullptr;
  DragToPan* mPan = nullptr;
  PinchToZoom* mZoom = nullptr;
  InteractionController* mTaps = nullptr;
};

// ---- pinch zoom ----

class PinchToZoomTest : public CameraRigTest {
 protected:
  // Two fingers 100 px apart spread (or close) to aDistance over aFrames frames, then lift.
  void Pinch(float aDistance, int aFrames = 10, bool aLift = true) {
    const Vector2 lCentre{540, 960};
    In().TouchDown(1, lCentre);
    In().TouchDown(2, lCentre + Vector2{100, 0});
    Step();
    for (int i = 1; i <= aFrames; ++i) {
      In().TouchMove(2, lCentre + Vector2{100 + (aDistance - 100) * static_cast<float>(i) / static_cast<float>(aFrames), 0});
      Step();
    }
    if (!aLift) return;
    In().TouchUp(1, lCentre);
    In().TouchUp(2, lCentre + Vector2{aDistance, 0});
    Step();
  }
};

TEST_F(PinchToZoomTest, SpreadingToTwiceTheDistanceHalvesTheSize) {
  Pinch(200);
  EXPECT_NEAR(Size(), 5.0f, 1e-4);
  EXPECT_NEAR(mZoom->unclampedOrthographicSize, 5.0f, 1e-4);
}

struct OverscrollCase {
  const char* name;
  float requested;
  float shown;
};
JR_CASE_PRINTS_NAME(OverscrollCase)
class PinchOverscroll : public PinchToZoomTest, public ::testing::WithParamInterface<OverscrollCase> {};

TEST_P(PinchOverscroll, ShowsTheRequestedSizeThroughTheRubberBand) {
  // From 10, a spread to 10 / requested times the distance asks for `requested`.
  Pinch(100.0f * 10.0f / GetParam().requested, 10, false);
  EXPECT_NEAR(mZoom->unclampedOrthographicSize, GetParam().requested, 1e-3);
  EXPECT_NEAR(Size(), GetParam().shown, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Zoom, PinchOverscroll,
                         ::testing::Values(OverscrollCase{"InsideTheRange", 8, 8}, OverscrollCase{"OneBelowMin", 4, 4.1588f},
                                           OverscrollCase{"OneAboveMax", 16, 15.8412f},
                                           OverscrollCase{"FiveAboveMax", 20, 17.7465f}),
                         CaseName());

TEST_F(PinchToZoomTest, AnOverscrollRelaxesOntoTheBoundAndStays) {
  Pinch(250);  // asks for 4
  ASSERT_LT(Size(), 5.0f);
  // About 1 unit a second plus the band's compression, ending exactly on the bound.
  ASSERT_TRUE(World().StepUntil(120, [&] { return Size() == 5.0f; }));
  Step();
  EXPECT_EQ(Size(), 5.0f);
  EXPECT_GE(mZoom->unclampedOrthographicSize, 5.0f);  // back inside the range: nothing more relaxes
  EXPECT_LT(mZoom->unclampedOrthographicSize, 5.1f);
}

TEST_F(PinchToZoomTest, OneTouchOrATouchJustBegunNeverZooms) {
  In().TouchDown(1, {540, 960});
  Step();
  In().TouchMove(1, {700, 960});
  Step();
  EXPECT_EQ(Size(), 10.0f);
  // A second finger that has just begun, far away: still no pinch in its first frame.
  In().TouchDown(2, {100, 100});
  In().TouchMove(1, {720, 960});
  Step();
  EXPECT_EQ(Size(), 10.0f);
}

TEST_F(PinchToZoomTest, SetZoomStartsAFrameLaterAndEndsExactlyOnTheClampedSize) {
  for (const auto& [lAsked, lEnd] : {std::pair{20.0f, 15.0f}, std::pair{2.0f, 5.0f}, std::pair{7.5f, 7.5f}}) {
    const float lBefore = Size();
    mZoom->SetZoom(lAsked);
    EXPECT_EQ(Size(), lBefore) << lAsked;  // the call only waits for the next frame
    Step();
    EXPECT_NE(Size(), lBefore) << lAsked;
    ASSERT_TRUE(World().StepUntil(600, [&] { return !mZoom->IsZooming(); })) << lAsked;
    EXPECT_EQ(Size(), lEnd) << lAsked;
  }
}

TEST_F(PinchToZoomTest, TheZoomAnimationRunsWhileTheComponentIsOff) {
  mZoom->SetEnabled(false);
  mZoom->SetZoom(5);
  ASSERT_TRUE(World().StepUntil(600, [&] { return !mZoom->IsZooming(); }));
  EXPECT_EQ(Size(), 5.0f);
}

// ---- bounds ----

struct RestrictCase {
  const char* name;
  float beyond;  // units past localMax.x
  float shown;   // units past it after one Restrict
};
JR_CASE_PRINTS_NAME(RestrictCase)
class BoundsRestrict : public CameraRigTest, public ::testing::WithParamInterface<RestrictCase> {};

TEST_P(BoundsRestrict, CompressesAnOvershootLogarithmically) {
  mAim->WarpToCoord({0, 10, 0}, false, nullptr);
  mAim->GetTransform().SetPosition(mAim->GetCameraPositionForFocalPoint({32 + GetParam().beyond, 0, 10}));
  mBounds->Restrict(*mCamera);
  EXPECT_NEAR(Focal().x, 32 + GetParam().shown, 1e-3);
  EXPECT_NEAR(Focal().z, 10, 1e-3);
  EXPECT_NEAR(glm::length(Focal() - mCamera->GetTransform().Position()), 40.0f, 0.31f);  // the ray starts on the near plane
  // Each further frame compresses the remainder again.
  const float lOnce = Focal().x;
  mBounds->Restrict(*mCamera);
  EXPECT_LT(Focal().x, lOnce);
  EXPECT_GT(Focal().x, 32);
}

INSTANTIATE_TEST_SUITE_P(Bounds, BoundsRestrict,
                         ::testing::Values(RestrictCase{"TwoBeyond", 2, 1.6824f}, RestrictCase{"FiveBeyond", 5, 3.4657f}),
                         CaseName());

TEST_F(CameraRigTest, BoundsLeaveAFocalPointInsideAndACameraLookingAlongTheGround) {
  const Vector3 lBefore = mCamera->GetTransform().Position();
  mBounds->Restrict(*mCamera);
  EXPECT_TRUE(Vec::Approximately(mCamera->GetTransform().Position(), lBefore));
  mCamera->GetTransform().SetRotation(Quat::Euler(0, 0, 0));
  mCamera->GetTransform().SetPosition({100, 5, 100});
  Vector3 lPoint{1, 1, 1};
  EXPECT_FALSE(mBounds->FindFocalPoint(*mCamera, lPoint));
  EXPECT_EQ(lPoint, Vec::Zero);
  mBounds->Restrict(*mCamera);
  EXPECT_EQ(mCamera->GetTransform().Position(), Vector3(100, 5, 100));
}

TEST_F(CameraRigTest, BoundsFindTheGroundBehindACameraBelowIt) {
  // Looking up from under the ground, the reversed ray meets it.
  mCamera->GetTransform().SetRotation(Quat::Euler(-90, 0, 0));
  mCamera->GetTransform().SetPosition({4, -10, 6});
  EXPECT_TRUE(Vec::Approximately(Focal(), Vector3(4, 0, 6)));
}

// ---- drag to pan ----

TEST_F(CameraRigTest, TheWorldPointUnderTheFingerStaysUnderIt) {
  mPan->bounds = nullptr;
  const Vector2 lStart{540, 960};
  const Vector3 lUnder = mCamera->ScreenToWorldPoint(Vector3(lStart, 0));
  In().TouchDown(1, lStart);
  Step();
  for (int i = 1; i <= 10; ++i) {
    const Vector2 lAt = lStart + Vector2{-12.0f * static_cast<float>(i), 7.0f * static_cast<float>(i)};
    In().TouchMove(1, lAt);
    Step();
    EXPECT_TRUE(Vec::Approximately(mCamera->ScreenToWorldPoint(Vector3(lAt, 0)), lUnder)) << i;
  }
}

TEST_F(CameraRigTest, AGlideSlowsByTheDragAndComesToRest) {
  mPan->bounds = nullptr;
  mPan->velocity = {6, 0, 0};
  const float lX = mCamera->GetTransform().Position().x;
  Step();
  EXPECT_NEAR(mCamera->GetTransform().Position().x, lX + 6 * TestWorld::kFrameTime, 1e-4);
  EXPECT_NEAR(mPan->velocity.x, 6 * (1 - 6 * TestWorld::kFrameTime), 1e-4);
  // It shrinks by a tenth a frame, and has all but stopped after three seconds.
  StepSeconds(3);
  EXPECT_LT(glm::length(mPan->velocity), 1e-4f);
  // A frame of 1/6 s or more stops a glide at once.
  mPan->velocity = {6, 0, 0};
  World().Step(1, 1.0f / 6.0f);
  EXPECT_EQ(mPan->velocity, Vec::Zero);
}

TEST_F(CameraRigTest, ADragPansAndGlidesToRestInsideTheBounds) {
  const Vector3 lFocal = Focal();
  In().TouchDown(1, {540, 960});
  Step();
  for (int i = 1; i <= 8; ++i) {
    In().TouchMove(1, {540.0f - 30.0f * static_cast<float>(i), 960});
    Step();
  }
  In().TouchUp(1, {300, 960});
  Step();
  const float lReleasedAt = Focal().x;
  EXPECT_GT(lReleasedAt, lFocal.x + 1);  // the map moved left under the finger: the camera went right
  EXPECT_GT(mPan->velocity.x, 0);
  StepSeconds(3);
  EXPECT_LT(glm::length(mPan->velocity), 1e-4f);
  EXPECT_GT(Focal().x, lReleasedAt);  // it glided on
  EXPECT_LE(Focal().x, 32.0f);
  EXPECT_NEAR(Focal().z, lFocal.z, 1e-3);
}

TEST_F(CameraRigTest, APanWithAFrameTimeOfZeroMovesNothing) {
  mPan->bounds = nullptr;
  In().TouchDown(1, {540, 960});
  Step();
  Time::SetTimeScale(0);
  const Vector3 lBefore = mCamera->GetTransform().Position();
  In().TouchMove(1, {300, 960});
  Step();
  In().TouchMove(1, {200, 960});
  Step();
  EXPECT_EQ(mCamera->GetTransform().Position(), lBefore);
  EXPECT_TRUE(std::isfinite(mPan->velocity.x) && std::isfinite(mPan->velocity.y));
  // A glide in a frame of no time stays where it is too.
  In().TouchUp(1, {200, 960});
  Step(2);
  mPan->velocity = {5, 0, 0};
  Step(3);
  EXPECT_EQ(mCamera->GetTransform().Position(), lBefore);
  EXPECT_EQ(mPan->velocity, Vector3(5, 0, 0));
}

TEST_F(CameraRigTest, ASecondFingerDoesNotRestartThePan) {
  mPan->bounds = nullptr;
  In().TouchDown(1, {540, 960});
  Step();
  In().TouchDown(2, {100, 100});
  In().TouchMove(1, {500, 960});
  Step();
  EXPECT_EQ(mPan->fingerId, 1);
  // Lifting the first finger makes the second the first touch: the pan restarts from where it is.
  In().TouchUp(1, {500, 960});
  Step();
  Step();
  EXPECT_EQ(mPan->fingerId, 2);
  const Vector3 lBefore = mCamera->GetTransform().Position();
  Step();
  EXPECT_TRUE(Vec::Approximately(mCamera->GetTransform().Position(), lBefore));
}

// ---- switching by menu, and the tutorial's lock ----

class CameraOperationsTest : public CameraRigTest {
 protected:
  void SetUp() override {
    CameraRigTest::SetUp();
    mBase = &Showable("ParkUI");
    mOther = &Showable("Settings");
    GameObject& lMenus = GameObject::Create("MenuManager");
    lMenus.SetActive(false);
    lMenus.AddComponent<MenuStack>().baseUI = mBase;
    mMenus = &lMenus.AddComponent<MenuManager>();
    mMenus->AddSceneMenu("ParkUI", *mBase);
    mMenus->AddSceneMenu("Settings", *mOther);
    lMenus.SetActive(true);
    mOps = &GameObject::Create("CameraOperations").AddComponent<CameraOperations>();
    Step();
  }
  SimpleShowable& Showable(const std::string& aName) {
    GameObject& lObject = GameObject::Create(aName);
    auto& lShowable = lObject.AddComponent<SimpleShowable>();
    lShowable.canvas = &lObject.AddComponent<Canvas>();
    return lShowable;
  }
  // Pan, zoom, taps.
  std::array<bool, 3> On() const { return {mPan->IsEnabled(), mZoom->IsEnabled(), mTaps->IsEnabled()}; }
  static constexpr std::array<bool, 3> kAllOn{true, true, true};
  static constexpr std::array<bool, 3> kAllOff{false, false, false};
  static constexpr std::array<bool, 3> kTapsOnly{false, false, true};

  MenuManager* mMenus = nullptr;
  SimpleShowable* mBase = nullptr;
  SimpleShowable* mOther = nullptr;
  CameraOperations* mOps = nullptr;
};

TEST_F(CameraOperationsTest, AMenuOverTheParkSwitchesTheFingersOffAndClosingItBackOn) {
  ASSERT_TRUE(mMenus->IsMenuCurrent("ParkUI"));
  EXPECT_EQ(On(), kAllOn);
  mMenus->ShowMenu("Settings");
  Step();
  EXPECT_EQ(On(), kAllOff);
  mMenus->CloseMenu(mOther);
  Step();
  EXPECT_EQ(On(), kAllOn);
}

TEST_F(CameraOperationsTest, TheTutorialLockHoldsPanAndZoomButNotTaps) {
  mOps->enableTutorialCameraLock();
  EXPECT_EQ(On(), kTapsOnly);
  mOps->disableTutorialCameraLock();
  EXPECT_EQ(On(), kAllOn);
  // Locking twice and unlocking once leaves the camera on: the lock is not counted.
  mOps->enableTutorialCameraLock();
  mOps->enableTutorialCameraLock();
  mOps->disableTutorialCameraLock();
  EXPECT_EQ(On(), kAllOn);
  EXPECT_FALSE(mOps->IsTutorialCameraLocked());
}

TEST_F(CameraOperationsTest, AMenuChangeDoesNotUndoTheTutorialLock) {
  mOps->enableTutorialCameraLock();
  mMenus->ShowMenu("Settings");
  Step();
  EXPECT_EQ(On(), kAllOff);
  mMenus->CloseMenu(mOther);
  Step();
  EXPECT_EQ(On(), kTapsOnly);  // "ParkUI" is current again, the lock still holds
  // Unlocking while another menu is open leaves pan and zoom off until the park's menu is back.
  mMenus->ShowMenu("Settings");
  Step();
  mOps->disableTutorialCameraLock();
  EXPECT_EQ(On(), kAllOff);
  mMenus->CloseMenu(mOther);
  Step();
  EXPECT_EQ(On(), kAllOn);
}

TEST_F(CameraOperationsTest, AMissingComponentIsLookedForAgainUntilItIsThere) {
  GameObject::Destroy(mTaps);
  Step();
  mMenus->ShowMenu("Settings");
  Step();
  EXPECT_FALSE(mPan->IsEnabled());  // the slots before the empty one are switched
  // The dispatcher comes back (on, as a new component is): the retry 0.1 s later switches it off.
  mTaps = &mCamera->GetGameObject().AddComponent<InteractionController>();
  EXPECT_TRUE(mTaps->IsEnabled());
  StepSeconds(0.15);
  EXPECT_EQ(On(), kAllOff);
}

}  // namespace
