/*
 * Toggles the link between the player's account and Facebook, and keeps the button texts in step
 * with it. A press closes the menu first, then either reports that the game is offline, unlinks,
 * or starts a login. Replies come later and meet in RefreshAfterReply, which renews the labels and
 * may offer the choice between saves. Errors go to a popup, apart from a few expected codes.
 */
#include "online/SocialLoginMenuController.h"

#include "app/localization/MenuTranslator.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/UIControls.h"
#include "online/PlayFabManager.h"

namespace {
using nlohmann::json;
constexpr const char* kOffline =
    "Game is currently in offline mode. Return to the main menu in order to establish a connection.";
// Puts the number and name behind the text: code 12 with the name "Busy" gives "... Error Code: 12
// (Busy)".
std::string WithCode(const char* aText, const backend::Error& aError) {
  return std::string(aText) + std::to_string(aError.code) + " (" + aError.name + ")";
}
}  // namespace

void SocialLoginMenuController::Awake() {
  if (Button* lApple = appleLoginButton.Get()) lApple->GetGameObject().SetActive(false);
}

// Choices: the labels are set whenever the menu opens too, so they never show a stale state.
void SocialLoginMenuController::OnEnable() { Refresh(); }

// Reads the link state afresh on each call, so it can run at any time. Without a translator the
// buttons show the raw keys.
void SocialLoginMenuController::Refresh() {
  MenuTranslator* lTranslator = translator.Get();
  auto Key = [lTranslator](const char* aKey) { return lTranslator ? lTranslator->GetAltText(aKey) : std::string(aKey); };
  if (Text* lText = facebookButtonText.Get())
    lText->SetText(Key(Login::IsLinkedToFacebook() ? "FACEBOOK_SIGN_OUT"
                                                   : "CONNECT_CANVAS_CONNECTANCHOR_FACEBOOKCONNECTBUTTON_FACEBOOKBUTTONTEXT"));
  if (Text* lText = appleLoginText.Get())
    lText->SetText(Key(Login::IsLinkedToApple() ? "APPLE_SIGN_OUT" : "CONNECT_CANVAS_CONNECTANCHOR_SIGNINBUTTON_TEXT"));
}

// Static and given a handle, because the menu is normally closed when a reply arrives. Only the
// label refresh depends on it; the offer needs just the scene name and the merged flag.
void SocialLoginMenuController::RefreshAfterReply(const Handle<SocialLoginMenuController>& aMenu) {
  if (SocialLoginMenuController* lMenu = aMenu.Get()) lMenu->Refresh();
  PersistentGameData* lData = PersistentGameData::Instance();
  if (SceneManager::GetActiveScene().name == "Park" && lData && lData->MergedAccounts())
    if (MenuManager* lMenus = MenuManager::Instance()) lMenus->ShowMenu("SaveSync");
}

void SocialLoginMenuController::ToggleFacebookLogin() {
  // Taken before CloseMenu, so the replies can tell whether the menu still exists.
  Handle<SocialLoginMenuController> lSelf(this);
  // Closed first, so that a popup of this press is not closed with it.
  CloseMenu();
  if (!Login::IsLoggedIn()) {
    ProcessError("Error", kOffline);
  } else if (Login::IsLinkedToFacebook()) {
    login.UnlinkFacebookAccount(
        [lSelf](const json&) {
          RefreshAfterReply(lSelf);
          TestLinkDeviceID();
        },
        [](const backend::Error& aError) {
          ProcessError("Error", WithCode("Unable to unlink facebook account. Try again later. \n \n Error Code: ", aError));
        });
  } else {
    auto lSuccess = [lSelf](const json&) { RefreshAfterReply(lSelf); };
    auto lLinkError = [](const backend::Error& aError) {
      // An account that is already linked or claimed ends without a popup; other link errors are
      // shown with their code.
      if (Login::IsAccountLinkedOrLinkedClaimed(aError)) return;
      ProcessError("Error",
                   WithCode("Unable to login to facebook account. Please try again later. \n \n Error Code: ", aError));
    };
    auto lLoginError = [](const backend::Error& aError) {
      // These two codes also stay silent, while any other login error is reported.
      if (aError.code == Login::kAccountNotFound || aError.code == Login::kInvalidFacebookToken) return;
      ProcessError("Error", WithCode("Unable to login to game servers. Please try again later. \n \n Error Code: ", aError));
    };
    // All three success slots get the same handler, so whichever of them fires, the labels and the
    // save offer are handled alike.
    login.FacebookLogin(lSuccess, lLinkError, lSuccess, lLoginError, lSuccess, lLinkError);
  }
}

void SocialLoginMenuController::ToggleAppleLogin() {
  CloseMenu();
  if (!Login::IsLoggedIn()) ProcessError("Error", kOffline);
}

void SocialLoginMenuController::TestLinkDeviceID() {
  if (PlayFabManager* lManager = PlayFabManager::Instance()) lManager->LinkAndroidDeviceID();
}

// Static, so error replies can use it without the menu. With no menu manager the message is
// dropped.
void SocialLoginMenuController::ProcessError(const std::string& aTitle, const std::string& aMessage) {
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->TriggerMessagePopup(aTitle, aMessage);
}

void SocialLoginMenuController::CloseMenu() {
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenuByKey(kMenuKey);
}
