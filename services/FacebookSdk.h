#pragma once
// The social network's SDK: a thin client of the backend service's social side ("social.*" of
// backend/Operations.h), so that two players of one backend can be social friends.
//
// - Init: the SDK is ready at once (its reply runs inside the call); ActivateApp only logs.
// - LogInWithReadPermissions: the stand-in of the network's own login dialog. The account it logs in
//   as is picked by the stored settings "SocialDevUserId" and "SocialDevPassword", and only with the
//   program's development option; a player's run has no dialog, so its login reports a cancel. The
//   answer arrives on a later frame, as the backend's do.
// - The access token survives restarts: it is kept in the stored settings ("FacebookAccessToken",
//   "FacebookUserId", "FacebookPermissions"), as the device keeps a real one. It is never logged.
// - API: graph requests ("me?fields=name", "/me/picture?...", "/ID/picture?...", "ID/apprequests/",
//   "me/friends"); a picture answer's "data" carries "url" ("social://pictures/ID").
// - AppRequest: the app-request dialog, sent at once to the named friends.
// - Graph and the result form of AppRequest answer with a Result, as the network's SDK hands its
//   answers over: an error text (the backend's code name and report), the cancel flag, the raw answer
//   text and its dictionary. Graph DELETE removes an app request (only its recipient may).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class FacebookSdk {
 public:
  struct AccessToken {
    std::string tokenString;
    std::string userId;
    std::vector<std::string> permissions;
  };
  struct LoginResult {
    bool cancelled = false;
    std::string error;  // empty when the login worked or was cancelled
  };
  // One answer of a graph request or of the app-request dialog.
  struct Result {
    std::string error;       // empty unless the request failed
    int errorCode = 0;       // the backend's error code when it failed
    bool cancelled = false;  // the player closed the dialog
    std::string rawResult;   // the answer's JSON text; empty on an error
    nlohmann::json resultDictionary = nlohmann::json::object();
  };
  enum class HttpMethod { Get, Delete };
  using ResultCallback = std::function<void(const Result&)>;
  using JsonCallback = std::function<void(const nlohmann::json&)>;
  using TextCallback = std::function<void(const std::string&)>;

  static constexpr const char* kDevUserSetting = "SocialDevUserId";
  static constexpr const char* kDevPasswordSetting = "SocialDevPassword";
  static constexpr const char* kTokenSetting = "FacebookAccessToken";
  static constexpr const char* kUserSetting = "FacebookUserId";
  static constexpr const char* kPermissionsSetting = "FacebookPermissions";

  static bool IsInitialized();
  static void Init(std::function<void()> aOnInitComplete);
  static void ActivateApp();
  // The current access token; none when nobody is logged in to the network.
  static std::optional<AccessToken> CurrentAccessToken();
  static bool IsLoggedIn() { return CurrentAccessToken().has_value(); }
  static void LogInWithReadPermissions(const std::vector<std::string>& aPermissions,
                                       std::function<void(const LoginResult&)> aOnResult);
  // Drops the current access token (and tells the network).
  static void LogOut();
  static void API(const std::string& aPath, JsonCallback aOnSuccess, TextCallback aOnError = {});
  static void AppRequest(const std::string& aMessage, const std::vector<std::string>& aTo, const std::string& aData,
                         const std::string& aTitle, JsonCallback aOnSuccess, TextCallback aOnError = {});
  static void Graph(const std::string& aPath, HttpMethod aMethod, ResultCallback aOnResult);
  static void AppRequest(const std::string& aMessage, const std::vector<std::string>& aTo, const std::string& aData,
                         const std::string& aTitle, ResultCallback aOnResult);
  // A new process: not initialised (the token stays in the settings).
  static void ResetForTests();
};
