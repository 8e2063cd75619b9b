// The cutscene actions on the park's own movers: with the park's hooks installed, a move walks the
// figure over frames and the script hears of it when it arrives; the camera rig glides to its place and
// zooms through the pinch zoom; the camera follows the figure it is told to; the idle-place actions
// reach the park's idle manager and the figures' visibility.
#include <gtest/gtest.h>

#include "ActionsFixture.h"
#include "app/menus/VisibilityDetector.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "park/OverworldCharacter.h"
#include "park/OverworldCharacterIdleManager.h"
#include "park/ParkCutsceneHooks.h"
#include "park/camera/CameraAim.h"
#include "park/camera/CameraViewVisibility.h"
#include "park/camera/PinchToZoom.h"
#include "park/camera/SortingMasks.h"

namespace story_test {
namespace {

class ParkCutsceneHooks_ : public ActionsTest {
 protected:
  void SetUp() override {
    ActionsTest::SetUp();
    ParkCutsceneHooks::Install();
    GameObject& lCamera = Camera::Main()->GetGameObject();
    rig = &lCamera.AddComponent<CameraAim>();
    zoom = &lCamera.AddComponent<PinchToZoom>();
  }
  Vector3 Focal() const { return Camera::Main()->GetTransform().Position() + Camera::Main()->GetTransform().Forward() * CameraAim::kFocalDistance; }

  CameraAim* rig = nullptr;
  PinchToZoom* zoom = nullptr;
};

TEST_F(ParkCutsceneHooks_, AFigureWalksToItsNodeAndTheScriptWaitsForItsArrival) {
  OverworldCharacter* lSam = Figure("Sam");
  ASSERT_NE(lSam, nullptr);
  lSam->GetTransform().SetPosition({0.5f, 0, 3.5f});
  Play("WalkAndWait");
  Step(3);
  // Three cells of the six to the node East (6, 3) are not walked in three frames: Sam is on the way.
  const Vector2Int lOnTheWay = CellOf("Sam");
  EXPECT_TRUE(lSam->IsMoving());
  EXPECT_GE(lOnTheWay.x, 0);
  EXPECT_LT(lOnTheWay.x, 6);
  EXPECT_FALSE(Log().Contains("arrived"));
  ASSERT_TRUE(StepUntil(60 * 5, [&] { return Log().Contains("arrived"); }));
  EXPECT_EQ(CellOf("Sam"), (Vector2Int{6, 3}));
  EXPECT_FALSE(lSam->IsMoving());
  ASSERT_TRUE(StepUntil(10, [&] { return Log().Contains("moved on"); }));
}

TEST_F(ParkCutsceneHooks_, TheCameraGlidesToItsStartAndZoomsInClosest) {
  zoom->min = 4;
  zoom->max = 20;
  Camera::Main()->orthographicSize = 12;
  rig->WarpToCoord({0, 0, 0}, true, nullptr);
  Play("Setup");
  Step(2);
  EXPECT_TRUE(rig->IsMoving());
  EXPECT_FALSE(Log().Contains("set up"));
  ASSERT_TRUE(StepUntil(60 * 3, [&] { return Log().Contains("set up"); }));
  EXPECT_EQ(CutsceneNeighbours::CellOf(Focal()), (Vector2Int{4, 4}));
  ASSERT_TRUE(StepUntil(60 * 3, [&] { return !zoom->IsZooming() && Camera::Main()->orthographicSize == 4; }));
}

TEST_F(ParkCutsceneHooks_, TheCameraFollowsTheFigureItIsToldTo) {
  Play("FollowSam");
  ASSERT_TRUE(StepUntil(60 * 3, [&] { return Log().Contains("following"); }));
  EXPECT_EQ(rig->FollowTarget(), &Figure("Sam")->GetTransform());
}

TEST_F(ParkCutsceneHooks_, FiguresOffScreenGoToTheIdleManagersHidingPlace) {
  GameObject::Create("IdleManager").AddComponent<OverworldCharacterIdleManager>();
  Step();
  // Pip is reported off screen, Goldie on it; Sam has no detector.
  for (const char* lRefName : {"Squirrel", "Maggie"}) {
    OverworldCharacter* lFigure = Figure(lRefName);
    ASSERT_NE(lFigure, nullptr) << lRefName;
    lFigure->GetTransform().SetPosition({4.5f, 0, 4.5f});
    auto& lAgent = lFigure->GetGameObject().AddComponent<MaskedAgent3D>();
    lAgent.visibility = &lFigure->GetGameObject().AddComponent<VisibilityDetector>();
    lAgent.visibility.Get()->isVisible = std::string(lRefName) == "Maggie";
  }
  Figure("Sam")->GetTransform().SetPosition({2.5f, 0, 2.5f});
  Play("HideOffScreen");
  ASSERT_TRUE(StepUntil(60 * 2, [&] { return Log().Contains("hidden"); }));
  EXPECT_EQ(CellOf("Squirrel"), OverworldCharacterIdleManager::kHiddenCoords);  // at once
  EXPECT_EQ(CellOf("Sam"), (Vector2Int{2, 2}));
  // Goldie was on screen, then hidden by name: she fades out and goes.
  ASSERT_TRUE(StepUntil(60 * 2, [&] { return CellOf("Maggie") == OverworldCharacterIdleManager::kHiddenCoords; }));
}

// The park's stand-in for "became visible": a figure's detector follows the main camera's view.
TEST_F(ParkCutsceneHooks_, AFiguresDetectorFollowsTheCamerasView) {
  GameObject& lObject = GameObject::Create("Watched");
  auto& lDetector = lObject.AddComponent<VisibilityDetector>();
  lObject.AddComponent<CameraViewVisibility>();
  const Vector3 lInView = Focal();
  lObject.GetTransform().SetPosition(lInView);
  Step();
  EXPECT_TRUE(lDetector.IsVisible());
  lObject.GetTransform().SetPosition(lInView + Vector3{500, 0, 500});
  Step();
  EXPECT_FALSE(lDetector.IsVisible());
  lObject.GetTransform().SetPosition(lInView);
  Step();
  EXPECT_TRUE(lDetector.IsVisible());
}

}  // namespace
}  // namespace story_test
