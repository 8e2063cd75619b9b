#include "park/ParkScenes.h"

#include <fmt/format.h>

#include "app/menus/MenuManager.h"
#include "app/menus/SceneMenuTable.h"
#include "app/menus/SimpleShowable.h"
#include "app/scenes/BuildExtensions.h"
#include "app/screens/detail/MenuBuilder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rendering.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"
#include "park/ParkStoryBuildings.h"
#include "park/buildings/BuildMenuController.h"
#include "park/buildings/OverworldTaskObject.h"
#include "park/buildings/OverworldTaskObjectManager.h"
#include "park/buildings/SkinButtonController.h"
#include "park/buildings/SpeedUpBuildController.h"
#include "park/map/GridLayout.h"
#include "park/map/OverworldLayout.h"
#include "park/map/OverworldMap.h"
#include "park/skins/SkinKinds.h"
#include "park/strength/TestOfStrengthScenes.h"
#include "park/totems/TotemScenes.h"
#include "park/tutorial/ParkTutorialScenes.h"
#include "story/TaskObject.h"

using namespace MenuBuilder;

namespace {
constexpr int kMenuOrder = 12;  // above the park's heads-up display and its task panel

// Loads the map scene on top of the park when the park starts (the park controller's job, until it
// exists).
class OverworldSceneLoader : public Component {
  JR_COMPONENT(OverworldSceneLoader)
 public:
  OverworldSceneLoader() = default;

 protected:
  void Start() override {
    if (!SceneManager::GetSceneByName(ParkScenes::kOverworldScene).IsValid())
      SceneManager::LoadScene(ParkScenes::kOverworldScene, LoadSceneMode::Additive);
  }
};

template <typename T>
std::function<void()> Call(T& aComponent, void (T::*aMember)()) {
  Handle<T> lHandle(&aComponent);
  return [lHandle, aMember] {
    if (T* lLive = lHandle.Get()) (lLive->*aMember)();
  };
}

void CloseSelf(BaseShowable* aPanel) {
  if (MenuManager* lMenus = MenuManager::Instance(); lMenus && aPanel && aPanel->IsShowing()) lMenus->CloseMenu(aPanel);
}

void BuildSpeedUpMenu(GameObject& aRoot) {
  MenuTranslator& lTranslator = Panel(aRoot, ParkScenes::kTextFile, kMenuOrder);
  SpeedUpBuildController& lController = aRoot.AddComponent<SpeedUpBuildController>();
  Transform& lRoot = aRoot.GetTransform();
  Label("Title", lRoot, {0, 400}, &lTranslator, "SPEEDUP_TITLE");
  Label("TimeCaption", lRoot, {0, 250}, &lTranslator, "SPEEDUP_TIME_LEFT");
  lController.timeText = &Label("TimeText", lRoot, {0, 160}, nullptr, "");
  Label("CostCaption", lRoot, {0, 40}, &lTranslator, "SPEEDUP_COST");
  lController.costText = &Label("CostText", lRoot, {0, -50}, nullptr, "");
  lController.purchaseButton =
      &LabelledButton("SpeedUpPurchase", lRoot, {0, -200}, &lTranslator, "SPEEDUP_BUY", Call(lController, &SpeedUpBuildController::HandlePurchase));
  CloseButton(lRoot, {0, -350}, &lTranslator);
  auto& lShowable = *aRoot.GetComponent<SimpleShowable>();
  Handle<SpeedUpBuildController> lHandle(&lController);
  lShowable.onShow.AddSceneListener([lHandle](BaseShowable*) {
    if (SpeedUpBuildController* lLive = lHandle.Get()) lLive->StartClock();
  });
  lShowable.onHide.AddSceneListener([lHandle](BaseShowable*) {
    if (SpeedUpBuildController* lLive = lHandle.Get()) lLive->StopClock();
  });
}

void BuildBuildMenu(GameObject& aRoot) {
  MenuTranslator& lTranslator = Panel(aRoot, ParkScenes::kTextFile, kMenuOrder);
  BuildMenuController& lController = aRoot.AddComponent<BuildMenuController>();
  Transform& lRoot = aRoot.GetTransform();
  Label("Title", lRoot, {0, 500}, &lTranslator, "BUILD_TITLE");
  Handle<BuildMenuController> lHandle(&lController);
  for (int i = 0; i < ParkScenes::kSkinButtons; ++i) {
    const float lY = 350.0f - 130.0f * static_cast<float>(i);
    Button& lButton = LabelledButton(fmt::format("Look{}", i + 1), lRoot, {0, lY}, &lTranslator, fmt::format("BUILD_LOOK_{}", i + 1),
                                     [lHandle, i] {
                                       if (BuildMenuController* lLive = lHandle.Get()) lLive->SetSelectedIndex(i);
                                     });
    auto& lSkin = lButton.GetGameObject().AddComponent<SkinButtonController>();
    GameObject& lIcon = Element("Icon", lButton.GetTransform(), {-300, 0}, {80, 80});
    lSkin.icon = &lIcon.AddComponent<Image>();
    Text& lChosen = Label("Chosen", lButton.GetTransform(), {300, 0}, &lTranslator, "BUILD_CHOSEN");
    lChosen.GetGameObject().SetActive(false);
    lSkin.highlight = &lChosen.GetGameObject();
    lController.skinButtons.emplace_back(&lSkin);
  }
  Text& lResearch = Label("ResearchPanel", lRoot, {0, -200}, &lTranslator, "BUILD_RESEARCH");
  lResearch.GetGameObject().SetActive(false);
  lController.researchPanel = &lResearch.GetGameObject();
  lController.confirmButton =
      &LabelledButton("ConfirmLook", lRoot, {0, -350}, &lTranslator, "BUILD_CONFIRM", Call(lController, &BuildMenuController::HandleConfirm));
  auto& lShowable = *aRoot.GetComponent<SimpleShowable>();
  BaseShowable* lPanel = &lShowable;
  Handle<BaseShowable> lPanelHandle(lPanel);
  lController.onDismissal.AddSceneListener([lPanelHandle] { CloseSelf(lPanelHandle.Get()); });
  lShowable.onShow.AddSceneListener([lHandle](BaseShowable*) {
    if (BuildMenuController* lLive = lHandle.Get()) lLive->AddBackButtonListener();
  });
  lShowable.onHide.AddSceneListener([lHandle](BaseShowable*) {
    if (BuildMenuController* lLive = lHandle.Get()) lLive->RemoveBackButtonListener();
  });
}

// One building of the layout: its footprint, the building component and its look, a sprite part that
// wears the skins' icons (the building site's sprite when no skin is worn).
void BuildBuilding(Transform& aMap, const BuildingPlacement& aPlace) {
  std::optional<TaskObject> lAsset = TaskObject::Load(aPlace.taskObject);
  if (!lAsset) {
    Log::ErrorF("Park map: building {} is left out, its asset {} does not load", aPlace.name, aPlace.taskObject);
    return;
  }
  GameObject& lObject = GameObject::Create(aPlace.name, &aMap);
  lObject.GetTransform().SetLocalPosition({static_cast<float>(aPlace.cell.x), 0, static_cast<float>(aPlace.cell.y)});
  auto& lFootprint = lObject.AddComponent<BuildingFootprint>();
  lFootprint.cell = aPlace.cell;
  lFootprint.size = aPlace.size;
  lFootprint.glyph = aPlace.glyph;
  auto& lBuilding = lObject.AddComponent<OverworldTaskObject>();
  lBuilding.taskObject = std::make_shared<TaskObject>(std::move(*lAsset));
  lBuilding.taskObjectPath = aPlace.taskObject;
  GameObject& lLook = GameObject::Create("Look", &lObject.GetTransform());
  // The map is drawn from above by the terminal's park view; the park's camera rig does not look at it.
  auto& lRenderer = lLook.AddComponent<SpriteRenderer>("Site_" + aPlace.name);
  lRenderer.SetEnabled(false);
  auto& lSkin = lLook.AddComponent<SpriteSwapSkinnable>();
  for (size_t i = 0; i < lBuilding.taskObject->skins.size(); ++i) {
    SpriteSwap lSwap;
    lSwap.skinId = static_cast<int>(i);
    lSwap.resourcePath = lBuilding.taskObject->skins[i].iconResource;
    lSkin.spriteSwaps.push_back(std::move(lSwap));
  }
}

void BuildOverworld(Scene&) {
  std::optional<OverworldLayout> lLayout = OverworldLayout::Load();
  GameObject& lRoot = GameObject::Create(std::string(ParkScenes::kOverworldScene));
  lRoot.AddComponent<OverworldTaskObjectManager>();
  const int lChunk = lLayout ? lLayout->chunkSize : 8;
  auto& lChunkGrid = lRoot.AddComponent<GridLayout>();
  lChunkGrid.cellSize = {static_cast<float>(lChunk), static_cast<float>(lChunk), 0};
  lChunkGrid.cellSwizzle = GridLayout::CellSwizzle::XZY;
  auto& lMap = lRoot.AddComponent<OverworldMap>();
  lMap.chunkWidthInTiles = lChunk;
  auto& lGround = lRoot.AddComponent<OverworldGround>();
  if (lLayout) lGround.layout = *lLayout;
  lRoot.AddComponent<ParkStoryBuildings>();
  const OverworldLayout& lPark = lGround.layout;
  for (int y = 0; y * lChunk < lPark.Height(); ++y)
    for (int x = 0; x * lChunk < lPark.Width(); ++x) {
      GameObject& lObject = GameObject::Create(fmt::format("Chunk_{}_{}", x, y), &lRoot.GetTransform());
      lObject.AddComponent<OverworldChunk>().chunkSize = lChunk;
      lObject.GetTransform().SetLocalPosition({static_cast<float>(x * lChunk), 0, static_cast<float>(y * lChunk)});
    }
  for (const BuildingPlacement& lPlace : lPark.buildings) BuildBuilding(lRoot.GetTransform(), lPlace);
  TotemScenes::BuildPlots(lRoot.GetTransform());
}
}  // namespace

namespace ParkScenes {
void Register() {
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  SceneManager::RegisterScene(std::string(kOverworldScene), BuildOverworld);
  Resources::RegisterTemplate(std::string(kSpeedUpTemplate), BuildSpeedUpMenu);
  Resources::RegisterTemplate(std::string(kBuildMenuTemplate), BuildBuildMenu);
  SceneMenuTable::Add("Park", OverworldTaskObject::kSpeedUpMenu, std::string(kSpeedUpTemplate));
  SceneMenuTable::Add("Park", OverworldTaskObject::kBuildMenu, std::string(kBuildMenuTemplate));
  BuildExtensions::Add(std::string(BuildExtensions::kParkHud),
                       [](GameObject& aHud) { aHud.AddComponent<OverworldSceneLoader>(); });
  ParkTutorialScenes::Register();
  TotemScenes::Register();
  TestOfStrengthScenes::Register();
}
}  // namespace ParkScenes

void RegisterParkScenes() { ParkScenes::Register(); }
