/*
 * Turns the game's calls into named requests with a JSON body and hands them to the backend
 * client, whose answers come back through callbacks. Each request passes through Send, which
 * announces it and logs errors; logins go through SendLogin, which also marks the login as sent
 * and then loads the catalogue and the current user. Calls other than the logins and the
 * registration send nothing until the player is logged in. Answers also feed the state kept here:
 * user, catalogue, link flags and a server clock that Update moves on.
 */
#include "online/PlayFabManager.h"

#include <limits>

#include "app/playerdata/DeviceId.h"
#include "app/scenes/DevelopmentMode.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/StoredSettings.h"
#include "engine/Time.h"
#include "online/OnlineNeighbours.h"
#include "services/BackendClient.h"

using nlohmann::json;

namespace {
// The title id belongs to the program, not to a manager object, so it can be read or set before a
// manager exists and outlives one that is destroyed.
std::string& TitleIdSlot() {
  static std::string sTitleId(PlayFabManager::kDefaultLiveTitleId);
  return sTitleId;
}

// Without a running engine the stored settings are not touched and the default is returned.
std::string Setting(std::string_view aKey, std::string_view aDefault) {
  if (!Engine::CurrentOrNull()) return std::string(aDefault);
  return StoredSettings::GetString(aKey, aDefault);
}

// The text of a member, or "" when it is absent or not a text.
std::string TextMember(const json& aObject, std::string_view aKey) {
  if (!aObject.is_object()) return {};
  auto lIt = aObject.find(aKey);
  return lIt != aObject.end() && lIt->is_string() ? lIt->get<std::string>() : std::string();
}

json StringList(const std::vector<std::string>& aList) {
  // Starting from an explicit array makes an empty list go out as [] and not as null.
  json lList = json::array();
  for (const std::string& lText : aList) lList.push_back(lText);
  return lList;
}
}  // namespace

json PlayFabManager::ProfileConstraints::ToJson() const {
  return {{"showDisplayName", showDisplayName},
          {"showAvatarUrl", showAvatarUrl},
          {"showTags", showTags},
          {"showLinkedAccounts", showLinkedAccounts}};
}

json PlayFabManager::LoginInfoRequest::ToJson() const {
  json lRequest = {{"getUserData", getUserData}, {"getPlayerProfile", getPlayerProfile},
                   {"profileConstraints", profileConstraints.ToJson()}};
  // Unset and empty differ: with no list the member is left out of the request, while an empty
  // list is sent as [].
  if (userDataKeys) lRequest["userDataKeys"] = StringList(*userDataKeys);
  return lRequest;
}

// Player-readable texts by backend error code. Codes 1003, 1005 and 1142 share one text, so the
// message does not tell whether the email or the password was wrong.
PlayFabManager::PlayFabManager()
    : errorCodeDictionary{{1003, "Email or Password is incorrect."},
                          {1005, "Email or Password is incorrect."},
                          {1006, "Email is already registered."},
                          {1009, "Username is already taken."},
                          {1008, "Password must be between 6 and 100 characters."},
                          {1142, "Email or Password is incorrect."},
                          {1058, "Username is already taken."},
                          {1123, "Unable to connect to service."}} {}

// --- Title ---

std::string PlayFabManager::LIVE_TITLE_ID() { return Setting(kLiveTitleSetting, kDefaultLiveTitleId); }
// A stored setting takes precedence over the built-in id, for the development title as for the
// live one.
std::string PlayFabManager::DEV_TITLE_ID() { return Setting(kDevTitleSetting, kDefaultDevTitleId); }
const std::string& PlayFabManager::TitleId() { return TitleIdSlot(); }
void PlayFabManager::SetTitleId(std::string aTitleId) { TitleIdSlot() = std::move(aTitleId); }

// The link flags are static and would otherwise carry over from an earlier manager, so they are
// cleared first, even when the title id is already set. An id that is not empty is kept; only an
// empty one is replaced, by the development or the live title according to the run mode.
void PlayFabManager::Start() {
  LinkedAccounts() = {};  // known again from this run's login answer
  if (!TitleId().empty()) return;
  SetTitleId(DevelopmentMode::Enabled() ? DEV_TITLE_ID() : LIVE_TITLE_ID());
  PlayFabLogWarning("Title ID has been set automatically to " + TitleId() + ". Perhaps set the ID in the PlayFab Editor.");
}

// --- State ---

bool PlayFabManager::IsLoggedIn() const {
  // All three must hold. loginSent turns true when a login goes out, not when it succeeds, so the
  // client's own answer is needed too; the engine is checked before the client is reached. A
  // session the client has without a login sent by this manager does not count.
  return loginSent && Engine::CurrentOrNull() && BackendClient::Current().IsLoggedIn();
}

// Until a time answer has been stored, or when there is no manager, callers get the device's UTC
// clock. The result can therefore jump when the first server time arrives.
DateTime PlayFabManager::ServerTime() {
  if (const PlayFabManager* lManager = Instance(); lManager && lManager->serverTimeFetched)
    return lManager->serverTime;
  return DateTime::UtcNow();
}

// Static, so the link callbacks can change the flags without a handle to the manager.
PlayFabManager::PlayFabAccountsLinks& PlayFabManager::LinkedAccounts() {
  static PlayFabAccountsLinks sLinks;
  return sLinks;
}

std::string PlayFabManager::TextOf(const json& aAnswer, std::string_view aKey) { return TextMember(aAnswer, aKey); }

std::string PlayFabManager::ErrorCodeText(const backend::Error& aError) {
  return "Error Code: " + std::to_string(aError.code) + " (" + aError.name + ")";
}

void PlayFabManager::StoreServerTime(DateTime aServerTime) {
  // Marks the value as UTC. The flag set next is what makes ServerTime() change over from the
  // device clock to this value.
  serverTime = DateTime::SpecifyKind(aServerTime, DateTimeKind::Utc);
  serverTimeFetched = true;
}

void PlayFabManager::GetServerTimeSuccess(DateTime aServerTime) {
  serverTime = DateTime::SpecifyKind(aServerTime, DateTimeKind::Utc);
}

void PlayFabManager::Update() {
  // Unscaled time keeps the clock running at normal speed when the game is slowed or paused
  // through the time scale. The clamp stops it from going backwards and limits what one long frame
  // can add, so after a long stall the clock is behind until the time is fetched again.
  const float lStep = Mathf::Clamp(Time::UnscaledDeltaTime(), 0.0f, kMaxFrameAdvance);
  serverTime = serverTime.AddSeconds(lStep);
}

// --- Conventions ---

void PlayFabManager::PlayFabLogWarning(std::string_view aMessage) {
  Log::Warning("[PlayFab Manager] - " + std::string(aMessage));
}
void PlayFabManager::PlayFabLog(std::string_view aMessage) { Log::Info("[PlayFab Manager] - " + std::string(aMessage)); }

void PlayFabManager::OnError(const backend::Error& aError) {
  // An error without a name is logged by its number instead.
  const std::string lName = aError.name.empty() ? std::to_string(aError.code) : aError.name;
  PlayFabLogWarning("Error Code: " + lName + " - " + aError.Report());
}

// Runs on each successful login, before the caller's own callback. The display name is looked up
// through two optional levels, infoResultPayload and playerProfile; if either is absent the user
// gets an empty name but still the player id. A login sent without an info request can end that
// way.
void PlayFabManager::OnLoginSuccess(const json& aResult) {
  GetCatalogItems(std::nullopt);
  std::string lName;
  if (auto lInfo = aResult.find("infoResultPayload"); lInfo != aResult.end() && lInfo->is_object())
    if (auto lProfile = lInfo->find("playerProfile"); lProfile != lInfo->end())
      lName = TextMember(*lProfile, "displayName");
  currentUser = PlayFabUser(TextMember(aResult, "playerId"), lName, "");
}

// One event for the whole program, raised for each request before the client gets it, so listeners
// also hear of requests that fail later.
Event<const std::string&, const json&>& PlayFabManager::OnRequestSent() {
  static Event<const std::string&, const json&> sEvent;
  return sEvent;
}

// The only place that calls the client. It does not check for a login; callers that need one check
// before they get here.
void PlayFabManager::Send(std::string aOperation, json aRequest, ResultCallback aOnSuccess, ErrorCallback aOnError) {
  // Must come before the call below, which moves both the operation name and the request away.
  OnRequestSent().Invoke(aOperation, aRequest);
  // The manager may be destroyed while a request is under way. The handle then gives null and only
  // the logging is skipped; the caller's error callback still runs. When both run, the log entry
  // comes first.
  Handle<PlayFabManager> lSelf(this);
  BackendClient::Current().Call(std::move(aOperation), std::move(aRequest), std::move(aOnSuccess),
                                [lSelf, lError = std::move(aOnError)](const backend::Error& aError) {
                                  if (PlayFabManager* lManager = lSelf.Get()) lManager->OnError(aError);
                                  if (lError) lError(aError);
                                });
}

void PlayFabManager::SendLogin(std::string aOperation, json aRequest, ResultCallback aOnSuccess, ErrorCallback aOnError) {
  // Set before sending, because IsLoggedIn() needs it and OnLoginSuccess asks for the catalogue
  // through a call that checks IsLoggedIn(). If it were set later, an answer delivered within the
  // call would find that request refused.
  loginSent = true;
  Handle<PlayFabManager> lSelf(this);
  Send(std::move(aOperation), std::move(aRequest),
       [lSelf, lOk = std::move(aOnSuccess)](const json& aResult) {
         // The manager updates currentUser before the caller hears, so the caller's callback can
         // already read the new user.
         if (PlayFabManager* lManager = lSelf.Get()) lManager->OnLoginSuccess(aResult);
         if (lOk) lOk(aResult);
       },
       std::move(aOnError));
}

// --- Login and account registration ---

void PlayFabManager::RegisterPlayFabUser(const std::string& aEmail, const std::string& aUserName,
                                         const std::string& aPassword, ResultCallback aOnSuccess, ErrorCallback aOnError) {
  // Goes through Send and not SendLogin: registering does not set loginSent, so the calls that
  // need a login stay closed until a login follows. The user name also serves as the display name.
  Send("RegisterPlayFabUser",
       {{"username", aUserName}, {"displayName", aUserName}, {"email", aEmail}, {"password", aPassword},
        {"titleId", TitleId()}},
       std::move(aOnSuccess), std::move(aOnError));
}

void PlayFabManager::LoginEmail(const std::string& aEmail, const std::string& aPassword, ResultCallback aOnSuccess,
                                ErrorCallback aOnError, std::optional<LoginInfoRequest> aInfo) {
  json lRequest = {{"email", aEmail}, {"password", aPassword}, {"titleId", TitleId()}};
  // Without an info request the member is left out altogether, not sent as null. The other logins
  // do the same.
  if (aInfo) lRequest["infoRequest"] = aInfo->ToJson();
  SendLogin("LoginEmail", std::move(lRequest), std::move(aOnSuccess), std::move(aOnError));
}

void PlayFabManager::LoginUsername(const std::string& aUserName, const std::string& aPassword, ResultCallback aOnSuccess,
                                   ErrorCallback aOnError, std::optional<LoginInfoRequest> aInfo) {
  json lRequest = {{"username", aUserName}, {"password", aPassword}, {"titleId", TitleId()}};
  if (aInfo) lRequest["infoRequest"] = aInfo->ToJson();
  SendLogin("LoginUsername", std::move(lRequest), std::move(aOnSuccess), std::move(aOnError));
}

void PlayFabManager::LoginWithAndroidDeviceID(std::optional<LoginInfoRequest> aInfo, ResultCallback aOnSuccess,
                                              ErrorCallback aOnError) {
  // createAccount lets the first login from an unknown device make its account, so no earlier
  // registration is needed. The Facebook login below sends false and so does not create one.
  json lRequest = {{"androidDeviceId", DeviceId::DeviceUniqueIdentifier()}, {"createAccount", true}, {"titleId", TitleId()}};
  if (aInfo) lRequest["infoRequest"] = aInfo->ToJson();
  SendLogin("LoginWithAndroidDeviceID", std::move(lRequest), std::move(aOnSuccess), std::move(aOnError));
}

void PlayFabManager::LoginWithFacebook(const std::string& aAccessToken, std::optional<LoginInfoRequest> aInfo,
                                       ResultCallback aOnSuccess, ErrorCallback aOnError) {
  json lRequest = {{"accessToken", aAccessToken}, {"createAccount", false}, {"titleId", TitleId()}};
  if (aInfo) lRequest["infoRequest"] = aInfo->ToJson();
  SendLogin("LoginWithFacebook", std::move(lRequest), std::move(aOnSuccess), std::move(aOnError));
}

// --- Identity linking ---

void PlayFabManager::AddUsernamePassword(const std::string& aUserName, const std::string& aPassword,
                                         const std::string& aEmail, ResultCallback aOnSuccess, ErrorCallback aOnError) {
  // This check stands at the head of the calls that need a login. When it fails the method returns
  // with neither callback run, so a caller that waits for an answer must check IsLoggedIn()
  // itself.
  if (!IsLoggedIn()) return;
  Send("AddUsernamePassword", {{"username", aUserName}, {"email", aEmail}, {"password", aPassword}},
       std::move(aOnSuccess), std::move(aOnError));
}

void PlayFabManager::LinkAndroidDeviceID(ResultCallback aOnSuccess, ErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  // forceLink moves the device to this account even when it is linked to another one. The Facebook
  // version leaves that choice to the caller.
  Send("LinkAndroidDeviceID", {{"androidDeviceId", DeviceId::DeviceUniqueIdentifier()}, {"forceLink", true}},
       [lOk = std::move(aOnSuccess)](const json& aResult) {
         // The flag changes only once the backend has confirmed, and before the caller's callback,
         // which can therefore read the new state. The other link and unlink calls keep this
         // order.
         LinkedAccounts().androidDevice = true;
         if (lOk) lOk(aResult);
       },
       std::move(aOnError));
}

void PlayFabManager::LinkFacebookAccount(const std::string& aAccessToken, bool aForceLink, ResultCallback aOnSuccess,
                                         ErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  Send("LinkFacebookAccount", {{"accessToken", aAccessToken}, {"forceLink", aForceLink}},
       [lOk = std::move(aOnSuccess)](const json& aResult) {
         LinkedAccounts().facebook = true;
         if (lOk) lOk(aResult);
       },
       std::move(aOnError));
}

void PlayFabManager::UnlinkAndroidDeviceID(ResultCallback aOnSuccess, ErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  Send("UnlinkAndroidDeviceID", {{"androidDeviceId", DeviceId::DeviceUniqueIdentifier()}},
       [lOk = std::move(aOnSuccess)](const json& aResult) {
         LinkedAccounts().androidDevice = false;
         if (lOk) lOk(aResult);
       },
       std::move(aOnError));
}

void PlayFabManager::UnlinkApple(ResultCallback aOnSuccess, ErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  // The request body is empty, as no Apple identity has to be named; the Facebook unlink works the
  // same way. On failure the flag keeps its value.
  Send("UnlinkApple", json::object(),
       [lOk = std::move(aOnSuccess)](const json& aResult) {
         LinkedAccounts().apple = false;
         if (lOk) lOk(aResult);
       },
       std::move(aOnError));
}

void PlayFabManager::UnlinkFacebookAccount(ResultCallback aOnSuccess, ErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  Send("UnlinkFacebookAccount", json::object(),
       [lOk = std::move(aOnSuccess)](const json& aResult) {
         LinkedAccounts().facebook = false;
         if (lOk) lOk(aResult);
       },
       std::move(aOnError));
}

// --- Profile and per-player data ---

void PlayFabManager::UpdateDisplayName(const std::string& aDisplayName, ResultCallback aOnSuccess, ErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  Handle<PlayFabManager> lSelf(this);
  Send("UpdateDisplayName", {{"displayName", aDisplayName}},
       [lSelf, lOk = std::move(aOnSuccess)](const json& aResult) {
         // The caller hears first and still sees the old name; then the user is replaced.
         if (lOk) lOk(aResult);
         // The new name comes from the answer, not from the request, so an answer without a
         // displayName leaves the name empty. The player id is carried over from the old user.
         if (PlayFabManager* lManager = lSelf.Get())
           lManager->currentUser = PlayFabUser(lManager->currentUser.ID(), TextMember(aResult, "displayName"), "");
       },
       std::move(aOnError));
}

void PlayFabManager::UpdateAvatar(const std::string& aImageUrl, ResultCallback aOnSuccess, ErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  Send("UpdateAvatar", {{"imageUrl", aImageUrl}}, std::move(aOnSuccess), std::move(aOnError));
}

void PlayFabManager::GetPlayerInfoById(ResultCallback aOnSuccess, const std::string& aPlayerId, ErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  Send("GetPlayerInfoById", {{"playerId", aPlayerId}}, std::move(aOnSuccess), std::move(aOnError));
}

// Decides which player data is written as Public. The match is exact and case-sensitive: "Level"
// is public, "level" goes out as Private.
bool PlayFabManager::IsPublicKey(std::string_view aKey) { return aKey == "Level" || aKey == "Portrait"; }

// One request carries one permission for all its keys, which is why mixed data has to be split
// before it gets here. The login check is left to SetUserData.
void PlayFabManager::SendUserData(const json& aData, std::string_view aPermission, ResultCallback aOnSuccess,
                                  ErrorCallback aOnError) {
  Send("SetUserData", {{"data", aData}, {"permission", std::string(aPermission)}}, std::move(aOnSuccess),
       std::move(aOnError));
}

void PlayFabManager::SetUserData(const std::string& aKey, const std::string& aText, ResultCallback aOnSuccess,
                                 ErrorCallback aOnError) {
  SetUserData(std::map<std::string, std::string>{{aKey, aText}}, std::move(aOnSuccess), std::move(aOnError));
}

void PlayFabManager::SetUserData(const std::map<std::string, std::string>& aData, ResultCallback aOnSuccess,
                                 ErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  json lPublic = json::object();
  json lPrivate = json::object();
  // Sorts each pair by its key: a map with "Level" and "Coins" puts the first in lPublic and the
  // second in lPrivate.
  for (const auto& [lKey, lText] : aData) (IsPublicKey(lKey) ? lPublic : lPrivate)[lKey] = lText;
  // With keys of one kind a single request is enough and the caller's callbacks go straight to it.
  // An empty map also ends here and sends one Private request with empty data.
  if (lPublic.empty() || lPrivate.empty()) {
    SendUserData(lPublic.empty() ? lPrivate : lPublic, lPublic.empty() ? "Private" : "Public", std::move(aOnSuccess),
                 std::move(aOnError));
    return;
  }
  // Two writes, one answer for the caller: success once both succeeded, else the first error.
  struct Joint {
    int waiting = 2;
    bool failed = false;
    json result;
    ResultCallback onSuccess;
    ErrorCallback onError;
  };
  // Shared by the callbacks of both requests, so it lives until the last of them is released, long
  // after this method has returned.
  auto lJoint = std::make_shared<Joint>();
  lJoint->onSuccess = std::move(aOnSuccess);
  lJoint->onError = std::move(aOnError);
  auto lOk = [lJoint](const json& aResult) {
    lJoint->result = aResult;
    // Two successes take waiting from 2 to 1 to 0, and the second one calls onSuccess with its own
    // answer; the first answer is overwritten. If one write failed earlier, waiting still reaches
    // 0 but failed keeps the caller from hearing a success as well.
    if (--lJoint->waiting == 0 && !lJoint->failed && lJoint->onSuccess) lJoint->onSuccess(lJoint->result);
  };
  auto lFail = [lJoint](const backend::Error& aError) {
    --lJoint->waiting;
    // A second failure is not passed on, so the caller gets exactly one answer. An error does not
    // mean that nothing was written: the other request may have succeeded.
    if (lJoint->failed) return;
    lJoint->failed = true;
    if (lJoint->onError) lJoint->onError(aError);
  };
  SendUserData(lPrivate, "Private", lOk, lFail);
  SendUserData(lPublic, "Public", lOk, lFail);
}

void PlayFabManager::GetUserData(const std::string& aKey, const std::string& aPlayerId, ResultCallback aOnSuccess,
                                 ErrorCallback aOnError) {
  GetUserData(std::vector<std::string>{aKey}, aPlayerId, std::move(aOnSuccess), std::move(aOnError));
}

void PlayFabManager::GetUserData(const std::vector<std::string>& aKeys, const std::string& aPlayerId,
                                 ResultCallback aOnSuccess, ErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  json lRequest = {{"keys", StringList(aKeys)}};
  // With no player id the member is left out, and the backend then answers for the logged-in
  // player.
  if (!aPlayerId.empty()) lRequest["playerId"] = aPlayerId;
  Send("GetUserData", std::move(lRequest), std::move(aOnSuccess), std::move(aOnError));
}

// --- Statistics and leaderboards ---

void PlayFabManager::UpdatePlayerStatistics(const std::vector<StatisticUpdate>& aUpdates, ResultCallback aOnSuccess,
                                            ErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  // All updates travel in one request, so they share one answer.
  json lList = json::array();
  for (const StatisticUpdate& lUpdate : aUpdates)
    lList.push_back({{"statisticName", lUpdate.statisticName}, {"value", lUpdate.value}});
  Send("UpdatePlayerStatistics", {{"statistics", std::move(lList)}}, std::move(aOnSuccess), std::move(aOnError));
}

void PlayFabManager::UpdatePlayerStatistics(const std::string& aName, int32_t aValue, ResultCallback aOnSuccess,
                                            ErrorCallback aOnError) {
  UpdatePlayerStatistics(std::vector<StatisticUpdate>{{aName, aValue}}, std::move(aOnSuccess), std::move(aOnError));
}

namespace {
void AddVersionAndConstraints(json& aRequest, std::optional<int32_t> aVersion,
                              const std::optional<PlayFabManager::ProfileConstraints>& aConstraints) {
  // A negative version counts as no version: -1 is left out, while 0 is sent as a real version
  // number.
  if (aVersion && *aVersion >= 0) aRequest["version"] = *aVersion;
  if (aConstraints) aRequest["profileConstraints"] = aConstraints->ToJson();
}
}  // namespace

void PlayFabManager::GetLeaderboard(const std::string& aStatistic, int32_t aStartPosition, int32_t aMaxResults,
                                    std::optional<int32_t> aVersion, std::optional<ProfileConstraints> aConstraints,
                                    ResultCallback aOnSuccess, ErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  json lRequest = {{"statisticName", aStatistic}, {"startPosition", aStartPosition}, {"maxResultsCount", aMaxResults}};
  AddVersionAndConstraints(lRequest, aVersion, aConstraints);
  Send("GetLeaderboard", std::move(lRequest), std::move(aOnSuccess), std::move(aOnError));
}

void PlayFabManager::GetLeaderboardAroundPlayer(const std::string& aStatistic, const std::string& aPlayerId,
                                                int32_t aMaxResults, std::optional<int32_t> aVersion,
                                                std::optional<ProfileConstraints> aConstraints,
                                                ResultCallback aOnSuccess, ErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  json lRequest = {{"statisticName", aStatistic}, {"maxResultsCount", aMaxResults}};
  // An empty id is left out, which centres the result on the logged-in player.
  if (!aPlayerId.empty()) lRequest["playerId"] = aPlayerId;
  AddVersionAndConstraints(lRequest, aVersion, aConstraints);
  Send("GetLeaderboardAroundPlayer", std::move(lRequest), std::move(aOnSuccess), std::move(aOnError));
}

// --- Friends and server functions ---

void PlayFabManager::GetFriends(std::optional<ProfileConstraints> aConstraints, ResultCallback aOnSuccess,
                                ErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  json lRequest = {{"includeFacebookFriends", true}};
  if (aConstraints) lRequest["profileConstraints"] = aConstraints->ToJson();
  Send("GetFriends", std::move(lRequest), std::move(aOnSuccess), std::move(aOnError));
}

void PlayFabManager::ExecuteCloudScript(const std::string& aFunctionName, const json& aParameter, bool aPlayerEvent,
                                        ResultCallback aOnSuccess, ErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  Send("ExecuteCloudScript",
       {{"functionName", aFunctionName},
        {"functionParameter", aParameter.is_object() ? aParameter : json::object()},
        {"generatePlayStreamEvent", aPlayerEvent}},
       std::move(aOnSuccess), std::move(aOnError));
}

// --- Shared groups ---

namespace {
// Callbacks that carry the group id, as the plain ones the client calls.
PlayFabManager::ResultCallback WithGroup(const std::string& aGroupId, PlayFabManager::GroupResultCallback aCallback) {
  // An empty callback must stay empty. Wrapped in a lambda it would pass the "is there a callback"
  // tests made before calling, and calling the empty function inside would throw.
  if (!aCallback) return {};
  // The group id is captured by copy, because the caller's string may be gone when the answer
  // arrives.
  return [aGroupId, lCallback = std::move(aCallback)](const json& aResult) { lCallback(aGroupId, aResult); };
}
PlayFabManager::ErrorCallback WithGroup(const std::string& aGroupId, PlayFabManager::GroupErrorCallback aCallback) {
  if (!aCallback) return {};
  return [aGroupId, lCallback = std::move(aCallback)](const backend::Error& aError) { lCallback(aGroupId, aError); };
}
}  // namespace

void PlayFabManager::CreateSharedGroup(ResultCallback aOnSuccess, ErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  Send("CreateSharedGroup", json::object(), std::move(aOnSuccess), std::move(aOnError));
}

void PlayFabManager::UpdateSharedGroupData(const std::string& aGroupId, const std::string& aKey, const std::string& aText,
                                           ResultCallback aOnSuccess, ErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  // The doubled braces make "data" an object with one member, aKey, holding aText.
  Send("UpdateSharedGroupData", {{"sharedGroupId", aGroupId}, {"data", {{aKey, aText}}}}, std::move(aOnSuccess),
       std::move(aOnError));
}

void PlayFabManager::AddSharedGroupMembers(const std::string& aGroupId, const std::vector<std::string>& aPlayerIds,
                                           GroupResultCallback aOnSuccess, GroupErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  Send("AddSharedGroupMembers", {{"sharedGroupId", aGroupId}, {"playerIds", StringList(aPlayerIds)}},
       WithGroup(aGroupId, std::move(aOnSuccess)), WithGroup(aGroupId, std::move(aOnError)));
}

void PlayFabManager::RemoveSharedGroupMembers(const std::string& aGroupId, const std::vector<std::string>& aPlayerIds,
                                              ResultCallback aOnSuccess, ErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  Send("RemoveSharedGroupMembers", {{"sharedGroupId", aGroupId}, {"playerIds", StringList(aPlayerIds)}},
       std::move(aOnSuccess), std::move(aOnError));
}

void PlayFabManager::RemoveSharedGroupMembersWithId(const std::string& aGroupId,
                                                    const std::vector<std::string>& aPlayerIds,
                                                    GroupResultCallback aOnSuccess, GroupErrorCallback aOnError) {
  // Needs no login check of its own, since the method it forwards to makes one. The wrappers only
  // add the group id to both answers.
  RemoveSharedGroupMembers(aGroupId, aPlayerIds, WithGroup(aGroupId, std::move(aOnSuccess)),
                           WithGroup(aGroupId, std::move(aOnError)));
}

void PlayFabManager::GetSharedGroupData(const std::string& aGroupId, const std::string& aKey,
                                        GroupResultCallback aOnSuccess, GroupErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  // The single key is sent as a list of one, and the member list is always requested along with
  // the data.
  Send("GetSharedGroupData", {{"sharedGroupId", aGroupId}, {"keys", {aKey}}, {"getMembers", true}},
       WithGroup(aGroupId, std::move(aOnSuccess)), WithGroup(aGroupId, std::move(aOnError)));
}

// --- Catalogue, inventory and purchases ---

void PlayFabManager::GetCatalogItems(std::optional<std::string> aCatalogVersion, ResultCallback aOnSuccess,
                                     ErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  json lRequest = json::object();
  if (aCatalogVersion) lRequest["catalogVersion"] = *aCatalogVersion;
  Handle<PlayFabManager> lSelf(this);
  Send("GetCatalogItems", std::move(lRequest),
       [lSelf, lOk = std::move(aOnSuccess)](const json& aResult) {
         // Each answer gets a fresh list instead of changing the old one, so a holder of the
         // earlier pointer keeps an intact catalogue. If "catalog" is missing or not an array, the
         // new list is empty and still replaces the old one.
         auto lItems = std::make_shared<std::vector<json>>();
         if (auto lList = aResult.find("catalog"); lList != aResult.end() && lList->is_array())
           lItems->assign(lList->begin(), lList->end());
         if (PlayFabManager* lManager = lSelf.Get()) lManager->catalog = lItems;
         // The hook runs after the manager's catalogue is replaced and before the caller's
         // callback. It also runs when the manager is gone, and after each login, because
         // OnLoginSuccess requests the catalogue.
         if (auto& lArrived = OnlineNeighbours::Current().catalogArrived) lArrived(*lItems);
         if (lOk) lOk(aResult);
       },
       std::move(aOnError));
}

void PlayFabManager::GetUserInventory(ResultCallback aOnSuccess, ErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  Send("GetUserInventory", json::object(), std::move(aOnSuccess), std::move(aOnError));
}

void PlayFabManager::ConsumeInventoryItem(const std::string& aItemId, const std::string& aItemInstanceId, int32_t aCount,
                                          std::function<void(const ConsumeItemResultWrapper&)> aOnSuccess,
                                          ErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  // The record is made before the request goes and carries the caller's item id; the item id is not sent.
  auto lWrapper = std::make_shared<ConsumeItemResultWrapper>();
  lWrapper->ItemId = aItemId;
  Send("ConsumeInventoryItem", {{"itemInstanceId", aItemInstanceId}, {"consumeCount", aCount}},
       [lWrapper, lOk = std::move(aOnSuccess)](const json& aResult) {
         lWrapper->Result = aResult;
         // The callback gets a reference to the shared record and must copy whatever it wants to
         // keep after it returns.
         if (lOk) lOk(*lWrapper);
       },
       std::move(aOnError));
}

// The price is a whole number of hundredths of the currency: 4.99 is passed as 499.
void PlayFabManager::ValidateGooglePlayPurchase(const std::string& aCurrencyCode, uint32_t aPrice,
                                                const std::string& aReceiptJson, const std::string& aSignature,
                                                ResultCallback aOnSuccess, ErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  Send("ValidateGooglePlayPurchase",
       {{"currencyCode", aCurrencyCode}, {"purchasePrice", aPrice}, {"receiptJson", aReceiptJson}, {"signature", aSignature}},
       std::move(aOnSuccess), std::move(aOnError));
}

void PlayFabManager::ValidateGooglePlayPurchase(const StorePurchase& aPurchase, const GooglePlayReceipt& aReceipt,
                                                ResultCallback aOnSuccess, ErrorCallback aOnError) {
  // Checked before the price is read, so without a login even an unreadable price produces no
  // error callback.
  if (!IsLoggedIn()) return;
  const std::optional<uint32_t> lPrice = PriceInHundredths(aPurchase.localizedPrice);
  if (!lPrice) {
    const backend::Error lError = backend::Error::Make(
        backend::kInvalidRequest, "the store price \"" + aPurchase.localizedPrice + "\" is not a price; nothing was sent");
    // No request is made here, so Send cannot log the error; it is logged by hand, in the same
    // order as for a failed request: log first, then the caller.
    OnError(lError);
    if (aOnError) aOnError(lError);
    return;
  }
  ValidateGooglePlayPurchase(aPurchase.isoCurrencyCode, *lPrice, aReceipt.json, aReceipt.signature,
                             std::move(aOnSuccess), std::move(aOnError));
}

// "4.99" gives 499, "5" gives 500, ".5" gives 50 and "1.239" gives 123. An empty text, a lone
// point, a currency sign or a comma gives no value.
std::optional<uint32_t> PlayFabManager::PriceInHundredths(std::string_view aPrice) {
  // Digits, at most one point, digits: no sign, no exponent. Read as whole hundredths, the rest dropped.
  size_t i = 0;
  uint64_t lHundredths = 0;
  bool lDigits = false;
  for (; i < aPrice.size() && aPrice[i] >= '0' && aPrice[i] <= '9'; ++i) {
    lHundredths = lHundredths * 10 + static_cast<uint64_t>(aPrice[i] - '0');
    lDigits = true;
    // Testing after each digit keeps the 64-bit number from overflowing on a long text. What
    // passes is at most 4294967295, and the two further digits that can follow still fit easily.
    if (lHundredths > std::numeric_limits<uint32_t>::max()) return std::nullopt;
  }
  int lFraction = 0;
  if (i < aPrice.size() && aPrice[i] == '.') {
    for (++i; i < aPrice.size() && aPrice[i] >= '0' && aPrice[i] <= '9'; ++i) {
      // Digits after the second are read but not counted, so they are cut off and not rounded.
      if (lFraction < 2) {
        lHundredths = lHundredths * 10 + static_cast<uint64_t>(aPrice[i] - '0');
        ++lFraction;
      }
      lDigits = true;
    }
  }
  // Stopping before the end means a foreign character was met: "1,99" halts at the comma and is
  // refused.
  if (!lDigits || i != aPrice.size()) return std::nullopt;
  // Fills up missing decimals: "4.9" arrives as 49 with one fraction digit and becomes 490.
  for (; lFraction < 2; ++lFraction) lHundredths *= 10;
  // The earlier test ran before the decimals were added, so the limit is tested again:
  // "42949672.95" is the largest price that fits, and "42949672.96" is refused.
  if (lHundredths > std::numeric_limits<uint32_t>::max()) return std::nullopt;
  return static_cast<uint32_t>(lHundredths);
}

// --- Title data, player events, push and time ---

void PlayFabManager::GetTitleData(const std::string& aKey, ResultCallback aOnSuccess, ErrorCallback aOnError) {
  GetTitleData(std::vector<std::string>{aKey}, std::move(aOnSuccess), std::move(aOnError));
}

void PlayFabManager::GetTitleData(const std::vector<std::string>& aKeys, ResultCallback aOnSuccess,
                                  ErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  Send("GetTitleData", {{"keys", StringList(aKeys)}}, std::move(aOnSuccess), std::move(aOnError));
}

void PlayFabManager::WritePlayerEvent(const std::string& aEventName, const json& aBody, ResultCallback aOnSuccess,
                                      ErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  // A body that is not an object is replaced by an empty one, so the event is still written but
  // without details.
  Send("WritePlayerEvent", {{"eventName", aEventName}, {"body", aBody.is_object() ? aBody : json::object()}},
       std::move(aOnSuccess), std::move(aOnError));
}

void PlayFabManager::RegisterForAndroidPushNotification(const std::string& aDeviceToken,
                                                        const std::string& aConfirmationMessage, bool aSendConfirmation,
                                                        ResultCallback aOnSuccess, ErrorCallback aOnError) {
  if (!IsLoggedIn()) return;
  // An empty token stops the call with only a log line; neither callback runs.
  if (aDeviceToken.empty()) {
    Log::Info("aTokenId is null or empty!!!");
    return;
  }
  Send("RegisterForAndroidPushNotification",
       {{"deviceToken", aDeviceToken}, {"confirmationMessage", aConfirmationMessage}, {"sendConfirmation", aSendConfirmation}},
       std::move(aOnSuccess), std::move(aOnError));
}

void PlayFabManager::GetServerTime(std::function<void(const DateTimeWrapper&)> aOnSuccess, ErrorCallback aOnError) {
  // Unlike the other calls that need a login, this one logs why it sends nothing, but the
  // callbacks stay silent here too.
  if (!IsLoggedIn()) {
    Log::Info("Unable to fetch server time! - User not logged in!");
    return;
  }
  Handle<PlayFabManager> lSelf(this);
  // Both lambdas below need the error callback, as an unreadable answer is reported through it as
  // well. The shared pointer lets them use one moved-in callback; it is never null, but the
  // function in it may be empty.
  auto lError = std::make_shared<ErrorCallback>(std::move(aOnError));
  Send("GetServerTime", json::object(),
       [lSelf, lError, lOk = std::move(aOnSuccess)](const json& aResult) {
         const std::string lText = TextMember(aResult, "time");
         const std::optional<DateTime> lTime = DateTime::TryParse(lText);
         if (!lTime) {
           // An answer without a time is a failed call: the clock stays as it is and the caller hears.
           const backend::Error lBad =
               backend::Error::Make(backend::kInvalidRequest, "the time answer holds no time (\"" + lText + "\")");
           if (PlayFabManager* lManager = lSelf.Get()) lManager->OnError(lBad);
           if (*lError) (*lError)(lBad);
           return;
         }
         // The clock is set before the caller hears, so ServerTime() already gives the new time
         // inside the callback. The caller itself receives the text as it was sent, not the parsed
         // time.
         if (PlayFabManager* lManager = lSelf.Get()) lManager->StoreServerTime(*lTime);
         if (lOk) lOk(DateTimeWrapper{lText});
       },
       [lError](const backend::Error& aError) {
         // Only the caller is told here, as Send has already logged the error.
         if (*lError) (*lError)(aError);
       });
}
