#pragma once
// A park with its tutorial director: the park fixture's player data and menus, a HUD with the task
// button, the play button and two more bound buttons, and "ParkTutorialManager" with its overlay as
// the park scene builds it. The tutorials' seams record what they are asked.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../ParkFixture.h"
#include "app/screens/detail/MenuBuilder.h"
#include "engine/UIGraphic.h"
#include "framework/reelkit/ReelkitController.h"
#include "framework/reelkit/ReelkitDispatch.h"
#include "park/tutorial/ParkTutorialController.h"
#include "park/tutorial/ParkTutorialNeighbours.h"
#include "park/tutorial/ParkTutorialScenes.h"

namespace park_test {

class TutorialTest : public ParkTest {
 protected:
  void SetUp() override {
    ParkTest::SetUp();
    Brassfern::Reelkit::ReelkitDispatch::GetInstance().Reset();
    BuildHud();
    ParkTutorialNeighbours& lSeams = ParkTutorialNeighbours::Current();
    lSeams.openPuzzleSetup = [this] { ++puzzleSetups; };
    lSeams.enableTutorialCameraLock = [this] { cameraLocked = true; };
    lSeams.disableTutorialCameraLock = [this] { cameraLocked = false; };
    ParkTutorialScenes::BuildManager();
  }
  void TearDown() override {
    ParkTutorialNeighbours::Reset();
    ParkTest::TearDown();
  }
  void BuildHud() {
    Transform& lHud = GameObject::Find("ParkUI")->GetTransform();
    for (const char* lName : {"TaskListButton", "PlayLevel", "GearButton", "TestOfStrengthButton"})
      MenuBuilder::LabelledButton(lName, lHud, {0, 0}, nullptr, "", [this, lName] { pressed.emplace_back(lName); });
  }
  ParkTutorialController& Director() { return *GameObject::FindObjectOfType<ParkTutorialController>(); }
  Button& HudButton(const char* aName) { return *GameObject::Find(aName)->GetComponent<Button>(); }
  // The name of the running tutorial's sequence object, or empty.
  std::string Running() {
    GameObject* lObject = Director().spawnedTutorialObject.Get();
    return lObject && !lObject->IsDestroyPending() ? lObject->GetName() : std::string();
  }
  int RunningSequences() {
    int lCount = 0;
    for (auto* lController : GameObject::FindObjectsOfType<Brassfern::Reelkit::ReelkitController>())
      lCount += lController->GetGameObject().IsDestroyPending() ? 0 : 1;
    return lCount;
  }
  std::string Prompt() {
    Text* lPrompt = Director().promptTxtMesh.Get();
    return lPrompt ? lPrompt->GetText() : std::string();
  }

  int puzzleSetups = 0;
  bool cameraLocked = false;
  std::vector<std::string> pressed;
};

}  // namespace park_test
