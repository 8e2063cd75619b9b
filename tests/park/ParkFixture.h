#pragma once
// A park without the park scene: the player data from the shipped configuration (loaded), the
// scene's menus with "ParkUI" as the base menu and the park's "SpeedUpBuild" and "BuildMenu", the
// back-button manager, a building registry, and buildings made in code with one sprite part each.
// The notification seam records what it is asked.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/localization/LocalizationManager.h"
#include "app/menus/BackButtonManager.h"
#include "app/menus/MenuManager.h"
#include "app/menus/MenuStack.h"
#include "app/menus/SimpleShowable.h"
#include "support/PlayerDataBoot.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "park/ParkNeighbours.h"
#include "park/ParkScenes.h"
#include "park/buildings/BuildMenuController.h"
#include "park/buildings/OverworldTaskObject.h"
#include "park/buildings/OverworldTaskObjectManager.h"
#include "park/interaction/Button3D.h"
#include "park/skins/SkinKinds.h"
#include "story/TaskObject.h"
#include "story/TaskObjectData.h"
#include "support/TestWorld.h"

namespace park_test {

struct Notice {
  std::string taskObjectId;
  std::string message;
  int seconds = 0;
};

class ParkTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ParkScenes::Register();
    Boot();
  }
  void TearDown() override {
    ParkNeighbours::Reset();
    EngineFixture::TearDown();
  }

  // The player data, the menus, the registry and the recording seams, on the current engine.
  void Boot() {
    ASSERT_TRUE(BootPlayerData());
    Data().LoadLocalSave();
    GameObject::Create("LocalizationManager").AddComponent<LocalizationManager>();
    GameObject& lPark = GameObject::Create("ParkUI");
    auto& lCanvas = lPark.AddComponent<Canvas>();
    auto& lShowable = lPark.AddComponent<SimpleShowable>();
    lShowable.canvas = &lCanvas;
    GameObject& lMenusObject = GameObject::Create("MenuManager");
    lMenusObject.SetActive(false);
    lMenusObject.AddComponent<MenuStack>().baseUI = &lShowable;
    auto& lMenus = lMenusObject.AddComponent<MenuManager>();
    lMenus.AddSceneMenu("ParkUI", lShowable);
    lMenus.AddMenu("SpeedUpBuild", std::string(ParkScenes::kSpeedUpTemplate));
    lMenus.AddMenu("BuildMenu", std::string(ParkScenes::kBuildMenuTemplate));
    lMenusObject.AddComponent<BackButtonManager>().localMenuManager = &lMenus;
    lMenusObject.SetActive(true);
    GameObject::Create("Registry").AddComponent<OverworldTaskObjectManager>();
    ParkNeighbours& lSeams = ParkNeighbours::Current();
    lSeams.scheduleBuildNotification = [this](const TaskObject& aTask, const std::string& aMessage, int aSeconds) {
      scheduled.push_back({aTask.id, aMessage, aSeconds});
    };
    lSeams.removeBuildPushNotification = [this](const TaskObject& aTask) { removed.push_back(aTask.id); };
  }
  // A restart of the program on the same data folder (the save written first).
  void Restart() {
    Data().MarkDirty();
    Step();
    World().Restart();
    Boot();
  }

  PersistentGameData& Data() { return *PersistentGameData::Instance(); }
  TaskObjectData& Save() { return *Data().TaskObjectData(); }
  OverworldTaskObjectManager& Registry() { return *OverworldTaskObjectManager::Instance(); }
  MenuManager& Menus() { return *MenuManager::Instance(); }

  // An asset with aSkins skins named "<id>_Look<i>".
  static std::shared_ptr<TaskObject> Asset(const std::string& aId, int aBuildSeconds, int aSkins = 2, int aCoins = 10) {
    auto lTask = std::make_shared<TaskObject>(TaskObject::Make(aId, aBuildSeconds));
    lTask->coinsPerDay = aCoins;
    for (int i = 0; i < aSkins; ++i) {
      TaskObjectSkin lSkin;
      lSkin.iconResource = aId + "_Look" + std::to_string(i);
      lTask->skins.push_back(lSkin);
    }
    return lTask;
  }
  // A building of the asset with one sprite part wearing its skins' icons (default "Site").
  OverworldTaskObject& Building(const std::shared_ptr<TaskObject>& aTask, const std::string& aName = "Building") {
    GameObject& lObject = GameObject::Create(aName);
    lObject.SetActive(false);
    auto& lBuilding = lObject.AddComponent<OverworldTaskObject>();
    lBuilding.taskObject = aTask;
    GameObject& lLook = GameObject::Create("Look", &lObject.GetTransform());
    lLook.AddComponent<SpriteRenderer>("Site");
    auto& lSkin = lLook.AddComponent<SpriteSwapSkinnable>();
    for (size_t i = 0; i < aTask->skins.size(); ++i) {
      SpriteSwap lSwap;
      lSwap.skinId = static_cast<int>(i);
      lSwap.resourcePath = aTask->skins[i].iconResource;
      lSkin.spriteSwaps.push_back(lSwap);
    }
    // Its 3D button, as the park gives every building one (its prompts float over it).
    GameObject::Create("Button", &lObject.GetTransform()).AddComponent<Button3D>();
    lObject.SetActive(true);
    return lBuilding;
  }
  // A carousel of aSkins looks whose task is done and whose build has begun.
  OverworldTaskObject& BuiltCarousel(int aSkins) {
    OverworldTaskObject& lBuilding = Building(Asset("carousel", 0, aSkins));
    lBuilding.BeginTask(nullptr);
    Step();
    return lBuilding;
  }
  // The park's build menu (made on first use by the menu manager).
  BuildMenuController& BuildMenu() {
    BaseShowable* lPanel = nullptr;
    EXPECT_TRUE(Menus().TryGetShowable("BuildMenu", lPanel));
    return *lPanel->GetComponent<BuildMenuController>();
  }
  static GameObject& ButtonOf(OverworldTaskObject& aBuilding) {
    return aBuilding.GetGameObject().GetComponentInChildren<Button3D>(true)->GetGameObject();
  }
  static std::string SpriteOf(const GameObject& aObject) {
    return aObject.GetComponentInChildren<SpriteRenderer>(true)->GetSprite();
  }

  std::vector<Notice> scheduled;
  std::vector<std::string> removed;
};

}  // namespace park_test
