// The tutorial overlay: the HUD lock that leaves one button usable and gives back exactly what it
// took, the prompt's size, arrows and highlights, and the camera follow search.
#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "engine/RectTransform.h"

namespace park_test {
namespace {

// Calls the director's overlay methods directly and checks what they leave on the HUD buttons, the
// prompt, the arrows and the camera. The methods largely work in pairs, one taking or changing
// something and the other giving it back, so the tests compare the state after the second call
// with the state before the first. Where a test begins with Step, the director gets its first
// frame before it is used.
TEST_F(TutorialTest, TheHudLockLeavesTheAllowedButtonAndGivesBackOnlyWhatItLocked) {
  Step();
  HudButton("GearButton").SetInteractable(false);  // already locked by someone else
  // A button wired only at run time is not the lock's to take.
  Button& lRuntime = MenuBuilder::LabelledButton("RuntimeOnly", GameObject::Find("ParkUI")->GetTransform(), {0, 0}, nullptr, "", nullptr);
  lRuntime.onClick.AddListener([] {});
  // Has to come before the lock, which spares the button named here.
  Director().SetAllowButton("TaskListButton");
  Director().DisableActiveButtons();
  EXPECT_TRUE(HudButton("TaskListButton").IsInteractable());
  EXPECT_FALSE(HudButton("PlayLevel").IsInteractable());
  EXPECT_FALSE(HudButton("TestOfStrengthButton").IsInteractable());
  EXPECT_TRUE(lRuntime.IsInteractable());
  EXPECT_EQ(HudButton("PlayLevel").disabledColor, Color(0.5f, 0.5f, 0.5f, 1.0f));
  Director().RestartDisabledButtons();
  EXPECT_TRUE(HudButton("PlayLevel").IsInteractable());
  EXPECT_TRUE(HudButton("TestOfStrengthButton").IsInteractable());
  // It was not interactable when the lock came, so it was never recorded as taken; a restart that
  // simply enabled every button would free it.
  EXPECT_FALSE(HudButton("GearButton").IsInteractable());
  // The list is emptied so that a later restart cannot release buttons locked by someone else in
  // the meantime.
  EXPECT_TRUE(Director().listOfDisabledButtons.empty());
}

TEST_F(TutorialTest, ALockedButtonDestroyedMeanwhileIsSkippedOnRestart) {
  Step();
  Director().DisableActiveButtons();
  // Destroyed at once, not at the end of the frame, so the restart meets a recorded button that no
  // longer exists and must still free the others.
  GameObject::DestroyImmediate(GameObject::Find("PlayLevel"));
  Director().RestartDisabledButtons();
  EXPECT_TRUE(HudButton("TaskListButton").IsInteractable());
}

TEST_F(TutorialTest, ThePromptSizeComesBackToTheOneRecordedAtInitialisation) {
  Step();
  // Records the default size, so it has to run before the width and height are changed.
  Director().InitializeTutorial();
  RectTransform& lRect = *Director().promptTxtMesh.Get()->GetComponent<RectTransform>();
  const Vector2 lDefault = lRect.SizeDelta();
  Director().SetPromptWidth(300);
  Director().SetPromptHeight(90);
  EXPECT_EQ(lRect.SizeDelta(), Vector2(300, 90));
  // Despite its name this restores the height as well, which the comparison of both axes shows.
  Director().ResetPromptWidthToDefault();
  EXPECT_EQ(lRect.SizeDelta(), lDefault);
}

TEST_F(TutorialTest, ArrowsPointAtTheirObjectAndGoWithTheHighlights) {
  Step();
  Director().InitializeTutorial();
  Director().SpawnCurvedArrowToObject("TaskListButton", 0, -160, true, false, 0);
  Director().SpawnCurvedArrowToObject("NoSuchButton", 0, 0, false, false, 45);
  Director().SpawnCurvedArrow(10, 20, false, true, 0);
  Director().SetHighlightToObject("PlayLevel");
  // Stops the test on a wrong count, because entries 0 and 2 are indexed below.
  ASSERT_EQ(Director().spawnedHighlights.size(), 3u);
  Handle<GameObject> lArrowHandle = Director().spawnedHighlights[0];
  GameObject* lArrow = lArrowHandle.Get();
  EXPECT_EQ(lArrow->GetTransform().Children()[0].Get()->GetGameObject().GetComponent<Text>()->GetText(), "--> TaskListButton");
  EXPECT_TRUE(Log().Contains("Could not find object called: NoSuchButton"));
  GameObject* lFlipped = Director().spawnedHighlights[2].Get();
  EXPECT_LT(lFlipped->GetTransform().LocalScale().x, 0);
  EXPECT_LT(lFlipped->GetTransform().LocalScale().y, 0);
  EXPECT_TRUE(Director().tutorialGlowImage.Get()->IsEnabled());
  Director().DisableHighlights();
  // Destruction is not immediate; the arrow's handle is checked once frames have passed.
  Step(2);
  EXPECT_FALSE(lArrowHandle.Get());
  EXPECT_FALSE(Director().tutorialGlowImage.Get()->IsEnabled());
}

TEST_F(TutorialTest, TheFollowSearchStopsOnceTheCameraFollowsItsObject) {
  Transform& lPlay = GameObject::Find("PlayLevel")->GetTransform();
  Transform& lTasks = GameObject::Find("TaskListButton")->GetTransform();
  aim.Get()->SetFollowTarget(&lPlay);
  Director().InitiateCameraMoveToObject("PlayLevel");  // already followed: left as it is
  Step(3);
  EXPECT_EQ(aim.Get()->FollowTarget(), &lPlay);
  EXPECT_FALSE(Director().isSearchingForFollowObject);
  // A name that matches nothing is no failure: the search stays open across frames.
  Director().InitiateCameraMoveToObject("NotYetThere");
  Step(2);
  EXPECT_TRUE(Director().isSearchingForFollowObject);  // searched every frame until it exists
  // A new request takes the place of the unfinished one, and finding its object ends the search.
  Director().InitiateCameraMoveToObject("TaskListButton");
  Step(3);
  EXPECT_EQ(aim.Get()->FollowTarget(), &lTasks);
  EXPECT_TRUE(aim.Get()->IsMoving());
  EXPECT_FALSE(Director().isSearchingForFollowObject);
}

TEST_F(TutorialTest, TheCameraLockHoldsThePanAndZoomOfTheParkCamera) {
  Step();
  Director().EnableCameraLock();
  // The lock shows in two places, the flag in the camera operations and the enabled state of the
  // pan component, and releasing it must restore both.
  EXPECT_TRUE(CameraLocked());
  EXPECT_FALSE(pan.Get()->IsEnabled());
  Director().DisableCameraLock();
  EXPECT_FALSE(CameraLocked());
  EXPECT_TRUE(pan.Get()->IsEnabled());
}

}  // namespace
}  // namespace park_test
