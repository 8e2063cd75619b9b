#pragma once
// The backend's operations: one per call the game makes, each a JSON object in and a JSON object out.
// Choices: JSON in and out (not typed records) so that the in-process and HTTP transports carry the
// same text and a new member never breaks an older peer; member names are camelCase; every time is
// UTC ISO 8601 text ("2026-12-26T09:30:21Z"); unknown members are ignored; a member of the wrong type
// is error 1900 (InvalidRequest) and changes nothing.
//
// Session: every operation except the login family and the social network's own ("social.*") needs
// the session ticket of a login; the client keeps it and sends it, the caller never sees it.
//
// Login family (no ticket). A login answer:
//   {"playerId", "newlyCreated": bool, "sessionTicket" (taken by the client, not handed on),
//    "infoResultPayload": {"userData": {key: {"value", "lastUpdated", "permission"}},   (when asked)
//                          "playerProfile": {"playerId", "displayName", "avatarUrl",
//                                            "tags": [text], "linkedAccounts": [{"platform": int,
//                                            "platformUserId"}]}}}                       (when asked)
//   "infoRequest": {"getUserData": bool, "userDataKeys": [text] (absent = all),
//                   "getPlayerProfile": bool, "profileConstraints": PC}
//   PC (profile constraints): {"showDisplayName", "showAvatarUrl", "showTags", "showLinkedAccounts"}; a
//   login's own profile always has its displayName (when the player has one); linked accounts are shown
//   only in the caller's own profile.
//   Linked-account platforms: 9 social network, 10 iOS device, 11 Android device, 19 Apple.
//
// | operation | request | answer |
// |---|---|---|
// | RegisterPlayFabUser | email, username, password, titleId | playerId, username (and a ticket) |
// | LoginEmail | email, password, infoRequest | login answer |
// | LoginUsername | username, password, infoRequest | login answer |
// | LoginWithAndroidDeviceID | androidDeviceId, createAccount, titleId, infoRequest | login answer |
// | LoginWithFacebook | accessToken, createAccount, titleId, infoRequest | login answer |
// | AddUsernamePassword | username, email, password | username |
// | LinkAndroidDeviceID | androidDeviceId, forceLink | {} |
// | LinkFacebookAccount | accessToken, forceLink | {} |
// | UnlinkAndroidDeviceID | androidDeviceId | {} |
// | UnlinkApple | | {} |
// | UnlinkFacebookAccount | | {} |
// | UpdateDisplayName | displayName | displayName |
// | UpdateAvatar | imageUrl | {} |
// | GetPlayerInfoById | playerId | accountInfo: {playerId, created, displayName, avatarUrl} (another
// |   |   | player's e-mail, user name and linked identities are never shown) |
// | SetUserData | data: {key: text}, permission "Public"/"Private" (absent = by key: "Level" and
// |   |   "Portrait" public, every other key private) | dataVersion |
// | GetUserData | keys: [text] (absent = all), playerId (absent = the caller) | data: {key: {value,
// |   |   | lastUpdated, permission}}; another player's private keys are left out, and asking for
// |   |   | one by name is 1904 NotAuthorized |
// | UpdatePlayerStatistics | statistics: [{statisticName, value}] | {} |
// | GetLeaderboard | statisticName, startPosition, maxResultsCount (1..100), version?, profileConstraints? | LB |
// | GetLeaderboardAroundPlayer | statisticName, playerId?, maxResultsCount (1..100), version?, profileConstraints? | LB |
// |   LB: {"leaderboard": [{playerId, displayName, statValue, position (0-based), profile: {playerId,
// |   |   displayName, avatarUrl, tags}}], "version", "nextReset" (ISO or absent)} |
// | GetFriends | includeFacebookFriends, profileConstraints? | friends: [{friendPlayerId, facebookInfo:
// |   |   | {facebookId, fullName}, titleDisplayName, profile}] |
// | ExecuteCloudScript | functionName, functionParameter: {...}, generatePlayStreamEvent | functionName, functionResult |
// |   "SwitchTags" {aId, aTagToRemove, aTagToAdd}: only aId = the caller; "PushNotification" {aTargetId,
// |   aMessage, aSubject}: only to a social friend, message at most 256 characters. |
// | CreateSharedGroup | | sharedGroupId |
// | UpdateSharedGroupData | sharedGroupId, data: {key: text} | {} |
// | AddSharedGroupMembers | sharedGroupId, playerIds | {} |
// | RemoveSharedGroupMembers | sharedGroupId, playerIds | {} |
// | GetSharedGroupData | sharedGroupId, keys?, getMembers | data: {key: {value, lastUpdated}}, members |
// | GetCatalogItems | catalogVersion? | catalog: [{itemId, displayName, itemClass, price: {currency, hundredths}}] |
// | GetUserInventory | | inventory: [{itemId, itemInstanceId, remainingUses, purchaseDate}] (instance order) |
// | ConsumeInventoryItem | itemInstanceId, consumeCount | itemInstanceId, remainingUses |
// | ValidateGooglePlayPurchase | currencyCode, purchasePrice (hundredths), receiptJson, signature | fulfillments: [{itemId, itemInstanceId}] |
// | GetTitleData | keys: [text] (absent = all) | data: {key: text} |
// | WritePlayerEvent | eventName, body: {...} | eventId |
// | RegisterForAndroidPushNotification | deviceToken ("NO_TOKEN" removes it), confirmationMessage, sendConfirmation | {} |
// | GetServerTime | | time (ISO) |
//
// The social network's side (no session ticket; an access token from social.Login):
// | social.Login | userId, password | accessToken, userId, name |
// | social.Logout | accessToken | {} |
// | social.GraphGet | accessToken, path ("me?fields=name", "/ID/picture?...", "ID/apprequests/",
// |   "me/friends") | the graph answer: {"name", "id"}, {"data": {"url", "width", "height"}},
// |   {"data": [{id, from: {id, name}, to: {id, name}, message, data, created_time}]}, ... |
// | social.GraphDelete | accessToken, path (a request id; only its recipient may) | {"success": true} |
// | social.AppRequest | accessToken, message, to: [social id], data, title | request, to: [id] |
// | social.Picture | accessToken, url ("social://pictures/ID" of a user) | url, width, height, format "rgb",
// |   pixels (Base64 of width x height x 3 bytes, rows from the top; 64 x 64) |
#include <array>
#include <string_view>

namespace backend {

// Every operation name the service serves, for the request parser and the server's routes.
inline constexpr std::array<std::string_view, 40> kOperations = {
    "RegisterPlayFabUser", "LoginEmail", "LoginUsername", "LoginWithAndroidDeviceID", "LoginWithFacebook",
    "AddUsernamePassword", "LinkAndroidDeviceID", "LinkFacebookAccount", "UnlinkAndroidDeviceID",
    "UnlinkApple", "UnlinkFacebookAccount", "UpdateDisplayName", "UpdateAvatar", "GetPlayerInfoById",
    "SetUserData", "GetUserData", "UpdatePlayerStatistics", "GetLeaderboard", "GetLeaderboardAroundPlayer",
    "GetFriends", "ExecuteCloudScript", "CreateSharedGroup", "UpdateSharedGroupData",
    "AddSharedGroupMembers", "RemoveSharedGroupMembers", "GetSharedGroupData", "GetCatalogItems",
    "GetUserInventory", "ConsumeInventoryItem", "ValidateGooglePlayPurchase", "GetTitleData",
    "WritePlayerEvent", "RegisterForAndroidPushNotification", "GetServerTime",
    "social.Login", "social.Logout", "social.GraphGet", "social.GraphDelete", "social.AppRequest",
    "social.Picture"};

// Operations that answer without a session ticket.
bool IsOpenOperation(std::string_view aOperation);
bool IsKnownOperation(std::string_view aOperation);
bool IsLoginOperation(std::string_view aOperation);

}  // namespace backend
