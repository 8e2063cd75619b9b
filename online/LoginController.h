#pragma once
// The login screen of the "Start" scene: logs the player in (the social token when the social network
// holds one, else the device), shows the progress in five steps, applies the title data in this order
// ("minVersion", "hotfix", "activeEvents", "worstPlayerId"), resets the lapsed-player statistic and
// then offers its two buttons, continue and connect. Offline it offers the same buttons after one
// warning line and the player plays on the local save. Below the minimum version it shows the
// unsupported-version screen and stops there.
//
// Choices:
// - The device login that follows a 1001 or 1013 login error is tried at most kMaxDeviceLogins times
//   in a row; then the screen goes offline like any other failed login.
// - A title-data error tells the live events that there is no feed this run
//   (LoginNeighbours::liveEventNoFeed), never an empty feed.
// - The screen's error texts go to its own error popup when it has one, else to the scene's message
//   popup.
// - The screen waits at most kMaxWaitSeconds for the login road to end (longer than the backend
//   client's own timeout, so that its 1123 normally comes first); then it goes offline like a failed
//   login, with one warning line. An answer that lands later still logs the player in.
#include <string>

#include <nlohmann/json.hpp>

#include "backend/Error.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "online/Login.h"

class Button;
class ErrorPopupController;
class GameObject;
class ProgressBar;
class Text;

class LoginController : public Component {
  JR_COMPONENT(LoginController)
 public:
  static constexpr int LOGIN_STEPS = 5;
  static constexpr const char* LAPSED_PLAYER_STAT_ID = "Lapsed_Player_Value";
  static constexpr int kMaxDeviceLogins = 3;
  static constexpr const char* kStorePageSetting = "StorePageUrl";
  static constexpr float kMaxWaitSeconds = 15;

  LoginController() = default;

  // Scene data.
  Handle<Button> continueButton;
  Handle<Text> continueButtonText;
  Handle<Button> connectButton;
  Handle<Text> devEnvironmentText;
  Handle<ProgressBar> progressBar;
  Handle<Text> progressDesc;
  Color ColorOn{1, 0.85f, 0.2f, 1};
  Handle<GameObject> UnsupportedVersionCanvas;
  Handle<ErrorPopupController> errorHandler;

  void InitCallback();
  void InitPlayFab();
  void PlayFabLoginFacebookError(const backend::Error& aError);
  void CallFailure(const backend::Error& aError);
  void LoginSuccess(const nlohmann::json& aResult);
  void GetTitleDataSuccess(const nlohmann::json& aResult);
  // The version gate: true lets the player in.
  static bool ProcessMinVersion(const std::string& aMinVersion, const std::string& aCurrentVersion);
  void OnResetLapsedPlayerStatSuccess(const nlohmann::json& aResult);
  void ProcessError(const std::string& aTitle, const std::string& aMessage);
  void StorePage();
  void OpenSocialLoginMenu();

  // What the screen shows now: the progress text ("" once ready) and whether it is ready.
  const std::string& ProgressText() const { return mProgressText; }
  bool IsReady() const { return mReady; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetProgress(float aValue, const std::string& aText);
  void EnterReadyState();
  Login::ResultCallback OnSuccess();
  Login::ErrorCallback OnFailure();

  Login login;
  int mDeviceLogins = 0;
  bool mReady = false;
  bool mStopped = false;  // the unsupported-version screen
  float mWaited = 0;
  std::string mProgressText;
};
