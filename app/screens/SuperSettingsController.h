#pragma once
// The settings screen ("SuperSettings"): three tabs (settings, social, more games), the push switch,
// the Facebook link, and the ways to the profile, language, info, social-login and help screens and to
// the game's and the publisher's pages.
#include <string>

#include "app/screens/SuperSettingsTab.h"
#include "app/screens/ScreenServices.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class Button;
class GameObject;
class Image;
class MenuTranslator;
class Text;

class SuperSettingsController : public Component {
  JR_COMPONENT(SuperSettingsController)
 public:
  SuperSettingsController() = default;

  // Scene data.
  SuperSettingsTab activeTab = SuperSettingsTab::SETTINGS;
  Handle<GameObject> settingsTabAnchor;   // the three pages
  Handle<GameObject> socialTabAnchor;
  Handle<GameObject> moreGamesTabAnchor;
  Handle<Button> settingsButton, socialButton, moreGamesButton;  // the three tabs
  std::string tabSprite = "tab";                    // a tab's image while another tab is open
  std::string tabSelectedSprite = "tab_selected";   // the open tab's image
  Color linkColor{1, 1, 1, 1}, unlinkColor{1, 1, 1, 1};          // not used here
  Handle<Text> pushNotifText;             // may be absent
  bool isPushNotifActive = false;
  Handle<Button> facebookButton;          // not used here
  Handle<Text> facebookButtonText;        // not used here
  Handle<Image> facebookButtonRenderer;   // not used here
  Handle<MenuTranslator> translator;

  void RateUs();
  void GoToChangeProfile();
  void InitiateHelp();
  void OpenSocialLoginMenu();
  void InitiateFacebookConnect();
  void TogglePushNotifications();
  void GoToLanguageSelect();
  void GoToInfo();
  // The tab of that exact name ("SETTINGS", "SOCIAL", "MORE_GAMES"); another name changes nothing.
  void SetTabActive(const std::string& aNewTabName);
  void URLGoToGameOne();
  void URLGoToGameTwo();
  void URLGoToGameThree();
  void URLGoToGameFour();
  void URLGoToFacebook();
  void URLGoToTwitter();
  void URLGoToInstagram();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void UpdateTab();
  void UpdatePushLabel();
  void Connected();
  void LinkError(const ScreenServices::Error& aError);
  void LoginError(const ScreenServices::Error& aError);

  ScopedConnection mLanguageListener;
};
