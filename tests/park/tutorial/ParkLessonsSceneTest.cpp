// The lessons' director in the real park scene, wired to the park's own parts: the park controller
// that opens the puzzle-setup panel or the first level, and the camera rig's lock.
#include <gtest/gtest.h>

#include "../controller/ParkFixture.h"
#include "engine/Camera.h"
#include "park/camera/CameraOperations.h"
#include "park/camera/DragToPan.h"
#include "park/tutorial/ParkTutorialController.h"
#include "park/tutorial/ParkTutorialTypes.h"

namespace park_controller_test {
namespace {

// Runs the lessons against the opened park scene and its own controller and camera. Each test
// shapes the save in the callback given to OpenPark, then lets time pass or taps, and reads the
// outcome from the save, the open menu, the active scene or the camera. A tap is a pointer down
// and up with a step between them.
ParkTutorialController& Director() { return *GameObject::FindObjectOfType<ParkTutorialController>(); }

TEST_F(ParkScene, ANewPlayerIsSentIntoTheFirstLevelASecondAfterTheHudShows) {
  OpenPark([](PersistentGameData& aData) { aData.currentLevelNumber = 0; });
  StepSeconds(0.5);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Park");
  EXPECT_FALSE(Menus().IsMenuCurrent(ParkController::kPuzzleSetupMenu)) << "a new player never sees the panel";
  // The wait is limited to 600 steps, so a scene change that never comes fails the check instead
  // of hanging.
  EXPECT_TRUE(World().StepUntil(600, [] { return SceneManager::GetActiveScene().name == "Match3"; }));
}

TEST_F(ParkScene, TheFirstLevelLessonOpensThePuzzleSetupPanelOfTheNextLevel) {
  OpenPark([](PersistentGameData& aData) {
    aData.currentLevelNumber = 1;
    aData.playerName = "Robin";
  });
  // The lesson is started by hand here; the camera test instead waits for its lesson to come by
  // itself.
  ASSERT_TRUE(Director().SpawnTutorialObject(static_cast<int>(ParkTutorialID::FIRST_MATCH3)));
  StepSeconds(0.5);
  World().Input().PointerDown({1050, 30});
  Step();
  World().Input().PointerUp({1050, 30});
  StepSeconds(0.6);
  EXPECT_EQ(Data().lastTutorialCompletedID, 1);
  EXPECT_TRUE(Menus().IsMenuCurrent(ParkController::kPuzzleSetupMenu));
}

TEST_F(ParkScene, ALessonLocksTheParkCameraAndGivesItBack) {
  OpenPark([](PersistentGameData& aData) {
    aData.currentLevelNumber = 3;
    aData.lastTutorialCompletedID = 2;
    aData.playerName = "Robin";
  });
  StepSeconds(1.8);  // the lives lesson comes and waits for a tap
  CameraOperations* lCamera = GameObject::FindObjectOfType<CameraOperations>();
  ASSERT_NE(lCamera, nullptr);
  EXPECT_TRUE(lCamera->IsTutorialCameraLocked());
  // Lock and dragging are checked both here and after the tap, so a lesson that ends without
  // giving back either one fails.
  EXPECT_FALSE(Camera::Main()->GetComponent<DragToPan>()->IsEnabled());
  World().Input().PointerDown({1050, 30});
  Step();
  World().Input().PointerUp({1050, 30});
  StepSeconds(0.6);
  EXPECT_EQ(Data().lastTutorialCompletedID, 3);
  EXPECT_FALSE(lCamera->IsTutorialCameraLocked());
  EXPECT_TRUE(Camera::Main()->GetComponent<DragToPan>()->IsEnabled());
}

}  // namespace
}  // namespace park_controller_test
