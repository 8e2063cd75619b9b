#pragma once
// The backend manager: the one component through which the game talks to its backend service (through
// the backend client, services/BackendClient.h), kept across scene loads (a later copy destroys itself
// at the end of the frame it was made in; see framework/Singleton.h).
//
// Server clock (ServerTime): once a manager has had a backend time answer, that time, advanced every
// frame by the frame's unscaled duration clamped to 0..60 seconds (time scaling never slows it, a long
// pause moves it by at most a minute); before the first answer, or when no manager exists, the
// device's current UTC time, read anew at every call. It never fails. A later failed refresh leaves
// the last value running.
//
// Call conventions, shared by every wrapper below:
// - optional success and error callbacks come last (success, then error);
// - every wrapper except the login and registration family returns at once while nobody is logged in:
//   no request, no callback, nothing logged (only GetServerTime logs one line). A caller that must go
//   on without an answer has its own time-out; the manager keeps none, and no queue;
// - on success the manager's own side effect (clock, current user, catalogue, link flags) runs before
//   the caller's callback (UpdateDisplayName is the one wrapper that calls back first);
// - on failure one warning, "[PlayFab Manager] - Error Code: " + the code's name + " - " + the
//   client's report, then the caller's error callback.
// Answers arrive on the main thread on a later frame, in any order; each call stands alone. The
// answers are the backend's JSON members (backend/Operations.h).
//
// Choices:
// - The backend title: LIVE_TITLE_ID and DEV_TITLE_ID are the stored settings "PlayFabLiveTitleId" and
//   "PlayFabDevTitleId" (defaults "JR001", the title the backend is seeded with, and "JR002"). The
//   client's title id setting (TitleId) starts as the live title's default id, as a shipped build has
//   it; only when it is found empty at the manager's start does the manager choose (the development
//   title with the program's development option, else the live one) and warn once.
// - SetUserData writes the keys other players read ("Level", "Portrait") public and every other key
//   private: the save holds the device id, which is the whole device login, so a public "Save" would
//   hand the account to anyone who reads it. A map with both kinds is sent as two writes; the caller
//   hears once (success when both succeeded, else the first error).
// - The store price is sent in hundredths, computed from its decimal text exactly and truncated
//   (0.99 gives 99, 1.999 gives 199); a price that is not a non-negative decimal sends nothing and
//   answers the error 1900 (InvalidRequest) through the error road.
// - The shared-group removal that hands the group id to its callbacks is RemoveSharedGroupMembersWithId
//   (an overload on callback types alone would be ambiguous for a caller passing none).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/Error.h"
#include "engine/DateTime.h"
#include "framework/Singleton.h"

class PlayFabManager : public Brassfern::Utilities::Singleton<PlayFabManager> {
  JR_COMPONENT(PlayFabManager)
 public:
  using Result = nlohmann::json;
  using ResultCallback = std::function<void(const nlohmann::json&)>;
  using ErrorCallback = std::function<void(const backend::Error&)>;
  using GroupResultCallback = std::function<void(const std::string& aGroupId, const nlohmann::json&)>;
  using GroupErrorCallback = std::function<void(const std::string& aGroupId, const backend::Error&)>;

  // Which login identities are linked to the account (one per process).
  struct PlayFabAccountsLinks {
    bool iosDevice = false;
    bool androidDevice = false;
    bool facebook = false;
    bool apple = false;
  };
  // The logged-in player as the manager knows it; replaced whole, never edited.
  class PlayFabUser {
   public:
    PlayFabUser() = default;
    PlayFabUser(std::string aId, std::string aUsername, std::string aEmail)
        : id(std::move(aId)), email(std::move(aEmail)), username(std::move(aUsername)) {}
    const std::string& ID() const { return id; }
    const std::string& Email() const { return email; }
    const std::string& Username() const { return username; }

   private:
    std::string id = std::string(kNoId);
    std::string email;
    std::string username;
  };
  static constexpr std::string_view kNoId = "NO_ID";

  // Which profile fields come back with leaderboard rows, friends or a login.
  struct ProfileConstraints {
    bool showDisplayName = false;
    bool showAvatarUrl = false;
    bool showTags = false;
    bool showLinkedAccounts = false;
    nlohmann::json ToJson() const;
  };
  // Extra data asked for with a login answer.
  struct LoginInfoRequest {
    bool getUserData = false;
    std::optional<std::vector<std::string>> userDataKeys;  // none: every key
    bool getPlayerProfile = false;
    ProfileConstraints profileConstraints;
    nlohmann::json ToJson() const;
  };
  struct StatisticUpdate {
    std::string statisticName;
    int32_t value = 0;
  };
  // What the callers of ConsumeInventoryItem receive: the item id they named and the backend's answer.
  struct ConsumeItemResultWrapper {
    std::string ItemId;
    nlohmann::json Result;
  };
  struct DateTimeWrapper {
    std::string Time;
  };
  // The store's side of a purchase, as the store form of ValidateGooglePlayPurchase reads it.
  struct StorePurchase {
    std::string isoCurrencyCode;
    std::string localizedPrice;  // decimal text, "4.99"
  };
  struct GooglePlayReceipt {
    std::string json;       // the payload's receipt JSON
    std::string signature;  // its signature
  };

  PlayFabManager();

  // --- Title ---
  static std::string LIVE_TITLE_ID();
  static std::string DEV_TITLE_ID();
  static constexpr std::string_view kLiveTitleSetting = "PlayFabLiveTitleId";
  static constexpr std::string_view kDevTitleSetting = "PlayFabDevTitleId";
  static constexpr std::string_view kDefaultLiveTitleId = "JR001";
  static constexpr std::string_view kDefaultDevTitleId = "JR002";
  // The backend client's title id setting.
  static const std::string& TitleId();
  static void SetTitleId(std::string aTitleId);
  static bool IsDevelopmentTitle() { return TitleId() == DEV_TITLE_ID(); }

  // --- State ---
  // The backend client reports a logged-in player (true from the first successful login on).
  bool IsLoggedIn() const;
  // The game's shared clock, in UTC; see above.
  static DateTime ServerTime();
  bool ServerTimeFetched() const { return serverTimeFetched; }
  const PlayFabUser& CurrentUser() const { return currentUser; }
  static PlayFabAccountsLinks& LinkedAccounts();
  // The backend catalogue as last received (its items); none until the first answer.
  const std::shared_ptr<const std::vector<nlohmann::json>>& Catalog() const { return catalog; }
  const std::map<int, std::string>& ErrorCodeDictionary() const { return errorCodeDictionary; }
  // The text member aKey of a backend answer; "" when it is absent or not a text (answers are outside
  // input: a member of the wrong kind never throws).
  static std::string TextOf(const nlohmann::json& aAnswer, std::string_view aKey);
  // "Error Code: 1123 (ServiceUnavailable)", the tail of an error message shown to the player.
  static std::string ErrorCodeText(const backend::Error& aError);

  // Raised with every request the manager hands to the backend client (operation, request members),
  // before it goes; tests watch what is sent.
  static Event<const std::string&, const nlohmann::json&>& OnRequestSent();

  // --- Conventions ---
  void OnLoginSuccess(const nlohmann::json& aResult);
  void OnError(const backend::Error& aError);
  static void PlayFabLogWarning(std::string_view aMessage);
  static void PlayFabLog(std::string_view aMessage);
  // Stores a time result without marking the time fetched (no caller in the game).
  void GetServerTimeSuccess(DateTime aServerTime);
  void OnSuccess(const nlohmann::json&) {}
  // The success step of the backend time request: stores the answer as the clock and marks the time
  // as fetched, before the requester's own success callback runs.
  void StoreServerTime(DateTime aServerTime);

  // --- Login and account registration (no logged-in check) ---
  void RegisterPlayFabUser(const std::string& aEmail, const std::string& aUserName, const std::string& aPassword,
                           ResultCallback aOnSuccess = {}, ErrorCallback aOnError = {});
  void LoginEmail(const std::string& aEmail, const std::string& aPassword, ResultCallback aOnSuccess = {},
                  ErrorCallback aOnError = {}, std::optional<LoginInfoRequest> aInfo = std::nullopt);
  void LoginUsername(const std::string& aUserName, const std::string& aPassword, ResultCallback aOnSuccess = {},
                     ErrorCallback aOnError = {}, std::optional<LoginInfoRequest> aInfo = std::nullopt);
  void LoginWithAndroidDeviceID(std::optional<LoginInfoRequest> aInfo, ResultCallback aOnSuccess = {},
                                ErrorCallback aOnError = {});
  void LoginWithFacebook(const std::string& aAccessToken, std::optional<LoginInfoRequest> aInfo,
                         ResultCallback aOnSuccess = {}, ErrorCallback aOnError = {});

  // --- Identity linking ---
  void AddUsernamePassword(const std::string& aUserName, const std::string& aPassword, const std::string& aEmail,
                           ResultCallback aOnSuccess = {}, ErrorCallback aOnError = {});
  void LinkAndroidDeviceID(ResultCallback aOnSuccess = {}, ErrorCallback aOnError = {});
  void LinkFacebookAccount(const std::string& aAccessToken, bool aForceLink, ResultCallback aOnSuccess = {},
                           ErrorCallback aOnError = {});
  void UnlinkAndroidDeviceID(ResultCallback aOnSuccess = {}, ErrorCallback aOnError = {});
  void UnlinkApple(ResultCallback aOnSuccess = {}, ErrorCallback aOnError = {});
  void UnlinkFacebookAccount(ResultCallback aOnSuccess = {}, ErrorCallback aOnError = {});

  // --- Profile and per-player data ---
  void UpdateDisplayName(const std::string& aDisplayName, ResultCallback aOnSuccess = {}, ErrorCallback aOnError = {});
  void UpdateAvatar(const std::string& aImageUrl, ResultCallback aOnSuccess = {}, ErrorCallback aOnError = {});
  void GetPlayerInfoById(ResultCallback aOnSuccess, const std::string& aPlayerId, ErrorCallback aOnError = {});
  void SetUserData(const std::string& aKey, const std::string& aText, ResultCallback aOnSuccess = {},
                   ErrorCallback aOnError = {});
  void SetUserData(const std::map<std::string, std::string>& aData, ResultCallback aOnSuccess = {},
                   ErrorCallback aOnError = {});
  // aPlayerId empty: the logged-in player.
  void GetUserData(const std::string& aKey, const std::string& aPlayerId, ResultCallback aOnSuccess = {},
                   ErrorCallback aOnError = {});
  void GetUserData(const std::vector<std::string>& aKeys, const std::string& aPlayerId, ResultCallback aOnSuccess = {},
                   ErrorCallback aOnError = {});
  // Whether other players may read a per-player data key.
  static bool IsPublicKey(std::string_view aKey);

  // --- Statistics and leaderboards ---
  void UpdatePlayerStatistics(const std::vector<StatisticUpdate>& aUpdates, ResultCallback aOnSuccess = {},
                              ErrorCallback aOnError = {});
  void UpdatePlayerStatistics(const std::string& aName, int32_t aValue, ResultCallback aOnSuccess = {},
                              ErrorCallback aOnError = {});
  // A version that is present and negative is sent as none (the current version).
  void GetLeaderboard(const std::string& aStatistic, int32_t aStartPosition, int32_t aMaxResults,
                      std::optional<int32_t> aVersion, std::optional<ProfileConstraints> aConstraints,
                      ResultCallback aOnSuccess = {}, ErrorCallback aOnError = {});
  // aPlayerId empty: around the logged-in player.
  void GetLeaderboardAroundPlayer(const std::string& aStatistic, const std::string& aPlayerId, int32_t aMaxResults,
                                  std::optional<int32_t> aVersion, std::optional<ProfileConstraints> aConstraints,
                                  ResultCallback aOnSuccess = {}, ErrorCallback aOnError = {});

  // --- Friends and server functions ---
  void GetFriends(std::optional<ProfileConstraints> aConstraints, ResultCallback aOnSuccess = {},
                  ErrorCallback aOnError = {});
  void ExecuteCloudScript(const std::string& aFunctionName, const nlohmann::json& aParameter, bool aPlayerEvent,
                          ResultCallback aOnSuccess = {}, ErrorCallback aOnError = {});

  // --- Shared groups ---
  void CreateSharedGroup(ResultCallback aOnSuccess = {}, ErrorCallback aOnError = {});
  void UpdateSharedGroupData(const std::string& aGroupId, const std::string& aKey, const std::string& aText,
                             ResultCallback aOnSuccess = {}, ErrorCallback aOnError = {});
  void AddSharedGroupMembers(const std::string& aGroupId, const std::vector<std::string>& aPlayerIds,
                             GroupResultCallback aOnSuccess = {}, GroupErrorCallback aOnError = {});
  void RemoveSharedGroupMembers(const std::string& aGroupId, const std::vector<std::string>& aPlayerIds,
                                ResultCallback aOnSuccess = {}, ErrorCallback aOnError = {});
  void RemoveSharedGroupMembersWithId(const std::string& aGroupId, const std::vector<std::string>& aPlayerIds,
                                      GroupResultCallback aOnSuccess = {}, GroupErrorCallback aOnError = {});
  void GetSharedGroupData(const std::string& aGroupId, const std::string& aKey, GroupResultCallback aOnSuccess = {},
                          GroupErrorCallback aOnError = {});

  // --- Catalogue, inventory and purchases ---
  void GetCatalogItems(std::optional<std::string> aCatalogVersion, ResultCallback aOnSuccess = {},
                       ErrorCallback aOnError = {});
  void GetUserInventory(ResultCallback aOnSuccess = {}, ErrorCallback aOnError = {});
  void ConsumeInventoryItem(const std::string& aItemId, const std::string& aItemInstanceId, int32_t aCount,
                            std::function<void(const ConsumeItemResultWrapper&)> aOnSuccess = {},
                            ErrorCallback aOnError = {});
  void ValidateGooglePlayPurchase(const std::string& aCurrencyCode, uint32_t aPrice, const std::string& aReceiptJson,
                                  const std::string& aSignature, ResultCallback aOnSuccess = {},
                                  ErrorCallback aOnError = {});
  void ValidateGooglePlayPurchase(const StorePurchase& aPurchase, const GooglePlayReceipt& aReceipt,
                                  ResultCallback aOnSuccess = {}, ErrorCallback aOnError = {});
  // A decimal price text times 100, truncated, in exact decimal arithmetic; none for a text that is
  // not a non-negative decimal or does not fit.
  static std::optional<uint32_t> PriceInHundredths(std::string_view aPrice);

  // --- Title data, player events, push and time ---
  void GetTitleData(const std::string& aKey, ResultCallback aOnSuccess = {}, ErrorCallback aOnError = {});
  void GetTitleData(const std::vector<std::string>& aKeys, ResultCallback aOnSuccess = {}, ErrorCallback aOnError = {});
  void WritePlayerEvent(const std::string& aEventName, const nlohmann::json& aBody, ResultCallback aOnSuccess = {},
                        ErrorCallback aOnError = {});
  void RegisterForAndroidPushNotification(const std::string& aDeviceToken, const std::string& aConfirmationMessage,
                                          bool aSendConfirmation, ResultCallback aOnSuccess = {},
                                          ErrorCallback aOnError = {});
  void GetServerTime(std::function<void(const DateTimeWrapper&)> aOnSuccess = {}, ErrorCallback aOnError = {});

  // The longest step one frame adds to the clock, in seconds.
  static constexpr float kMaxFrameAdvance = 60.0f;

 protected:
  void Start() override;
  void Update() override;

 private:
  // Sends one operation; aOnSuccess runs the side effect and the caller's callback.
  void Send(std::string aOperation, nlohmann::json aRequest, ResultCallback aOnSuccess, ErrorCallback aOnError);
  // The wrappers of the login family.
  void SendLogin(std::string aOperation, nlohmann::json aRequest, ResultCallback aOnSuccess, ErrorCallback aOnError);
  void SendUserData(const nlohmann::json& aData, std::string_view aPermission, ResultCallback aOnSuccess,
                    ErrorCallback aOnError);

  // A login call went out from this manager: until then nobody can be logged in, and the backend client
  // (which opens the embedded store) is not made just to ask.
  bool loginSent = false;
  std::map<int, std::string> errorCodeDictionary;
  std::shared_ptr<const std::vector<nlohmann::json>> catalog;
  PlayFabUser currentUser;
  bool serverTimeFetched = false;             // a backend time answer has arrived
  DateTime serverTime{0, DateTimeKind::Utc};  // the cached backend time, advanced every frame
};
