/*
 * Builds the park's HUD, puzzle-setup panel, building prompts and research panel in code, and
 * links their parts into the controllers' fields. BuildHudStart creates the ParkController on an
 * inactive object, BuildHudEnd fills its fields and activates it, and AddSceneMenus then hands its
 * panel to the menu manager; sBuilding and sFinished carry the controller between these calls.
 * Register separately gives the prompt and collector-menu builders to Resources as templates.
 * Callbacks that need a component look it up when they run, through a Handle or
 * ParkController::Current(), and do nothing when it is gone.
 */
#include "park/controller/ParkControllerScene.h"

#include <array>

#include <fmt/format.h>

#include "app/localization/MenuTranslator.h"
#include "app/menus/MenuBuilder.h"
#include "app/menus/MenuManager.h"
#include "app/menus/SceneMenuTable.h"
#include "app/menus/SimpleShowable.h"
#include "app/scenes/NavigateToScene.h"
#include "app/screens/DailyLoginController.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UIControls.h"
#include "engine/UIGraphic.h"
#include "match3/play/fx/FXHardUI.h"
#include "match3/play/panels/LevelPanels.h"
#include "park/buildings/BuildMenuController.h"
#include "park/coins/CoinCollectorButton.h"
#include "park/coins/CoinCollectorMenuController.h"
#include "park/coins/CollectCoinsController.h"
#include "park/coins/CollectCoinsManager.h"
#include "park/controller/ParkController.h"
#include "park/controller/ParkMenus.h"
#include "park/controller/TimeIndicator.h"
#include "park/research/ResearchConfigController.h"
#include "park/research/ResearchIndicatorController.h"
#include "park/research/ResearchIndicatorManager.h"

using namespace MenuBuilder;

namespace {
constexpr int kPanelOrder = 14;   // above the park's HUD and its build menus
constexpr int kPromptOrder = 2;   // prompts over buildings: under every menu
// Shared by the goal slots and the booster buttons, so both rows line up in the same columns.
constexpr float kSlotSpacing = 200.0f;
constexpr const char* kRandomLevelButton = "RandomLevelButton";

struct BoosterKind {
  const char* name;     // object name of the entry
  const char* textId;   // its translated name
  const char* sprite;   // its default picture
};
// The order counts: a row's index is the number its button passes to ToggleBooster and also its
// place in the park's boosterIcons.
constexpr std::array<BoosterKind, 5> kBoosters{{{"Booster1", "PUZZLE_JACKHAMMER", "Booster_Jackhammer"},
                                                {"Booster2", "PUZZLE_BALLOON", "Booster_Balloon"},
                                                {"Booster3", "PUZZLE_FIREWORKS", "Booster_Fireworks"},
                                                {"Booster4", "PUZZLE_BARREL", "Booster_Barrel"},
                                                {"Booster5", "PUZZLE_RAINBOW", "Booster_Rainbow"}}};

// The research levels the build menu offers: rate per second and total coins.
struct Level {
  int rate;
  int coinCost;
};
// The order gives the buttons their names and the controller its level indices: {2, 180} is index
// 1 and becomes "Research2".
constexpr std::array<Level, 3> kResearchLevels{{{1, 100}, {2, 180}, {4, 300}}};

// Set by BuildHudStart and emptied by BuildHudEnd, so it is filled only between the two.
Handle<ParkController> sBuilding;  // the controller of the park being built
Handle<ParkController> sFinished;  // the one whose HUD was finished last (awake only after the build)

// Asks for the current park at the moment of the click, so a button never keeps a pointer to a
// controller; with no park the click does nothing.
void WithPark(void (ParkController::*aMember)()) {
  if (ParkController* lPark = ParkController::Current()) (lPark->*aMember)();
}

// The key is copied into the closure, because the button runs it long after the caller's string
// has gone.
std::function<void()> ShowMenu(std::string aKey) {
  return [aKey] { ParkMenus::Show(aKey); };
}

// A prompt over a building: the root stands at the prompt's place in the world; its child is a canvas
// of its own (named aName, so the terminal lists it under that name) with a translator for its texts.
struct Prompt {
  MenuTranslator& translator;
  Transform& canvas;
};
// Returns references to the child canvas's translator and transform. Callers put the prompt's
// controller on aRoot and its visible parts under the returned canvas.
Prompt PromptRoot(GameObject& aRoot, const char* aName) {
  GameObject& lCanvasObject = GameObject::Create(aName, &aRoot.GetTransform());
  lCanvasObject.AddComponent<RectTransform>();
  lCanvasObject.AddComponent<Canvas>().SetSortingOrder(kPromptOrder);
  auto& lTranslator = lCanvasObject.AddComponent<MenuTranslator>();
  lTranslator.fileName = ParkControllerScene::kTextFile;
  return {lTranslator, lCanvasObject.GetTransform()};
}

// The controller sits on the root while the button is under the child canvas. The click therefore
// goes through a Handle, which is tested before use in case the controller is gone by then.
void BuildCoinPrompt(GameObject& aRoot) {
  Prompt lRoot = PromptRoot(aRoot, "CoinPrompt");
  auto& lPrompt = aRoot.AddComponent<CollectCoinsController>();
  aRoot.AddComponent<AudioSource>();
  Handle<CollectCoinsController> lHandle(&lPrompt);
  Button& lButton = LabelledButton("CoinsButton", lRoot.canvas, {0, 0}, &lRoot.translator, "PROMPT_COLLECT", [lHandle] {
    if (CollectCoinsController* lLive = lHandle.Get()) lLive->CollectCoins();
  });
  // No translator and no text id: the amount is a number for the controller to write, not a fixed
  // caption.
  lPrompt.coinText = &Label("Amount", lButton.GetTransform(), {0, -40}, nullptr, "");
}

// Both states hang under the one button: "InProgress" with its fill picture and percentage, and
// "Complete" at the same spot. They share a position, so only one should be active at a time; the
// prompt starts with "InProgress" active and "Complete" hidden. Since content is the button
// itself, switching it off hides both.
void BuildResearchIndicator(GameObject& aRoot) {
  Prompt lRoot = PromptRoot(aRoot, "ResearchIndicator");
  MenuTranslator& lTranslator = lRoot.translator;
  auto& lIndicator = aRoot.AddComponent<ResearchIndicator>();
  Handle<ResearchIndicator> lHandle(&lIndicator);
  Button& lButton = LabelledButton("Content", lRoot.canvas, {0, 0}, &lTranslator, "PROMPT_RESEARCH", [lHandle] {
    if (ResearchIndicator* lLive = lHandle.Get()) lLive->OpenResearchWindow();
  });
  lIndicator.content = &lButton.GetGameObject();
  GameObject& lRunning = Element("InProgress", lButton.GetTransform(), {0, -40}, {120, 40});
  auto& lFill = lRunning.AddComponent<Image>("ResearchFill");
  lFill.type = ImageType::Filled;
  lIndicator.researchImage = &lFill;
  lIndicator.progressText = &Label("Progress", lRunning.GetTransform(), {0, 0}, nullptr, "", "0 %");
  lIndicator.researchInProgress = &lRunning;
  Text& lDone = Label("Complete", lButton.GetTransform(), {0, -40}, &lTranslator, "PROMPT_RESEARCH_DONE");
  lDone.GetGameObject().SetActive(false);
  lIndicator.researchComplete = &lDone.GetGameObject();
}

// The button gets no caption of its own: its label is handed to the clock as timerTextBox, so the
// remaining time is the button's text. The animator is on the root beside the clock, outside the
// content object.
void BuildTimer(GameObject& aRoot) {
  Prompt lRoot = PromptRoot(aRoot, "BuildTimer");
  auto& lClock = aRoot.AddComponent<TimeIndicator>();
  auto& lAnimator = aRoot.AddComponent<Animator>();
  lAnimator.SetController("Animators/BuildTimer");
  lClock.myAnimator = &lAnimator;
  Handle<TimeIndicator> lHandle(&lClock);
  Button& lButton = LabelledButton("Content", lRoot.canvas, {0, 0}, nullptr, "", [lHandle] {
    if (TimeIndicator* lLive = lHandle.Get()) lLive->OnTap();
  });
  lClock.content = &lButton.GetGameObject();
  if (Text* lLabel = ButtonLabel(lButton)) lClock.timerTextBox = lLabel;
}

// Panel has to come first: it supplies the translator used by the labels, and the SimpleShowable
// fetched below is expected on the root by then.
void BuildCoinCollectorMenu(GameObject& aRoot) {
  MenuTranslator& lTranslator = Panel(aRoot, ParkControllerScene::kTextFile, kPanelOrder);
  auto& lMenu = aRoot.AddComponent<CoinCollectorMenuController>();
  Transform& lRoot = aRoot.GetTransform();
  Label("Title", lRoot, {0, 400}, &lTranslator, "COLLECTOR_TITLE");
  Label("CollectorCoinsCaption", lRoot, {-150, 200}, &lTranslator, "COLLECTOR_COINS");
  lMenu.coinText = &Label("CollectorCoins", lRoot, {150, 200}, nullptr, "", "0");
  Handle<CoinCollectorMenuController> lHandle(&lMenu);
  lMenu.collectButton = &LabelledButton("CollectAll", lRoot, {0, 0}, &lTranslator, "COLLECTOR_COLLECT", [lHandle] {
    if (CoinCollectorMenuController* lLive = lHandle.Get()) lLive->CollectAllCoins();
  });
  CloseButton(lRoot, {0, -200}, &lTranslator);
  auto& lShowable = *aRoot.GetComponent<SimpleShowable>();
  // Refreshes on every showing and not once at build time, since the coins can change between two
  // openings; the "0" above is only the starting text.
  lShowable.onShow.AddSceneListener([lHandle](BaseShowable*) {
    if (CoinCollectorMenuController* lLive = lHandle.Get()) lLive->Refresh();
  });
}

// The puzzle-setup panel, a menu of the park scene itself (the park controller holds its parts).
void BuildPuzzleSetup(ParkController& aPark) {
  // Created without a parent, so the panel is neither under the HUD nor under the controller's
  // object, and the controller's inactive state during the build does not cover it.
  GameObject& lRoot = GameObject::Create(ParkController::kPuzzleSetupMenu);
  MenuTranslator& lTranslator = Panel(lRoot, ParkControllerScene::kTextFile, kPanelOrder);
  // No label below is tied to these two ids, so they are requested separately; the title label is
  // left empty for code to fill.
  ExtraTexts(lTranslator, {"LEVEL", "LEVEL_RANDOM"});
  // This handle is also the way back to the panel: AddSceneMenus takes the showable from the
  // translator's object. A translator placed on some other object would leave the panel
  // unregistered.
  aPark.translator = &lTranslator;
  Transform& lPanel = lRoot.GetTransform();
  auto& lBackground = lRoot.AddComponent<Image>("PuzzleSetupBG");
  aPark.match3LevelName = &Label("PuzzleTitle", lPanel, {0, 700}, nullptr, "");
  // The difficulty skin: a topper and a ribbon that says "Hard level!" or "Super hard level!", shown
  // for the levels of the difficulty table.
  auto& lSkin = FXHardUI::BuildOn(lRoot, lPanel, 650, 600, ParkControllerScene::kTextFile);
  lSkin.popupBGImage = &lBackground;
  lSkin.sprPlayButtonHard = "PlayButton_Hard";
  lSkin.sprPlayButtonSuperHard = "PlayButton_SuperHard";
  aPark.hardUISwap = &lSkin;
  Label("GoalsLabel", lPanel, {0, 480}, &lTranslator, "PUZZLE_GOALS");
  for (int s = 0; s < ParkControllerScene::kObjectiveSlots; ++s) {
    // Index 2 is the middle of five slots, so the row is centred: slot 0 stands at (0 - 2) * 200 =
    // -400, slot 2 at 0 and slot 4 at 400. With another kObjectiveSlots the 2.0 must change too.
    const float lX = (static_cast<float>(s) - 2.0f) * kSlotSpacing;
    GameObject& lSlot = Element(fmt::format("PuzzleGoal{}", s + 1), lPanel, {lX, 340}, {180, 180});
    auto& lPair = lSlot.AddComponent<ImageTextPair>();
    lPair.image = &lSlot.AddComponent<Image>();
    lPair.caption = &Label("Caption", lSlot.GetTransform(), {0, 60}, nullptr, "");
    lPair.text = &Label("Count", lSlot.GetTransform(), {0, -60}, nullptr, "");
    // Slots start hidden, so those a level has no goal for stay out of sight unless something
    // activates them.
    lSlot.SetActive(false);
    // Appended in slot order: "PuzzleGoal1" is objectiveIcons[0].
    aPark.objectiveIcons.emplace_back(&lPair);
  }
  Label("BoostersLabel", lPanel, {0, 160}, &lTranslator, "PUZZLE_BOOSTERS");
  for (size_t i = 0; i < kBoosters.size(); ++i) {
    const float lX = (static_cast<float>(i) - 2.0f) * kSlotSpacing;
    // Captured by value in the click handler below, because the loop variable no longer exists
    // when the button is pressed.
    const int lIndex = static_cast<int>(i);
    Button& lButton = LabelledButton(kBoosters[i].name, lPanel, {lX, 0}, &lTranslator, kBoosters[i].textId, [lIndex] {
      if (ParkController* lPark = ParkController::Current()) lPark->ToggleBooster(lIndex);
    });
    // Collects the handles to one button's parts. The plus sign and the "Chosen" label start
    // hidden, so the entry begins as an unselected booster with a count of 0.
    ParkController::BoosterIcon lEntry;
    GameObject& lIcon = Element("Icon", lButton.GetTransform(), {0, 40}, {120, 120});
    lEntry.icon = &lIcon.AddComponent<Image>(kBoosters[i].sprite);
    lEntry.defaultSprite = kBoosters[i].sprite;
    lEntry.countText = &Label("Count", lButton.GetTransform(), {0, -60}, nullptr, "", "0");
    Text& lPlus = Label("Plus", lButton.GetTransform(), {50, -60}, nullptr, "", "+");
    lPlus.GetGameObject().SetActive(false);
    lEntry.plusIconImage = &lPlus.GetGameObject();
    Text& lChosen = Label("Chosen", lButton.GetTransform(), {0, -100}, &lTranslator, "PUZZLE_CHOSEN");
    lChosen.GetGameObject().SetActive(false);
    lEntry.selection = &lChosen.GetGameObject();
    lEntry.button = &lButton;
    lEntry.parent = &lButton.GetGameObject();
    // Moved in last, once its handles are set; lEntry must not be read after this. The entry's
    // position equals lIndex, as ToggleBooster is called with it.
    aPark.boosterIcons.push_back(std::move(lEntry));
  }
  Button& lPlay = LabelledButton("PuzzlePlay", lPanel, {0, -250}, &lTranslator, "PUZZLE_PLAY",
                                 [] { WithPark(&ParkController::OpenPuzzle); });
  lSkin.playButtonImage = lPlay.GetComponent<Image>();
  // The skin swaps the play button's picture through this handle, so when the button came without
  // an Image one is added here; otherwise the hard skins would have nothing to change.
  if (!lSkin.playButtonImage.Get()) lSkin.playButtonImage = &lPlay.GetGameObject().AddComponent<Image>("PlayButton");
  CloseButton(lPanel, {0, -420}, &lTranslator);
  auto& lShowable = *lRoot.GetComponent<SimpleShowable>();
  // OnShow goes to the park that is current when the panel opens, not to the aPark captured at
  // build time.
  lShowable.onShow.AddSceneListener([](BaseShowable*) { WithPark(&ParkController::OnShow); });
}

// Makes a button and stores its object in aField, which may be a field of the controller or, as
// for the special offer, a caller's local handle.
void HudButton(Transform& aHud, const char* aName, const char* aTextId, Vector2 aPosition, std::function<void()> aOnClick,
               Handle<GameObject>& aField, MenuTranslator& aTranslator) {
  Button& lButton = LabelledButton(aName, aHud, aPosition, &aTranslator, aTextId, std::move(aOnClick));
  aField = &lButton.GetGameObject();
}
}  // namespace

namespace ParkControllerScene {

void Register() {
  // The flag makes repeated calls do nothing, so the templates and the menu entry are added once
  // per run.
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  Resources::RegisterTemplate(CollectCoinsManager::kPromptTemplate, BuildCoinPrompt);
  Resources::RegisterTemplate(ResearchIndicatorController::kIndicatorTemplate, BuildResearchIndicator);
  Resources::RegisterTemplate(TimeIndicator::kTemplate, BuildTimer);
  Resources::RegisterTemplate(std::string(kCoinCollectorTemplate), BuildCoinCollectorMenu);
  SceneMenuTable::Add("Park", CoinCollectorMenuController::kMenu, std::string(kCoinCollectorTemplate));
}

void BuildHudStart(GameObject& aHud, MenuTranslator& aTranslator) {
  // The park's play button: the puzzle-setup panel for the player's next main level.
  Button& lPlay = LabelledButton("PlayLevel", aHud.GetTransform(), {0, -700}, &aTranslator, "PARK_PLAY",
                                 [] { WithPark(&ParkController::OpenMainPuzzleSetup); });
  GameObject& lObject = GameObject::Create("ParkController");
  // Must come before AddComponent: on an active object the controller would wake at once, with
  // nearly all of its fields still empty. BuildHudEnd activates it.
  lObject.SetActive(false);
  auto& lPark = lObject.AddComponent<ParkController>();
  lPark.bottomRightPlayButton = &lPlay;
  sBuilding = Handle<ParkController>(&lPark);
}

void BuildHudEnd(GameObject& aHud, MenuTranslator& aTranslator) {
  ParkController* lPark = sBuilding.Get();
  // Nothing has been added to the HUD at this point, so the error leaves it as it was.
  if (!lPark) {
    Log::Error("ParkControllerScene: the park's HUD was finished without its start");
    return;
  }
  // Emptied at once, so a second BuildHudEnd without a new BuildHudStart takes the error path
  // above and does not build the parts twice.
  sBuilding = {};
  sFinished = Handle<ParkController>(lPark);
  Transform& lHud = aHud.GetTransform();
  Label("PlayLevelNumberCaption", lHud, {-200, -820}, &aTranslator, "PARK_NEXT_LEVEL");
  lPark->playButtonLabel = &Label("PlayLevelNumber", lHud, {200, -820}, nullptr, "");
  Text& lGlow = Label("TaskGlow", lHud, {0, -580}, &aTranslator, "PARK_TASK_READY");
  lGlow.GetGameObject().SetActive(false);
  lPark->taskGlowObj = &lGlow.GetGameObject();
  HudButton(lHud, "BankButton", "PARK_BANK", {-400, 600}, ShowMenu("Bank"), lPark->bankButton, aTranslator);
  HudButton(lHud, "BoosterBankButton", "PARK_BOOSTER_BANK", {-400, 450}, ShowMenu("BoosterBank"), lPark->boosterBankButton, aTranslator);
  HudButton(lHud, "EventListButton", "PARK_EVENTS", {400, 300}, ShowMenu("EventList"), lPark->eventListButton, aTranslator);
  // The controller keeps this button as a Button, not as a GameObject, so the object goes into a
  // local handle first. HudButton has just filled it, hence the unchecked Get() calls.
  Handle<GameObject> lOffer;
  HudButton(lHud, "SpecialOfferButton", "PARK_SPECIAL_OFFER", {-400, 300}, ShowMenu("SpecialOffer"), lOffer, aTranslator);
  lPark->specialOfferButton = lOffer.Get()->GetComponent<Button>();
  lPark->specialOfferTimeText = &Label("OfferTime", lOffer.Get()->GetTransform(), {0, -60}, nullptr, "");
  lOffer.Get()->SetActive(false);
  // The managers of the prompts over the buildings.
  auto& lCoins = aHud.AddComponent<CollectCoinsManager>();
  lPark->researchIndicatorManager = &aHud.AddComponent<ResearchIndicatorManager>();
  // Made without a click handler because the handler needs the CoinCollectorButton, which can only
  // be added once the button's object exists; the listener is attached further down.
  Button& lCollector = LabelledButton("CoinCollectorButton", lHud, {400, 600}, &aTranslator, "PARK_COIN_COLLECTOR", {});
  auto& lCollectorButton = lCollector.GetGameObject().AddComponent<CoinCollectorButton>();
  lCollectorButton.collectCoinsManager = &lCoins;
  auto& lCollectorAnimator = lCollector.GetGameObject().AddComponent<Animator>();
  lCollectorAnimator.SetController("Animators/CoinCollectorButton");
  lCollectorButton.thisAnimCtrl = &lCollectorAnimator;
  Handle<CoinCollectorButton> lCollectorLive(&lCollectorButton);
  lCollector.onClick.AddSceneListener([lCollectorLive] {
    if (CoinCollectorButton* lLive = lCollectorLive.Get()) lLive->ActivateCoinCollector();
  });
  lPark->coinCollectorButton = &lCollector.GetGameObject();
  // Expects the component on the HUD already, as the lookup of the random-level button below
  // expects that button. This is why BuildHudEnd runs after the other modules have added their
  // parts.
  lPark->dailyLoginController = aHud.GetComponent<DailyLoginController>();
  // The random level's button is level play's, made by its HUD extension; the park gates it by level.
  if (Transform* lRandom = lHud.Find(kRandomLevelButton)) lPark->randomLevelButton = &lRandom->GetGameObject();
  // The park controller: the level's loader on its own object; the panel is a menu of its own.
  GameObject& lObject = lPark->GetGameObject();
  auto& lNavigate = lObject.AddComponent<NavigateToScene>();
  lNavigate.sceneName = "Match3";
  lPark->sceneNavigator = &lNavigate;
  BuildPuzzleSetup(*lPark);
  // Has to stay last: activation wakes the controller, which should then find its HUD handles,
  // navigator and puzzle panel in place.
  lObject.SetActive(true);
}

void AddSceneMenus(MenuManager& aMenus) {
  // Reads sFinished because BuildHudEnd has already emptied sBuilding. With no finished park
  // nothing is registered.
  if (ParkController* lPark = sFinished.Get()) {
    if (BaseShowable* lPanel = lPark->translator.Get() ? lPark->translator.Get()->GetComponent<BaseShowable>() : nullptr)
      aMenus.AddSceneMenu(ParkController::kPuzzleSetupMenu, *lPanel);
    // Set even when no panel was found, so the controller can still reach the menus.
    lPark->menuManager = &aMenus;
  }
}

// The controller is added to the menu's root while its labels and buttons go under aPanel, so
// hiding the panel does not switch the controller off with it.
void BuildResearchPanel(GameObject& aMenuRoot, Transform& aPanel, MenuTranslator& aTranslator) {
  ExtraTexts(aTranslator, {"RESEARCHING", "RESEARCH_COMPLETE", "SELECT_RESEARCH"});
  auto& lResearch = aMenuRoot.AddComponent<ResearchConfigController>();
  lResearch.translator = &aTranslator;
  lResearch.titleText = &Label("ResearchTitle", aPanel, {0, -60}, nullptr, "");
  lResearch.progressText = &Label("ResearchProgress", aPanel, {0, -110}, nullptr, "");
  for (size_t i = 0; i < kResearchLevels.size(); ++i) {
    ResearchConfigController::ResearchLevel lLevel;
    lLevel.rate = kResearchLevels[i].rate;
    lLevel.coinCost = kResearchLevels[i].coinCost;
    // Index 1 is the middle of three, so the buttons stand at -300, 0 and 300. The click handler
    // is left empty; the button is passed on to the controller through lLevel.button.
    Button& lButton = LabelledButton(fmt::format("Research{}", i + 1), aPanel, {(static_cast<float>(i) - 1.0f) * 300.0f, -200}, nullptr, "", {});
    if (Text* lRate = ButtonLabel(lButton)) lLevel.rateText = lRate;
    lLevel.buttonText = &Label("Price", lButton.GetTransform(), {0, -40}, nullptr, "");
    Text& lBought = Label("Bought", lButton.GetTransform(), {0, -80}, &aTranslator, "RESEARCH_BOUGHT");
    lBought.GetGameObject().SetActive(false);
    lLevel.selectedIndicator = &lBought.GetGameObject();
    lLevel.button = &lButton;
    lResearch.levels.push_back(std::move(lLevel));
  }
  // The build menu's controller should already be on this root. If it is not, the handle stays
  // empty and the two listeners below do nothing.
  BuildMenuController* lMenu = aMenuRoot.GetComponent<BuildMenuController>();
  lResearch.buildMenu = lMenu;
  Handle<BuildMenuController> lMenuHandle(lMenu);
  // A finished research and a changed rate can both alter what the build menu displays, so each
  // event refreshes it.
  lResearch.OnResearchCompleted.AddSceneListener([lMenuHandle] {
    if (BuildMenuController* lLive = lMenuHandle.Get()) lLive->Refresh();
  });
  lResearch.OnResearchRateChanged.AddSceneListener([lMenuHandle] {
    if (BuildMenuController* lLive = lMenuHandle.Get()) lLive->Refresh();
  });
}
}  // namespace ParkControllerScene
