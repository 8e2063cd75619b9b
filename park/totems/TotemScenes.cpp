/*
 * Builds the totem menu, its buttons, the manager object and the plots on the park map. Register
 * makes the two templates and the menu known by name and adds a park HUD hook that creates the
 * manager when there is none. The templates only put parts together and connect presses to the
 * controllers. BuildPlots works apart from them: it reads the placements and creates a TotemObject
 * for each one whose building loads.
 */
#include "park/totems/TotemScenes.h"

#include <fmt/format.h>

#include "app/localization/MenuTranslator.h"
#include "app/menus/SceneMenuTable.h"
#include "app/menus/SimpleShowable.h"
#include "app/scenes/BuildExtensions.h"
#include "app/menus/MenuBuilder.h"
#include "engine/ContentReader.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"
#include "park/totems/BuildTotemMenuController.h"
#include "park/totems/TotemObject.h"
#include "park/totems/TotemObjectManager.h"
#include "story/TaskObject.h"

namespace TotemScenes {
namespace {
constexpr int kMenuOrder = 12;  // with the park's other menus

// Fills the template of one totem button. The controller is given the icon and the highlight here;
// its menu and totem come later, through Initialize.
void BuildButton(GameObject& aRoot) {
  MenuBuilder::Element("Frame", aRoot.GetTransform(), {0, 0}, {700, 110});
  Button& lButton = aRoot.AddComponent<Button>();
  auto& lController = aRoot.AddComponent<TotemButtonController>();
  MenuBuilder::Label("Label", aRoot.GetTransform(), {0, 0}, nullptr, "");
  GameObject& lIcon = MenuBuilder::Element("Icon", aRoot.GetTransform(), {-300, 0}, {80, 80});
  lController.icon = &lIcon.AddComponent<Image>();
  Text& lChosen = MenuBuilder::Label("Chosen", aRoot.GetTransform(), {300, 0}, nullptr, "", "(chosen)");
  // Hidden from the start, to agree with the controller's unselected initial state.
  lChosen.GetGameObject().SetActive(false);
  lController.highlight = &lChosen.GetGameObject();
  // The press goes through a handle, so it does nothing once the controller is gone.
  Handle<TotemButtonController> lHandle(&lController);
  lButton.onClick.AddSceneListener([lHandle] {
    if (TotemButtonController* lLive = lHandle.Get()) lLive->SelectTotem();
  });
}

void BuildMenu(GameObject& aRoot) {
  MenuTranslator& lTranslator = MenuBuilder::Panel(aRoot, kTextFile, kMenuOrder);
  auto& lMenu = aRoot.AddComponent<BuildTotemMenuController>();
  Transform& lRoot = aRoot.GetTransform();
  MenuBuilder::Label("Title", lRoot, {0, 500}, &lTranslator, "TOTEM_TITLE");
  GameObject& lContent = MenuBuilder::Element("Totems", lRoot, {0, 200}, {800, 500});
  lMenu.totemContent = &lContent.GetTransform();
  // Fetched by name, so the button template must be registered before a menu is built.
  lMenu.totemSkinPrefab = Resources::LoadTemplate(kButtonTemplate);
  MenuBuilder::ExtraTexts(lTranslator, {"TOTEM_HORSESHOE", "TOTEM_CARP"});
  Handle<BuildTotemMenuController> lHandle(&lMenu);
  MenuBuilder::LabelledButton("PlaceTotem", lRoot, {0, -200}, &lTranslator, "TOTEM_PLACE", [lHandle] {
    if (BuildTotemMenuController* lLive = lHandle.Get()) lLive->PlaceSelectedTotem();
  });
  MenuBuilder::CloseButton(lRoot, {0, -350}, &lTranslator);
}
}  // namespace

// One faulty entry rejects the whole list, and aError then holds the reader's fault. An entry is
// added only while the reader has no fault.
std::optional<std::vector<PlotPlacement>> PlotsFromJson(const OrderedJson& aJson, std::string& aError) {
  constexpr int kMaxCell = 10000;  // map cells; a plot farther out is a typo
  ContentReader lReader;
  std::vector<PlotPlacement> lOut;
  lReader.ForEach(aJson, "plots", "", true, [&](const OrderedJson& e, const std::string& w) {
    if (!lReader.RequireObject(e, w)) return;
    PlotPlacement lPlot;
    lReader.Read(e, "id", w, lPlot.id, true);
    lReader.Read(e, "taskObject", w, lPlot.taskObject, true);
    lReader.ReadAxesCell(e, "cell", w, lPlot.cell, kMaxCell);
    if (lReader.Ok()) lOut.push_back(std::move(lPlot));
  });
  if (lReader.Failed()) {
    aError = lReader.Error();
    return std::nullopt;
  }
  return lOut;
}

// The manager survives scene loads, so later park visits find it here and do not load the list
// again.
void EnsureManager() {
  if (TotemObjectManager::Instance()) return;
  GameObject& lObject = GameObject::Create("TotemObjectManager");
  // Kept inactive until the list is assigned, so that Awake runs with it in place. An Awake before
  // that would log a null list and skip Init, leaving Find without any ids.
  lObject.SetActive(false);
  lObject.AddComponent<TotemObjectManager>().totems = TotemDataList::Load();
  lObject.SetActive(true);
}

void BuildPlots(Transform& aMap) {
  std::string lError;
  std::optional<OrderedJson> lJson = Resources::LoadJson(kPlotsPath, &lError);
  std::optional<std::vector<PlotPlacement>> lPlots = lJson ? PlotsFromJson(*lJson, lError) : std::nullopt;
  if (!lPlots) {
    Log::ErrorF("Totem plots {}", ContentReader::Line(kPlotsPath, lError.empty() ? std::string("not found") : lError));
    return;
  }
  for (const PlotPlacement& lPlace : *lPlots) {
    std::optional<TaskObject> lAsset = TaskObject::Load(lPlace.taskObject);
    // A building that does not load costs only its own plot, whereas a fault in the placement file
    // above leaves the park with none.
    if (!lAsset) {
      Log::ErrorF("Totem plot {} is left out, its building {} does not load", lPlace.id, lPlace.taskObject);
      continue;
    }
    GameObject& lObject = GameObject::Create(lPlace.id, &aMap);
    // The cell's y becomes the z position: cell (3, 7) is placed at (3, 0, 7) relative to the map.
    lObject.GetTransform().SetLocalPosition({static_cast<float>(lPlace.cell.x), 0, static_cast<float>(lPlace.cell.y)});
    auto& lPlot = lObject.AddComponent<TotemObject>();
    lPlot.id = lPlace.id;
    // Each plot owns its own copy of the building asset. The manager's registry and the plot's
    // wait for its building go by the asset's id, so separate copies still match.
    lPlot.parent = std::make_shared<TaskObject>(std::move(*lAsset));
    lPlot.cell = lPlace.cell;
  }
}

// Runs once per process; the flag keeps a repeated call from adding the menu entry and the HUD
// hook twice.
void Register() {
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  Resources::RegisterTemplate(kButtonTemplate, BuildButton);
  Resources::RegisterTemplate(kMenuTemplate, BuildMenu);
  SceneMenuTable::Add("Park", TotemObject::kMenuKey, kMenuTemplate);
  // The hook ignores the HUD object it is given, because the manager lives on an object of its
  // own.
  BuildExtensions::Add(std::string(BuildExtensions::kParkHud), [](GameObject&) { EnsureManager(); });
}
}  // namespace TotemScenes
