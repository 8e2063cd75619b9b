/*
 * Builds the menus of these screens in code and makes them available to the scenes. Register hands
 * Resources a builder for each menu path, lists the paths for the "Park" and "Match3" scenes and
 * adds the extra parts of the heads-up displays and the loading screen; AddMenus gives a
 * MenuManager the same keys and paths. A menu builder gets a translator from Panel, adds the
 * screen's controller to the root, then creates the elements, storing them in the controller's
 * fields and binding its methods to the buttons. Keys, paths and text ids are plain strings and
 * have to agree across these steps.
 */
#include "app/screens/ScreenMenus.h"

#include <array>

#include "app/scenes/BuildExtensions.h"
#include "app/screens/CreditsScript.h"
#include "app/screens/DailyLoginController.h"
#include "app/scenes/LoadingController.h"
#include "app/playerdata/PlayerConfig.h"
#include "app/menus/SceneMenuTable.h"
#include "app/screens/CurrencyDisplayController.h"
#include "app/screens/DailyLoginMenu.h"
#include "app/screens/DailyLoginSection.h"
#include "app/screens/GameInfoScript.h"
#include "app/screens/GetMoreLivesMenuController.h"
#include "app/screens/ItemPurchaseButton.h"
#include "app/menus/MenuManager.h"
#include "app/localization/MenuTranslator.h"
#include "app/screens/PrivacySettings.h"
#include "app/screens/RatingsCanvas.h"
#include "app/screens/RatingsPrompter.h"
#include "app/screens/RewardPopupController.h"
#include "app/screens/SettingsMenuController.h"
#include "app/menus/SimpleShowable.h"
#include "app/screens/SuperSettingsController.h"
#include "app/scenes/TipTextController.h"
#include "app/menus/MenuBuilder.h"
#include "app/playerdata/PlayerNeighbours.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/UIControls.h"
#include "engine/UIGraphic.h"
#include "framework/AudioManager.h"
#include "framework/AudioManagerUI.h"

using namespace MenuBuilder;

namespace {
constexpr int kMenuOrder = 10;   // menus draw above the heads-up display
constexpr int kPopupOrder = 20;  // popups above menus
// Shared by the translators set up below, apart from the tip line's, which uses kTipFile.
const std::string kFile(ScreenMenus::kTextFile);

// The menu keys of these screens and their template paths.
constexpr std::array<std::string_view, 8> kKeys{"DailyLoginMenu", "RewardPopup",     "RatingsPrompt", "SuperSettings",
                                                 "Info",           "PrivacySettings", "Credits",       "GetMoreLives"};

// Turns a key into its template path, for example "Info" into "Menus/Info". Registration, the
// scene tables and AddMenus go through it, so the path is the same in all three. A new menu needs
// its key in kKeys, in the list of its scene and in a RegisterTemplate call.
std::string PathOf(std::string_view aKey) { return "Menus/" + std::string(aKey); }

// The menus each play scene offers.
constexpr std::array<std::string_view, 8> kParkKeys{"DailyLoginMenu", "RewardPopup",     "RatingsPrompt", "SuperSettings",
                                                     "Info",           "PrivacySettings", "Credits",       "GetMoreLives"};
// Five of the eight menus: "DailyLoginMenu", "RatingsPrompt" and "GetMoreLives" are in the park's
// list alone.
constexpr std::array<std::string_view, 5> kLevelKeys{"RewardPopup", "SuperSettings", "Info", "PrivacySettings", "Credits"};
constexpr float kUnloadAfterSeconds = 30;  // idle menus of these screens are unloaded after this

// The park's and the level's heads-up displays: the counters and the gear menu; the park also checks
// the daily-login calendars and may ask for a rating on arrival from a level.
void AddToParkHud(GameObject& aHud) {
  ScreenMenus::BuildCurrencyStrip(aHud.GetTransform());
  // The gear's home scene is "Park", the scene this display belongs to, so its home button is
  // turned off through the returned controller.
  ScreenMenus::BuildGearMenu(aHud.GetTransform(), "Park").homeButtonEnabled = false;
  std::optional<PlayerConfig> lConfig = PlayerConfig::Load();
  // Without a configuration there is no calendar data to pass on; the controller is left out and
  // the rest of the display is still built.
  if (lConfig) {
    aHud.AddComponent<DailyLoginController>(lConfig->baseDailyLogin);
  } else {
    Log::Error("The player configuration does not load; the park offers no daily-login calendar.");
  }
  // RatingsPrompter compares this name with SceneFlow::LastMajorScene. It is the same scene name
  // under which Register lists the level's menus.
  aHud.AddComponent<RatingsPrompter>().validPreviousScenes = std::vector<std::string>{"Match3"};
}

// Uses the same strip and gear as the park but leaves the home button flag at its default, since
// going to "Park" is a real change of scene from here.
void AddToLevelHud(GameObject& aHud) {
  ScreenMenus::BuildCurrencyStrip(aHud.GetTransform());
  ScreenMenus::BuildGearMenu(aHud.GetTransform(), "Park");
}

// The line is built in any case, but it is linked through tipCtrl only if the loading screen
// carries a LoadingController.
void AddTipLine(GameObject& aLoadingScreen) {
  TipTextController& lTips = ScreenMenus::BuildTipLine(aLoadingScreen.GetTransform());
  if (LoadingController* lLoading = aLoadingScreen.GetComponent<LoadingController>()) lLoading->tipCtrl = &lTips;
}

// Makes the pattern from which a menu's reward icons are copied. It stays hidden because it is not
// an entry itself: in the reward popup GrowRow copies it and Fill switches the copy on. The amount
// label gets no translator and an empty id because its text comes from code; the labels and
// buttons below that are made with nullptr and "" follow the same rule.
RewardIcon& IconTemplate(Transform& aParent) {
  GameObject& lObject = Hidden(Element("RewardIconTemplate", aParent, {0, 0}, {200, 200}));
  RewardIcon& lIcon = lObject.AddComponent<RewardIcon>();
  lIcon.icon = &Element("Icon", lObject.GetTransform(), {0, 30}, {120, 120}).AddComponent<Image>();
  lIcon.iconAmount = &Label("Amount", lObject.GetTransform(), {0, -70}, nullptr, "");
  return lIcon;
}

// Prepares a container and two hidden patterns, one for a reward icon and one for a day, and hands
// them to DailyLoginMenu. No actual day is placed here.
void BuildDailyLoginMenu(GameObject& aRoot) {
  MenuTranslator& lTranslator = Panel(aRoot, kFile, kMenuOrder);
  DailyLoginMenu& lMenu = aRoot.AddComponent<DailyLoginMenu>();
  lMenu.showable = aRoot.GetComponent<SimpleShowable>();
  Transform& lRoot = aRoot.GetTransform();
  Label("Title", lRoot, {0, 700}, &lTranslator, "DAILYLOGIN_TITLE");
  lMenu.content = &Element("Days", lRoot, {0, 200}, {1000, 600}).AddComponent<RectTransform>();
  lMenu.iconTemplate = &IconTemplate(lRoot);

  // A day: its own translator fills the claim button of every copy.
  GameObject& lDay = Hidden(Element("DayTemplate", lRoot, {0, 0}, {300, 500}));
  MenuTranslator& lDayTranslator = lDay.AddComponent<MenuTranslator>();
  lDayTranslator.fileName = kFile;
  DailyLoginSection& lSection = lDay.AddComponent<DailyLoginSection>();
  lSection.dayText = &Label("DayText", lDay.GetTransform(), {0, 200}, nullptr, "");
  lSection.rewardContent = &Element("Rewards", lDay.GetTransform(), {0, 0}, {300, 250});
  // Made without a press action; the section receives the button itself.
  lSection.claimButton = &LabelledButton("ClaimButton", lDay.GetTransform(), {0, -200}, &lDayTranslator,
                                         "DAILYLOGIN_CLAIM", nullptr);
  lMenu.sectionTemplate = &lSection;

  LabelledButton("CloseButton", lRoot, {0, -700}, &lTranslator, "CLOSE", Call(lMenu, &DailyLoginMenu::OnClose));
}

void BuildRewardPopup(GameObject& aRoot) {
  MenuTranslator& lTranslator = Panel(aRoot, kFile, kPopupOrder);
  // RewardPopupController::OnActivate looks this text up when its caller passes no button text. No
  // label here carries the id, so it is requested separately.
  ExtraTexts(lTranslator, {"GENERALPOPUP_CONTINUE"});
  RewardPopupController& lPopup = aRoot.AddComponent<RewardPopupController>();
  lPopup.translator = &lTranslator;
  lPopup.coinSprite = "icon_coin";
  Transform& lRoot = aRoot.GetTransform();
  lPopup.title = &Label("Title", lRoot, {0, 600}, nullptr, "");
  // Sits exactly where the title is, because OnActivate hides the title when it shows this banner.
  lPopup.youWon = &Hidden(Label("YouWon", lRoot, {0, 600}, &lTranslator, "REWARD_YOUWON").GetGameObject());
  lPopup.upperContentObj = &Element("UpperRow", lRoot, {0, 200}, {1000, 250});
  lPopup.lowerContentObj = &Element("LowerRow", lRoot, {0, -100}, {1000, 250});
  lPopup.iconTemplate = &IconTemplate(lRoot);
  // Made without text or action: OnActivate writes the label, and two listeners are added below.
  // The one that runs the close action is added ahead of the one that closes the menu, so keep
  // that order when adding another.
  Button& lContinue = LabelledButton("ContinueButton", lRoot, {0, -600}, nullptr, "", nullptr);
  lPopup.buttonText = ButtonLabel(lContinue);
  lContinue.onClick.AddSceneListener(Call(lPopup, &RewardPopupController::OnMenuClose));
  lContinue.onClick.AddSceneListener([] {
    if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenu();
  });
}

// Makes a toggle with its own image as target graphic and a translated label as child. The caller
// keeps the returned toggle, since RatingsCanvas asks for its state when a button is pressed and
// is not told of changes.
Toggle& LabelledToggle(const std::string& aName, Transform& aParent, Vector2 aPosition, MenuTranslator& aTranslator,
                       const std::string& aTextId) {
  GameObject& lObject = Element(aName, aParent, aPosition, {600, 90});
  Toggle& lToggle = lObject.AddComponent<Toggle>();
  lToggle.targetGraphic = &lObject.AddComponent<Image>();
  Label("Label", lObject.GetTransform(), {0, 0}, &aTranslator, aTextId);
  return lToggle;
}

// Builds two pages of equal size in the same place: the question, visible at first, and the
// feedback form, hidden. RatingsCanvas::ShowQuestion swaps them, so a new element belongs under
// lAsk or lMail; placed under lRoot it would stay visible with both.
void BuildRatingsPrompt(GameObject& aRoot) {
  MenuTranslator& lTranslator = Panel(aRoot, kFile, kPopupOrder);
  RatingsCanvas& lCanvas = aRoot.AddComponent<RatingsCanvas>();
  Transform& lRoot = aRoot.GetTransform();

  GameObject& lQuestion = Element("Question", lRoot, {0, 0}, {1000, 1400});
  lCanvas.AndroidPrompt = &lQuestion;
  Transform& lAsk = lQuestion.GetTransform();
  Label("QuestionText", lAsk, {0, 500}, &lTranslator, "RATING_QUESTION");
  LabelledButton("YesButton", lAsk, {0, 300}, &lTranslator, "RATING_YES", Call(lCanvas, &RatingsCanvas::Yes_Enjoying));
  LabelledButton("NoButton", lAsk, {0, 150}, &lTranslator, "RATING_NO", Call(lCanvas, &RatingsCanvas::Not_Enjoying));
  Text& lGooglePlay = Label("GooglePlay", lAsk, {0, 0}, &lTranslator, "RATING_GOOGLEPLAY");
  // Starts hidden and is switched on by RatingsCanvas::OnEnable.
  Hidden(lGooglePlay.GetGameObject());
  lCanvas.googlePlayLabel = &lGooglePlay;
  lCanvas.AndroidAskToggle = &LabelledToggle("AndroidAskToggle", lAsk, {0, -150}, lTranslator, "RATING_DONTASK");
  LabelledButton("CloseButton", lAsk, {0, -400}, &lTranslator, "CLOSE", Call(lCanvas, &RatingsCanvas::CloseAndroidPrompt));

  GameObject& lForm = Hidden(Element("Feedback", lRoot, {0, 0}, {1000, 1400}));
  lCanvas.EmailForm = &lForm;
  Transform& lMail = lForm.GetTransform();
  Label("FeedbackText", lMail, {0, 500}, &lTranslator, "RATING_FEEDBACK");
  GameObject& lField = Element("EmailField", lMail, {0, 300}, {900, 200});
  InputField& lInput = lField.AddComponent<InputField>();
  lInput.textComponent = &Label("EmailBody", lField.GetTransform(), {0, 0}, nullptr, "");
  // The canvas shares the input field's text component, so RatingsCanvas::SendEmail reads the
  // feedback from the field directly.
  lCanvas.EmailBody = lInput.textComponent;
  lCanvas.DontAskToggle = &LabelledToggle("DontAskToggle", lMail, {0, 100}, lTranslator, "RATING_DONTASK");
  LabelledButton("SendButton", lMail, {0, -100}, &lTranslator, "RATING_SEND", Call(lCanvas, &RatingsCanvas::SendEmail));
  LabelledButton("FeedbackBackButton", lMail, {0, -250}, &lTranslator, "BACK",
                 Call(lCanvas, &RatingsCanvas::CloseEmailCanvas));
  // Both pages close through the same method, which checks both toggles, so the one on this page
  // counts as much as the one beside the question.
  LabelledButton("FeedbackCloseButton", lMail, {0, -400}, &lTranslator, "CLOSE",
                 Call(lCanvas, &RatingsCanvas::CloseAndroidPrompt));
}

// Builds three tab buttons over three pages. The pages share one position and size and none is
// hidden here; the controller gets the pages and the tab buttons, and a press tells it by name
// which tab to show.
void BuildSuperSettings(GameObject& aRoot) {
  MenuTranslator& lTranslator = Panel(aRoot, kFile, kMenuOrder);
  // The push button is created without a text id, so no label asks for these texts and they are
  // requested here for the controller.
  ExtraTexts(lTranslator, {"PUSHNOTIFICATIONS_ON", "PUSHNOTIFICATIONS_OFF"});
  SuperSettingsController& lScreen = aRoot.AddComponent<SuperSettingsController>();
  lScreen.translator = &lTranslator;
  Transform& lRoot = aRoot.GetTransform();
  Label("Title", lRoot, {0, 850}, &lTranslator, "SUPERSETTINGS_TITLE");
  // The tab actions outlive this function, so they hold a handle to the screen and test it at the
  // press. The tab name is kept as a bare pointer, which holds because string literals are passed;
  // a pointer into a temporary string would dangle.
  Handle<SuperSettingsController> lHandle(&lScreen);
  const auto Tab = [lHandle](const char* aName) {
    return [lHandle, aName] {
      if (lHandle) lHandle->SetTabActive(aName);
    };
  };
  lScreen.settingsButton = &LabelledButton("SettingsTab", lRoot, {-350, 700}, &lTranslator, "TAB_SETTINGS", Tab("SETTINGS"));
  lScreen.socialButton = &LabelledButton("SocialTab", lRoot, {0, 700}, &lTranslator, "TAB_SOCIAL", Tab("SOCIAL"));
  lScreen.moreGamesButton = &LabelledButton("MoreGamesTab", lRoot, {350, 700}, &lTranslator, "TAB_MOREGAMES", Tab("MORE_GAMES"));

  // The pages stack their buttons 150 units apart from 450 downwards. The six here end at 450 - 5
  // * 150 = -300, so a seventh would go to -450.
  GameObject& lSettings = Element("SettingsPage", lRoot, {0, 0}, {1000, 1200});
  lScreen.settingsTabAnchor = &lSettings;
  Transform& lS = lSettings.GetTransform();
  Button& lPush = LabelledButton("PushButton", lS, {0, 450}, nullptr, "", Call(lScreen, &SuperSettingsController::TogglePushNotifications));
  // The controller gets the label as well as the press, so that it can change the text itself.
  lScreen.pushNotifText = ButtonLabel(lPush);
  LabelledButton("ProfileButton", lS, {0, 300}, &lTranslator, "SETTINGS_PROFILE", Call(lScreen, &SuperSettingsController::GoToChangeProfile));
  LabelledButton("LanguageButton", lS, {0, 150}, &lTranslator, "SETTINGS_LANGUAGE", Call(lScreen, &SuperSettingsController::GoToLanguageSelect));
  LabelledButton("InfoButton", lS, {0, 0}, &lTranslator, "SETTINGS_INFO", Call(lScreen, &SuperSettingsController::GoToInfo));
  LabelledButton("HelpButton", lS, {0, -150}, &lTranslator, "SETTINGS_HELP", Call(lScreen, &SuperSettingsController::InitiateHelp));
  LabelledButton("RateButton", lS, {0, -300}, &lTranslator, "SETTINGS_RATE", Call(lScreen, &SuperSettingsController::RateUs));

  GameObject& lSocial = Element("SocialPage", lRoot, {0, 0}, {1000, 1200});
  lScreen.socialTabAnchor = &lSocial;
  Transform& lO = lSocial.GetTransform();
  LabelledButton("FacebookConnectButton", lO, {0, 450}, &lTranslator, "SOCIAL_FACEBOOK_CONNECT",
                 Call(lScreen, &SuperSettingsController::InitiateFacebookConnect));
  LabelledButton("SocialLoginButton", lO, {0, 300}, &lTranslator, "SOCIAL_LOGIN", Call(lScreen, &SuperSettingsController::OpenSocialLoginMenu));
  LabelledButton("FacebookPageButton", lO, {0, 150}, &lTranslator, "SOCIAL_FACEBOOK", Call(lScreen, &SuperSettingsController::URLGoToFacebook));
  LabelledButton("TwitterButton", lO, {0, 0}, &lTranslator, "SOCIAL_TWITTER", Call(lScreen, &SuperSettingsController::URLGoToTwitter));
  LabelledButton("InstagramButton", lO, {0, -150}, &lTranslator, "SOCIAL_INSTAGRAM", Call(lScreen, &SuperSettingsController::URLGoToInstagram));

  GameObject& lMore = Element("MoreGamesPage", lRoot, {0, 0}, {1000, 1200});
  lScreen.moreGamesTabAnchor = &lMore;
  Transform& lM = lMore.GetTransform();
  LabelledButton("GameOneButton", lM, {0, 450}, &lTranslator, "MOREGAMES_ONE", Call(lScreen, &SuperSettingsController::URLGoToGameOne));
  LabelledButton("GameTwoButton", lM, {0, 300}, &lTranslator, "MOREGAMES_TWO", Call(lScreen, &SuperSettingsController::URLGoToGameTwo));
  LabelledButton("GameThreeButton", lM, {0, 150}, &lTranslator, "MOREGAMES_THREE", Call(lScreen, &SuperSettingsController::URLGoToGameThree));
  LabelledButton("GameFourButton", lM, {0, 0}, &lTranslator, "MOREGAMES_FOUR", Call(lScreen, &SuperSettingsController::URLGoToGameFour));

  CloseButton(lRoot, {0, -800}, &lTranslator);
}

void BuildInfo(GameObject& aRoot) {
  // Order 11 puts this screen above the settings menu (10), which has the info button, and below
  // the credits and privacy screens (12), which are opened from here.
  MenuTranslator& lTranslator = Panel(aRoot, kFile, kMenuOrder + 1);
  // GameInfoScript::Start reads this text through the translator and appends the version, which is
  // why the version label below has no id of its own.
  ExtraTexts(lTranslator, {"GAMEVERSION"});
  GameInfoScript& lInfo = aRoot.AddComponent<GameInfoScript>();
  lInfo.translator = &lTranslator;
  Transform& lRoot = aRoot.GetTransform();
  Label("Title", lRoot, {0, 700}, &lTranslator, "INFO_TITLE");
  lInfo.versionText = &Label("Version", lRoot, {0, 550}, nullptr, "");
  LabelledButton("CreditsButton", lRoot, {0, 300}, &lTranslator, "INFO_CREDITS", Call(lInfo, &GameInfoScript::InitiateCredits));
  LabelledButton("TermsButton", lRoot, {0, 150}, &lTranslator, "INFO_TERMS", Call(lInfo, &GameInfoScript::URLGoToTerms));
  LabelledButton("PrivacyButton", lRoot, {0, 0}, &lTranslator, "INFO_PRIVACY", Call(lInfo, &GameInfoScript::URLGotoPrivacy));
  CloseButton(lRoot, {0, -700}, &lTranslator);
}

void BuildCredits(GameObject& aRoot) {
  MenuTranslator& lTranslator = Panel(aRoot, kFile, kMenuOrder + 2);
  CreditsScript& lCredits = aRoot.AddComponent<CreditsScript>();
  Transform& lRoot = aRoot.GetTransform();
  Label("Title", lRoot, {0, 800}, &lTranslator, "CREDITS_TITLE");
  // The credits text is a child of its own element, and that element is what CreditsScript
  // receives. The title and the close button are outside it, so moving the element carries the
  // text along and leaves them in place.
  GameObject& lContent = Element("CreditsContent", lRoot, {0, -400}, {1000, 600});
  Label("CreditsText", lContent.GetTransform(), {0, 0}, &lTranslator, "CREDITS_BODY");
  lCredits.contentTextAnchorObj = &lContent;
  CloseButton(lRoot, {0, -850}, &lTranslator);
}

void BuildPrivacySettings(GameObject& aRoot) {
  MenuTranslator& lTranslator = Panel(aRoot, kFile, kMenuOrder + 2);
  // PrivacySettings::SetFyberButtonText picks one of these ids at run time. The consent button is
  // made with no id, so the translator has to be told of both here.
  ExtraTexts(lTranslator, {"A", "B"});
  PrivacySettings& lPrivacy = aRoot.AddComponent<PrivacySettings>();
  lPrivacy.translator = &lTranslator;
  Transform& lRoot = aRoot.GetTransform();
  Label("Title", lRoot, {0, 700}, &lTranslator, "PRIVACY_TITLE");
  Label("Question", lRoot, {0, 500}, &lTranslator, "PRIVACY_TEXT");
  Button& lConsent = LabelledButton("ConsentButton", lRoot, {0, 300}, nullptr, "", Call(lPrivacy, &PrivacySettings::ToggleFyberGDPRConsent));
  // The button's press and its label belong to the same controller: the toggle changes the stored
  // consent and then rewrites this label.
  lPrivacy.fyberButtonText = ButtonLabel(lConsent);
  LabelledButton("PolicyButton", lRoot, {0, 100}, &lTranslator, "PRIVACY_POLICY", Call(lPrivacy, &PrivacySettings::OpenVelmoPrivacyPolicy));
  CloseButton(lRoot, {0, -700}, &lTranslator);
}

void BuildGetMoreLives(GameObject& aRoot) {
  MenuTranslator& lTranslator = Panel(aRoot, kFile, kMenuOrder);
  GetMoreLivesMenuController& lMenu = aRoot.AddComponent<GetMoreLivesMenuController>();
  Transform& lRoot = aRoot.GetTransform();
  Label("Title", lRoot, {0, 700}, &lTranslator, "GETMORELIVES_TITLE");
  Label("Text", lRoot, {0, 500}, &lTranslator, "GETMORELIVES_TEXT");
  // Hidden until GetMoreLivesMenuController::RefreshOwnedContent finds the upgrade in the
  // inventory.
  lMenu.afterPurchaseContent = &Hidden(Label("Owned", lRoot, {0, 300}, &lTranslator, "GETMORELIVES_OWNED").GetGameObject());
  // The upgrade's purchase button: its price in coins below its label.
  Button& lBuy = LabelledButton("LifeIncreaseButton", lRoot, {0, 100}, &lTranslator, "GETMORELIVES_BUY", nullptr);
  // The purchase component lives on the button's own object, so the button has to exist first.
  // That is why it is made with no action and its listener is added below, after the ids and the
  // price label are set.
  auto& lPurchase = lBuy.GetGameObject().AddComponent<ItemPurchaseButton>();
  // These two ids drive the price, the purchase and the ownership check alike. They have to match
  // an entry of the item manager's catalogues.
  lPurchase.catalogue = "life_cap_items";
  lPurchase.item = "life_cap_upgrade_1";
  lPurchase.priceText = &Label("Price", lBuy.GetTransform(), {-60, -60}, nullptr, "");
  Label("PriceUnit", lBuy.GetTransform(), {60, -60}, &lTranslator, "GETMORELIVES_PRICE");
  lBuy.onClick.AddSceneListener(Call(lPurchase, &ItemPurchaseButton::PurchaseItem));
  lMenu.lifeIncreasebutton = &lPurchase;
  // The menu is kept between showings: each showing brings the owned content up to date.
  if (auto* lShowable = aRoot.GetComponent<SimpleShowable>()) {
    // The showable stores this listener, so it holds a handle and does nothing once the controller
    // is gone. A purchase closes the menu, so the refresh at the next showing is what brings the
    // owned text up.
    Handle<GetMoreLivesMenuController> lHandle(&lMenu);
    lShowable->onShow.AddSceneListener([lHandle](BaseShowable*) {
      if (GetMoreLivesMenuController* lLive = lHandle.Get()) lLive->RefreshOwnedContent();
    });
  }
  CloseButton(lRoot, {0, -700}, &lTranslator);
}
}  // namespace

namespace ScreenMenus {

// Registers the templates, scene menus and build extensions once per process; a second call skips
// them, so the tables get no duplicate entries. The hook at the end is outside the guard and is
// set again at each call.
void Register() {
  static bool sRegistered = false;
  if (!sRegistered) {
    sRegistered = true;
    Resources::RegisterTemplate(PathOf("DailyLoginMenu"), BuildDailyLoginMenu);
    Resources::RegisterTemplate(PathOf("RewardPopup"), BuildRewardPopup);
    Resources::RegisterTemplate(PathOf("RatingsPrompt"), BuildRatingsPrompt);
    Resources::RegisterTemplate(PathOf("SuperSettings"), BuildSuperSettings);
    Resources::RegisterTemplate(PathOf("Info"), BuildInfo);
    Resources::RegisterTemplate(PathOf("Credits"), BuildCredits);
    Resources::RegisterTemplate(PathOf("PrivacySettings"), BuildPrivacySettings);
    Resources::RegisterTemplate(PathOf("GetMoreLives"), BuildGetMoreLives);
    // Here each scene gets its own list, while the templates above are registered once and shared:
    // "Menus/Info", for example, is listed for both scenes.
    for (std::string_view lKey : kParkKeys) SceneMenuTable::Add("Park", std::string(lKey), PathOf(lKey), kUnloadAfterSeconds);
    for (std::string_view lKey : kLevelKeys) SceneMenuTable::Add("Match3", std::string(lKey), PathOf(lKey), kUnloadAfterSeconds);
    BuildExtensions::Add(std::string(BuildExtensions::kParkHud), AddToParkHud);
    BuildExtensions::Add(std::string(BuildExtensions::kMatch3Hud), AddToLevelHud);
    BuildExtensions::Add(std::string(BuildExtensions::kLoadingScreen), AddTipLine);
  }
  // Lets the player-data side open the daily-login menu through a function it holds, without
  // naming the menu class itself.
  PlayerNeighbours::Current().showDailyLoginMenu = [](const std::shared_ptr<DailyLogin>& aCalendar) {
    DailyLoginMenu::ShowFor(aCalendar);
  };
}

// Adds the eight keys to one manager, whichever scene it serves. It passes paths only; the
// builders behind them come from Register, which has to have run before such a menu is created.
void AddMenus(MenuManager& aMenus) {
  for (std::string_view lKey : kKeys) aMenus.AddMenu(std::string(lKey), PathOf(lKey));
}

// Builds the row of counters and returns its controller. The strip is switched off while its parts
// are added and linked and on again at the end, so it becomes active with its fields set; new
// fields belong between the two SetActive calls.
CurrencyDisplayController& BuildCurrencyStrip(Transform& aParent) {
  GameObject& lStrip = Element("CurrencyStrip", aParent, {0, 860}, {1080, 200});
  lStrip.SetActive(false);
  MenuTranslator& lTranslator = lStrip.AddComponent<MenuTranslator>();
  lTranslator.fileName = kFile;
  // The countdown units and the "FULL" text belong to no fixed label, so they are requested here
  // for the display controller to look up.
  ExtraTexts(lTranslator, {"TIMER_HOURS", "TIMER_MINUTES", "TIMER_SECONDS", "FULL"});
  CurrencyDisplayController& lDisplay = lStrip.AddComponent<CurrencyDisplayController>();
  lDisplay.translator = &lTranslator;
  Transform& lT = lStrip.GetTransform();
  // Makes one column: a small translated caption at height 40 and, below it at -20, the value
  // label that the controller fills. "Coins" gives the objects "CoinsCaption" and "Coins". The
  // locals are captured by reference, which is fine while the helper is used inside this function
  // alone.
  const auto Counter = [&](const char* aName, const char* aCaptionId, float aX) -> Handle<Text> {
    Label(std::string(aName) + "Caption", lT, {aX, 40}, &lTranslator, aCaptionId).fontSize = 24;
    return &Label(aName, lT, {aX, -20}, nullptr, "");
  };
  // Five columns 200 units apart, from -400 to 400, centred in the strip's width of 1080.
  lDisplay.coins = Counter("Coins", "HUD_COINS", -400);
  lDisplay.tickets = Counter("Tickets", "HUD_TICKETS", -200);
  lDisplay.bank = Counter("Bank", "HUD_BANK", 0);
  lDisplay.livesCounter = Counter("Lives", "HUD_LIVES", 200);
  lDisplay.livesTime = Counter("LivesTime", "HUD_NEXTLIFE", 400);
  lStrip.SetActive(true);
  return lDisplay;
}

// Builds the gear and its fold-out panel and returns the controller, so that a caller can still
// adjust it, as AddToParkHud does with the home button. As with the currency strip, the object is
// off while it is wired and on again once the fields are set.
SettingsMenuController& BuildGearMenu(Transform& aParent, const std::string& aHomeScene) {
  GameObject& lGear = Element("GearMenu", aParent, {400, -750}, {300, 400});
  lGear.SetActive(false);
  MenuTranslator& lTranslator = lGear.AddComponent<MenuTranslator>();
  lTranslator.fileName = kFile;
  SettingsMenuController& lMenu = lGear.AddComponent<SettingsMenuController>();
  AudioManagerUI& lSound = lGear.AddComponent<AudioManagerUI>();
  // Puts the menu's own sounds on the interface channel.
  lSound.channel = std::string(Brassfern::Utilities::AudioManager::kUIChannel);
  lMenu.audioManagerUI = &lSound;
  // The scene the home button is meant for; both heads-up displays pass "Park".
  lMenu.sceneName = aHomeScene;
  // The states are given as pairs of sprite names, one for enabled and one for disabled. The
  // button images they belong to are linked further down.
  lMenu.musicEnabledSprite = "icon_music_on";
  lMenu.musicDisabledSprite = "icon_music_off";
  lMenu.sfxEnabledSprite = "icon_sfx_on";
  lMenu.sfxDisabledSprite = "icon_sfx_off";
  lMenu.homeEnabledSprite = "icon_home_on";
  lMenu.homeDisabledSprite = "icon_home_off";
  lMenu.hintEnabledSprite = "icon_hint";
  lMenu.hintDisabledSprite = "icon_hint_off";
  lMenu.superSettingsEnabledSprite = "icon_settings";
  lMenu.superSettingsDisabledSprite = "icon_settings_off";
  Transform& lT = lGear.GetTransform();
  // The whole gear area: a touch inside it (the panel or the gear itself) keeps the menu open.
  lMenu.clickBounds = lGear.GetComponent<RectTransform>();
  GameObject& lPanel = Element("GearPanel", lT, {0, 60}, {300, 300});
  lMenu.openContent = &lPanel;
  Transform& lP = lPanel.GetTransform();
  Button& lMusic = LabelledButton("MusicButton", lP, {-200, 100}, &lTranslator, "GEAR_MUSIC", Call(lMenu, &SettingsMenuController::ToggleMusic));
  // The controller keeps the image from the button's own object, so that it can change the icon
  // after a toggle.
  lMenu.musicButtonImage = lMusic.GetGameObject().GetComponent<Image>();
  Button& lSfx = LabelledButton("SoundButton", lP, {-200, -20}, &lTranslator, "GEAR_SFX", Call(lMenu, &SettingsMenuController::ToggleSFX));
  lMenu.sfxButtonImage = lSfx.GetGameObject().GetComponent<Image>();
  Button& lHome = LabelledButton("HomeButton", lP, {-200, -140}, &lTranslator, "GEAR_HOME", Call(lMenu, &SettingsMenuController::GoToMainMenu));
  // Here the button is kept along with its image, unlike for music and sound, where the image is
  // enough.
  lMenu.homeButton = &lHome;
  lMenu.homeButtonImage = lHome.GetGameObject().GetComponent<Image>();
  Button& lMore = LabelledButton("MoreSettingsButton", lP, {-200, -260}, &lTranslator, "GEAR_MORE",
                                 Call(lMenu, &SettingsMenuController::InitiateSettingsMenu));
  lMenu.settingsButton = &lMore;
  lMenu.superSettingsImage = lMore.GetGameObject().GetComponent<Image>();
  // The gear button is a child of the gear area and not of the panel. It therefore stays visible
  // when the panel is folded away, and can open it again.
  LabelledButton("GearButton", lT, {0, -150}, &lTranslator, "GEAR_OPEN", Call(lMenu, &SettingsMenuController::ToggleSettingsMenu));
  lGear.SetActive(true);
  return lMenu;
}

// Builds the tip line of a loading screen: a translator with its own text file, the text and the
// tip controller share one object. It is off during the set-up, so the controller has its text and
// translator before the line becomes active.
TipTextController& BuildTipLine(Transform& aParent) {
  GameObject& lLine = Element("TipLine", aParent, {0, -600}, {1000, 200});
  lLine.SetActive(false);
  MenuTranslator& lTranslator = lLine.AddComponent<MenuTranslator>();
  lTranslator.fileName = std::string(kTipFile);
  // allExtraText is optional and starts out absent here, so the container has to be created before
  // entries can be added through it.
  lTranslator.allExtraText.emplace();
  // Requests the ids for tips 0 to kTipCount - 1 with empty values. The ids come from
  // TipTextController itself, so the list and the controller cannot drift apart in naming.
  for (int i = 0; i < kTipCount; ++i) lTranslator.allExtraText->Add(TipTextController::GetNodeTitle(i), "");
  Text& lText = lLine.AddComponent<Text>();
  // The line is for reading only and should not catch touches.
  lText.raycastTarget = false;
  TipTextController& lTips = lLine.AddComponent<TipTextController>();
  lTips.tipText = &lText;
  lTips.menuTrans = &lTranslator;
  lLine.SetActive(true);
  return lTips;
}
}  // namespace ScreenMenus
