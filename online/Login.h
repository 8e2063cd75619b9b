#pragma once
// Every backend login and every change to the identities linked to the player's account: the device
// login, the social-token login, connecting the social network (with the recovery road when the social
// identity already belongs to another account), the force links after a social login, disconnecting,
// and the Apple sign-in reply. A plain object: each screen that offers login makes its own and keeps
// it while it lives. It shows nothing itself; the screens' callbacks decide what the player sees.
//
// The roads' state (the three force-link callbacks) is shared with the answers in flight, so a road
// goes on to its end when the screen that started it has closed; each screen's callbacks check
// through their own handles that the screen still exists, and skip only what touches it.
//
// Choices:
// - The recovery road that ends without a force link (the unlink failed, or a 1013/1014 answer of the
//   social-token login dropped the access token) calls onForceLinkError: with the unlink's error, or
//   with the social-token login's error that dropped the token.
// - The Apple sign-in reply is logged and not kept: the player data keeps no Apple cache, and no
//   Apple road reaches the backend.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/Error.h"
#include "online/PlayFabManager.h"
#include "services/AppleSignIn.h"

class Login {
 public:
  using Result = nlohmann::json;
  using ResultCallback = std::function<void(const nlohmann::json&)>;
  using ErrorCallback = std::function<void(const backend::Error&)>;

  static constexpr const char* kBonusSetting = "FacebookBonusToAward";
  static constexpr int kAccountNotFound = 1001;
  static constexpr int kAccountAlreadyLinked = 1011;
  static constexpr int kLinkedAccountAlreadyClaimed = 1012;
  static constexpr int kInvalidFacebookToken = 1013;
  static constexpr int kAccountNotLinked = 1014;
  static constexpr int kLinkedIdentifierAlreadyClaimed = 1184;

  Login();

  static bool IsLoggedIn();
  static bool IsLinkedToFacebook();
  static bool IsLinkedToApple();
  static bool IsAccountLinkedOrLinkedClaimed(const backend::Error& aError);
  // The login info request of both kinds of login.
  static PlayFabManager::LoginInfoRequest InfoRequest();
  static const std::vector<std::string>& ReadPermissions();

  void PFLoginWithDevice(ResultCallback aOnSuccess, ErrorCallback aOnError);
  void PFLoginWithFBToken(ResultCallback aOnLoginSuccess, ErrorCallback aOnLoginError);
  void FacebookLogin(ResultCallback aOnLinkSuccess, ErrorCallback aOnLinkError, ResultCallback aOnLoginSuccess,
                     ErrorCallback aOnLoginError, ResultCallback aOnForceLinkSuccess, ErrorCallback aOnForceLinkError);
  void UnlinkFacebookAccount(ResultCallback aOnUnlinkSuccess, ErrorCallback aOnUnlinkError);
  void AppleLogin(const AppleSignIn& aAppleLogin, ResultCallback aOnLinkSuccess, ErrorCallback aOnLinkError,
                  ResultCallback aOnLoginSuccess, ErrorCallback aOnLoginError, ResultCallback aForceLinkSuccess,
                  ErrorCallback aForceLinkError);
  // Logs only: no Apple road reaches the backend.
  void PFLoginWithAppleToken(ResultCallback aOnLoginSuccess, ErrorCallback aOnLoginError);

  // The post-login step, run by both logins before their callers hear of the success.
  static void PFLoginSuccess(const nlohmann::json& aResult);

  struct State;

 private:
  std::shared_ptr<State> mState;
};
