/*
 * Assembles the playable level in code: it registers the templates and the HUD extension once,
 * then builds one object tree with the board, the play screen, the effects and the panels. The
 * Build helpers create the objects and write handles to them into the Match3Base controller and
 * its facade, which is how the parts find each other later. Their order matters, because later
 * steps use what earlier ones made or linked. The tree stays inactive until the last link is set.
 * LevelCellOnScreen works on the finished level and turns a board cell into a screen point.
 */
#include "match3/play/LevelScenes.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "app/localization/MenuTranslator.h"
#include "app/menus/MenuBuilder.h"
#include "app/scenes/BuildExtensions.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UIControls.h"
#include "engine/UIGraphic.h"
#include "framework/AudioDatabase.h"
#include "match3/board/BoardScenes.h"
#include "match3/board/BoardTestScene.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/Templates.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/VomitController.h"
#include "match3/play/HintController.h"
#include "match3/play/Match3Base.h"
#include "match3/play/boosters/BoosterController.h"
#include "match3/play/boosters/BoosterTemplates.h"
#include "match3/play/detail/LevelCanvasParts.h"
#include "match3/play/eliteboosters/EliteBoosterScenes.h"
#include "match3/play/fx/FXLast3SwapsScript.h"
#include "match3/play/fx/FXSmokeWall.h"
#include "match3/play/panels/GoalHelp.h"
#include "match3/play/panels/LevelEndPanels.h"
#include "match3/play/panels/LevelPanels.h"
#include "match3/play/panels/OutOfMovesMenuController.h"
#include "match3/play/parkmenus/ParkLevelMenus.h"
#include "match3/play/tutorial/TutorialScenes.h"

namespace {
using namespace LevelCanvasParts;
constexpr const char* kLevelAudioDatabase = "Audio/AudioDatabase";  // the level's sound table
constexpr const char* kGoalLerperTemplate = "Match3/GoalLerper";
constexpr const char* kBroomTemplate = "Match3/Broom";
// The play screen, the intro and the end-game panel each build this many goal icons. The play
// screen's centring by minus 2 depends on the value 5.
constexpr size_t kObjectiveSlots = 5;
constexpr int kPlayOrder = 1;     // the play screen's counters
constexpr int kBannerOrder = 4;   // shuffle banners over them
constexpr int kPanelOrder = 6;    // intro, result and end-game panels above everything of the level
constexpr int kMarkerOrder = 50;  // markers fly over the tiles

// These names must be registered before BuildLevel and BuildEffects ask Resources for them;
// BuildLevel sees to it by calling RegisterLevelScenes first.
void RegisterTemplates() {
  Resources::RegisterTemplate(kGoalLerperTemplate, [](GameObject& aRoot) {
    aRoot.AddComponent<SpriteRenderer>("GoalLerper").SetSortingOrder(kMarkerOrder);
  });
  Resources::RegisterTemplate(kBroomTemplate, [](GameObject& aRoot) {
    GameObject& lSprite = GameObject::Create("Sprite", &aRoot.GetTransform());
    lSprite.AddComponent<SpriteRenderer>("Broom").SetSortingOrder(kMarkerOrder);
    lSprite.AddComponent<ParticleSystem>();
  });
}

// Adds the board, the meters, the boosters and the hints to the level object and links them with
// the controller and the facade. The vomit bar hangs from aHudParent, the rainbow meter from
// aPlayScreen, so the play screen has to exist already.
void BuildBoard(GameObject& aLevelObject, Match3Base& aBase, Match3PublicInterface& aFacade, Transform& aHudParent,
                Transform& aPlayScreen) {
  auto& lBoard = aLevelObject.AddComponent<Match3GameBoard>();
  board_detail::ApplyBoardTestSceneData(lBoard);
  // The vomit meter: a bar on the play screen (shown in vomit levels) and the spot the thrown tiles
  // start from.
  GameObject& lBar = MenuBuilder::Element("VomitBar", aHudParent, {0, -600}, {300, 40});
  GameObject& lFill = MenuBuilder::Element("VomitFill", lBar.GetTransform(), {0, 0}, {300, 40});
  auto& lFillImage = lFill.AddComponent<Image>("VomitMeter_Fill");
  lFillImage.type = ImageType::Filled;
  // The spawner is a plain child of the level object and not a UI element, so its offset is in the
  // level's own space, beside the tiles.
  GameObject& lSpawner = GameObject::Create("VomitSpawner", &aLevelObject.GetTransform());
  lSpawner.GetTransform().SetLocalPosition({2, 3, 0});
  auto& lVomit = aLevelObject.AddComponent<VomitController>();
  lVomit.vomitBarParent = &lBar;
  lVomit.vomitFillBar = &lFillImage;
  lVomit.vomitTileSpawner = &lSpawner.GetTransform();
  lBar.SetActive(false);
  auto& lBoosters = aLevelObject.AddComponent<BoosterController>();
  // The rainbow meter: a fill bar with its reading on the play screen, and the spot beside the board
  // where rainbow tiles appear and booster lerpers fly to.
  GameObject& lMeter = MenuBuilder::Element("RainbowBar", aPlayScreen, {0, -700}, {300, 40});
  auto& lMeterImage = lMeter.AddComponent<Image>("RainbowMeter_Fill");
  lMeterImage.type = ImageType::Filled;
  lBoosters.rainbowMeter = &lMeterImage;
  lBoosters.rainbowMeterText = &MenuBuilder::Label("RainbowMeter", lMeter.GetTransform(), {0, 0}, nullptr, "");
  GameObject& lRainbowSpawner = GameObject::Create("RainbowSpawner", &aLevelObject.GetTransform());
  lRainbowSpawner.GetTransform().SetLocalPosition({-2, 3, 0});
  lBoosters.rainbowTileSpawner = &lRainbowSpawner.GetTransform();
  lBoosters.boosterLerperPrefab = Resources::LoadTemplate(kBoosterLerperTemplate);
  lBoosters.rainbowLerperPrefab = Resources::LoadTemplate(kRainbowLerperTemplate);
  auto& lHints = aLevelObject.AddComponent<HintController>();
  // The facade and the controller point at each other and both get the board, the boosters and the
  // vomit controller; the hints are linked to the controller alone. A new part that other code
  // reaches through either of them has to be linked here.
  aFacade.match3Base = &aBase;
  aFacade.gameBoard = &lBoard;
  aFacade.boosterController = &lBoosters;
  aFacade.vomitController = &lVomit;
  aBase.gameBoard = &lBoard;
  aBase.publicInterface = &aFacade;
  aBase.boosterController = &lBoosters;
  aBase.vomitController = &lVomit;
  aBase.hintController = &lHints;
}

// Builds the smoke wall under the level root and the low-swaps vignette over the play screen, and
// gives the controller a handle to each.
void BuildEffects(Transform& aParent, Transform& aPlayScreen, Match3Base& aBase) {
  GameObject& lWallObject = GameObject::Create("SmokeWall", &aParent);
  auto& lWall = lWallObject.AddComponent<FXSmokeWall>();
  lWall.myAnimator = &lWallObject.AddComponent<Animator>();
  auto lSprite = [&lWallObject](const char* aName) {
    GameObject& lPart = GameObject::Create(aName, &lWallObject.GetTransform());
    auto& lRenderer = lPart.AddComponent<SpriteRenderer>("Smoke");
    // One below the marker order, 49 against 50, so the broom and the flying goal markers are
    // drawn in front of the smoke.
    lRenderer.SetSortingOrder(kMarkerOrder - 1);
    return Handle<SpriteRenderer>(&lRenderer);
  };
  lWall.topLeftSprite = lSprite("TopLeft");
  lWall.topRightSprite = lSprite("TopRight");
  lWall.bottomLeftSprite = lSprite("BottomLeft");
  lWall.bottomRightSprite = lSprite("BottomRight");
  lWall.centerSprite = lSprite("Center");
  GameObject& lSmoke = GameObject::Create("SmokeParticles", &lWallObject.GetTransform());
  lWall.smokeParticle = &lSmoke.AddComponent<ParticleSystem>();
  lWall.broomPrefab = Resources::LoadTemplate(kBroomTemplate);
  aBase.shuffleSmoke = &lWall;

  // The vignette lies over the play screen (it has no text, so the terminal shows nothing of it).
  GameObject& lWarningObject = MenuBuilder::Element("Last3Swaps", aPlayScreen, {0, 0}, {1080, 1920});
  auto& lWarning = lWarningObject.AddComponent<FXLast3SwapsScript>();
  auto& lVignette = lWarningObject.AddComponent<Image>("Vignette");
  // Starts fully transparent, so the picture does not show until something gives it a colour.
  lVignette.SetColor(Colors::Clear);
  // The picture covers the whole 1080 by 1920 screen; as a raycast target it would catch the taps
  // meant for what lies below it.
  lVignette.raycastTarget = false;
  lWarning.vignetteImage = &lVignette;
  lWarning.last3SwapsAudioSrc = &lWarningObject.AddComponent<AudioSource>();
  aBase.last3SwapsCtrl = &lWarning;
}

// Builds the counters, the goal icons, the coin counter and the two shuffle banners, and returns
// the play canvas because the rainbow meter and the vignette are hung from it afterwards.
GameObject& BuildPlayScreen(Transform& aParent, Match3Base& aBase) {
  MenuTranslator* lText = nullptr;
  GameObject& lScreen = LevelCanvas("LevelPlay", aParent, kPlayOrder, lText);
  // Labels made with the translator carry a text id for a fixed caption. Those made with a null
  // translator start empty and are filled while the level runs, such as the level number and the
  // swaps left.
  MenuBuilder::Label("LevelLabel", lScreen.GetTransform(), {-350, 850}, lText, "MATCH3_LEVEL");
  aBase.levelNumberDisplay = &MenuBuilder::Label("LevelNumber", lScreen.GetTransform(), {-150, 850}, nullptr, "");
  MenuBuilder::Label("SwapsLabel", lScreen.GetTransform(), {250, 850}, lText, "MATCH3_SWAPS");
  aBase.swapsNumberDisplay = &MenuBuilder::Label("SwapsLeft", lScreen.GetTransform(), {450, 850}, nullptr, "");
  MenuBuilder::Label("GoalsLabel", lScreen.GetTransform(), {0, 760}, lText, "MATCH3_GOALS");
  for (size_t s = 0; s < kObjectiveSlots; ++s) {
    // Centres the row on slot 2: slots 0 to 4 land at -2, -1, 0, 1 and 2 times the spacing.
    const float lX = (static_cast<float>(s) - 2.0f) * kSlotSpacing;
    GameObject& lObject = MenuBuilder::Element(fmt::format("Objective{}", s), lScreen.GetTransform(), {lX, 650}, {180, 180});
    auto& lIcon = lObject.AddComponent<ObjectiveIconData>();
    lIcon.image = &lObject.AddComponent<Image>();
    lIcon.animator = &lObject.AddComponent<Animator>();
    lIcon.caption = &MenuBuilder::Label("Caption", lObject.GetTransform(), {0, 60}, nullptr, "");
    lIcon.text = &MenuBuilder::Label("Count", lObject.GetTransform(), {0, -60}, nullptr, "");
    // The position in this list is the slot number that FillObjectiveSlot and
    // ObjectiveIconWorldPosition index with, so the icons must be added from left to right.
    aBase.primaryObjectiveIcons.emplace_back(&lIcon);
  }
  // The coin counter of the win (hidden in play; the HUD's currency strip shows the coins).
  MenuTranslator* lCoinText = nullptr;
  // The coins get a canvas of their own beside the play screen, so they can be shown and hidden
  // without touching the counters.
  GameObject& lCoins = LevelCanvas("CoinHolder", aParent, kPlayOrder, lCoinText);
  MenuBuilder::Label("CoinsLabel", lCoins.GetTransform(), {300, 760}, lCoinText, "MATCH3_COINS");
  aBase.currentCoinsText = &MenuBuilder::Label("Coins", lCoins.GetTransform(), {450, 760}, nullptr, "");
  aBase.coinCanvas = &PanelPair(lCoins);

  // The third entry of each tuple is the address of a controller field. The binding copies the
  // pointer, not the field, so the assignment at the end of the loop reaches the controller
  // itself.
  for (auto [lName, lId, lField] : {std::tuple{"NoMovesBanner", "MATCH3_NO_MOVES", &aBase.noPossibleMatchesCanvas},
                                    std::tuple{"ShufflePendingBanner", "MATCH3_SHUFFLE_PENDING", &aBase.shufflePendingCanvas}}) {
    MenuTranslator* lBannerText = nullptr;
    GameObject& lBanner = LevelCanvas(lName, aParent, kBannerOrder, lBannerText);
    MenuBuilder::Label("Text", lBanner.GetTransform(), {0, 0}, lBannerText, lId);
    *lField = lBanner.GetComponent<Canvas>();
  }
  return lScreen;
}

// Builds the intro and the end-game panel with their icons and buttons. The panels for the level's
// result come from LevelEndPanels, which BuildLevel calls afterwards.
void BuildPanels(Transform& aParent, Match3Base& aBase, Match3PublicInterface& aFacade) {
  MenuTranslator* lIntroText = nullptr;
  GameObject& lIntro = LevelCanvas("LevelIntro", aParent, kPanelOrder, lIntroText);
  MenuBuilder::Label("Title", lIntro.GetTransform(), {0, 300}, lIntroText, "MATCH3_INTRO");
  for (size_t s = 0; s < kObjectiveSlots; ++s)
    aBase.introObjectiveIcons.emplace_back(&PanelIcon(lIntro.GetTransform(), fmt::format("IntroGoal{}", s), s, 100));
  // The line that explains a goal kind the first time the campaign asks for it.
  auto& lGoalHelp = aBase.GetGameObject().AddComponent<GoalHelp>();
  // The component sits on the controller's object while its label belongs to the intro canvas, so
  // the text appears and disappears with the intro.
  lGoalHelp.level = &aBase;
  lGoalHelp.text = &MenuBuilder::Label("GoalHelp", lIntro.GetTransform(), {0, -40}, nullptr, "");
  MenuBuilder::LabelledButton("IntroPlay", lIntro.GetTransform(), {0, -150}, lIntroText, "MATCH3_PLAY",
                              Call(aFacade, &Match3PublicInterface::FinishIntro));
  aBase.objectiveCanvas = &PanelPair(lIntro);

  MenuTranslator* lEndText = nullptr;
  GameObject& lEnd = LevelCanvas("EndGame", aParent, kPanelOrder, lEndText);
  MenuBuilder::Label("Title", lEnd.GetTransform(), {0, 350}, lEndText, "MATCH3_END_GAME");
  for (size_t s = 0; s < kObjectiveSlots; ++s) {
    // The success mark below is a child of the icon, so hiding an unused slot hides its mark too.
    // Icon and mark are added in the same pass, which keeps both lists on the same slot numbers.
    ImageTextPair& lIcon = PanelIcon(lEnd.GetTransform(), fmt::format("EndGoal{}", s), s, 100);
    aBase.endGameObjectiveIcons.emplace_back(&lIcon);
    aBase.endGameSuccessText.emplace_back(&MenuBuilder::Label("Mark", lIcon.GetTransform(), {0, -120}, nullptr, ""));
  }
  MenuBuilder::LabelledButton("EndGameContinue", lEnd.GetTransform(), {0, -200}, lEndText, "MATCH3_KEEP_PLAYING",
                              Call(aBase, &Match3Base::ContinueGame));
  // Leaving is giving up: it costs the life of the attempt and leads to the retry panel.
  Button& lQuit = MenuBuilder::LabelledButton("EndGameQuit", lEnd.GetTransform(), {0, -350}, lEndText, "MATCH3_LEAVE",
                                              Call(aBase, &Match3Base::AskKeepTrying));
  // A live event's warning before leaving (a win streak's worth) goes in its box.
  auto& lEndMenu = lEnd.AddComponent<OutOfMovesMenuController>();
  // The menu gets the quit button as well as the box, since the event's message concerns the step
  // that button takes.
  lEndMenu.giveUpButton = &lQuit;
  GameObject& lBox = MenuBuilder::Element("EventBox", lEnd.GetTransform(), {0, -500}, {800, 120});
  lEndMenu.dialogueBox = &lBox;
  lEndMenu.dialogueBoxContent = &MenuBuilder::Element("EventIcons", lBox.GetTransform(), {0, 0}, {800, 120});
  // Hidden at first; the icon holder is a child of the box and goes with it.
  lBox.SetActive(false);
  aBase.endGameMenu = &lEndMenu;
  aBase.endGameCanvas = &PanelPair(lEnd);
}
}  // namespace

// Creates the whole level and returns its controller. The call order is fixed: the play screen
// comes before the board and the effects that hang from it, and the board comes before the end
// panels, which need the booster controller.
Match3Base& BuildLevel() {
  RegisterLevelScenes();
  GameObject& lRoot = GameObject::Create("Match3Level");
  // Everything is built below an inactive root and switched on in one go at the end, so no part
  // becomes active while some of its links are still empty.
  lRoot.SetActive(false);
  GameObject& lLevelObject = GameObject::Create("GameBoard", &lRoot.GetTransform());
  auto& lFacade = lLevelObject.AddComponent<Match3PublicInterface>();
  auto& lBase = lLevelObject.AddComponent<Match3Base>();
  // The goal marker's template is known by now because RegisterLevelScenes ran at the top.
  lBase.goalLerperPrefab = Resources::LoadTemplate(kGoalLerperTemplate);
  GameObject& lUi = MenuBuilder::Element("LevelUI", lRoot.GetTransform(), {0, 0}, {1080, 1920});
  GameObject& lPlayScreen = BuildPlayScreen(lUi.GetTransform(), lBase);
  BuildBoard(lLevelObject, lBase, lFacade, lUi.GetTransform(), lPlayScreen.GetTransform());
  BuildEffects(lRoot.GetTransform(), lPlayScreen.GetTransform(), lBase);
  BuildPanels(lUi.GetTransform(), lBase, lFacade);
  // Dereferences the controller's booster handle, which is empty until BuildBoard has filled it.
  LevelEndPanels::Build(lUi.GetTransform(), lPlayScreen.GetTransform(), lBase, lFacade, *lBase.boosterController.Get());
  TutorialScenes::BuildLevelTutorial(lLevelObject, lRoot.GetTransform(), lBase);
  BuildEliteBoosterBar(lLevelObject, lBase, lFacade, lUi.GetTransform());
  // The level's own sound table: its music, the win and the loss play from it.
  lBase.match3AudioDatabase = Brassfern::Utilities::AudioDatabase::Load(kLevelAudioDatabase);
  lRoot.SetActive(true);
  return lBase;
}

// Runs its work once per process. A second pass would add the HUD extension again, and the scene
// would then build two levels.
void RegisterLevelScenes() {
  static bool sRegistered = false;
  if (sRegistered) return;
  // Set before the work starts, so a nested call during registration returns at once.
  sRegistered = true;
  SetBoosterTemplateRegistration(RegisterBoosterTemplates);
  RegisterBoardScenes();
  RegisterTemplates();
  TutorialScenes::RegisterTutorialTemplates();
  ParkLevelMenus::Register();
  RegisterEliteBoosterTemplates();
  // The extension ignores the HUD object it is handed, as BuildLevel makes a root of its own.
  BuildExtensions::Add(std::string(BuildExtensions::kMatch3Hud), [](GameObject&) { BuildLevel(); });
}

// Gives one of three answers: no board shown and no point; board shown but no point, when the cell
// is not part of this level; or board shown with the point.
LevelCell LevelCellOnScreen(Vector2Int aCell) {
  LevelCell lAnswer;
  Match3Base* lBase = GameObject::FindObjectOfType<Match3Base>();
  // The board component exists from the moment the scene is built, so its presence alone is not
  // enough; LevelLoaded tells whether a level stands on it.
  Match3GameBoard* lBoard = lBase && lBase->LevelLoaded() ? lBase->gameBoard.Get() : nullptr;
  Camera* lCamera = Camera::Main();
  if (!lBoard || !lBoard->GetGrid() || !lCamera) return lAnswer;
  lAnswer.boardShown = true;
  const auto& lCells = lBoard->BoardCells();
  // Boards need not be full rectangles, so the cell is looked up in the board's own list and not
  // checked against a width and height.
  if (std::find(lCells.begin(), lCells.end(), aCell) == lCells.end()) return lAnswer;
  const Vector2 lSize = lBoard->GetGrid()->GetCellSize();
  // The grid's position is taken as the cell's top left corner: the centre lies half a cell to the
  // right and half a cell down. With cells of 1 by 1 that adds (0.5, -0.5).
  const Vector3 lCentre = lBoard->GetGrid()->GetWorldPosition(aCell) + Vector3(lSize.x / 2, -lSize.y / 2, 0);
  const Vector3 lScreen = lCamera->WorldToScreenPoint(lCentre);
  lAnswer.screenPoint = Vector2(lScreen.x, lScreen.y);
  return lAnswer;
}
