/*
 * Builds the app's scenes and shared menu templates in code. RegisterAppScenes hands the builder
 * functions to Resources and SceneManager by name. A scene that shows something first ensures the
 * game managers, then makes its camera and its root object; the start, park and level scenes
 * finish with their menu manager, which needs the base display to exist already. Button and toggle
 * listeners find their target when they run, through a Handle or MenuManager::Instance(), and do
 * nothing if it is gone.
 */
#include "app/scenes/AppScenes.h"

#include <string>
#include <vector>

#include "app/menus/BackButtonManager.h"
#include "app/scenes/BuildExtensions.h"
#include "app/menus/CanvasAnimationEvents.h"
#include "app/screens/ConsentMenuController.h"
#include "app/menus/ErrorPopupController.h"
#include "app/playerdata/ItemManager.h"
#include "app/localization/LanguageSelect.h"
#include "app/scenes/LoadingController.h"
#include "app/localization/LocalizationManager.h"
#include "app/menus/MenuManager.h"
#include "app/localization/MenuTranslator.h"
#include "app/scenes/NavigateToScene.h"
#include "app/scenes/ObbController.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/PlayerConfig.h"
#include "app/menus/SceneMenuTable.h"
#include "app/screens/ScreenMenus.h"
#include "app/menus/SimpleShowable.h"
#include "app/scenes/SplashScreenController.h"
#include "app/scenes/StartScreenController.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/UIControls.h"
#include "framework/AudioManager.h"
#include "online/LoginScenes.h"
#include "online/OnlineScenes.h"
#include "park/controller/ParkControllerScene.h"

using Brassfern::Utilities::AudioDatabase;
using Brassfern::Utilities::AudioManager;

namespace {
constexpr float kSplashSeconds = 2.0f;
constexpr int kLoadingSortingOrder = 100;  // the loading screen draws over every menu
// Popups draw at 50 and the language menu at one less, so an error popup covers the language menu
// and the loading screen at 100 covers both.
constexpr int kPopupSortingOrder = 50;
constexpr const char* kPopupTemplate = "Menus/PopupMenu";
constexpr const char* kLanguageSelectTemplate = "Menus/LanguageSelect";
constexpr const char* kPublicKeySetting = "StorePublicKey";

// Makes a child of aParent with a size and an anchored position, and returns it so that a caller
// can chain the AddComponent of its visible part.
GameObject& UiElement(const std::string& aName, Transform& aParent, Vector2 aPosition, Vector2 aSize) {
  GameObject& lObject = GameObject::Create(aName, &aParent);
  auto& lRect = lObject.AddComponent<RectTransform>();
  lRect.SetSizeDelta(aSize);
  lRect.SetAnchoredPosition(aPosition);
  return lObject;
}

// A label whose text comes from the panel's translation file (the id is also the authored text).
Text& TranslatedLabel(MenuTranslator& aTranslator, Transform& aParent, const std::string& aName, const std::string& aId,
                      Vector2 aPosition, Vector2 aSize = {900, 120}) {
  GameObject& lObject = UiElement(aName, aParent, aPosition, aSize);
  Text& lText = lObject.AddComponent<Text>(aId);
  auto& lTranslatable = lObject.AddComponent<TranslatableText>();
  lTranslatable.textBox = &lText;
  lTranslatable.textId = aId;
  // The label holds its text box and id but not the file name; being in this list is what ties it
  // to the panel's translation file.
  aTranslator.allTranslatableText.emplace_back(&lTranslatable);
  return lText;
}

// A button with a translated label; the front end presses it by aName.
Button& TranslatedButton(MenuTranslator& aTranslator, Transform& aParent, const std::string& aName,
                         const std::string& aId, Vector2 aPosition) {
  GameObject& lObject = UiElement(aName, aParent, aPosition, {500, 140});
  lObject.AddComponent<Image>("Button");
  Button& lButton = lObject.AddComponent<Button>();
  // The label is a child of the button at {0, 0} with the button's own size, so it covers the
  // button and moves with it.
  TranslatedLabel(aTranslator, lObject.GetTransform(), "Label", aId, {0, 0}, {500, 140});
  return lButton;
}

// A panel root (inactive until the caller activates it): canvas, simple showable, translator.
struct Panel {
  GameObject* root;
  // Null for the gate's panels, which are switched through their canvas and have no showable.
  SimpleShowable* showable;
  MenuTranslator* translator;
};
// Sets the fields after AddComponent has returned. The creation steps of the components must
// therefore not have run by then: call it during a scene build or on an inactive root.
// aShowOnCreate is true for the displays that belong to a scene and false for menus that are
// opened on request.
Panel MakePanel(GameObject& aRoot, const std::string& aFile, bool aShowOnCreate) {
  aRoot.AddComponent<RectTransform>();
  auto& lCanvas = aRoot.AddComponent<Canvas>();
  auto& lShowable = aRoot.AddComponent<SimpleShowable>();
  lShowable.canvas = &lCanvas;
  lShowable.showOnCreate = aShowOnCreate;
  auto& lTranslator = aRoot.AddComponent<MenuTranslator>();
  lTranslator.fileName = aFile;
  return {&aRoot, &lShowable, &lTranslator};
}

void MainCamera() {
  GameObject& lCamera = GameObject::Create("Main Camera");
  lCamera.SetTag(Camera::kMainCameraTag);
  // Ten units back from the plane z = 0.
  lCamera.GetTransform().SetPosition({0, 0, -10});
  lCamera.AddComponent<Camera>();
}

// The scene's menu manager, stack and back key; aBaseUi is the permanent display (may be null).
MenuManager& SceneMenus(std::string_view aScene, BaseShowable* aBaseUi, const std::string& aBaseKey) {
  GameObject& lObject = GameObject::Create("MenuManager");
  auto& lStack = lObject.AddComponent<MenuStack>();
  // Stays null in the start scene, which has no permanent display; its empty aBaseKey is then not
  // used either.
  lStack.baseUI = aBaseUi;
  auto& lMenus = lObject.AddComponent<MenuManager>();
  if (aBaseUi) lMenus.AddSceneMenu(aBaseKey, *aBaseUi);
  // The popup and the language menu are offered in each scene that calls this; the table adds the
  // menus that belong to aScene alone. Both paths must match the template names given to Resources
  // in RegisterAppScenes.
  lMenus.AddMenu("PopupMenu", kPopupTemplate);
  lMenus.AddMenu("LanguageSelect", kLanguageSelectTemplate);
  for (const SceneMenuEntry& lEntry : SceneMenuTable::For(aScene))
    lMenus.AddMenu(lEntry.key, lEntry.resourcePath, lEntry.unloadAfterSeconds);
  // The back key gets this scene's own manager directly rather than looking one up.
  lObject.AddComponent<BackButtonManager>().localMenuManager = &lMenus;
  return lMenus;
}

// --- Templates ---

void BuildLoadingScreen(GameObject& aRoot) {
  aRoot.AddComponent<RectTransform>();
  auto& lCanvas = aRoot.AddComponent<Canvas>();
  lCanvas.SetSortingOrder(kLoadingSortingOrder);
  // Starts disabled, so creating the template does not cover the screen until the canvas is
  // enabled.
  lCanvas.SetEnabled(false);
  aRoot.AddComponent<CanvasAnimationEvents>();
  auto& lAnimator = aRoot.AddComponent<Animator>();
  lAnimator.SetController("Animators/LoadingScreen");
  auto& lSource = aRoot.AddComponent<AudioSource>();
  (void)lSource;
  GameObject& lMarquee = UiElement("Marquee", aRoot.GetTransform(), {0, 200}, {900, 200});
  // The English picture is the starting one; the same name is given to the localization part below
  // as its English choice.
  lMarquee.AddComponent<Image>("LoadingMarquee_en");
  auto& lLoc = aRoot.AddComponent<LoadingLocalization>();
  lLoc.englishText = "LoadingMarquee_en";
  lLoc.frenchText = "LoadingMarquee_fr";
  lLoc.italianText = "LoadingMarquee_it";
  lLoc.germanText = "LoadingMarquee_de";
  lLoc.spanishText = "LoadingMarquee_es";
  lLoc.dutchText = "LoadingMarquee_nl";
  // The marquee object is handed over as a list, so a further picture that changes with the
  // language can be added here.
  lLoc.marquees = {&lMarquee};
  auto& lLoading = aRoot.AddComponent<LoadingController>();
  lLoading.loadingAnimator = &lAnimator;
  lLoading.loc = &lLoc;
  lLoading.loadingSfx = nullptr;
  // Runs last, so that an extension finds the root with its animator, localization and loading
  // controller in place.
  BuildExtensions::Run(BuildExtensions::kLoadingScreen, aRoot);
}

void BuildPopupMenu(GameObject& aRoot) {
  Panel lPanel = MakePanel(aRoot, "PopupMenu.xml", false);
  aRoot.GetComponent<Canvas>()->SetSortingOrder(kPopupSortingOrder);
  auto& lPopup = aRoot.AddComponent<ErrorPopupController>();
  // Title and description have no translation id, unlike the button below: their text is not fixed
  // here, and the popup controller holds the pointers through which it can be set.
  lPopup.title = &UiElement("Title", aRoot.GetTransform(), {0, 300}, {900, 120}).AddComponent<Text>();
  lPopup.description = &UiElement("Description", aRoot.GetTransform(), {0, 100}, {900, 300}).AddComponent<Text>();
  Button& lOk = TranslatedButton(*lPanel.translator, aRoot.GetTransform(), "PopupOk", "POPUP_OK", {0, -300});
  // Looks the manager up at the press instead of capturing it, so the template is not bound to the
  // manager of one scene. With no manager the press does nothing.
  lOk.onClick.AddSceneListener([] {
    if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenu();
  });
}

void BuildLanguageSelect(GameObject& aRoot) {
  Panel lPanel = MakePanel(aRoot, "LanguageSelect.xml", false);
  // 50 - 1 = 49, just below the error popup.
  aRoot.GetComponent<Canvas>()->SetSortingOrder(kPopupSortingOrder - 1);
  TranslatedLabel(*lPanel.translator, aRoot.GetTransform(), "Title", "LANGUAGE_TITLE", {0, 700});
  auto& lSelect = aRoot.AddComponent<LanguageSelect>();
  // One row for each language: object name, visible label, language code and the LanguageSelect
  // field that receives the toggle. The pointer to member lets a single loop fill six separate
  // fields.
  struct Choice {
    const char* name;
    const char* label;
    const char* code;
    Handle<Toggle> LanguageSelect::*toggle;
  };
  const Choice lChoices[] = {{"English", "English", "en", &LanguageSelect::englishToggle},
                             {"French", "Français", "fr", &LanguageSelect::frenchToggle},
                             {"Italian", "Italiano", "it", &LanguageSelect::italianToggle},
                             {"German", "Deutsch", "de", &LanguageSelect::germanToggle},
                             {"Spanish", "Español", "es", &LanguageSelect::spanishToggle},
                             {"Dutch", "Nederlands", "nl", &LanguageSelect::dutchToggle}};
  // Height of the first row. Each row is 120 high and the next starts 140 lower, which leaves a
  // gap of 20: the six rows stand at 450, 310, 170, 30, -110 and -250, between the title at 700
  // and the close button at -500. A seventh row would come to -390 and, with its lower edge at
  // -450, would overlap the top of that button at -430.
  float lY = 450;
  Handle<LanguageSelect> lSelectHandle(&lSelect);
  // One language at a time: the toggles are a group.
  auto& lGroup = aRoot.AddComponent<ToggleGroup>();
  for (const Choice& lChoice : lChoices) {
    GameObject& lObject = UiElement(lChoice.name, aRoot.GetTransform(), {0, lY}, {600, 120});
    auto& lToggle = lObject.AddComponent<Toggle>();
    lToggle.group = &lGroup;
    // A plain Text and not a translated label: a language is named in its own words, so a player
    // can find it whatever language is set now.
    UiElement("Label", lObject.GetTransform(), {0, 0}, {600, 120}).AddComponent<Text>(lChoice.label);
    // For the French row this assigns lSelect.frenchToggle.
    lSelect.*(lChoice.toggle) = &lToggle;
    // Copied into a string that the listener owns, so it does not depend on lChoices, which ends
    // with this function.
    const std::string lCode = lChoice.code;
    lToggle.onValueChanged.AddSceneListener([lSelectHandle, lCode](bool aOn) {
      // The event also reports a toggle that goes off, with aOn false. Without this test, moving
      // from English to French could ask for both languages.
      if (LanguageSelect* lS = lSelectHandle.Get(); lS && aOn) lS->ChangeLanguage(lCode);
    });
    lY -= 140;
  }
  Button& lClose = TranslatedButton(*lPanel.translator, aRoot.GetTransform(), "LanguageClose", "LANGUAGE_CLOSE",
                                    {0, -500});
  lClose.onClick.AddSceneListener([] {
    if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenu();
  });
}

// --- Scenes ---

void BuildSplash(Scene&) {
  // The splash can be the first scene to run, so the managers may be created here.
  EnsureGameManagers();
  MainCamera();
  GameObject& lRoot = GameObject::Create("Splash");
  lRoot.AddComponent<Canvas>();
  UiElement("Title", lRoot.GetTransform(), {0, 0}, {800, 200}).AddComponent<Text>("Joyridge");
  auto& lSplash = lRoot.AddComponent<SplashScreenController>();
  // After this time the splash hands over to the gate scene.
  lSplash.timeToTransition = kSplashSeconds;
  lSplash.sceneToTransitionTo = std::string(kAppGateScene);
}

void BuildGate(Scene&) {
  EnsureGameManagers();
  MainCamera();
  GameObject& lRoot = GameObject::Create("ObbGate");
  auto& lGate = lRoot.AddComponent<ObbController>();
  lGate.publicKey = StoredSettings::GetString(kPublicKeySetting, "");
  // Makes one gate panel below lRoot and returns its canvas, which the gate switches, with the
  // panel data that the labels and buttons need. MakePanel does not fit here, because it adds a
  // showable while these panels are turned on and off by the gate itself.
  auto lCanvas = [&](const char* aName) -> std::pair<Canvas*, Panel> {
    GameObject& lObject = GameObject::Create(aName, &lRoot.GetTransform());
    Panel lPanel{&lObject, nullptr, nullptr};
    lObject.AddComponent<RectTransform>();
    auto& lC = lObject.AddComponent<Canvas>();
    lC.SetEnabled(false);  // the gate shows one panel at a time, once it knows which
    lPanel.translator = &lObject.AddComponent<MenuTranslator>();
    lPanel.translator->fileName = "ObbGate.xml";
    return {&lC, lPanel};
  };
  auto [lDenied, lDeniedPanel] = lCanvas("PermissionDenied");
  TranslatedLabel(*lDeniedPanel.translator, lDenied->GetTransform(), "Message", "OBB_PERMISSION", {0, 200});
  // Made once and copied into both button listeners, so neither holds a bare pointer to the gate.
  Handle<ObbController> lGateHandle(&lGate);
  TranslatedButton(*lDeniedPanel.translator, lDenied->GetTransform(), "AllowStorage", "OBB_ALLOW", {0, -200})
      .onClick.AddSceneListener([lGateHandle] {
        if (ObbController* lG = lGateHandle.Get()) lG->RequestWritePermission();
      });
  auto [lMissing, lMissingPanel] = lCanvas("MissingObb");
  TranslatedLabel(*lMissingPanel.translator, lMissing->GetTransform(), "Message", "OBB_MISSING", {0, 200});
  TranslatedButton(*lMissingPanel.translator, lMissing->GetTransform(), "DownloadObb", "OBB_DOWNLOAD", {0, -200})
      .onClick.AddSceneListener([lGateHandle] {
        if (ObbController* lG = lGateHandle.Get()) lG->StartDownloadObb();
      });
  auto [lLoading, lLoadingPanel] = lCanvas("Loading");
  TranslatedLabel(*lLoadingPanel.translator, lLoading->GetTransform(), "Message", "OBB_LOADING", {0, 0});
  // This panel gets no label or button; the gate needs just its canvas.
  auto [lTransition, lTransitionPanel] = lCanvas("SceneTransition");
  (void)lTransitionPanel;
  // Handed over while the scene is still being built, before the gate has to choose a panel.
  lGate.writePermissionDeniedCanvas = lDenied;
  lGate.missingObbCanvas = lMissing;
  lGate.loadingCanvas = lLoading;
  lGate.sceneTransitionCanvas = lTransition;
}

void BuildStart(Scene&) {
  EnsureGameManagers();
  MainCamera();
  GameObject& lRoot = GameObject::Create("StartScreen");
  lRoot.AddComponent<Canvas>();
  UiElement("Title", lRoot.GetTransform(), {0, 600}, {800, 200}).AddComponent<Text>("Joyridge");

  // The consent panel starts switched off; ShowMenu switches it on.
  GameObject& lConsentObject = GameObject::Create("ConsentMenu", &lRoot.GetTransform());
  // Switched off before the components are added, so they are not woken while their fields are
  // still unset.
  lConsentObject.SetActive(false);
  lConsentObject.AddComponent<RectTransform>();
  auto& lConsentCanvas = lConsentObject.AddComponent<Canvas>();
  lConsentCanvas.SetSortingOrder(kPopupSortingOrder);
  lConsentObject.AddComponent<CanvasAnimationEvents>();
  auto& lConsentAnimator = lConsentObject.AddComponent<Animator>();
  lConsentAnimator.SetController("Animators/ConsentPanel");
  auto& lTranslator = lConsentObject.AddComponent<MenuTranslator>();
  lTranslator.fileName = "Consent.xml";
  auto& lConsent = lConsentObject.AddComponent<ConsentMenuController>();
  lConsent.thisAnimator = &lConsentAnimator;
  GameObject& lLogo = UiElement("Logo", lConsentObject.GetTransform(), {-300, 700}, {200, 200});
  lLogo.AddComponent<Image>("Logo");
  // The controller receives the logo's rectangle rather than its image, so it can place or size
  // it.
  lConsent.logoRectTrans = lLogo.GetComponent<RectTransform>();
  TranslatedLabel(lTranslator, lConsentObject.GetTransform(), "ConsentTitle", "CONSENT_TITLE", {0, 450});
  // This label is used twice: the translator fills in its text, and the consent controller keeps
  // it as its description.
  lConsent.description =
      &TranslatedLabel(lTranslator, lConsentObject.GetTransform(), "ConsentBody", "CONSENT_BODY", {0, 150}, {900, 400});
  // Shared by the three buttons below, each of which calls one method of the consent controller.
  Handle<ConsentMenuController> lConsentHandle(&lConsent);
  TranslatedButton(lTranslator, lConsentObject.GetTransform(), "ConsentTerms", "CONSENT_TERMS", {-260, -200})
      .onClick.AddSceneListener([lConsentHandle] {
        if (auto* lC = lConsentHandle.Get()) lC->OpenTermsOfUse();
      });
  TranslatedButton(lTranslator, lConsentObject.GetTransform(), "ConsentPrivacy", "CONSENT_PRIVACY", {260, -200})
      .onClick.AddSceneListener([lConsentHandle] {
        if (auto* lC = lConsentHandle.Get()) lC->OpenPrivacyPolicy();
      });
  TranslatedButton(lTranslator, lConsentObject.GetTransform(), "ConsentAgree", "CONSENT_AGREE", {0, -450})
      .onClick.AddSceneListener([lConsentHandle] {
        if (auto* lC = lConsentHandle.Get()) lC->Agree();
      });

  // The login screen: the login, the title data and the version gate, then its continue button to the
  // park.
  GameObject& lLogin = GameObject::Create("Login", &lRoot.GetTransform());
  // Off until the start controller enables it: the object is listed in objectsToEnable below. The
  // login screen is built while inactive, so it does not begin its work behind the consent panel.
  lLogin.SetActive(false);
  LoginScenes::BuildLoginScreen(lLogin);

  // Added after the consent panel and the login object, since it needs both.
  auto& lStart = lRoot.AddComponent<StartScreenController>();
  lStart.audioDatabase = AudioDatabase::Load("Audio/AudioDatabase");
  lStart.consentMenu = &lConsent;
  lStart.objectsToEnable = {&lLogin};
  // Sits on the root with the park as its target; nothing in this function activates it.
  lRoot.AddComponent<NavigateToScene>().sceneName = "Park";
  // No base display here, so the manager gets the shared menus and whatever the table lists for
  // "Start".
  SceneMenus("Start", nullptr, "");
}

// A scene with no content: unlike the other builders it makes neither managers nor a camera.
void BuildNothing(Scene&) {}

// The park or the level: the heads-up display as the base UI with a button to the other scene.
void BuildPlayScene(std::string_view aScene, std::string_view aHudKey, const char* aFile, const char* aTitleId,
                    const char* aButtonName, const char* aButtonId, const char* aTarget) {
  EnsureGameManagers();
  MainCamera();
  // aHudKey serves three purposes: name of the display object, extension point whose additions are
  // run, and key of the base menu. Changing it means changing the matching extensions as well.
  GameObject& lHud = GameObject::Create(std::string(aHudKey));
  Panel lPanel = MakePanel(lHud, aFile, true);
  TranslatedLabel(*lPanel.translator, lHud.GetTransform(), "Title", aTitleId, {0, 800});
  // The navigation sits on a child object of the display, so it goes away together with the
  // display.
  GameObject& lNavigator = GameObject::Create("Navigate", &lHud.GetTransform());
  auto& lNavigate = lNavigator.AddComponent<NavigateToScene>();
  lNavigate.sceneName = aTarget;
  Handle<NavigateToScene> lNavigateHandle(&lNavigate);
  TranslatedButton(*lPanel.translator, lHud.GetTransform(), aButtonName, aButtonId, {0, -700})
      .onClick.AddSceneListener([lNavigateHandle] {
        if (NavigateToScene* lN = lNavigateHandle.Get()) lN->Activate();
      });
  // Extensions come after the title and button but before the menu manager, so they must not
  // expect this scene's manager to exist while they build.
  BuildExtensions::Run(aHudKey, lHud);
  SceneMenus(aScene, lPanel.showable, std::string(aHudKey));
}

// The park: its heads-up display with the park controller's parts around the other modules' ones.
void BuildPark(Scene&) {
  EnsureGameManagers();
  MainCamera();
  GameObject& lHud = GameObject::Create(std::string(BuildExtensions::kParkHud));
  Panel lPanel = MakePanel(lHud, "ParkUI.xml", true);
  TranslatedLabel(*lPanel.translator, lHud.GetTransform(), "Title", "PARK_TITLE", {0, 800});
  // The order of these three calls sets the order in which the parts are added to the display, so
  // parts of other modules come between the two halves of the park's own.
  ParkControllerScene::BuildHudStart(lHud, *lPanel.translator);
  BuildExtensions::Run(BuildExtensions::kParkHud, lHud);
  ParkControllerScene::BuildHudEnd(lHud, *lPanel.translator);
  // The park's own menus are added to the manager that SceneMenus returns, so this has to be the
  // last step.
  ParkControllerScene::AddSceneMenus(SceneMenus("Park", lPanel.showable, std::string(BuildExtensions::kParkHud)));
}

void BuildMatch3(Scene&) {
  // For the level, the button object "BackToPark" shows the text of MATCH3_HOME and leads to the
  // "Park" scene.
  BuildPlayScene("Match3", BuildExtensions::kMatch3Hud, "Match3UI.xml", "MATCH3_TITLE", "BackToPark", "MATCH3_HOME",
                 "Park");
}
}  // namespace

// Also called outside a scene build, where creation steps run inside AddComponent: so each manager is
// built inactive and woken once its fields are set.
void EnsureGameManagers() {
  // Each manager is made only if it has no instance yet, so the scene builders can all call this
  // and just the first call pays for the creation.
  if (!PersistentGameData::Instance()) {
    GameObject& lObject = GameObject::Create("PlayerData");
    lObject.SetActive(false);
    std::optional<PlayerConfig> lConfig = PlayerConfig::Load();
    if (lConfig) {
      lObject.AddComponent<ItemManager>(lConfig->lifeCapItems, lConfig->miscCatalogue);
      lObject.AddComponent<PersistentGameData>(*lConfig);
    } else {
      Log::Error("The player configuration does not load; the player data starts from its defaults and the save "
                 "file is not written this run, so the saved progress is kept.");
      lObject.AddComponent<ItemManager>();
      // Saving is held while the object is still inactive, so the hold is in place before the
      // player data wakes. If it came after SetActive, the defaults could be written over the
      // saved progress.
      lObject.AddComponent<PersistentGameData>().HoldSaves();
    }
    // Both branches meet here: the data wakes with its configuration applied or with its saves
    // held.
    lObject.SetActive(true);
  }
  if (!AudioManager::Instance()) {
    GameObject& lObject = GameObject::Create("AudioManager");
    lObject.SetActive(false);
    auto& lAudio = lObject.AddComponent<AudioManager>();
    // Channel names with the number of sources each may use: two for SFX, one each for Music and
    // UI. The first pair spells out its type because the compiler cannot deduce one from nested
    // braces alone.
    for (const auto& [lName, lSources] : {std::pair<const char*, int>{"Music", 1}, {"SFX", 2}, {"UI", 1}}) {
      AudioManager::ChannelData lChannel;
      lChannel.allowedSources = lSources;
      lAudio.channels.SetItem(lName, lChannel);
    }
    lAudio.cachedDatabase = AudioDatabase::Load("Audio/AudioDatabase");
    // Woken after the channels and the database are set, so its creation steps see both.
    lObject.SetActive(true);
  }
  // Has no fields to set here, so it needs no inactive phase.
  if (!LocalizationManager::Instance()) GameObject::Create("LocalizationManager").AddComponent<LocalizationManager>();
  OnlineScenes::EnsureManagers();
}

void RegisterAppScenes() {
  // Makes a second call harmless. The flag is set before the work starts, so a call made from
  // within one of the registrations returns at once too.
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  ScreenMenus::Register();
  // Registers functions and builds nothing yet. The names are the link: a menu added under
  // kPopupTemplate in SceneMenus is found through the entry made here, so both sides use the same
  // constant.
  Resources::RegisterTemplate(std::string(NavigateToScene::kLoadingTemplate), BuildLoadingScreen);
  Resources::RegisterTemplate(kPopupTemplate, BuildPopupMenu);
  Resources::RegisterTemplate(kLanguageSelectTemplate, BuildLanguageSelect);
  SceneManager::RegisterScene(std::string(kAppSplashScene), BuildSplash);
  SceneManager::RegisterScene(std::string(kAppGateScene), BuildGate);
  // The scene names are plain text used elsewhere as targets: "Park", for example, is what the
  // start screen and the level's button navigate to, so a renamed scene must be renamed there too.
  SceneManager::RegisterScene("Start", BuildStart);
  SceneManager::RegisterScene("Nothing", BuildNothing);
  ParkControllerScene::Register();
  SceneManager::RegisterScene("Park", BuildPark);
  SceneManager::RegisterScene("Match3", BuildMatch3);
}
