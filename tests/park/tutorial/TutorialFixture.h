#pragma once
// A park with its tutorial director: the park fixture's player data and menus, a HUD with the task
// button, the play button and two more bound buttons, the camera rig (aim, pan, zoom, taps and the
// camera operations with the tutorial's lock), a task list opened by the task button (its "Buy-First"
// spends a ticket) and a hidden puzzle-setup panel, as menus over the HUD, and "ParkTutorialManager"
// with its overlay as the park scene builds it. No park controller: the park's own scene is the
// lessons' fixture for that.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../ParkFixture.h"
#include "app/menus/MenuBuilder.h"
#include "engine/Camera.h"
#include "engine/UIGraphic.h"
#include "framework/reelkit/ReelkitController.h"
#include "framework/reelkit/ReelkitDispatch.h"
#include "park/camera/CameraAim.h"
#include "park/camera/CameraOperations.h"
#include "park/camera/DragToPan.h"
#include "park/camera/PinchToZoom.h"
#include "park/interaction/InteractionController.h"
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
    BuildCamera();
    ParkTutorialScenes::BuildManager();
  }
  void TearDown() override {
    ParkTutorialNeighbours::Reset();
    ParkTest::TearDown();
  }
  void BuildHud() {
    Transform& lHud = GameObject::Find("ParkUI")->GetTransform();
    for (const char* lName : {"TaskListButton", "PlayLevel", "GearButton", "TestOfStrengthButton", "BoosterBankButton",
                              "CoinCollectorButton"})
      MenuBuilder::LabelledButton(lName, lHud, {0, 0}, nullptr, "", [this, lName] {
        pressed.emplace_back(lName);
        if (std::string_view(lName) == "TaskListButton") Menus().ShowMenu("TaskList");
      });
    Transform& lList = Menu("TaskList");
    MenuBuilder::LabelledButton("Buy-First", lList, {0, 0}, nullptr, "", [this] {
      if (Data().tickets.Value() > 0) Data().tickets.SubtractValue(1, false);
      Menus().CloseMenu();
    });
    MenuBuilder::CloseButton(lList, {0, -100}, nullptr);
    MenuBuilder::LabelledButton("PuzzlePlay", Menu("PuzzleSetup"), {0, 0}, nullptr, "", [] {});
  }
  // A menu over the HUD, registered with the menu manager and hidden as the park's are.
  Transform& Menu(const char* aKey) {
    GameObject& lRoot = GameObject::Create(aKey);
    MenuBuilder::Panel(lRoot, "ParkHud.xml", 10);
    SimpleShowable& lShowable = *lRoot.GetComponent<SimpleShowable>();
    Menus().AddSceneMenu(aKey, lShowable);
    lShowable.InstantHide();
    return lRoot.GetTransform();
  }
  void BuildCamera() {
    GameObject& lObject = GameObject::Create("Main Camera");
    lObject.SetTag(Camera::kMainCameraTag);
    lObject.AddComponent<Camera>().orthographicSize = 10;
    lObject.GetTransform().SetRotation(Quat::Euler(60, 0, 0));
    aim = &lObject.AddComponent<CameraAim>();
    pan = &lObject.AddComponent<DragToPan>();
    lObject.AddComponent<PinchToZoom>();
    lObject.AddComponent<InteractionController>();
    cameraOps = &GameObject::Create("CameraOperations").AddComponent<CameraOperations>();
  }
  bool CameraLocked() { return cameraOps.Get()->IsTutorialCameraLocked(); }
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

  Handle<CameraAim> aim;
  Handle<DragToPan> pan;
  Handle<CameraOperations> cameraOps;
  std::vector<std::string> pressed;
};

}  // namespace park_test
