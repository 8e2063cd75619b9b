/*
 * Runs the login as a chain of asynchronous answers: Start or InitCallback leads to InitPlayFab,
 * its success to LoginSuccess, the title data to GetTitleDataSuccess, and the statistic's answer
 * to EnterReadyState. Failures along the chain meet in CallFailure, which opens the same ready
 * state and sees to the local save. Two flags steer it: mReady freezes the progress display,
 * mStopped marks the version block, and either one ends the countdown in Update. Callbacks hold a
 * Handle instead of a bare this, because an answer can land after the screen has gone.
 */
#include "online/LoginController.h"

#include <charconv>
#include <vector>

#include "app/menus/ErrorPopupController.h"
#include "app/menus/MenuManager.h"
#include "app/menus/ProgressBar.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/screens/AppLinks.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/UIControls.h"
#include "online/LoginNeighbours.h"
#include "online/OnlineNeighbours.h"
#include "online/PlayerCache.h"
#include "online/PlayFabManager.h"
#include "services/FacebookSdk.h"

namespace {
using nlohmann::json;

// Keeps empty parts, so the result has at least one element: "1.2.3" gives "1", "2", "3", "1."
// gives "1" and "", and an empty text gives one empty part. ParseInt32 later refuses the empty
// ones.
std::vector<std::string> SplitDots(const std::string& aText) {
  std::vector<std::string> lParts;
  size_t lStart = 0;
  while (true) {
    const size_t lDot = aText.find('.', lStart);
    lParts.push_back(aText.substr(lStart, lDot == std::string::npos ? std::string::npos : lDot - lStart));
    if (lDot == std::string::npos) break;
    lStart = lDot + 1;
  }
  return lParts;
}
// The whole text must be a number: "12b" stops at the b and fails, as do an empty text, a leading
// space or plus sign, and a value beyond 32 bits. Read aOut after a true return only, since "12b"
// still writes 12 into it.
bool ParseInt32(const std::string& aText, int32_t& aOut) {
  const char* lEnd = aText.data() + aText.size();
  const auto [lPtr, lError] = std::from_chars(aText.data(), lEnd, aOut);
  return lError == std::errc() && lPtr == lEnd && !aText.empty();
}
// aPresent separates a key that holds "" from one that is missing. A value that is not a string
// counts as missing, so the get below cannot throw on its type.
std::string TextOf(const json& aData, const char* aKey, bool& aPresent) {
  aPresent = false;
  if (!aData.is_object()) return {};
  const auto lIt = aData.find(aKey);
  if (lIt == aData.end() || !lIt->is_string()) return {};
  aPresent = true;
  return lIt->get<std::string>();
}
}  // namespace

void LoginController::Start() {
  if (auto& lStartAds = LoginNeighbours::Current().startSecondAdNetwork) lStartAds();
  if (ProgressBar* lBar = progressBar.Get()) {
    lBar->SetMaxValue(LOGIN_STEPS);
    lBar->SetIsBarActive(true);
  }
  SetProgress(0, "Initializing...");
  if (Text* lDev = devEnvironmentText.Get()) lDev->GetGameObject().SetActive(PlayFabManager::IsDevelopmentTitle());
  if (Button* lContinue = continueButton.Get()) lContinue->SetInteractable(false);
  if (Button* lConnect = connectButton.Get()) lConnect->SetInteractable(false);
  if (FacebookSdk::IsInitialized()) {
    FacebookSdk::ActivateApp();
    // A session that is already logged in goes straight to the buttons; the title data and the
    // statistic are not requested again.
    if (Login::IsLoggedIn())
      EnterReadyState();
    else
      InitPlayFab();
  } else {
    Handle<LoginController> lSelf(this);
    FacebookSdk::Init([lSelf] {
      if (LoginController* lScreen = lSelf.Get()) lScreen->InitCallback();
    });
  }
}

void LoginController::Update() {
  if (mReady || mStopped) return;
  // One budget covers the whole road, since mWaited is not reset between steps: SDK start, login,
  // title data and statistic at 4 seconds each would pass 15 during the last one. Unscaled time
  // keeps the wait running when game time is slowed or paused.
  mWaited += Time::UnscaledDeltaTime();
  if (mWaited < kMaxWaitSeconds) return;
  Log::WarningF("Playing offline on this device's save: the login did not answer within {} seconds.",
                static_cast<int>(kMaxWaitSeconds));
  // CallFailure sets mReady, so the check at the top stops this from firing again on the next
  // frame.
  CallFailure(backend::Error{1123, "ServiceUnavailable", "the login did not answer"});
}

// A failed SDK start costs the player a message, not the login: both branches go on to the same
// login step below.
void LoginController::InitCallback() {
  if (FacebookSdk::IsInitialized()) {
    FacebookSdk::ActivateApp();
  } else {
    ProcessError("Error", "Unable to establish connection to Facebook Servers. Facebook related features will be "
                          "disabled.");
    Log::Info("Failed to Initialize the Facebook SDK");
  }
  if (Login::IsLoggedIn())
    EnterReadyState();
  else
    InitPlayFab();
}

// The login object may answer after the screen is destroyed; the handle then yields null and the
// answer is dropped here.
Login::ResultCallback LoginController::OnSuccess() {
  Handle<LoginController> lSelf(this);
  return [lSelf](const json& aResult) {
    if (LoginController* lScreen = lSelf.Get()) lScreen->LoginSuccess(aResult);
  };
}
Login::ErrorCallback LoginController::OnFailure() {
  Handle<LoginController> lSelf(this);
  return [lSelf](const backend::Error& aError) {
    if (LoginController* lScreen = lSelf.Get()) lScreen->PlayFabLoginFacebookError(aError);
  };
}

void LoginController::InitPlayFab() {
  SetProgress(3, "Logging in...");
  if (Button* lContinue = continueButton.Get()) lContinue->SetInteractable(false);
  if (FacebookSdk::CurrentAccessToken()) {
    Log::Info("FB Token is not null. continuing with FB Token login");
    login.PFLoginWithFBToken(OnSuccess(), OnFailure());
  } else {
    Log::Info("FB Token is null. continuing with device id login");
    // Counted before the call so that PlayFabLoginFacebookError sees this attempt. The token login
    // is not counted.
    ++mDeviceLogins;
    login.PFLoginWithDevice(OnSuccess(), OnFailure());
  }
}

// Codes 1001 and 1013 lead to a device login while the count is below 3. Without a token the first
// login makes the count 1, two such errors raise it to 2 and 3, and the next one goes offline.
// After a failed token login the count starts at 0, which leaves room for three device logins.
// Other codes show a message and go offline at once.
void LoginController::PlayFabLoginFacebookError(const backend::Error& aError) {
  if (aError.code == Login::kAccountNotFound || aError.code == Login::kInvalidFacebookToken) {
    if (mDeviceLogins < kMaxDeviceLogins) {
      ++mDeviceLogins;
      login.PFLoginWithDevice(OnSuccess(), OnFailure());
      return;
    }
    Log::InfoF("The login answered {} {} times in a row; the game goes on offline.", aError.code, mDeviceLogins);
  } else {
    ProcessError("Error", "Unable to login to game servers. Please try again later. \n \n Error Code: " +
                              std::to_string(aError.code) + " (" + aError.name + ")");
  }
  Log::Warning("Playing offline on this device's save: the login failed. " + PlayFabManager::ErrorCodeText(aError));
  CallFailure(aError);
}

// The shared end for a failed login, title data request or statistic update, and for the timeout.
// The buttons open first; the local save is then loaded unless LocalFile() already reports one.
void LoginController::CallFailure(const backend::Error&) {
  Log::Info("DEBUG - Call failure!");
  EnterReadyState();
  PersistentGameData* lData = PersistentGameData::Instance();
  if (lData && !lData->LocalFile()) {
    lData->LoadLocalSave();
    Log::Info("We started the load local save routine!");
  }
}

void LoginController::LoginSuccess(const json& aResult) {
  SetProgress(4, "Fetching data...");
  const std::string lPlayerId = aResult.value("playerId", std::string());
  // Only a newly created account gets the generated name, for example "Guest_" followed by its
  // player id; an existing player's name is left alone.
  if (aResult.value("newlyCreated", false))
    if (PersistentGameData* lData = PersistentGameData::Instance()) lData->SetPlayerName("Guest_" + lPlayerId);
  const std::optional<FacebookSdk::AccessToken> lToken = FacebookSdk::CurrentAccessToken();
  // The cache is replaced before the title data request, so later steps find this player as the
  // current one. The social id is empty when there is no token.
  PlayerCacheCollection::Current().SetCurrentPlayerCache(
      std::make_shared<PlayerCache>(lPlayerId, lToken ? lToken->userId : std::string(), std::string()));
  PlayFabManager* lManager = PlayFabManager::Instance();
  // Without a manager no answer will come; the countdown in Update then takes the screen offline.
  if (!lManager) return;
  Handle<LoginController> lSelf(this);
  lManager->GetTitleData(
      std::vector<std::string>{"minVersion", "activeEvents", "worstPlayerId", "hotfix"},
      [lSelf](const json& aResult) {
        if (LoginController* lScreen = lSelf.Get()) lScreen->GetTitleDataSuccess(aResult);
      },
      [lSelf](const backend::Error& aError) {
        // Called outside the handle check because the live events need this news even when the
        // login screen has closed.
        if (auto& lNoFeed = LoginNeighbours::Current().liveEventNoFeed) lNoFeed();
        if (LoginController* lScreen = lSelf.Get()) lScreen->CallFailure(aError);
      });
}

// Compares part by part as numbers, left to right, and the first difference decides. Minimum "1.9"
// against "1.10" passes because 10 is above 9, where a text comparison would refuse it; "1.8.7" is
// refused at 8 against 9. Extra parts of the current version are ignored, so "1.9.2" equals "1.9"
// and passes. Versions that cannot be compared are let in with a warning.
bool LoginController::ProcessMinVersion(const std::string& aMinVersion, const std::string& aCurrentVersion) {
  Log::Info("Minimum supported version: " + aMinVersion + " Current version: " + aCurrentVersion);
  const std::vector<std::string> lMin = SplitDots(aMinVersion);
  const std::vector<std::string> lCur = SplitDots(aCurrentVersion);
  if (lCur.size() < lMin.size()) {
    Log::Warning("[PLAYFAB] - Minimum supported version is longer than current version!");
    return true;
  }
  for (size_t i = 0; i < lMin.size(); ++i) {
    int32_t lMinPart = 0, lCurPart = 0;
    if (!ParseInt32(lMin[i], lMinPart)) {
      Log::Warning("[PLAYFAB] - Minimum supported version contains unparsable value!");
      return true;
    }
    if (!ParseInt32(lCur[i], lCurPart)) {
      Log::Warning("[PLAYFAB] - Current version contains unparsable value!");
      return true;
    }
    if (lCurPart > lMinPart) return true;
    if (lCurPart < lMinPart) {
      Log::Info("[PLAYFAB] - Current version is no longer supported! Please update to the latest version!");
      return false;
    }
  }
  return true;
}

void LoginController::GetTitleDataSuccess(const json& aResult) {
  const json lData = aResult.contains("data") ? aResult["data"] : json::object();
  bool lHas = false;
  const std::string lMinVersion = TextOf(lData, "minVersion", lHas);
  if (!lHas) {
    Log::Warning("[PLAYFAB] - No record of a minimum supported version exists!");
  } else if (!ProcessMinVersion(lMinVersion, AppLinks::Get(AppLinks::kAppVersion))) {
    Log::Error("Error: Version of Joyridge is no longer supported! Update to the latest version.");
    // Stops the countdown in Update, which would otherwise enable the buttons through CallFailure.
    // The return below also skips the hotfix, the events and the statistic, so mReady is not set
    // from here.
    mStopped = true;
    if (GameObject* lCanvas = UnsupportedVersionCanvas.Get()) {
      lCanvas->SetActive(true);
      if (Animator* lAnimator = lCanvas->GetComponent<Animator>()) lAnimator->SetTrigger("IsVisible");
    }
    return;
  }
  const std::string lHotfix = TextOf(lData, "hotfix", lHas);
  if (lHas) {
    std::string lError;
    const std::optional<OrderedJson> lJson = Json::Parse(lHotfix, &lError);
    HotfixGameData lRecord;
    bool lOk = lJson.has_value();
    if (lOk) {
      // The text can be valid JSON and still not fit the record, in which case the conversion
      // throws. Catching it here turns a bad hotfix into a log line and lets the login continue.
      try {
        lRecord = lJson->get<HotfixGameData>();
      } catch (const std::exception& aError) {
        lOk = false;
        lError = aError.what();
      }
    }
    if (!lOk)
      Log::Error("The title data's \"hotfix\" is not hotfix data (" + lError + "); it is not applied.");
    else if (PersistentGameData* lPlayer = PersistentGameData::Instance())
      lPlayer->ApplyHotfix(lRecord);
  }
  const std::string lEvents = TextOf(lData, "activeEvents", lHas);
  if (lHas) {
    // The feed receives the whole answer, not just the events text that is logged.
    if (auto& lFeed = OnlineNeighbours::Current().liveEventTitleData) lFeed(aResult);
    Log::Info(lEvents);
  }
  const std::string lWorst = TextOf(lData, "worstPlayerId", lHas);
  if (lHas) {
    // Stored before the hook is called, so the id can be read later even when no hook is
    // installed.
    LoginNeighbours::WorstPlayerId() = lWorst;
    if (auto& lSet = LoginNeighbours::Current().setWorstPlayerId) lSet(lWorst);
    Log::Info("Recieved the worst player id: " + lWorst);
  }
  SetProgress(5, "Finalizing...");
  PlayFabManager* lManager = PlayFabManager::Instance();
  if (!lManager) return;
  Handle<LoginController> lSelf(this);
  // The last step of the road. Both answers make the screen ready; the error one also goes through
  // the local save check in CallFailure.
  lManager->UpdatePlayerStatistics(
      LAPSED_PLAYER_STAT_ID, 0,
      [lSelf](const json& aStat) {
        if (LoginController* lScreen = lSelf.Get()) lScreen->OnResetLapsedPlayerStatSuccess(aStat);
      },
      [lSelf](const backend::Error& aError) {
        if (LoginController* lScreen = lSelf.Get()) lScreen->CallFailure(aError);
      });
}

void LoginController::OnResetLapsedPlayerStatSuccess(const json&) { EnterReadyState(); }

// The text is set before the popup is shown. With neither a popup nor a menu manager the message
// is dropped.
void LoginController::ProcessError(const std::string& aTitle, const std::string& aMessage) {
  if (ErrorPopupController* lPopup = errorHandler.Get()) {
    lPopup->SetMessage(aTitle, aMessage);
    lPopup->GetGameObject().SetActive(true);
    if (Animator* lAnimator = lPopup->GetGameObject().GetComponent<Animator>()) lAnimator->SetTrigger("IsVisible");
  } else if (MenuManager* lMenus = MenuManager::Instance()) {
    lMenus->TriggerMessagePopup(aTitle, aMessage);
  }
}

void LoginController::StorePage() {
  // A stored setting takes precedence; the built-in store link is the fallback.
  AppLinks::Open(StoredSettings::GetString(kStorePageSetting, AppLinks::StoreLink()));
}

void LoginController::OpenSocialLoginMenu() {
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->ShowMenu("SocialLogin");
}

void LoginController::SetProgress(float aValue, const std::string& aText) {
  if (mReady) return;  // a late answer after the screen went offline
  if (ProgressBar* lBar = progressBar.Get()) lBar->SetCurrentValue(aValue);
  if (Text* lDesc = progressDesc.Get()) lDesc->SetText(aText);
  mProgressText = aText;
}

// Can run twice, first when the screen goes offline and again when a late answer completes the
// road. Each step sets a fixed end state, so the second run changes nothing the first one set.
void LoginController::EnterReadyState() {
  mReady = true;
  mProgressText.clear();
  if (ProgressBar* lBar = progressBar.Get()) lBar->SetIsBarActive(false);
  if (Text* lDesc = progressDesc.Get()) lDesc->GetGameObject().SetActive(false);
  if (Button* lContinue = continueButton.Get()) {
    lContinue->GetGameObject().SetActive(true);
    lContinue->SetInteractable(true);
  }
  if (Text* lLabel = continueButtonText.Get()) lLabel->SetColor(ColorOn);
  if (Button* lConnect = connectButton.Get()) {
    lConnect->GetGameObject().SetActive(true);
    lConnect->SetInteractable(true);
  }
}
