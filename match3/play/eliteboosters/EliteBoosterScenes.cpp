/*
 * Builds the elite boosters' scene objects in code: the four booster templates, the purchase popup
 * and the button bar. RegisterEliteBoosterTemplates files a builder function under each template
 * path, and BuildEliteBoosterBar calls it first because each bar entry then loads its template by
 * path. A press on a bar button goes to the facade with the button's index, and the same index
 * selects the entry in the controller's eliteBoosterData. The finished controller is handed to
 * both the level controller and the facade, so they share one instance.
 */
#include "match3/play/eliteboosters/EliteBoosterScenes.h"

#include <array>

#include "app/localization/MenuTranslator.h"
#include "app/menus/MenuBuilder.h"
#include "app/menus/SceneMenuTable.h"
#include "app/menus/SimpleShowable.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"
#include "liveops/PurchaseBoosterController.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/play/Match3Base.h"
#include "match3/play/eliteboosters/EliteBoosterController.h"
#include "match3/play/eliteboosters/LaunchedFreefall.h"
#include "match3/play/eliteboosters/SamsBroom.h"
#include "match3/play/eliteboosters/ScreechinEagle.h"

namespace {
constexpr const char* kTextFile = "EliteBoosters.xml";
constexpr const char* kEagleTemplate = "Match3/EliteBooster/Eagle";
constexpr const char* kFreefallTemplate = "Match3/EliteBooster/Freefall";
constexpr const char* kBroomTemplate = "Match3/EliteBooster/Broom";
constexpr const char* kBroomShuffleTemplate = "Match3/EliteBooster/BroomShuffle";
constexpr const char* kPurchaseTemplate = PurchaseBoosterController::kTemplate;
constexpr int kBoosterOrder = 60;  // over the tiles and the markers
constexpr int kBarOrder = 1;       // with the play screen's counters
constexpr int kPopupOrder = 20;    // popups over everything of the level
constexpr float kEagleSpeed = 9.0f;           // world units per second: about a second across the screen
constexpr float kFreefallRideSeconds = 1.2f;  // the launch, with the tile on board, before the pop

// What sets one bar button apart from the others; BuildEliteBoosterBar turns each entry into a
// button and its controller data.
struct BarButton {
  const char* name;      // the button's object name, pressed from the terminal
  const char* textId;    // its label
  const char* templatePath;
  bool placed;           // picked with placement (a tap on a tile) or on its own
};
// The position in this table is the elite booster index, so the order is fixed: the broom must
// stay at 2, the value of SamsBroom::kBarIndex, or it would charge and unhighlight another button.
// Raising kEliteBoosterCount without adding a row leaves a last entry with null strings.
constexpr std::array<BarButton, EliteBoosterController::kEliteBoosterCount> kButtons{{
    {"EliteEagle", "ELITE_EAGLE_NAME", kEagleTemplate, true},
    {"EliteFreefall", "ELITE_FREEFALL_NAME", kFreefallTemplate, true},
    {"EliteBroom", "ELITE_BROOM_NAME", kBroomTemplate, false},
}};

// Hands the renderer back so that a template can keep it: the eagle stores it as mainBounds and
// measures its own width from it.
SpriteRenderer& Picture(GameObject& aRoot, const char* aSprite) {
  auto& lRenderer = aRoot.AddComponent<SpriteRenderer>(aSprite);
  lRenderer.SetSortingOrder(kBoosterOrder);
  return lRenderer;
}

// Template builder for the popup: it gets an empty root object, adds the controller and wires the
// controller's handles to the labels, picture and buttons made below.
void BuildPurchasePopup(GameObject& aRoot) {
  MenuTranslator& lTranslator = MenuBuilder::Panel(aRoot, kTextFile, kPopupOrder);
  auto& lPopup = aRoot.AddComponent<PurchaseBoosterController>();
  lPopup.boosterData = PurchaseBoosterController::DefaultBoosters();
  lPopup.eliteBoosterData = PurchaseBoosterController::DefaultEliteBoosters();
  // The extra texts are optional and must exist before the loop writes through them; emplacing
  // only when they are absent keeps entries that are already there.
  if (!lTranslator.allExtraText) lTranslator.allExtraText.emplace();
  // The booster shown changes at run time, so the names and descriptions from both lists are
  // registered here and not tied to one label.
  for (const auto* lList : {&lPopup.boosterData, &lPopup.eliteBoosterData})
    for (const BoosterData& lEntry : *lList) {
      lTranslator.allExtraText->Add(lEntry.name, "");
      lTranslator.allExtraText->Add(lEntry.desc, "");
    }
  // The back key closes the popup as its button does while it is up (the level's overrides).
  if (auto* lShowable = aRoot.GetComponent<SimpleShowable>()) {
    // The level controller is looked up at each show and hide instead of being captured, so the
    // popup also works in a scene that has none. The two listeners form a pair: what showing adds,
    // hiding removes.
    lShowable->onShow.AddSceneListener([](BaseShowable*) {
      if (Match3Base* lBase = GameObject::FindObjectOfType<Match3Base>()) lBase->AddEliteBoosterPurchaseBackButtonFunctionality();
    });
    lShowable->onHide.AddSceneListener([](BaseShowable*) {
      if (Match3Base* lBase = GameObject::FindObjectOfType<Match3Base>()) lBase->RemoveEliteBoosterPurchaseBackButtonFunctionality();
    });
  }
  Transform& lRoot = aRoot.GetTransform();
  // The rows step down by 100 units, from 450 for the title to -250 for the close button; amount
  // and cost share the row at 50. Labels built with a null translator carry no text id, and the
  // controller keeps handles to them.
  MenuBuilder::Label("Title", lRoot, {0, 450}, &lTranslator, "BOOSTER_PURCHASE_TITLE");
  lPopup.titleText = &MenuBuilder::Label("Booster", lRoot, {0, 350}, nullptr, "");
  lPopup.sprite = &MenuBuilder::Element("Picture", lRoot, {0, 250}, {120, 120}).AddComponent<Image>();
  lPopup.descText = &MenuBuilder::Label("Description", lRoot, {0, 150}, nullptr, "");
  lPopup.amountText = &MenuBuilder::Label("Amount", lRoot, {-150, 50}, nullptr, "");
  MenuBuilder::Label("CostLabel", lRoot, {100, 50}, &lTranslator, "BOOSTER_PURCHASE_COINS");
  lPopup.costText = &MenuBuilder::Label("Cost", lRoot, {250, 50}, nullptr, "");
  lPopup.statusText = &MenuBuilder::Label("Status", lRoot, {0, -50}, nullptr, "");
  // Both button callbacks hold this handle, not a reference, so a press after the controller is
  // gone does nothing.
  Handle<PurchaseBoosterController> lHandle(&lPopup);
  lPopup.purchaseButton = &MenuBuilder::LabelledButton("BoosterPurchaseBuy", lRoot, {0, -150}, &lTranslator, "BOOSTER_PURCHASE_BUY", [lHandle] {
    if (PurchaseBoosterController* lLive = lHandle.Get()) lLive->purchaseBooster();
  });
  MenuBuilder::LabelledButton("BoosterPurchaseClose", lRoot, {0, -250}, &lTranslator, "BOOSTER_PURCHASE_CLOSE", [lHandle] {
    if (PurchaseBoosterController* lLive = lHandle.Get()) lLive->Close();
  });
}
}  // namespace

void RegisterEliteBoosterTemplates() {
  // The flag lasts as long as the program, so the registrations below run once however many levels
  // build a bar.
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  Resources::RegisterTemplate(kEagleTemplate, [](GameObject& aRoot) {
    auto& lEagle = aRoot.AddComponent<ScreechinEagle>();
    lEagle.speed = kEagleSpeed;
    // The eagle's start and end points depend on this renderer's width; without it HalfWidth falls
    // back to 0.5.
    lEagle.mainBounds = &Picture(aRoot, "EliteEagle");
    lEagle.animator = &aRoot.AddComponent<Animator>();
  });
  Resources::RegisterTemplate(kFreefallTemplate, [](GameObject& aRoot) {
    auto& lFreefall = aRoot.AddComponent<LaunchedFreefall>();
    Picture(aRoot, "EliteFreefall");
    // A child of its own for the tile to hang from, so the tile can be moved apart from the
    // booster's root.
    lFreefall.tileAnchor = &GameObject::Create("TileAnchor", &aRoot.GetTransform()).GetTransform();
    // Replaces the component's default of 1 second; the tile stays on board for the whole of this
    // time.
    lFreefall.timeTillDestroy = kFreefallRideSeconds;
    lFreefall.animator = &aRoot.AddComponent<Animator>();
  });
  Resources::RegisterTemplate(kBroomTemplate, [](GameObject& aRoot) {
    aRoot.AddComponent<SamsBroom>();
    Picture(aRoot, "EliteBroom");
  });
  Resources::RegisterTemplate(kBroomShuffleTemplate, [](GameObject& aRoot) {
    aRoot.AddComponent<SamsBroomShuffle>();
    Picture(aRoot, "EliteBroom");
  });
  Resources::RegisterTemplate(kPurchaseTemplate, BuildPurchasePopup);
  // Ties the menu name to the popup template within the "Match3" scene, so the menu can be opened
  // by name.
  SceneMenuTable::Add("Match3", EliteBoosterController::kPurchaseMenu, kPurchaseTemplate);
}

// The bar's visuals go under aUiParent, while the controller becomes a component of aLevelObject.
// Each call adds another bar and another controller, so it belongs once in the set-up of a level.
void BuildEliteBoosterBar(GameObject& aLevelObject, Match3Base& aBase, Match3PublicInterface& aFacade, Transform& aUiParent) {
  RegisterEliteBoosterTemplates();
  GameObject& lBar = MenuBuilder::Element("EliteBoosterBar", aUiParent, {0, -820}, {1080, 200});
  lBar.AddComponent<Canvas>().SetSortingOrder(kBarOrder);
  auto& lTranslator = lBar.AddComponent<MenuTranslator>();
  lTranslator.fileName = kTextFile;
  auto& lController = aLevelObject.AddComponent<EliteBoosterController>();
  Handle<Match3PublicInterface> lFacade(&aFacade);
  for (size_t i = 0; i < kButtons.size(); ++i) {
    const BarButton& lSpec = kButtons[i];
    // Centres the row on the middle button: indices 0, 1 and 2 give x = -320, 0 and 320.
    const float lX = (static_cast<float>(i) - 1.0f) * 320.0f;
    const int32_t lIndex = static_cast<int32_t>(i);
    const bool lPlaced = lSpec.placed;
    // The callback outlives this loop, so it captures the facade's handle, the index and the
    // placed flag by value. A press after the facade is gone does nothing.
    Button& lButton = MenuBuilder::LabelledButton(lSpec.name, lBar.GetTransform(), {lX, 0}, &lTranslator, lSpec.textId,
                                                  [lFacade, lIndex, lPlaced] {
                                                    Match3PublicInterface* lLive = lFacade.Get();
                                                    if (!lLive) return;
                                                    // Eagle and freefall wait for a tap on a tile; the
                                                    // broom takes the other route because it attaches
                                                    // itself to a dragged tile.
                                                    if (lPlaced)
                                                      lLive->SpawnEliteBooster(lIndex);
                                                    else
                                                      lLive->SpawnEliteBoosterNoPlacement(lIndex);
                                                  });
    EliteBoosterController::EliteBoosterData lData;
    // Works only after RegisterEliteBoosterTemplates has filed this path.
    lData.eliteBoosterTemplate = Resources::LoadTemplate(lSpec.templatePath);
    lData.button = &lButton;
    // The count and the "picked" line belong to the button, so the terminal reads them on its line and
    // a level that hides the button hides them too.
    Transform& lOnButton = lButton.GetTransform();
    lData.countText = &MenuBuilder::Label("Count", lOnButton, {0, -60}, nullptr, "");
    GameObject& lBadge = MenuBuilder::Element("Badge", lOnButton, {100, 80}, {60, 60});
    lData.plusIconImage = &lBadge.AddComponent<Image>();
    // The hint matches the way the booster is used: tap a tile for placed ones, drag for the
    // broom. It starts hidden and is listed as a highlight, so it shows only while the booster is
    // picked.
    GameObject& lPicked = MenuBuilder::Label("Picked", lOnButton, {0, -100}, &lTranslator,
                                             lPlaced ? "ELITE_PICKED_TAP_A_TILE" : "ELITE_PICKED_DRAG").GetGameObject();
    lPicked.SetActive(false);
    lData.highlights.emplace_back(&lPicked);
    lButton.GetGameObject().SetActive(false);  // shown by the levels that allow it
    // Entries are appended in table order, which keeps the controller's index equal to the one
    // captured by the button's callback.
    lController.eliteBoosterData.push_back(std::move(lData));
  }
  aBase.eliteBoosterController = &lController;
  aFacade.eliteBoosterController = &lController;
}
