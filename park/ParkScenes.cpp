/*
 * Builds the park scene and its speed-up and build menus in code. Register hands the builder
 * functions to the scene manager and the resource templates, and the menu table refers to the
 * templates by name. BuildOverworld loads the layout and creates the map root, then the chunks,
 * then the buildings, and last the stage, park life and totem plots; buildings look up their chunk
 * by name, so the chunks must exist first. The menu builders wire labels and buttons to a
 * controller and tie it to the panel's show and hide events through handles.
 */
#include "park/ParkScenes.h"

#include <fmt/format.h>

#include "app/menus/MenuManager.h"
#include "app/menus/SceneMenuTable.h"
#include "app/menus/SimpleShowable.h"
#include "app/scenes/BuildExtensions.h"
#include "app/menus/MenuBuilder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rendering.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"
#include "park/buildings/BuildMenuController.h"
#include "park/controller/ParkControllerScene.h"
#include "park/controller/TimeIndicator.h"
#include "park/buildings/OverworldTaskObject.h"
#include "park/buildings/OverworldTaskObjectManager.h"
#include "park/buildings/SkinButtonController.h"
#include "park/buildings/SpeedUpBuildController.h"
#include "park/camera/ParkCamera.h"
#include "park/map/GridLayout.h"
#include "park/map/OverworldLayout.h"
#include "park/map/OverworldMap.h"
#include "park/navigation/ParkLife.h"
#include "park/navigation/ParkSceneData.h"
#include "park/skins/SkinKinds.h"
#include "engine/Animator.h"
#include "framework/Bezier/BezierCurve.h"
#include "park/map/OverworldMarkers.h"
#include "park/strength/TestOfStrengthScenes.h"
#include "park/totems/TotemScenes.h"
#include "park/tutorial/ParkTutorialScenes.h"
#include "story/TaskObject.h"
#include "story/actions/TaskAnimatorController.h"

using namespace MenuBuilder;

namespace {
constexpr int kMenuOrder = 12;  // above the park's heads-up display and its task panel

// Does nothing for a panel that is gone or already closed, or without a menu manager, so a late
// dismissal has no effect.
void CloseSelf(BaseShowable* aPanel) {
  if (MenuManager* lMenus = MenuManager::Instance(); lMenus && aPanel && aPanel->IsShowing()) lMenus->CloseMenu(aPanel);
}

void BuildSpeedUpMenu(GameObject& aRoot) {
  // Panel comes first: it returns the translator the labels share, and the SimpleShowable fetched
  // from aRoot below is used without a null check, so it must be on the root by then.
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
  // The clock is tied to the panel being open. The listeners hold a handle, so they do nothing
  // once the controller is destroyed.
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
    // Rows go down in steps of 130: i of 0, 1 and 2 gives 350, 220 and 90.
    const float lY = 350.0f - 130.0f * static_cast<float>(i);
    // Names and text keys count from 1, the selection from 0: Look1 uses BUILD_LOOK_1 and selects
    // index 0.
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
    // Added in the order of i, so a button's position in this list equals the index it selects.
    lController.skinButtons.emplace_back(&lSkin);
  }
  Text& lResearch = Label("ResearchPanel", lRoot, {0, -200}, &lTranslator, "BUILD_RESEARCH");
  lResearch.GetGameObject().SetActive(false);
  lController.researchPanel = &lResearch.GetGameObject();
  ParkControllerScene::BuildResearchPanel(aRoot, lResearch.GetTransform(), lTranslator);
  lController.confirmButton =
      &LabelledButton("ConfirmLook", lRoot, {0, -350}, &lTranslator, "BUILD_CONFIRM", Call(lController, &BuildMenuController::HandleConfirm));
  auto& lShowable = *aRoot.GetComponent<SimpleShowable>();
  BaseShowable* lPanel = &lShowable;
  Handle<BaseShowable> lPanelHandle(lPanel);
  // The controller only raises its dismissal event and the panel is closed here, so the controller
  // needs no pointer to its menu.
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
void BuildBuilding(Transform& aMap, const BuildingPlacement& aPlace, int aChunk) {
  std::optional<TaskObject> lAsset = TaskObject::Load(aPlace.taskObject);
  if (!lAsset) {
    Log::ErrorF("Park map: building {} is left out, its asset {} does not load", aPlace.name, aPlace.taskObject);
    return;
  }
  // Under the chunk that holds its corner cell, as the fog looks for renderers (the map's root when no
  // chunk holds it).
  Transform* lParent = &aMap;
  // Integer division finds the chunk: with a chunk size of 8, cell (19, 5) gives Chunk_2_0. The
  // format must stay the same as in BuildOverworld, or the building ends up at the map's root.
  const std::string lChunkName = fmt::format("Chunk_{}_{}", aPlace.cell.x / aChunk, aPlace.cell.y / aChunk);
  for (Transform* lChild : aMap.GetGameObject().GetComponentsInChildren<Transform>(true))
    if (lChild->GetGameObject().GetName() == lChunkName) lParent = lChild;
  GameObject& lObject = GameObject::Create(aPlace.name, lParent);
  // Set as a world position after parenting, so the chunk's own offset is not added again; cell
  // (19, 5) lands 19 along x and 5 along z from the map's origin.
  lObject.GetTransform().SetPosition(aMap.Position() + Vector3{static_cast<float>(aPlace.cell.x), 0, static_cast<float>(aPlace.cell.y)});
  auto& lFootprint = lObject.AddComponent<BuildingFootprint>();
  lFootprint.cell = aPlace.cell;
  lFootprint.size = aPlace.size;
  lFootprint.glyph = aPlace.glyph;
  lObject.AddComponent<Animator>().SetController(ParkScenes::kBuildingAnimator);
  auto& lBuilding = lObject.AddComponent<OverworldTaskObject>();
  // Each building owns its own loaded copy of the asset. lAsset is moved from here, so the code
  // below reads lBuilding.taskObject instead.
  lBuilding.taskObject = std::make_shared<TaskObject>(std::move(*lAsset));
  lBuilding.taskObjectPath = aPlace.taskObject;
  ParkCamera::AddBuildingButton(lObject, lBuilding, aPlace.size);
  // The story plays the building's completion and, when the park loads, shows it as the story left it.
  lObject.AddComponent<TaskAnimatorController>();
  auto& lKeyFrames = lObject.AddComponent<TaskAnimatorStoryProgressLoader>();
  for (const LayoutKeyFrame& lFrame : aPlace.storyKeyFrames)
    lKeyFrames.keyFrames.push_back({lFrame.storyPartId, lFrame.isDestroyed, lFrame.isActive, lFrame.isComplete});
  GameObject& lLook = GameObject::Create("Look", &lObject.GetTransform());
  // The map is drawn from above by the terminal's park view; the park's camera rig does not look at it.
  auto& lRenderer = lLook.AddComponent<SpriteRenderer>("Site_" + aPlace.name);
  lRenderer.SetEnabled(false);
  auto& lSkin = lLook.AddComponent<SpriteSwapSkinnable>();
  // A skin's id is its position in the asset's list, so the order of that list decides which icon
  // an id shows.
  for (size_t i = 0; i < lBuilding.taskObject->skins.size(); ++i) {
    SpriteSwap lSwap;
    lSwap.skinId = static_cast<int>(i);
    lSwap.resourcePath = lBuilding.taskObject->skins[i].iconResource;
    lSkin.spriteSwaps.push_back(std::move(lSwap));
  }
}

// The places cutscenes send figures and the camera to, and the paths they follow: objects named
// after them below "NavNodes" and "Curves", each at the middle of its cell.
void BuildStage(Transform& aMap, const OverworldLayout& aLayout) {
  // Cell (3, 7) becomes (3.5, 0, 7.5); buildings, by contrast, stand on their cell's corner.
  auto lMiddle = [](Vector2Int aCell) { return Vector3{static_cast<float>(aCell.x) + 0.5f, 0, static_cast<float>(aCell.y) + 0.5f}; };
  GameObject& lNodes = GameObject::Create("NavNodes", &aMap);
  for (const LayoutNavNode& lNode : aLayout.navNodes) {
    GameObject& lObject = GameObject::Create(lNode.name, &lNodes.GetTransform());
    lObject.GetTransform().SetLocalPosition(lMiddle(lNode.cell));
    lObject.AddComponent<OverworldNavNode>();
  }
  GameObject& lCurves = GameObject::Create("Curves", &aMap);
  for (const LayoutCurve& lPath : aLayout.curves) {
    GameObject& lObject = GameObject::Create(lPath.name, &lCurves.GetTransform());
    auto& lCurve = lObject.AddComponent<Brassfern::Bezier::BezierCurve>();
    // Points keep the order of the path's cells. A path without cells makes a curve with no
    // points, which the curve hook answers at once without moving anyone.
    for (Vector2Int lCell : lPath.cells) lCurve.AddPoint().SetMainPoint(lMiddle(lCell));
  }
}

// Without a layout the scene still gets its root, map and totem plots, with a chunk size of 8 and
// no park life.
void BuildOverworld(Scene&) {
  std::optional<OverworldLayout> lLayout = OverworldLayout::Load();
  GameObject& lRoot = GameObject::Create(std::string(ParkScenes::kOverworldScene));
  lRoot.AddComponent<OverworldTaskObjectManager>().timedTaskCanvasPrefab = TimeIndicator::kTemplate;
  const int lChunk = lLayout ? lLayout->chunkSize : 8;
  auto& lChunkGrid = lRoot.AddComponent<GridLayout>();
  // The XZY swizzle lays the grid's second axis along world z, as the chunk positions below do, so
  // with size 8 grid cell (2, 1) is the chunk at x 16, z 8.
  lChunkGrid.cellSize = {static_cast<float>(lChunk), static_cast<float>(lChunk), 0};
  lChunkGrid.cellSwizzle = GridLayout::CellSwizzle::XZY;
  auto& lMap = lRoot.AddComponent<OverworldMap>();
  lMap.chunkWidthInTiles = lChunk;
  auto& lGround = lRoot.AddComponent<OverworldGround>();
  if (lLayout) lGround.layout = *lLayout;
  const OverworldLayout& lPark = lGround.layout;
  // Rounds up: a height of 20 with chunks of 8 gives rows at 0, 8 and 16, the last reaching past
  // the edge. The loops rely on a positive chunk size.
  for (int y = 0; y * lChunk < lPark.Height(); ++y)
    for (int x = 0; x * lChunk < lPark.Width(); ++x) {
      GameObject& lObject = GameObject::Create(fmt::format("Chunk_{}_{}", x, y), &lRoot.GetTransform());
      lObject.AddComponent<OverworldChunk>().chunkSize = lChunk;
      lObject.GetTransform().SetLocalPosition({static_cast<float>(x * lChunk), 0, static_cast<float>(y * lChunk)});
    }
  for (const BuildingPlacement& lPlace : lPark.buildings) BuildBuilding(lRoot.GetTransform(), lPlace, lChunk);
  BuildStage(lRoot.GetTransform(), lPark);
  // The living park: guests, points of interest, fog, idle spots and ride seats.
  if (lLayout)
    if (std::optional<ParkSceneData> lLife = ParkSceneData::Load()) ParkLife::Build(lRoot.GetTransform(), lPark, *lLife);
  TotemScenes::BuildPlots(lRoot.GetTransform());
}
}  // namespace

namespace ParkScenes {
void Register() {
  static bool sRegistered = false;
  // A second call returns here, so nothing is registered twice, the menu entries included.
  if (sRegistered) return;
  sRegistered = true;
  SceneManager::RegisterScene(std::string(kOverworldScene), BuildOverworld);
  // The names given here must equal those in the menu table below, which refers to the templates
  // by name.
  Resources::RegisterTemplate(std::string(kSpeedUpTemplate), BuildSpeedUpMenu);
  Resources::RegisterTemplate(std::string(kBuildMenuTemplate), BuildBuildMenu);
  ParkLife::RegisterTemplates();
  SceneMenuTable::Add("Park", OverworldTaskObject::kSpeedUpMenu, std::string(kSpeedUpTemplate));
  SceneMenuTable::Add("Park", OverworldTaskObject::kBuildMenu, std::string(kBuildMenuTemplate));
  ParkCamera::Register();
  ParkTutorialScenes::Register();
  TotemScenes::Register();
  TestOfStrengthScenes::Register();
}
}  // namespace ParkScenes

// Goes through the same guard, so it can be called as well as ParkScenes::Register, in either
// order.
void RegisterParkScenes() { ParkScenes::Register(); }
