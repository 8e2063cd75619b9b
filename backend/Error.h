#pragma once
// The backend's error answers: a code, the code's name and a report text for a person reading the log.
// The codes the game's screens act on keep the numbers and names of the backend's published list
// (1001 AccountNotFound, 1011 AccountAlreadyLinked, 1123 ServiceUnavailable, ...); the codes below
// 1900 that the game never reads by number are the service's own.
#include <string>
#include <string_view>

namespace backend {

enum ErrorCode : int {
  kAccountNotFound = 1001,
  kAccountBanned = 1002,
  kInvalidUsernameOrPassword = 1003,
  kInvalidEmailAddress = 1005,
  kEmailAddressNotAvailable = 1006,
  kInvalidPassword = 1008,
  kUsernameNotAvailable = 1009,
  kAccountAlreadyLinked = 1011,
  kLinkedAccountAlreadyClaimed = 1012,
  kInvalidFacebookToken = 1013,
  kAccountNotLinked = 1014,
  kNameNotAvailable = 1058,
  kServiceUnavailable = 1123,
  kInvalidEmailOrPassword = 1142,
  kLinkedIdentifierAlreadyClaimed = 1184,
  // The service's own codes.
  kInvalidRequest = 1900,        // malformed JSON, a member missing or of the wrong type
  kUnknownOperation = 1901,      // no operation of that name
  kRequestTooLarge = 1902,       // the body is over the size limit
  kNotAuthenticated = 1903,      // no session ticket, or one the service does not know
  kNotAuthorized = 1904,         // the player may not touch what the call names
  kInvalidDisplayName = 1905,    // too short, too long or with characters a name may not hold
  kInvalidAvatarUrl = 1906,      // not the address of one of the social network's own pictures
  kPlayerNotFound = 1907,        // no player with that id
  kDataNotFound = 1908,          // a key that is asked for by another player and not public, or absent
  kStatisticNotFound = 1909,     // a leaderboard of a statistic nobody has
  kNotFriends = 1910,            // a request or push to someone who is not a social friend
  kCloudScriptNotFound = 1911,   // an unknown server function name
  kSharedGroupNotFound = 1912,   // no such group, or the caller is not a member
  kItemNotFound = 1913,          // an item instance the player does not own
  kNoRemainingUses = 1914,       // a consume of an instance that is used up
  kReceiptInvalidSignature = 1915,  // the store's signature does not check out
  kReceiptMalformed = 1916,         // the receipt text is not the store's receipt
  kReceiptProductMismatch = 1917,   // the product is not in the catalogue
  kReceiptPriceMismatch = 1918,     // price or currency differs from the catalogue
  kReceiptAlreadyGranted = 1919,    // granted once already (by this or another server)
  kReceiptNotConfigured = 1920,     // the backend has no store public key set
  kMessageTooLong = 1921,           // a push or app-request message over its length limit
  kRequestNotFound = 1922,          // an app request that is not the caller's to delete
  kInternalError = 1999,            // the store failed; nothing was changed
};

// The published name of a code ("AccountNotFound"); "" for a number without one.
std::string_view ErrorName(int aCode);

struct Error {
  int code = 0;
  std::string name;     // ErrorName(code), or the number as text when it has no name
  std::string message;  // the report text: what went wrong, never a ticket, token, key or password

  static Error Make(int aCode, std::string aMessage);
  // "code name: message", for logs and test failures.
  std::string Report() const;
};

}  // namespace backend
