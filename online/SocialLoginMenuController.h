#pragma once
// The menu "SocialLogin": connects the social network to the player's account or disconnects it
// (the Apple button is hidden). It closes as soon as a button is pressed; the replies arrive after
// that, and each skips only what touches the menu when the menu is gone (its labels): the popups,
// the device link after a disconnect and the "SaveSync" offer in the park go on.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "online/Login.h"

class Button;
class MenuTranslator;
class Text;

class SocialLoginMenuController : public Component {
  JR_COMPONENT(SocialLoginMenuController)
 public:
  static constexpr const char* kMenuKey = "SocialLogin";
  SocialLoginMenuController() = default;
  Handle<Button> facebookButton;
  Handle<Text> facebookButtonText;
  Handle<Button> appleLoginButton;
  Handle<Text> appleLoginText;
  Handle<MenuTranslator> translator;

  void Refresh();
  void ToggleFacebookLogin();
  void ToggleAppleLogin();
  static void TestLinkDeviceID();
  static void ProcessError(const std::string& aTitle, const std::string& aMessage);
  void CloseMenu();
  // The end of every successful reply: the labels when the menu still exists, then the offer.
  static void RefreshAfterReply(const Handle<SocialLoginMenuController>& aMenu);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Login login;
};
