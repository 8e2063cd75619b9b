/*
 * Runs the social-network session on top of BackendClient, sending "social." operations whose
 * answers reach the callbacks on a later frame. The session itself lives in StoredSettings: a
 * successful login writes it, LogOut removes it, and CurrentAccessToken rebuilds it on each call.
 * The graph and app-request methods read the token at the moment they are called and send an empty
 * one when there is no login. Only the initialized flag is held in memory, and the requests do not
 * check it.
 */
#include "services/FacebookSdk.h"

#include <sstream>

#include "engine/Log.h"
#include "engine/StoredSettings.h"
#include "services/BackendClient.h"

namespace {
bool sInitialized = false;

// Split reverses this: {"email", "friends"} is stored as "email,friends". A word must hold no
// comma, or it would come back as two.
std::string Join(const std::vector<std::string>& aWords) {
  std::string lOut;
  for (const std::string& lWord : aWords) lOut += (lOut.empty() ? "" : ",") + lWord;
  return lOut;
}
std::vector<std::string> Split(const std::string& aText) {
  std::vector<std::string> lOut;
  std::stringstream lIn(aText);
  // Empty pieces are dropped, so an empty setting gives an empty list.
  for (std::string lWord; std::getline(lIn, lWord, ',');)
    if (!lWord.empty()) lOut.push_back(lWord);
  return lOut;
}
// The three settings describe one login and are written together, with a single Save after the
// last.
void StoreToken(const FacebookSdk::AccessToken& aToken) {
  StoredSettings::SetString(FacebookSdk::kTokenSetting, aToken.tokenString);
  StoredSettings::SetString(FacebookSdk::kUserSetting, aToken.userId);
  StoredSettings::SetString(FacebookSdk::kPermissionsSetting, Join(aToken.permissions));
  StoredSettings::Save();
}
}  // namespace

bool FacebookSdk::IsInitialized() { return sInitialized; }

void FacebookSdk::Init(std::function<void()> aOnInitComplete) {
  sInitialized = true;
  // Runs before Init returns, with the flag already set, so the callback sees IsInitialized as
  // true. A repeated Init runs its callback again.
  if (aOnInitComplete) aOnInitComplete();
}

void FacebookSdk::ActivateApp() { Log::Info("[Social] app activated"); }

std::optional<FacebookSdk::AccessToken> FacebookSdk::CurrentAccessToken() {
  std::string lToken = StoredSettings::GetString(kTokenSetting, "");
  // The token alone decides whether there is a login; a missing user id or permission list just
  // reads as empty.
  if (lToken.empty()) return std::nullopt;
  return AccessToken{std::move(lToken), StoredSettings::GetString(kUserSetting, ""),
                     Split(StoredSettings::GetString(kPermissionsSetting, ""))};
}

void FacebookSdk::LogInWithReadPermissions(const std::vector<std::string>& aPermissions,
                                           std::function<void(const LoginResult&)> aOnResult) {
  const std::string lUser = StoredSettings::GetString(kDevUserSetting, "");
  // Both conditions are needed to reach the backend: a development run and a chosen account.
  if (!BackendClient::Configuration().development || lUser.empty()) {
    // No login dialog on this machine: the player closed it.
    Log::Info("[Social] no social-network login dialog in this build (a development run picks the account with the "
              "setting SocialDevUserId)");
    // This answer comes before the method returns, unlike the backend's, so a caller must be ready
    // for its callback at either time.
    if (aOnResult) aOnResult(LoginResult{true, {}});
    return;
  }
  // The lambda copies the permissions and the callback, because the caller's list may be gone by
  // the frame the answer arrives.
  BackendClient::Current().Call(
      "social.Login", {{"userId", lUser}, {"password", StoredSettings::GetString(kDevPasswordSetting, "")}},
      [aPermissions, aOnResult](const BackendAnswer& aAnswer) {
        if (!aAnswer.ok) {
          if (aOnResult) aOnResult(LoginResult{false, aAnswer.error.name + ": " + aAnswer.error.message});
          return;
        }
        // The permissions kept are the ones asked for; the answer supplies only the token and the
        // user id. Storing comes before the callback, so CurrentAccessToken already gives the new
        // login inside it.
        StoreToken(AccessToken{aAnswer.result.value("accessToken", std::string()),
                               aAnswer.result.value("userId", std::string()), aPermissions});
        if (aOnResult) aOnResult(LoginResult{});
      });
}

void FacebookSdk::LogOut() {
  // Read before the settings are deleted, since the logout call below still needs the token.
  const std::optional<AccessToken> lToken = CurrentAccessToken();
  StoredSettings::DeleteKey(kTokenSetting);
  StoredSettings::DeleteKey(kUserSetting);
  StoredSettings::DeleteKey(kPermissionsSetting);
  StoredSettings::Save();
  // The local login is already gone here, and the empty callback means the backend's answer
  // changes nothing. Without a token no call is sent.
  if (lToken) BackendClient::Current().Call("social.Logout", {{"accessToken", lToken->tokenString}}, {});
}

void FacebookSdk::API(const std::string& aPath, JsonCallback aOnSuccess, TextCallback aOnError) {
  const std::optional<AccessToken> lToken = CurrentAccessToken();
  BackendClient::Current().Call("social.GraphGet",
                                {{"accessToken", lToken ? lToken->tokenString : std::string()}, {"path", aPath}},
                                [aOnSuccess, aOnError](const BackendAnswer& aAnswer) {
                                  if (aAnswer.ok) {
                                    if (aOnSuccess) aOnSuccess(aAnswer.result);
                                  } else if (aOnError) {
                                    // The callback gets the name and message as one text, so error
                                    // 1123 starts with "ServiceUnavailable: "; the number itself
                                    // is not passed on.
                                    aOnError(aAnswer.error.name + ": " + aAnswer.error.message);
                                  }
                                });
}

void FacebookSdk::AppRequest(const std::string& aMessage, const std::vector<std::string>& aTo, const std::string& aData,
                             const std::string& aTitle, JsonCallback aOnSuccess, TextCallback aOnError) {
  // The overload with two callbacks: success hands over the answer's JSON, failure only a text.
  // The overload taking a ResultCallback reports both outcomes through one Result, error code
  // included.
  const std::optional<AccessToken> lToken = CurrentAccessToken();
  BackendClient::Current().Call("social.AppRequest",
                                {{"accessToken", lToken ? lToken->tokenString : std::string()},
                                 {"message", aMessage},
                                 {"to", aTo},
                                 {"data", aData},
                                 {"title", aTitle}},
                                [aOnSuccess, aOnError](const BackendAnswer& aAnswer) {
                                  if (aAnswer.ok) {
                                    if (aOnSuccess) aOnSuccess(aAnswer.result);
                                  } else if (aOnError) {
                                    aOnError(aAnswer.error.name + ": " + aAnswer.error.message);
                                  }
                                });
}

namespace {
// Fills one side only: a failure sets the error text and code and leaves the result members at
// their defaults, a success does the reverse. rawResult is the same JSON as resultDictionary,
// written out as text.
FacebookSdk::Result ResultOf(const BackendAnswer& aAnswer) {
  FacebookSdk::Result lResult;
  if (!aAnswer.ok) {
    lResult.error = aAnswer.error.name + ": " + aAnswer.error.message;
    lResult.errorCode = aAnswer.error.code;
    return lResult;
  }
  lResult.rawResult = aAnswer.result.dump();
  lResult.resultDictionary = aAnswer.result;
  return lResult;
}
std::string TokenText() {
  const std::optional<FacebookSdk::AccessToken> lToken = FacebookSdk::CurrentAccessToken();
  return lToken ? lToken->tokenString : std::string();
}
}  // namespace

void FacebookSdk::Graph(const std::string& aPath, HttpMethod aMethod, ResultCallback aOnResult) {
  // Any method other than Get is sent as a delete.
  BackendClient::Current().Call(aMethod == HttpMethod::Get ? "social.GraphGet" : "social.GraphDelete",
                                {{"accessToken", TokenText()}, {"path", aPath}}, [aOnResult](const BackendAnswer& aAnswer) {
                                  if (aOnResult) aOnResult(ResultOf(aAnswer));
                                });
}

void FacebookSdk::AppRequest(const std::string& aMessage, const std::vector<std::string>& aTo, const std::string& aData,
                             const std::string& aTitle, ResultCallback aOnResult) {
  BackendClient::Current().Call(
      "social.AppRequest",
      {{"accessToken", TokenText()}, {"message", aMessage}, {"to", aTo}, {"data", aData}, {"title", aTitle}},
      [aOnResult](const BackendAnswer& aAnswer) {
        // Called for success and failure alike, so the receiver has to look at the Result's error
        // to tell them apart.
        if (aOnResult) aOnResult(ResultOf(aAnswer));
      });
}

// A stored login survives this; only LogOut deletes the token settings here.
void FacebookSdk::ResetForTests() { sInitialized = false; }
