/*
 * Builds the end-of-level panels in code and wires them to the level controller. Build registers
 * the templates first, loads some of them into the controller and the boosters, and then makes the
 * skip button and the win, out-of-moves and retry panels under the UI root. The panel builders
 * create their objects and store the parts that change in fields of Match3Base, for the controller
 * to fill. Button presses go back to the controller, the facade or the panel's own component.
 */
#include "match3/play/panels/LevelEndPanels.h"

#include <array>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "app/localization/MenuTranslator.h"
#include "app/menus/MenuBuilder.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Rendering.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UIControls.h"
#include "engine/UIGraphic.h"
#include "framework/SortingLayerWrangler.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/play/Match3Base.h"
#include "match3/play/boosters/BoosterController.h"
#include "match3/play/debug/DebugLevelLoader.h"
#include "match3/play/detail/LevelCanvasParts.h"
#include "match3/play/fx/FXCoinScript.h"
#include "match3/play/fx/FXCounterShockwaveScript.h"
#include "match3/play/fx/FXHardUI.h"
#include "match3/play/fx/FXTicketHolderScript.h"
#include "match3/play/panels/LevelPanels.h"
#include "match3/play/panels/OutOfMovesMenuController.h"
#include "match3/play/panels/SkipController.h"

namespace {
using namespace LevelCanvasParts;
constexpr const char* kRewardCoinTemplate = "Match3/RewardCoin";
constexpr const char* kPayoutCoinTemplate = "Match3/PayoutCoin";
constexpr const char* kSwapLerperTemplate = "Effects/SwapLerper";
constexpr const char* kShockwaveTemplate = "Effects/CounterShockwave";
// Both the out-of-moves and the retry panel make this many goal icons, with names ending in 0 to
// 4.
constexpr size_t kObjectiveSlots = 5;
constexpr int kSkipOrder = 5;    // over the play screen, under the panels
constexpr int kPanelOrder = 7;   // the end panels over the level's other panels
constexpr int kDebugOrder = 9;   // the developer panel over everything
constexpr int kFlyingOrder = 60;
// The play-on offers: the first buys five swaps, every later one five swaps and a jackhammer.
const std::array<Match3Base::ContinueData, 2> kOffers{{{100, 5, -1}, {200, 5, 0}}};
// Entry 0 is the jackhammer, which matches the 0 in the second offer above; the out-of-moves panel
// adds its booster images in this order, so a new picture belongs at the end.
constexpr std::array<const char*, 4> kBoosterPictures{"Booster_Jackhammer", "Booster_Balloon", "Booster_Firework",
                                                      "Booster_Barrel"};

// Shared by both coin templates; aIsEndCoin is the one difference between them, true for the
// reward coin and false for the pay-out coin.
void BuildCoin(GameObject& aRoot, bool aIsEndCoin) {
  aRoot.AddComponent<SpriteRenderer>("Coin_Flying").SetSortingOrder(kFlyingOrder);
  aRoot.AddComponent<FXCoinScript>().Init(aIsEndCoin);
}

// Makes the developer panel as two siblings, a small tab and the full panel, and hands both to the
// loader as closedPanel and openPanel. The loader component is added before the buttons, since
// their callbacks are bound to it.
void BuildDebugPanel(GameObject& aRoot) {
  aRoot.AddComponent<RectTransform>();
  aRoot.AddComponent<Canvas>().SetSortingOrder(kDebugOrder);
  auto& lLoader = aRoot.AddComponent<DebugLevelLoader>();
  Transform& lRoot = aRoot.GetTransform();
  GameObject& lTab = MenuBuilder::Element("DebugTab", lRoot, {-450, -900}, {160, 60});
  MenuBuilder::LabelledButton("DebugOpen", lTab.GetTransform(), {0, 0}, nullptr, "", Call(lLoader, &DebugLevelLoader::OpenMenu));
  GameObject& lOpen = MenuBuilder::Element("DebugLevels", lRoot, {0, 0}, {900, 1600});
  Transform& lPanel = lOpen.GetTransform();
  lLoader.levelNameText = &MenuBuilder::Label("DebugLevelName", lPanel, {0, 700}, nullptr, "", "Level Name:");
  lLoader.levelNumberText = &MenuBuilder::Label("DebugLevelNumber", lPanel, {0, 650}, nullptr, "", "Level #");
  MenuBuilder::LabelledButton("DebugPrevious", lPanel, {-300, 580}, nullptr, "", Call(lLoader, &DebugLevelLoader::LoadPreviousLevel));
  MenuBuilder::LabelledButton("DebugNext", lPanel, {300, 580}, nullptr, "", Call(lLoader, &DebugLevelLoader::LoadNextLevel));
  GameObject& lFieldObject = MenuBuilder::Element("DebugLevelField", lPanel, {-100, 500}, {400, 60});
  auto& lField = lFieldObject.AddComponent<InputField>();
  lField.textComponent = &MenuBuilder::Label("Text", lFieldObject.GetTransform(), {0, 0}, nullptr, "", "");
  lLoader.levelField = &lField;
  MenuBuilder::LabelledButton("DebugLoad", lPanel, {250, 500}, nullptr, "", Call(lLoader, &DebugLevelLoader::LoadLevelFromField));
  MenuBuilder::LabelledButton("DebugRainbow", lPanel, {-300, 420}, nullptr, "",
                              Call(lLoader, &DebugLevelLoader::TriggerRainbowTileSpawn));
  MenuBuilder::LabelledButton("DebugDoubleRainbow", lPanel, {0, 420}, nullptr, "",
                              Call(lLoader, &DebugLevelLoader::DoubleRainbowTileSpawn));
  MenuBuilder::LabelledButton("DebugClose", lPanel, {300, 420}, nullptr, "", Call(lLoader, &DebugLevelLoader::CloseMenu));
  // The level editor is not part of this game: the panel offers no button for it.
  GameObject& lList = MenuBuilder::Element("DebugLevelList", lPanel, {0, 0}, {900, 800});
  Button& lTemplate = MenuBuilder::LabelledButton("DebugLevel", lList.GetTransform(), {0, 0}, nullptr, "", {});
  lLoader.loadLevelButtonContainer = &lList.GetTransform();
  lLoader.loadLevelButtonTemplate = &lTemplate;
  lLoader.openPanel = &lOpen;
  lLoader.closedPanel = &lTab;
}

// The intro panel's skin for hard and super-hard levels: a topper and a ribbon that names the difficulty.
void BuildHardSkin(Transform& aUi, Match3Base& aBase) {
  Transform* lIntro = aUi.Find("LevelIntro");
  // The intro panel has to stand under aUi before Build runs; without it hardUISwap is left as it
  // was.
  if (!lIntro) return;
  auto& lSkin = FXHardUI::BuildOn(lIntro->GetGameObject(), *lIntro, 450, 380, kTextFile);
  aBase.hardUISwap = &lSkin;
}

// Puts the whole win panel into one group below the canvas, so a single CanvasGroup can fade all
// of it. The controller receives canvas and group separately, as winCanvasTest and winCanvasGroup.
void BuildWinPanel(Transform& aUi, Match3Base& aBase) {
  MenuTranslator* lText = nullptr;
  // LevelCanvas takes lText along, and the translated labels below use it, so the canvas has to
  // come first. Labels made with nullptr and an empty id take no text from the table; they are
  // counts and other values set from code.
  GameObject& lWin = LevelCanvas("WinPopup_Canvas", aUi, kPanelOrder, lText);
  GameObject& lGroupObject = MenuBuilder::Element("WinGroup", lWin.GetTransform(), {0, 0}, {1080, 1920});
  auto& lGroup = lGroupObject.AddComponent<CanvasGroup>();
  lGroupObject.AddComponent<Animator>();
  Transform& lPanel = lGroupObject.GetTransform();
  MenuBuilder::Label("Title", lPanel, {0, 400}, lText, "MATCH3_WIN_TITLE");
  GameObject& lRays = MenuBuilder::Element("LightRays", lPanel, {0, 250}, {400, 400});
  // Child of the rays, so its {0, 0} is their centre and it moves with them.
  GameObject& lTicket = MenuBuilder::Element("BigTicket", lRays.GetTransform(), {0, 0}, {300, 200});
  aBase.bigTicketSprRend = &lTicket.AddComponent<Image>("Ticket_Big");
  MenuBuilder::Label("TicketsLabel", lPanel, {-100, 150}, lText, "MATCH3_TICKETS");
  // lPanel is the transform of WinGroup, so the ticket script sits on the same object as the group
  // and its animator. The pop uses a separate animator on TicketPop, which keeps the trigger apart
  // from the panel's own animation.
  auto& lTickets = lPanel.GetGameObject().AddComponent<FXTicketHolderScript>();
  lTickets.ticketHolderText = &MenuBuilder::Label("TicketCount", lPanel, {100, 150}, nullptr, "");
  lTickets.ticketCounterAnimator = &MenuBuilder::Element("TicketPop", lPanel, {100, 150}, {60, 60}).AddComponent<Animator>();
  aBase.ticketScript = &lTickets;
  // Label and count are children of this object, so switching rewardCoinObj off hides picture,
  // label and count together.
  GameObject& lReward = MenuBuilder::Element("Reward Coin", lPanel, {0, 0}, {200, 200});
  aBase.rewardCoinObj = &lReward;
  aBase.rewardCoinImage = &lReward.AddComponent<Image>("Coin_Reward");
  MenuBuilder::Label("RewardLabel", lReward.GetTransform(), {-150, 0}, lText, "MATCH3_REWARD_COINS");
  aBase.rewardCoinText = &MenuBuilder::Label("RewardCount", lReward.GetTransform(), {100, 0}, nullptr, "");
  MenuBuilder::Label("BaseCoinsLabel", lPanel, {-100, -100}, lText, "MATCH3_BASE_COINS");
  aBase.winScreenCoinsText = &MenuBuilder::Label("BaseCoins", lPanel, {100, -100}, nullptr, "");
  aBase.eventBonusText = &MenuBuilder::Label("EventBonus", lPanel, {-100, -180}, lText, "MATCH3_EVENT_BONUS");
  aBase.coinMultiplierText = &MenuBuilder::Label("CoinMultiplier", lPanel, {100, -180}, nullptr, "");
  aBase.tapToContinueText = &MenuBuilder::Label("TapToContinue", lPanel, {0, -400}, lText, "MATCH3_TAP_TO_CONTINUE");
  aBase.lightRaysAnchor = &lRays;
  aBase.winCanvasTest = lWin.GetComponent<Canvas>();
  aBase.winCanvasGroup = &lGroup;
}

void BuildOutOfMoves(Transform& aUi, Match3Base& aBase, Match3PublicInterface& aFacade) {
  MenuTranslator* lText = nullptr;
  GameObject& lPanelObject = LevelCanvas("OutOfMoves", aUi, kPanelOrder, lText);
  Transform& lPanel = lPanelObject.GetTransform();
  MenuBuilder::Label("Title", lPanel, {0, 400}, lText, "MATCH3_OUT_OF_MOVES");
  for (size_t s = 0; s < kObjectiveSlots; ++s) {
    ImageTextPair& lIcon = PanelIcon(lPanel, fmt::format("OutOfMovesGoal{}", s), s, 250);
    // Both lists grow in the same pass, so index s names one goal's icon in the first and its mark
    // in the second.
    aBase.outOfMovesObjectiveIcons.emplace_back(&lIcon);
    aBase.outOfMovesSuccessText.emplace_back(&MenuBuilder::Label("Mark", lIcon.GetTransform(), {0, -120}, nullptr, ""));
  }
  MenuBuilder::Label("OfferLabel", lPanel, {-300, 0}, lText, "MATCH3_PLAY_ON_OFFER");
  aBase.outOfMovesContinueMovesText = &MenuBuilder::Label("OfferSwaps", lPanel, {-100, 0}, nullptr, "");
  aBase.outOfMovesContinuePlusText = &MenuBuilder::Label("OfferPlus", lPanel, {0, 0}, nullptr, "", "+").GetGameObject();
  GameObject& lHolder = MenuBuilder::Element("OfferBoosters", lPanel, {150, 0}, {200, 100});
  aBase.outOfMovesContinueBoosterHolder = &lHolder;
  for (const char* lPicture : kBoosterPictures) {
    // All boosters share the spot {0, 0} in the holder, so more than one active at a time would
    // overlap.
    GameObject& lBooster = MenuBuilder::Element(lPicture, lHolder.GetTransform(), {0, 0}, {100, 100});
    aBase.outOfMovesContinueBoosterImages.emplace_back(&lBooster.AddComponent<Image>(lPicture));
    // The caption is worked out once, at build time, and has no translator, so it stays in the
    // language that was current then.
    MenuBuilder::Label("Caption", lBooster.GetTransform(), {0, 0}, nullptr, "", PictureCaption(lPicture));
  }
  MenuBuilder::Label("PriceLabel", lPanel, {-100, -100}, lText, "MATCH3_PLAY_ON_PRICE");
  aBase.playOnText = &MenuBuilder::Label("OfferPrice", lPanel, {100, -100}, nullptr, "");
  aBase.playOnButton =
      &MenuBuilder::LabelledButton("PlayOn", lPanel, {0, -200}, lText, "MATCH3_PLAY_ON", Call(aBase, &Match3Base::ProcessPlayOn))
           .GetGameObject();
  // The button asks through AskKeepTrying, while the back key set up in OutOfMovesMenuController
  // calls GiveUp on the facade directly.
  Button& lGiveUp = MenuBuilder::LabelledButton("GiveUp", lPanel, {0, -320}, lText, "MATCH3_GIVE_UP",
                                                Call(aBase, &Match3Base::AskKeepTrying));
  aBase.quitGameBalloonAnimator = &MenuBuilder::Element("Balloon", lPanel, {0, -450}, {100, 100}).AddComponent<Animator>();
  auto& lMenu = lPanelObject.AddComponent<OutOfMovesMenuController>();
  // The back key's give-up runs through this handle; left empty, the key press would do nothing.
  lMenu.matchInterface = &aFacade;
  lMenu.giveUpButton = &lGiveUp;
  GameObject& lBox = MenuBuilder::Element("EventBox", lPanel, {0, -550}, {800, 120});
  lMenu.dialogueBox = &lBox;
  lMenu.dialogueBoxContent = &MenuBuilder::Element("EventIcons", lBox.GetTransform(), {0, 0}, {800, 120});
  // Starts hidden, and the icon parent inside it with it, until something switches the box on.
  lBox.SetActive(false);
  aBase.outOfMovesMenu = &lMenu;
  aBase.outOfMovesCanvas = &PanelPair(lPanelObject);
}

// The carry-in boosters the retry panel offers again, in booster order.
struct RetryBooster {
  const char* name;    // the button's object name, pressed from the terminal
  const char* textId;  // its label
  const char* sprite;
};
// The position in this array, not the name, is the index sent to ToggleBooster: Booster1 sends 0
// and Booster5 sends 4. Reordering rows changes which booster a button toggles.
constexpr std::array<RetryBooster, 5> kRetryBoosters{{{"Booster1", "MATCH3_BOOSTER_JACKHAMMER", "Booster_Jackhammer"},
                                                      {"Booster2", "MATCH3_BOOSTER_BALLOON", "Booster_Balloon"},
                                                      {"Booster3", "MATCH3_BOOSTER_FIREWORKS", "Booster_Firework"},
                                                      {"Booster4", "MATCH3_BOOSTER_BARREL", "Booster_Barrel"},
                                                      {"Booster5", "MATCH3_BOOSTER_RAINBOW", "Booster_Rainbow"}}};
constexpr float kRetryBoosterSpacing = 190.0f;

// Makes one row of toggle buttons and one BoosterIcon entry for each, in the order of
// kRetryBoosters. The buttons only report presses to the facade; count, plus sign and chosen mark
// are left for the controller to update through the entry.
void BuildRetryBoosters(Transform& aPanel, MenuTranslator* aText, Match3Base& aBase, Match3PublicInterface& aFacade) {
  MenuBuilder::Label("RetryBoosters", aPanel, {0, 110}, aText, "MATCH3_RETRY_BOOSTERS");
  Handle<Match3PublicInterface> lFacade(&aFacade);
  for (size_t i = 0; i < kRetryBoosters.size(); ++i) {
    // The 2 is the middle index of five, which centres the row: x runs -380, -190, 0, 190, 380.
    // Another number of boosters needs another middle.
    const float lX = (static_cast<float>(i) - 2.0f) * kRetryBoosterSpacing;
    const auto lIndex = static_cast<int32_t>(i);
    // The callback keeps a handle and checks it at each press, so a button that outlives the
    // facade does nothing. The index is copied, as i is gone once the loop ends.
    Button& lButton = MenuBuilder::LabelledButton(kRetryBoosters[i].name, aPanel, {lX, 0}, aText, kRetryBoosters[i].textId,
                                                  [lFacade, lIndex] {
                                                    if (Match3PublicInterface* lLive = lFacade.Get()) lLive->ToggleBooster(lIndex);
                                                  });
    Transform& lOnButton = lButton.GetTransform();
    Match3Base::BoosterIcon lEntry;
    lEntry.icon = &MenuBuilder::Element("Icon", lOnButton, {0, 40}, {120, 120}).AddComponent<Image>(kRetryBoosters[i].sprite);
    lEntry.countText = &MenuBuilder::Label("Count", lOnButton, {0, -60}, nullptr, "", "");
    GameObject& lPlus = MenuBuilder::Label("Plus", lOnButton, {50, -60}, nullptr, "", "+").GetGameObject();
    lPlus.SetActive(false);
    lEntry.plusImage = &lPlus;
    GameObject& lChosen = MenuBuilder::Label("Chosen", lOnButton, {0, -100}, aText, "MATCH3_BOOSTER_CHOSEN").GetGameObject();
    lChosen.SetActive(false);
    lEntry.selection = &lChosen;
    lEntry.parent = &lButton.GetGameObject();
    // Pushed last because the entry is moved away here. From an empty list, entry i belongs to the
    // button that sends index i.
    aBase.boosterIcons.push_back(std::move(lEntry));
  }
}

void BuildRetry(Transform& aUi, Match3Base& aBase, Match3PublicInterface& aFacade) {
  MenuTranslator* lText = nullptr;
  GameObject& lPanelObject = LevelCanvas("Retry", aUi, kPanelOrder, lText);
  Transform& lPanel = lPanelObject.GetTransform();
  // No translator here: the title is put together at run time from words in miscTranslations,
  // which Build sets up.
  aBase.retryLevelNumberDisplay = &MenuBuilder::Label("RetryTitle", lPanel, {0, 400}, nullptr, "");
  MenuBuilder::Label("RetryGoals", lPanel, {0, 320}, lText, "MATCH3_RETRY_GOALS");
  for (size_t s = 0; s < kObjectiveSlots; ++s)
    aBase.restartObjectiveIcons.emplace_back(&PanelIcon(lPanel, fmt::format("RetryGoal{}", s), s, 200));
  BuildRetryBoosters(lPanel, lText, aBase, aFacade);
  MenuBuilder::LabelledButton("RetryLevel", lPanel, {0, -150}, lText, "MATCH3_RETRY", Call(aBase, &Match3Base::RetryLevel));
  MenuBuilder::LabelledButton("QuitLevel", lPanel, {0, -280}, lText, "MATCH3_QUIT", Call(aBase, &Match3Base::QuitLevel));
  aBase.outOfLivesBalloonAnimator = &MenuBuilder::Element("Balloon", lPanel, {0, -400}, {100, 100}).AddComponent<Animator>();
  aBase.retryCanvas = &PanelPair(lPanelObject);
}
}  // namespace

namespace LevelEndPanels {
void RegisterTemplates() {
  Resources::RegisterTemplate(kRewardCoinTemplate, [](GameObject& aRoot) { BuildCoin(aRoot, true); });
  Resources::RegisterTemplate(kPayoutCoinTemplate, [](GameObject& aRoot) { BuildCoin(aRoot, false); });
  Resources::RegisterTemplate(kSwapLerperTemplate, [](GameObject& aRoot) {
    auto& lWrangler = aRoot.AddComponent<SortingLayerWrangler>();
    auto& lSprite = aRoot.AddComponent<SpriteRenderer>("Lerper_Swap");
    lSprite.SetSortingOrder(kFlyingOrder);
    lWrangler.allSprites.emplace_back(&lSprite);
  });
  Resources::RegisterTemplate(DebugLevelLoader::kPanelTemplate, &BuildDebugPanel);
  // The burst where an objective marker lands: particles only, nothing the terminal draws.
  Resources::RegisterTemplate(kShockwaveTemplate, [](GameObject& aRoot) {
    aRoot.AddComponent<ParticleSystem>();
    aRoot.AddComponent<FXCounterShockwaveScript>();
  });
}

void Build(Transform& aUi, Transform& aPlayScreen, Match3Base& aBase, Match3PublicInterface& aFacade,
           BoosterController& aBoosters) {
  // Has to come first: the LoadTemplate calls below ask for names that this registers.
  RegisterTemplates();
  // Assign replaces the offers, whereas the goal and booster icon lists are appended to, so a
  // second Build on one controller would double those.
  aBase.continueData.assign(kOffers.begin(), kOffers.end());
  aBase.coinPopPrefab = Resources::LoadTemplate(kRewardCoinTemplate);
  aBoosters.coinFXPrefab = Resources::LoadTemplate(kPayoutCoinTemplate);
  aBoosters.swapsToBoostersLerperPrefab = Resources::LoadTemplate(kSwapLerperTemplate);
  // Swap lerpers start at the swap counter, top right of the board.
  GameObject& lMarker = GameObject::Create("SwapsMarker", &aBase.GetTransform());
  // Relative to the controller's own transform, the parent, so the start point follows if that is
  // moved.
  lMarker.GetTransform().SetLocalPosition({6, 2, 0});
  aBoosters.swapsMarker = &lMarker.GetTransform();

  // The retry panel's title words ("LEVEL", "RANDOM") come from the level's own texts.
  auto& lMisc = aUi.GetGameObject().AddComponent<MenuTranslator>();
  lMisc.fileName = kTextFile;
  MenuBuilder::ExtraTexts(lMisc, {"LEVEL", "RANDOM"});
  aFacade.miscTranslations = &lMisc;

  MenuTranslator* lSkipText = nullptr;
  GameObject& lSkipCanvas = LevelCanvas("SkipRewards", aUi, kSkipOrder, lSkipText);
  // Must sit on the canvas object itself, because Upkeep looks up the Canvas on its own GameObject
  // to switch it.
  auto& lSkip = lSkipCanvas.AddComponent<SkipController>();
  // The fading group is a child, so the controller can switch the canvas and fade the button
  // separately.
  GameObject& lSkipGroup = MenuBuilder::Element("SkipGroup", lSkipCanvas.GetTransform(), {400, -850}, {200, 80});
  lSkip.thisCanvasGroup = &lSkipGroup.AddComponent<CanvasGroup>();
  MenuBuilder::LabelledButton("SkipRewards", lSkipGroup.GetTransform(), {0, 0}, lSkipText, "MATCH3_SKIP",
                              Call(lSkip, &SkipController::ReportTapButtonPressed));
  (void)aPlayScreen;  // nothing of the play screen hides on a skip: the terminal reads its counters
  aBase.skipController = &lSkip;

  aBase.shockwavePrefab = Resources::LoadTemplate(kShockwaveTemplate);
  BuildHardSkin(aUi, aBase);
  BuildWinPanel(aUi, aBase);
  // Only this panel and the retry panel take the facade: one for the back key, the other for the
  // booster toggles.
  BuildOutOfMoves(aUi, aBase, aFacade);
  BuildRetry(aUi, aBase, aFacade);
}
}  // namespace LevelEndPanels
