/*
 * Drives the settings screen: its three tabs, the push switch, links to other menus and web pages,
 * and the Facebook connection. Start reads the saved push flag, draws the tab and label, and
 * listens for language changes to draw them again. Push and Facebook calls go through
 * ScreenServices, whose hooks may be empty and are tested before use. Facebook results arrive by
 * callback, and those that touch the screen hold a handle to it, not a bare pointer, so they leave
 * it alone once it is gone.
 */
#include "app/screens/SuperSettingsController.h"

#include "online/NotificationManager.h"

#include "app/screens/AppLinks.h"
#include "app/localization/LocalizationManager.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/screens/ScreenText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"
#include "services/CustomerSupport.h"

namespace {
constexpr int kAccountAlreadyLinked = 1011;
constexpr int kLinkedAccountAlreadyClaimed = 1012;

// Puts the number before the name: number 7 with name "Timeout" gives "7 (Timeout)".
std::string ErrorCode(const ScreenServices::Error& aError) {
  return std::to_string(aError.number) + " (" + aError.name + ")";
}

void ErrorPopup(const std::string& aMessage) {
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->TriggerMessagePopup("Error", aMessage);
}

void Show(std::string_view aKey) {
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->ShowMenu(aKey);
}

void OpenPage(const char* aLogLine, const AppLinks::Link& aLink) {
  Log::Info(aLogLine);
  AppLinks::Open(AppLinks::Get(aLink));
}

void SetShown(const Handle<GameObject>& aObject, bool aShown) {
  if (GameObject* lObject = aObject.Get()) lObject->SetActive(aShown);
}

void SetTabImage(const Handle<Button>& aTab, const std::string& aSprite) {
  if (Button* lTab = aTab.Get())
    if (Image* lImage = lTab->GetGameObject().GetComponent<Image>()) lImage->SetSprite(aSprite);
}
}  // namespace

void SuperSettingsController::Start() {
  // The login of the online services answers through ScreenServices.
  if (const PersistentGameData* lData = PersistentGameData::Instance()) isPushNotifActive = lData->pushEnabled;
  UpdateTab();
  UpdatePushLabel();
  if (LocalizationManager* lLocalization = LocalizationManager::Instance()) {
    Handle<SuperSettingsController> lSelf(this);
    // The label text comes from the translator, so a new language needs it fetched again. The
    // connection is kept in mLanguageListener for OnDestroy to cut.
    mLanguageListener = lLocalization->OnLanguageChange.Connect([lSelf](SystemLanguage, const std::string&) {
      if (SuperSettingsController* lScreen = lSelf.Get()) {
        lScreen->UpdateTab();
        lScreen->UpdatePushLabel();
      }
    });
  }
}

void SuperSettingsController::OnDestroy() { mLanguageListener.Disconnect(); }

// Redraws all three tabs from activeTab, so one anchor is shown and the other two hidden: with
// SOCIAL, only socialTabAnchor is active and only socialButton gets tabSelectedSprite.
void SuperSettingsController::UpdateTab() {
  switch (activeTab) {
    case SuperSettingsTab::SETTINGS:
    case SuperSettingsTab::SOCIAL:
    case SuperSettingsTab::MORE_GAMES:
      SetShown(settingsTabAnchor, activeTab == SuperSettingsTab::SETTINGS);
      SetShown(socialTabAnchor, activeTab == SuperSettingsTab::SOCIAL);
      SetShown(moreGamesTabAnchor, activeTab == SuperSettingsTab::MORE_GAMES);
      SetTabImage(settingsButton, activeTab == SuperSettingsTab::SETTINGS ? tabSelectedSprite : tabSprite);
      SetTabImage(socialButton, activeTab == SuperSettingsTab::SOCIAL ? tabSelectedSprite : tabSprite);
      SetTabImage(moreGamesButton, activeTab == SuperSettingsTab::MORE_GAMES ? tabSelectedSprite : tabSprite);
      break;
  }
}

// Names must match exactly, capitals included: "social" is logged as an error and the current tab
// stays.
void SuperSettingsController::SetTabActive(const std::string& aNewTabName) {
  if (aNewTabName == "SETTINGS")
    activeTab = SuperSettingsTab::SETTINGS;
  else if (aNewTabName == "SOCIAL")
    activeTab = SuperSettingsTab::SOCIAL;
  else if (aNewTabName == "MORE_GAMES")
    activeTab = SuperSettingsTab::MORE_GAMES;
  else {
    Log::Error("SuperSettingsController.SetTabActive: no tab named \"" + aNewTabName + "\"");
    return;
  }
  UpdateTab();
}

void SuperSettingsController::UpdatePushLabel() {
  Text* lLabel = pushNotifText.Get();
  if (!lLabel) return;
  const PersistentGameData* lData = PersistentGameData::Instance();
  isPushNotifActive = lData && lData->pushEnabled;
  lLabel->SetText(AltText(translator, isPushNotifActive ? "PUSHNOTIFICATIONS_ON" : "PUSHNOTIFICATIONS_OFF"));
}

void SuperSettingsController::TogglePushNotifications() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  // The old value is taken before the setter runs, because it picks the call below: if push was
  // on, false is stored and unregistering follows; if off, true is stored and registering follows.
  // With neither a hook nor a manager, only the stored flag and the label change.
  const bool lWasOn = lData->pushEnabled;
  lData->SetPushEnabled(!lWasOn);
  // The setter leaves saving to its caller: the player's choice is saved late in this frame.
  lData->MarkDirty();
  const ScreenServices& lServices = ScreenServices::Current();
  // A hook a test installs comes first; otherwise the notification manager, when there is one.
  NotificationManager* lHub = NotificationManager::Instance();
  if (lWasOn) {
    if (lServices.unregisterForPush)
      lServices.unregisterForPush();
    else if (lHub)
      lHub->UnregisterForPush();
  } else if (lServices.registerForPush) {
    lServices.registerForPush();
  } else if (lHub) {
    lHub->RegisterForPush();
  }
  UpdatePushLabel();
  Log::Info("Toggle Push Notifs");
}

void SuperSettingsController::GoToChangeProfile() {
  Show("ProfileChange");
  Log::Info("ChangeProfile");
}

void SuperSettingsController::OpenSocialLoginMenu() { Show("SocialLogin"); }

void SuperSettingsController::GoToLanguageSelect() {
  Show("LanguageSelect");
  Log::Info("Language Select");
}

void SuperSettingsController::GoToInfo() {
  Show("Info");
  Log::Info("Info page");
}

void SuperSettingsController::InitiateHelp() {
  if (CustomerSupport::IsInstalled()) CustomerSupport::ShowFAQs();
  Log::Info("Help start");
}

void SuperSettingsController::RateUs() { AppLinks::Open(AppLinks::StoreLink()); }

void SuperSettingsController::InitiateFacebookConnect() {
  Log::Info("Facebook connect");
  const ScreenServices& lServices = ScreenServices::Current();
  // An absent login hook counts as not logged in, so the popup path is taken and neither linking
  // nor unlinking is tried.
  if (!lServices.isLoggedIn || !lServices.isLoggedIn()) {
    ErrorPopup("Game is currently in offline mode. Return to the main menu in order to establish a connection.");
    return;
  }
  Handle<SuperSettingsController> lSelf(this);
  // One button serves both ways: a linked account is unlinked and the method returns before the
  // login. A missing link hook counts as not linked.
  if (lServices.isLinkedToFacebook && lServices.isLinkedToFacebook()) {
    if (!lServices.unlinkFacebookAccount) return;
    lServices.unlinkFacebookAccount(
        [lSelf] {
          Log::Info("Unlink Successful!");
          if (SuperSettingsController* lScreen = lSelf.Get()) lScreen->UpdateTab();
        },
        [](const ScreenServices::Error& aError) {
          ErrorPopup("Unable to unlink facebook account. Try again later. \n \n Error Code: " + ErrorCode(aError));
          Log::Info("Unlink Error");
        });
    return;
  }
  if (!lServices.facebookLogin) return;
  const auto lConnected = [lSelf] {
    if (SuperSettingsController* lScreen = lSelf.Get()) lScreen->Connected();
  };
  const auto lLinkError = [lSelf](const ScreenServices::Error& aError) {
    if (SuperSettingsController* lScreen = lSelf.Get()) lScreen->LinkError(aError);
  };
  // Success of link, login or force-link leads to Connected. Link and force-link failures share
  // LinkError, while a failed login has its own text. The order must match the hook's six
  // parameters, as the types alone would not catch a swap of two callbacks of the same kind.
  lServices.facebookLogin(lConnected, lLinkError, lConnected,
                          [lSelf](const ScreenServices::Error& aError) {
                            if (SuperSettingsController* lScreen = lSelf.Get()) lScreen->LoginError(aError);
                          },
                          lConnected, lLinkError);
}

// Can run more than once for a single attempt if the service reports both login and link success,
// so what is added here must bear repeating.
void SuperSettingsController::Connected() {
  if (const auto& lPrime = ScreenServices::Current().primeFacebookToast) lPrime();
  UpdateTab();
  const PersistentGameData* lData = PersistentGameData::Instance();
  if (lData && lData->MergedAccounts()) Show("SaveSync");
}

void SuperSettingsController::LinkError(const ScreenServices::Error& aError) {
  // Codes 1011 and 1012 return without a popup; any other, such as 1013, shows its code to the
  // player.
  if (aError.number == kAccountAlreadyLinked || aError.number == kLinkedAccountAlreadyClaimed) return;
  ErrorPopup("Unable to login to facebook account. Please try again later. \n \n Error Code: " + ErrorCode(aError));
}

// Unlike LinkError, no code is filtered out: 1011 arriving here does ask for the popup.
void SuperSettingsController::LoginError(const ScreenServices::Error& aError) {
  ErrorPopup("Unable to login to game servers. Please try again later. \n \n Error Code: " + ErrorCode(aError));
}

// These handlers differ only in log line and link entry; OpenPage looks the address up at press
// time.
void SuperSettingsController::URLGoToGameOne() { OpenPage("URL game one", AppLinks::kGameOne); }
void SuperSettingsController::URLGoToGameTwo() { OpenPage("URL game two", AppLinks::kGameTwo); }
void SuperSettingsController::URLGoToGameThree() { OpenPage("URL game three", AppLinks::kGameThree); }
void SuperSettingsController::URLGoToGameFour() { OpenPage("URL game four", AppLinks::kGameFour); }
void SuperSettingsController::URLGoToFacebook() { OpenPage("URL facebook", AppLinks::kFacebook); }
void SuperSettingsController::URLGoToTwitter() { OpenPage("URL twitter", AppLinks::kTwitter); }
void SuperSettingsController::URLGoToInstagram() { OpenPage("URL instagram", AppLinks::kInstagram); }
