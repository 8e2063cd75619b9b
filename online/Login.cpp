/*
 * Logs the player in to the backend by device or Facebook token and links a Facebook identity to
 * the account. The roads are chains of callbacks: a login reply waits until the server time has
 * arrived, then passes through PFLoginSuccess, which takes in the saves and refreshes the shared
 * link flags, and after that reaches the caller. FacebookLogin makes a device login first when
 * there is no session, then links the token. When the identity is already taken it goes on to
 * unlink, log in by token and, if that fails, link by force.
 */
#include "online/Login.h"

#include <optional>

#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/SaveFile.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/StoredSettings.h"
#include "online/OnlineNeighbours.h"
#include "services/FacebookSdk.h"

// Held by shared_ptr and copied into the running lambdas, so an answer can arrive after the Login
// object is gone. A second FacebookLogin on the same object overwrites these callbacks, and a
// forced link still under way then answers to the new ones.
struct Login::State : std::enable_shared_from_this<Login::State> {
  ResultCallback onFacebookForceLinkSuccess;
  ResultCallback onAppleForceLinkSuccess;
  ErrorCallback onForceLinkError;
};

namespace {
using nlohmann::json;
using State = Login::State;

// Invoking an empty std::function throws, so this check lets a caller leave a callback out.
void Call(const Login::ResultCallback& aCallback, const json& aResult) {
  if (aCallback) aCallback(aResult);
}
void Call(const Login::ErrorCallback& aCallback, const backend::Error& aError) {
  if (aCallback) aCallback(aError);
}
const char* TrueFalse(bool aValue) { return aValue ? "True" : "False"; }
// Used where PlayFabManager::Instance() is null. It has the form of a backend error, so the
// caller's error handler needs no separate case for a missing manager.
backend::Error Unavailable() {
  return backend::Error{1123, "ServiceUnavailable", "the game has no backend manager"};
}

void PFLoginError(const backend::Error& aError) { Log::Info("Failed to login! Error: " + aError.message); }

void DropAccessToken() { FacebookSdk::LogOut(); }

// The Facebook token is dropped for these two codes alone; after another failure, such as a lost
// connection, it stays for a later try.
void PlayFabFacebookLoginError(const backend::Error& aError) {
  Log::Info("Unable to login to Facebook! " + aError.message);
  if (aError.code == Login::kInvalidFacebookToken || aError.code == Login::kAccountNotLinked) DropAccessToken();
  PFLoginError(aError);
}

void LogLinkedStates() {
  Log::Info(std::string("Are we linked to facebook? : ") + TrueFalse(Login::IsLinkedToFacebook()));
  Log::Info(std::string("Are we linked to apple? : ") + TrueFalse(Login::IsLinkedToApple()));
}

// Unlinks the current account's social and Apple identities where the flags mark them linked;
// answers of either kind go on.
void UnlinkSocialAccounts(std::function<void()> aOnAccountsUnlinked) {
  Log::Info("Unlinking social accounts");
  LogLinkedStates();
  // Built first because the Facebook half ends in it. Success and failure both lead on, so a
  // refused unlink does not stop the road, and the continuation runs once, after the last answer.
  auto lAppleCheck = [aOnAccountsUnlinked] {
    PlayFabManager* lManager = PlayFabManager::Instance();
    if (Login::IsLinkedToApple() && lManager) {
      Log::Info("Unlinking apple...");
      lManager->UnlinkApple([aOnAccountsUnlinked](const json&) { aOnAccountsUnlinked(); },
                            [aOnAccountsUnlinked](const backend::Error&) { aOnAccountsUnlinked(); });
    } else {
      aOnAccountsUnlinked();
    }
  };
  PlayFabManager* lManager = PlayFabManager::Instance();
  if (Login::IsLinkedToFacebook() && lManager) {
    Log::Info("Unlinking Facebook...");
    lManager->UnlinkFacebookAccount([lAppleCheck](const json&) { lAppleCheck(); },
                                    [lAppleCheck](const backend::Error&) { lAppleCheck(); });
  } else {
    lAppleCheck();
  }
}

// After a social or Apple login: links the social identity again (forced), then the continuation
// unless the account has an Apple link.
void ForceLinkSocialAccounts(std::function<void()> aOnAccountsForceLinked) {
  Log::Info("Force linking social accounts");
  LogLinkedStates();
  auto lStep3 = [aOnAccountsForceLinked] {
    if (Login::IsLinkedToApple()) {
      Log::Info("Force linking Apple...");
      return;
    }
    if (aOnAccountsForceLinked) aOnAccountsForceLinked();
  };
  PlayFabManager* lManager = PlayFabManager::Instance();
  const std::optional<FacebookSdk::AccessToken> lToken = FacebookSdk::CurrentAccessToken();
  if (Login::IsLinkedToFacebook() && lManager && lToken) {
    Log::Info("Force linking Facebook...");
    lManager->LinkFacebookAccount(lToken->tokenString, true, [lStep3](const json&) { lStep3(); },
                                  [lStep3](const backend::Error&) { lStep3(); });
  } else {
    lStep3();
  }
}

// PFLoginSuccess has to come first: it refills the link flags from the profile in the reply, and
// ForceLinkSocialAccounts reads those flags to decide whether there is a Facebook link to renew.
void PlayFabFacebookLoginSuccess(const json& aResult) {
  Login::PFLoginSuccess(aResult);
  ForceLinkSocialAccounts([] {
    if (PlayFabManager* lManager = PlayFabManager::Instance()) lManager->LinkAndroidDeviceID();
  });
}

// Login, then the server time; aOnDone(result) or aOnFailed(error).
void LoginThenTime(bool aSocial, Login::ResultCallback aOnDone, Login::ErrorCallback aOnFailed) {
  PlayFabManager* lManager = PlayFabManager::Instance();
  if (!lManager) {
    // Called without a check for an empty function, so callers must pass a real one; both callers
    // in this file pass a lambda.
    aOnFailed(Unavailable());
    return;
  }
  // The login reply is copied into the time callback, so aOnDone receives the login's result and
  // not the time. When the time request fails, the whole login is reported as failed. The manager
  // is looked up again because this runs on a later answer, when the earlier pointer may no longer
  // hold.
  auto lThenTime = [aOnDone, aOnFailed](const json& aResult) {
    PlayFabManager* lNow = PlayFabManager::Instance();
    if (!lNow) {
      aOnFailed(Unavailable());
      return;
    }
    lNow->GetServerTime([aOnDone, aResult](const PlayFabManager::DateTimeWrapper&) { aOnDone(aResult); }, aOnFailed);
  };
  if (aSocial) {
    const std::optional<FacebookSdk::AccessToken> lToken = FacebookSdk::CurrentAccessToken();
    lManager->LoginWithFacebook(lToken ? lToken->tokenString : std::string(), Login::InfoRequest(), lThenTime,
                                aOnFailed);
  } else {
    lManager->LoginWithAndroidDeviceID(Login::InfoRequest(), lThenTime, aOnFailed);
  }
}

void SocialTokenLogin(Login::ResultCallback aOnLoginSuccess, Login::ErrorCallback aOnLoginError) {
  // The shared success steps run before the caller's callback, so the caller finds the link flags
  // and the cloud save already taken from the reply. The forced link started on the way may still
  // be waiting for its answer.
  LoginThenTime(
      true,
      [aOnLoginSuccess](const json& aResult) {
        PlayFabFacebookLoginSuccess(aResult);
        Call(aOnLoginSuccess, aResult);
      },
      [aOnLoginError](const backend::Error& aError) {
        PlayFabFacebookLoginError(aError);
        Call(aOnLoginError, aError);
      });
}

// The social-token login of the recovery road failed: unlink the social identity of the logged-in
// account and link the token again, forced.
void UnlinkThenForceLink(const std::shared_ptr<State>& aState, const backend::Error& aLoginError) {
  PlayFabManager* lManager = PlayFabManager::Instance();
  if (!lManager) {
    Call(aState->onForceLinkError, Unavailable());
    return;
  }
  lManager->UnlinkFacebookAccount(
      [aState, aLoginError](const json&) {
        const std::optional<FacebookSdk::AccessToken> lToken = FacebookSdk::CurrentAccessToken();
        PlayFabManager* lNow = PlayFabManager::Instance();
        // The token is read again here, after the unlink has answered, because the failed login
        // may have dropped it (see PlayFabFacebookLoginError). Without one the road ends with the
        // login's error, which is the cause the caller can act on.
        if (!lToken || !lNow) {
          Log::Warning("Facebook FORCE LINK not made: no access token is left after " +
                       PlayFabManager::ErrorCodeText(aLoginError));
          Call(aState->onForceLinkError, aLoginError);
          return;
        }
        lNow->LinkFacebookAccount(
            lToken->tokenString, true,
            [aState](const json& aResult) {
              // Set by hand, since no new login reply follows a link from which PFLoginSuccess
              // could refill the flag.
              PlayFabManager::LinkedAccounts().facebook = true;
              Log::Info("Facebook FORCE LINK successful!");
              Call(aState->onFacebookForceLinkSuccess, aResult);
            },
            [aState](const backend::Error& aError) {
              Log::Info("Failed to FORCE LINK facebook account!");
              Call(aState->onForceLinkError, aError);
            });
      },
      [aState](const backend::Error& aError) {
        PlayFabFacebookLoginError(aError);
        Call(aState->onForceLinkError, aError);
      });
}

void LinkFacebookSuccess() {
  Log::Info("Facebook link to Playfab account successful!");
  PlayFabManager::LinkedAccounts().facebook = true;
  PersistentGameData* lData = PersistentGameData::Instance();
  // The bonus mark is stored unless the game data says the bonus was already given; with no game
  // data to ask, it is stored as well.
  if (!lData || !lData->FacebookLinkBonus()) {
    StoredSettings::SetInt(Login::kBonusSetting, 1);
    StoredSettings::Save();
  }
}

// For the log only. PFLoginSuccess tests the same platform numbers when it sets the link flags, so
// a new kind has to be added in both places.
const char* KindName(int aPlatform) {
  switch (aPlatform) {
    case 9: return "Facebook";
    case 10: return "IOSDevice";
    case 11: return "AndroidDevice";
    case 19: return "Apple";
    default: return "Other";
  }
}
}  // namespace

Login::Login() : mState(std::make_shared<State>()) {}

bool Login::IsLoggedIn() {
  PlayFabManager* lManager = PlayFabManager::Instance();
  return lManager && lManager->IsLoggedIn();
}
// The flags are shared and can outlast a session, so a link counts only while logged in: a set
// flag with no login gives false.
bool Login::IsLinkedToFacebook() { return PlayFabManager::LinkedAccounts().facebook && IsLoggedIn(); }
bool Login::IsLinkedToApple() { return PlayFabManager::LinkedAccounts().apple && IsLoggedIn(); }
// Covers one code more than the test in FacebookLogin: kLinkedIdentifierAlreadyClaimed is
// recognised here but does not start the unlink and token login there.
bool Login::IsAccountLinkedOrLinkedClaimed(const backend::Error& aError) {
  return aError.code == kAccountAlreadyLinked || aError.code == kLinkedAccountAlreadyClaimed ||
         aError.code == kLinkedIdentifierAlreadyClaimed;
}

// PFLoginSuccess reads what is asked for here: the user data holds the cloud save, the profile
// holds the tags and linked accounts. A reply without linked accounts leaves the link flags as
// they were.
PlayFabManager::LoginInfoRequest Login::InfoRequest() {
  PlayFabManager::LoginInfoRequest lInfo;
  lInfo.getUserData = true;
  lInfo.getPlayerProfile = true;
  lInfo.profileConstraints.showTags = true;
  lInfo.profileConstraints.showLinkedAccounts = true;
  return lInfo;
}

const std::vector<std::string>& Login::ReadPermissions() {
  // Static because a reference to it is returned.
  static const std::vector<std::string> sPermissions{"user_friends", "public_profile", "email"};
  return sPermissions;
}

void Login::PFLoginWithDevice(ResultCallback aOnSuccess, ErrorCallback aOnError) {
  // Unlike the token login, this road renews no social link afterwards; it goes straight from
  // PFLoginSuccess to the caller.
  LoginThenTime(
      false,
      [aOnSuccess](const json& aResult) {
        PFLoginSuccess(aResult);
        Call(aOnSuccess, aResult);
      },
      [aOnError](const backend::Error& aError) {
        PFLoginError(aError);
        Call(aOnError, aError);
      });
}

void Login::PFLoginWithFBToken(ResultCallback aOnLoginSuccess, ErrorCallback aOnLoginError) {
  SocialTokenLogin(std::move(aOnLoginSuccess), std::move(aOnLoginError));
}

void Login::FacebookLogin(ResultCallback aOnLinkSuccess, ErrorCallback aOnLinkError, ResultCallback aOnLoginSuccess,
                          ErrorCallback aOnLoginError, ResultCallback aOnForceLinkSuccess,
                          ErrorCallback aOnForceLinkError) {
  // Only the two forced-link callbacks go into the shared state; the other four travel inside the
  // lambdas below.
  mState->onFacebookForceLinkSuccess = std::move(aOnForceLinkSuccess);
  mState->onForceLinkError = std::move(aOnForceLinkError);
  std::shared_ptr<State> lState = mState;
  auto lLinkError = [lState, aOnLinkError, aOnLoginSuccess, aOnLoginError](const backend::Error& aError) {
    // Example: the Facebook identity belongs to another backend account, so the link fails with
    // kLinkedAccountAlreadyClaimed. The current account's links are undone, then the token login
    // tries to enter the other account. If that works, aOnLoginSuccess runs and the road ends; if
    // not, aOnLoginError runs and UnlinkThenForceLink follows.
    if (aError.code == kAccountAlreadyLinked || aError.code == kLinkedAccountAlreadyClaimed) {
      UnlinkSocialAccounts([lState, aOnLoginSuccess, aOnLoginError] {
        // The caller hears of the failed social-token login (its popup rules), and the road goes on.
        SocialTokenLogin(aOnLoginSuccess, [lState, aOnLoginError](const backend::Error& aLoginError) {
          Call(aOnLoginError, aLoginError);
          UnlinkThenForceLink(lState, aLoginError);
        });
      });
    }
    // Also reached when the steps above were started, so for those two codes the link error does
    // not mean the road is over: login or forced-link callbacks can still follow. A caller can
    // tell the case by IsAccountLinkedOrLinkedClaimed.
    Call(aOnLinkError, aError);
  };
  auto lOnSocialLogin = [aOnLinkSuccess, lLinkError](const FacebookSdk::LoginResult& aResult) {
    const std::optional<FacebookSdk::AccessToken> lToken = FacebookSdk::CurrentAccessToken();
    if (!aResult.error.empty()) Log::Info("Facebook login failed: " + aResult.error);
    // A cancelled dialog, an error and a missing token all end here, and none of the caller's
    // callbacks runs, so a caller must not wait for one.
    if (aResult.cancelled || !aResult.error.empty() || !lToken) {
      Log::Info("User cancelled Facebook login.");
      return;
    }
    Log::Info("Facebook user id: " + lToken->userId);
    std::string lPermissions = "Facebook login token permissions : { ";
    for (const std::string& lPermission : lToken->permissions) lPermissions += "{ " + lPermission + " } ";
    Log::Info(lPermissions + " }");
    PlayFabManager* lManager = PlayFabManager::Instance();
    if (!lManager) return;
    // The false asks for a link without force, so an identity that is already taken comes back as
    // an error and lLinkError can choose the next step.
    lManager->LinkFacebookAccount(
        lToken->tokenString, false,
        [aOnLinkSuccess](const json& aLinked) {
          LinkFacebookSuccess();
          Call(aOnLinkSuccess, aLinked);
        },
        lLinkError);
  };
  auto lSocialLogin = [lOnSocialLogin] { FacebookSdk::LogInWithReadPermissions(ReadPermissions(), lOnSocialLogin); };
  if (IsLoggedIn()) {
    lSocialLogin();
    return;
  }
  // The link needs a backend session to attach to, so a logged-out player is logged in by device
  // first. If that fails, the Facebook dialog is not opened and the failure goes to the log only.
  PFLoginWithDevice([lSocialLogin](const json&) { lSocialLogin(); },
                    [](const backend::Error&) {
                      Log::Info("We can't establish a connection to Playfab so we shouldn't attempt to connect to "
                                "facebook either.");
                    });
}

void Login::UnlinkFacebookAccount(ResultCallback aOnUnlinkSuccess, ErrorCallback aOnUnlinkError) {
  PlayFabManager* lManager = PlayFabManager::Instance();
  if (!lManager) return;
  // The token is dropped only once the backend has confirmed the unlink; after a failed unlink the
  // player keeps it and the link.
  lManager->UnlinkFacebookAccount(
      [aOnUnlinkSuccess](const json& aResult) {
        DropAccessToken();
        Call(aOnUnlinkSuccess, aResult);
      },
      aOnUnlinkError);
}

void Login::AppleLogin(const AppleSignIn& aAppleLogin, ResultCallback, ErrorCallback, ResultCallback, ErrorCallback,
                       ResultCallback aForceLinkSuccess, ErrorCallback aForceLinkError) {
  std::shared_ptr<State> lState = mState;
  aAppleLogin.Login([lState, aForceLinkSuccess, aForceLinkError](const AppleSignIn::Reply& aReply) {
    lState->onAppleForceLinkSuccess = aForceLinkSuccess;
    lState->onForceLinkError = aForceLinkError;
    if (!IsLoggedIn()) return;
    static constexpr const char* kStates[] = {"[Apple Sign In] - User revoked.", "[Apple Sign In] - User authorized.",
                                              "[Apple Sign In] - User not found."};
    static constexpr const char* kDetection[] = {"[Apple Sign In] - Detection Status: User is likely real.",
                                                 "[Apple Sign In] - Detection Status: User is unknown.",
                                                 "[Apple Sign In] - Detection Status: User is unsupported."};
    // The number comes from the reply and indexes a table of three texts, so the range check keeps
    // it inside: 1 logs "User authorized.", while 3 logs nothing. The detection status is handled
    // the same way.
    if (aReply.credentialState >= 0 && aReply.credentialState <= 2) Log::Info(kStates[aReply.credentialState]);
    const int lStatus = aReply.userInfo.userDetectionStatus;
    if (lStatus >= 0 && lStatus <= 2) Log::Info(kDetection[lStatus]);
    if (!aReply.error.empty()) Log::Error("[Apple Sign In] - " + aReply.error);
    if (!aReply.userInfo.error.empty()) Log::Error("[Apple Sign In] - " + aReply.userInfo.error);
    if (aReply.userInfo.idToken.empty()) Log::Error("[Apple Sign In] - ID token is null");
  });
}

void Login::PFLoginWithAppleToken(ResultCallback, ErrorCallback) { Log::Info("Logging in with Apple Token..."); }

// Needs a JSON object, because value() throws on any other kind. Besides the login roads here, it
// brings the shared state up to date: first the local save, then the link flags, the avatar and
// the cloud save.
void Login::PFLoginSuccess(const json& aResult) {
  const std::string lPlayerId = aResult.value("playerId", std::string());
  Log::Info("Login time: " + PlayFabManager::ServerTime().ToString());
  Log::Info("Logged in with ID: " + lPlayerId);
  PersistentGameData* lData = PersistentGameData::Instance();
  // Loads the local save only while none is held, so a repeated login does not read it again over
  // the running one.
  if (lData && !lData->LocalFile()) {
    lData->LoadLocalSave();
    Log::Info("We started the load local save routine!");
  }
  if (auto& lAdLogin = OnlineNeighbours::Current().adUserLogin) lAdLogin(lPlayerId);

  // Each missing part of the reply skips only the steps that read it.
  static const json kNoPayload = json::object();
  const auto lFound = aResult.find("infoResultPayload");
  const bool lHasPayload = lFound != aResult.end() && lFound->is_object();
  if (!lHasPayload) Log::Info("InfoResultPayLoad is null.");
  // Without a payload this points at an empty object, so the lookups below need no null check and
  // simply find nothing.
  const json* lInfo = lHasPayload ? &*lFound : &kNoPayload;
  const auto lProfile = lInfo->find("playerProfile");
  const bool lHasProfile = lProfile != lInfo->end() && lProfile->is_object();
  if (lHasPayload && !lHasProfile) {
    Log::Info("PlayerProfile is null.");
  } else if (lHasProfile) {
    const auto lTags = lProfile->find("tags");
    if (lTags == lProfile->end() || !lTags->is_array()) {
      Log::Info("Tags are null.");
    } else {
      std::string lLine = "Player Tags: ";
      for (const json& lTag : *lTags)
        if (lTag.is_string()) lLine += "| " + lTag.get<std::string>() + " | ";
      Log::Info(lLine);
    }
    if (const auto lLinked = lProfile->find("linkedAccounts"); lLinked != lProfile->end() && lLinked->is_array()) {
      std::string lLine = "Linked Accounts: ";
      // The profile lists every link the account has now: flags of an earlier login (another account
      // on this device, or a link undone elsewhere) do not survive it.
      PlayFabManager::PlayFabAccountsLinks& lFlags = PlayFabManager::LinkedAccounts();
      lFlags = {};
      for (const json& lEntry : *lLinked) {
        // The contains test must come before operator[], which may not be given a missing key on a
        // const json. A malformed entry is passed over and the others still count.
        if (!lEntry.is_object() || !lEntry.contains("platform") || !lEntry["platform"].is_number_integer()) continue;
        const int lKind = lEntry["platform"].get<int>();
        // Example: platforms 9 and 11 set facebook and androidDevice, leave the other flags false,
        // and log "| Facebook |  | AndroidDevice | ". A number not known here sets no flag and is
        // logged as "Other".
        if (lKind == 9) lFlags.facebook = true;
        if (lKind == 10) lFlags.iosDevice = true;
        if (lKind == 11) lFlags.androidDevice = true;
        if (lKind == 19) lFlags.apple = true;
        lLine += std::string("| ") + KindName(lKind) + " | ";
      }
      Log::Info(lLine);
    }
    Log::Info(fmt::format("Facebook Linked: {} , Apple Linked: {}", TrueFalse(PlayFabManager::LinkedAccounts().facebook),
                          TrueFalse(PlayFabManager::LinkedAccounts().apple)));
  }
  if (FacebookSdk::CurrentAccessToken()) {
    // With redirect=false the graph answers with JSON describing the picture instead of the image
    // itself, and the address is read from data.url. The answer comes later, so the manager is
    // looked up then; a reply without an address changes nothing.
    FacebookSdk::API("/me/picture?redirect=false&type=square&height=256&width=256", [](const json& aReply) {
      const auto lData = aReply.find("data");
      if (lData == aReply.end() || !lData->is_object()) return;
      const auto lUrl = lData->find("url");
      if (lUrl == lData->end() || !lUrl->is_string()) return;
      if (PlayFabManager* lManager = PlayFabManager::Instance()) lManager->UpdateAvatar(lUrl->get<std::string>());
    });
  }
  const auto lUserData = lInfo->find("userData");
  if (lUserData != lInfo->end() && lUserData->is_object() && lData) {
    const auto lSave = lUserData->find(std::string(PersistentGameData::PLAYFAB_SAVE_KEY));
    // The kinds are checked before the text is taken out, since get would throw on a value that is
    // not a string.
    if (lSave != lUserData->end() && lSave->is_object() && lSave->contains("value") && (*lSave)["value"].is_string()) {
      auto lFile = std::make_shared<PersistentGameData::SaveFile>();
      std::string lError;
      // Parsed into a fresh SaveFile that is handed over only when the whole text reads, so a
      // damaged copy never replaces the cloud save already held.
      if (lFile->FromJson((*lSave)["value"].get<std::string>(), &lError))
        lData->SetCloudSave(lFile, {});
      else
        Log::Error("The backend's copy of the save is not a save (" + lError + "); it is left alone.");
    }
  }
  // Checked last, so the flag is read after the cloud save has been handed over. In a scene other
  // than "Start" no menu is opened from here.
  if (lData && lData->MergedAccounts() && SceneManager::GetActiveScene().name == "Start")
    if (MenuManager* lMenus = MenuManager::Instance()) lMenus->ShowMenu("SaveSync");
}
