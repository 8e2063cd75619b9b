/*
 * Builds the login screen and four menus in code and connects the login to the rest of the game.
 * Register installs the hooks and hands the menu builders to Resources as templates, which
 * SceneMenuTable then offers by key in three scenes. Each builder creates its widgets under the
 * given root, adds the controller and stores the widgets in the controller's fields, so a widget
 * left unassigned is one the controller cannot reach. The hooks let settings, cutscenes and the
 * park tutorial use the login and the name prompt through plain callbacks.
 */
#include "online/LoginScenes.h"

#include <memory>

#include "app/localization/MenuTranslator.h"
#include "app/menus/MenuManager.h"
#include "app/menus/ProgressBar.h"
#include "app/menus/SceneMenuTable.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/scenes/NavigateToScene.h"
#include "app/menus/MenuBuilder.h"
#include "app/screens/ScreenServices.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/UIControls.h"
#include "online/FriendListScenes.h"
#include "online/Login.h"
#include "online/LoginController.h"
#include "online/NameMenuController.h"
#include "online/PlayerPortraitManager.h"
#include "online/ProfileChangeScript.h"
#include "online/SaveSyncMenuController.h"
#include "online/SocialLoginMenuController.h"
#include "park/tutorial/ParkTutorialNeighbours.h"
#include "story/actions/CutsceneNeighbours.h"

using namespace MenuBuilder;

namespace {
// The base order passed to Panel. SocialLogin and ProfileChange use 12, EnterName 13 and SaveSync
// 14, so a change here moves all four and keeps their distances.
constexpr int kMenuOrder = 12;
const std::string kFile(LoginScenes::kTextFile);

// Carries over the code and the name; the backend error's message text is not passed on to the
// screens.
ScreenServices::Error ScreenError(const backend::Error& aError) { return {aError.code, aError.name}; }

// Two columns at x -300 and 300 put the local save beside the cloud save, with matching rows at
// the same height. The value labels start empty and without a translator, because their text comes
// from the controller and not from a fixed key.
void BuildSaveSync(GameObject& aRoot) {
  MenuTranslator& lTranslator = Panel(aRoot, kFile, kMenuOrder + 2);
  // These keys belong to no label built here. They are registered with the translator that the
  // controller receives, so it can look them up when it composes its texts.
  ExtraTexts(lTranslator, {"NAME", "LEVEL", "COINS", "SAVESYNC_NO_CLOUD"});
  auto& lMenu = aRoot.AddComponent<SaveSyncMenuController>();
  lMenu.translator = &lTranslator;
  Transform& lRoot = aRoot.GetTransform();
  Label("Title", lRoot, {0, 800}, &lTranslator, "SAVESYNC_TITLE");
  Label("LocalTitle", lRoot, {-300, 600}, &lTranslator, "SAVESYNC_LOCAL");
  lMenu.localNameText = &Label("LocalName", lRoot, {-300, 500}, nullptr, "");
  lMenu.localLevelText = &Label("LocalLevel", lRoot, {-300, 400}, nullptr, "");
  lMenu.localCoinText = &Label("LocalCoins", lRoot, {-300, 300}, nullptr, "");
  Label("CloudTitle", lRoot, {300, 600}, &lTranslator, "SAVESYNC_CLOUD");
  lMenu.cloudNameText = &Label("CloudName", lRoot, {300, 500}, nullptr, "");
  lMenu.cloudLevelText = &Label("CloudLevel", lRoot, {300, 400}, nullptr, "");
  lMenu.cloudCoinText = &Label("CloudCoins", lRoot, {300, 300}, nullptr, "");
  LabelledButton("LoadLocal", lRoot, {-300, 100}, &lTranslator, "SAVESYNC_KEEP_LOCAL", Call(lMenu, &SaveSyncMenuController::LoadLocal));
  // Kept in a field, unlike the LoadLocal button, so the controller can reach it after the build.
  lMenu.cloudButton =
      &LabelledButton("LoadCloud", lRoot, {300, 100}, &lTranslator, "SAVESYNC_LOAD_CLOUD", Call(lMenu, &SaveSyncMenuController::LoadCloud));
  // A 1 by 1 element that serves as a holder for the scene change to "Park". It has no button of
  // its own; the controller reaches it through loadScene.
  GameObject& lNavigator = Element("LoadScene", lRoot, {0, 0}, {1, 1});
  lNavigator.AddComponent<NavigateToScene>().sceneName = "Park";
  lMenu.loadScene = lNavigator.GetComponent<NavigateToScene>();
}

void BuildSocialLogin(GameObject& aRoot) {
  MenuTranslator& lTranslator = Panel(aRoot, kFile, kMenuOrder);
  ExtraTexts(lTranslator, {"FACEBOOK_SIGN_OUT", "CONNECT_CANVAS_CONNECTANCHOR_FACEBOOKCONNECTBUTTON_FACEBOOKBUTTONTEXT",
                           "APPLE_SIGN_OUT", "CONNECT_CANVAS_CONNECTANCHOR_SIGNINBUTTON_TEXT"});
  Transform& lRoot = aRoot.GetTransform();
  Label("Title", lRoot, {0, 800}, &lTranslator, "SOCIALLOGIN_TITLE");
  auto& lMenu = aRoot.AddComponent<SocialLoginMenuController>();
  lMenu.translator = &lTranslator;
  // Both network buttons are made with no key and no text, since their captions differ between
  // signed in and signed out. The controller gets each button and its label, and the four possible
  // captions are among the extra texts above.
  Button& lSocial = LabelledButton("FacebookButton", lRoot, {0, 300}, nullptr, "", Call(lMenu, &SocialLoginMenuController::ToggleFacebookLogin));
  lMenu.facebookButton = &lSocial;
  lMenu.facebookButtonText = ButtonLabel(lSocial);
  Button& lApple = LabelledButton("AppleButton", lRoot, {0, 100}, nullptr, "", Call(lMenu, &SocialLoginMenuController::ToggleAppleLogin));
  lMenu.appleLoginButton = &lApple;
  lMenu.appleLoginText = ButtonLabel(lApple);
  CloseButton(lRoot, {0, -600}, &lTranslator);
}

void BuildEnterName(GameObject& aRoot) {
  MenuTranslator& lTranslator = Panel(aRoot, kFile, kMenuOrder + 1);
  // One title and placeholder pair for each kind of name, plus a default pair. The same menu
  // serves them all, so the Title and Placeholder labels below start empty and carry no key.
  ExtraTexts(lTranslator, {"ENTERPLAYERNAME_TITLE", "ENTERPLAYERNAME_PLACEHOLDER", "ENTERPARKNAME_TITLE",
                           "ENTERPARKNAME_PLACEHOLDER", "ENTERPETNAME_TITLE", "ENTERPETNAME_PLACEHOLDER",
                           "ENTERDEFAULT_TITLE", "ENTERDEFAULT_PLACEHOLDER"});
  Transform& lRoot = aRoot.GetTransform();
  auto& lMenu = aRoot.AddComponent<NameMenuController>();
  lMenu.translator = &lTranslator;
  lMenu.title = &Label("Title", lRoot, {0, 600}, nullptr, "");
  lMenu.placeholder = &Label("Placeholder", lRoot, {0, 450}, nullptr, "");
  GameObject& lField = Element("NameField", lRoot, {0, 300}, {800, 120});
  InputField& lInput = lField.AddComponent<InputField>();
  // Limits typed names to 16 characters at the field itself.
  lInput.characterLimit = 16;
  lInput.textComponent = &Label("NameText", lField.GetTransform(), {0, 0}, nullptr, "");
  lMenu.inputField = &lInput;
  // The listener holds a handle and not a reference, so a change event that arrives after the menu
  // is gone does nothing.
  Handle<NameMenuController> lHandle(&lMenu);
  lInput.onValueChanged.AddSceneListener([lHandle](const std::string&) {
    if (NameMenuController* lM = lHandle.Get()) lM->HandleTextChange();
  });
  lMenu.confirmButton = &LabelledButton("ConfirmName", lRoot, {0, 100}, &lTranslator, "ENTERNAME_CONFIRM",
                                        Call(lMenu, &NameMenuController::HandleConfirm));
  // Looks up the menu manager when the event fires and captures nothing, so it does not depend on
  // the manager that existed when the menu was built.
  lMenu.onDismissal.AddSceneListener([] {
    if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenuByKey(NameMenuController::kMenuKey);
  });
}

void BuildProfileChange(GameObject& aRoot) {
  LoginScenes::EnsurePortraitManager();
  MenuTranslator& lTranslator = Panel(aRoot, kFile, kMenuOrder);
  ExtraTexts(lTranslator, {"PROFILE_ID"});
  Transform& lRoot = aRoot.GetTransform();
  Label("Title", lRoot, {0, 850}, &lTranslator, "PROFILE_TITLE");
  auto& lMenu = aRoot.AddComponent<ProfileChangeScript>();
  lMenu.translator = &lTranslator;
  lMenu.playerIdText = &Label("PlayerId", lRoot, {0, 750}, nullptr, "");
  lMenu.playerButton = &LabelledButton("RenamePlayer", lRoot, {-300, 600}, &lTranslator, "PROFILE_RENAME_PLAYER",
                                       Call(lMenu, &ProfileChangeScript::InitiateProfileNameChange));
  lMenu.parkButton = &LabelledButton("RenamePark", lRoot, {0, 600}, &lTranslator, "PROFILE_RENAME_PARK",
                                     Call(lMenu, &ProfileChangeScript::InitiateParkNameChange));
  lMenu.petButton = &LabelledButton("RenamePet", lRoot, {300, 600}, &lTranslator, "PROFILE_RENAME_PET",
                                    Call(lMenu, &ProfileChangeScript::InitiateSquirrelNameChange));
  // Rows are 110 high and 120 apart, which leaves a gap of 10. With three portraits they sit at
  // 400, 280 and 160, lY ends at 40 and the switch button lands at 0. Without a readable catalogue
  // there are no rows and the button sits at 360.
  float lY = 400;
  // The manager made above may not be awake yet: the buttons come from the catalogue itself.
  if (const std::optional<PortraitCatalogue> lPortraits = PortraitCatalogue::Read()) {
    for (const Portrait& lPortrait : lPortraits->portraitsList) {
      GameObject& lObject = Element("Portrait_" + lPortrait.id, lRoot, {0, lY}, {600, 110});
      lObject.AddComponent<Image>();
      Button& lButton = lObject.AddComponent<Button>();
      auto& lPic = lObject.AddComponent<UIProfilePicButton>();
      lPic.portraitId = lPortrait.id;
      lPic.profileScript = &lMenu;
      lPic.profilePicImage = &Label("Label", lObject.GetTransform(), {0, 0}, nullptr, "", lPortrait.sprite);
      lButton.onClick.AddSceneListener(Call(lPic, &UIProfilePicButton::reportPressed));
      // Remembers the row whose id is the catalogue's facebookId. If no portrait has that id,
      // facebookButtonScript keeps its default.
      if (lPortrait.id == lPortraits->facebookId) lMenu.facebookButtonScript = &lPic;
      lY -= 120;
    }
  }
  lMenu.switchPortraitButton = &LabelledButton("SwitchPortrait", lRoot, {0, lY - 40}, &lTranslator, "PROFILE_SWITCH",
                                               Call(lMenu, &ProfileChangeScript::ReportConfirmButtonPressed));
  CloseButton(lRoot, {0, -850}, &lTranslator);
}

// One Login for the connect and unlink hooks, made on first use and kept until the program ends.
// The hooks are not tied to a screen, so their Login must outlive whichever screen calls them.
std::shared_ptr<Login>& SettingsLogin() {
  static std::shared_ptr<Login> sLogin = std::make_shared<Login>();
  return sLogin;
}

// Returns false when the scene has no menu manager or cannot supply the menu. In that case aDone
// has not been called, and the caller must decide how to go on.
bool ShowPrompt(NameType aType, std::function<void()> aDone) {
  MenuManager* lMenus = MenuManager::Instance();
  NameMenuController* lPrompt = lMenus ? lMenus->ShowAndGetMenu<NameMenuController>(NameMenuController::kMenuKey) : nullptr;
  if (!lPrompt) return false;
  lPrompt->ShowNamePrompt(aType, std::move(aDone));
  return true;
}
}  // namespace

namespace LoginScenes {

// Does nothing when a manager already exists, so each build of the profile menu can call it.
void EnsurePortraitManager() {
  if (PlayerPortraitManager::Instance()) return;
  GameObject& lObject = GameObject::Create("PlayerPortraitManager");
  // The object stays inactive while the component is added and its catalogue loaded. Activating it
  // last means the manager starts with its portraits in place.
  lObject.SetActive(false);
  lObject.AddComponent<PlayerPortraitManager>().LoadCatalogue();
  lObject.SetActive(true);
}

// Assigns hooks and does not add to a list, so a repeated call replaces each one with an equal
// one. Both Register and BuildLoginScreen rely on this.
void InstallSeams() {
  ScreenServices& lScreens = ScreenServices::Current();
  lScreens.isLoggedIn = [] { return Login::IsLoggedIn(); };
  lScreens.isLinkedToFacebook = [] { return Login::IsLinkedToFacebook(); };
  lScreens.facebookLogin = [](std::function<void()> aLinkOk, ScreenServices::ErrorCallback aLinkError,
                              std::function<void()> aLoginOk, ScreenServices::ErrorCallback aLoginError,
                              std::function<void()> aForceOk, ScreenServices::ErrorCallback aForceError) {
    // Adapts a callback without arguments to the backend's form by dropping the JSON result. The
    // wrapper is callable even when the caller passed an empty function, and the check inside is
    // what prevents std::bad_function_call.
    auto Ok = [](std::function<void()> aCallback) {
      return [aCallback](const nlohmann::json&) {
        if (aCallback) aCallback();
      };
    };
    auto Err = [](ScreenServices::ErrorCallback aCallback) {
      return [aCallback](const backend::Error& aError) {
        if (aCallback) aCallback(ScreenError(aError));
      };
    };
    SettingsLogin()->FacebookLogin(Ok(aLinkOk), Err(aLinkError), Ok(aLoginOk), Err(aLoginError), Ok(aForceOk),
                                   Err(aForceError));
  };
  lScreens.unlinkFacebookAccount = [](std::function<void()> aOk, ScreenServices::ErrorCallback aError) {
    SettingsLogin()->UnlinkFacebookAccount(
        [aOk](const nlohmann::json&) {
          if (aOk) aOk();
        },
        [aError](const backend::Error& aE) {
          if (aError) aError(ScreenError(aE));
        });
  };
  CutsceneNeighbours::Current().showNamePrompt = [](NameType aType, CutsceneNeighbours::Done aDone) {
    // aDone is passed as a copy, because it is still needed below when no prompt can be shown.
    // Calling it then lets the cutscene go on instead of waiting for a prompt that will not open.
    if (!ShowPrompt(aType, aDone)) {
      Log::Info("No name prompt in this scene; the name stays as it is.");
      if (aDone) aDone();
    }
  };
  // Ignores its text argument and asks for the player's name. Unlike the cutscene hook it does not
  // call aDone when the prompt is missing; it returns false and leaves that to the tutorial.
  ParkTutorialNeighbours::Current().showNamePrompt = [](const std::string&, std::function<void()> aDone) {
    return ShowPrompt(NameType::Player, std::move(aDone));
  };
}

// The hooks and the friend list registration run on each call; the templates and table rows are
// added once, guarded by the static flag.
void Register() {
  InstallSeams();
  FriendListScenes::Register();
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  Resources::RegisterTemplate("Menus/SaveSync", BuildSaveSync);
  Resources::RegisterTemplate("Menus/SocialLogin", BuildSocialLogin);
  Resources::RegisterTemplate("Menus/EnterName", BuildEnterName);
  Resources::RegisterTemplate("Menus/ProfileChange", BuildProfileChange);
  // Adds 12 rows, four menus for each of three scenes. The path is built from the key, "EnterName"
  // giving "Menus/EnterName", so a key here must match a template name registered above.
  for (const char* lScene : {"Start", "Park", "Match3"})
    for (const char* lKey : {"SaveSync", "SocialLogin", "EnterName", "ProfileChange"})
      SceneMenuTable::Add(lScene, lKey, std::string("Menus/") + lKey);
}

// Fills the fields that LoginController::Start reads, so the build must finish before Start runs;
// Start skips a field that is null. errorHandler is left unset here, which sends the screen's
// error texts to the scene's message popup.
void BuildLoginScreen(GameObject& aRoot) {
  InstallSeams();
  aRoot.AddComponent<RectTransform>();
  aRoot.AddComponent<Canvas>();
  MenuTranslator& lTranslator = aRoot.AddComponent<MenuTranslator>();
  lTranslator.fileName = kFile;
  Transform& lRoot = aRoot.GetTransform();
  auto& lScreen = aRoot.AddComponent<LoginController>();
  GameObject& lBarObject = Element("ProgressBar", lRoot, {0, 0}, {800, 60});
  auto& lBar = lBarObject.AddComponent<ProgressBar>();
  lBar.progressText = &Label("ProgressCount", lBarObject.GetTransform(), {0, 0}, nullptr, "");
  lScreen.progressBar = &lBar;
  lScreen.progressDesc = &Label("ProgressText", lRoot, {0, -100}, nullptr, "");
  GameObject& lNavigator = Element("ContinueTarget", lRoot, {0, 0}, {1, 1});
  lNavigator.AddComponent<NavigateToScene>().sceneName = "Park";
  Handle<NavigateToScene> lTarget(lNavigator.GetComponent<NavigateToScene>());
  // Goes to the park without asking the controller. What holds the player back during login is the
  // button itself, which Start disables and EnterReadyState enables.
  Button& lContinue = LabelledButton("Continue", lRoot, {0, -300}, &lTranslator, "LOGIN_CONTINUE", [lTarget] {
    if (NavigateToScene* lGo = lTarget.Get()) lGo->Activate();
  });
  lScreen.continueButton = &lContinue;
  lScreen.continueButtonText = ButtonLabel(lContinue);
  lScreen.connectButton = &LabelledButton("Connect", lRoot, {0, -450}, &lTranslator, "LOGIN_CONNECT",
                                          Call(lScreen, &LoginController::OpenSocialLoginMenu));
  // Built for each title; Start then shows or hides it depending on whether this is a development
  // title.
  lScreen.devEnvironmentText = &Label("DevEnvironment", lRoot, {0, 700}, &lTranslator, "LOGIN_DEV_TITLE");
  GameObject& lUnsupported = Element("UnsupportedVersion", lRoot, {0, 0}, {1000, 1000});
  // Hidden until GetTitleDataSuccess finds the version below the minimum and activates it. The
  // message and the store button are its children, so they appear with it.
  lUnsupported.SetActive(false);
  Label("Message", lUnsupported.GetTransform(), {0, 200}, &lTranslator, "LOGIN_UNSUPPORTED");
  LabelledButton("StorePage", lUnsupported.GetTransform(), {0, -100}, &lTranslator, "LOGIN_UPDATE",
                 Call(lScreen, &LoginController::StorePage));
  lScreen.UnsupportedVersionCanvas = &lUnsupported;
}

}  // namespace LoginScenes

void RegisterLoginScenes() { LoginScenes::Register(); }
