/*
 * Turns numeric error codes into their names and into complete Error values. Make is the way to
 * build one with code and name in agreement, since it looks the name up through ErrorName; Report
 * then joins the stored fields without looking anything up again.
 */
#include "backend/Error.h"

#include <fmt/format.h>

namespace backend {

// The views point at string literals, so they stay valid for the whole run. A code added to the
// enum needs a case here too, or it is treated as a number without a name.
std::string_view ErrorName(int aCode) {
  switch (aCode) {
    case kAccountNotFound: return "AccountNotFound";
    case kAccountBanned: return "AccountBanned";
    case kInvalidUsernameOrPassword: return "InvalidUsernameOrPassword";
    case kInvalidEmailAddress: return "InvalidEmailAddress";
    case kEmailAddressNotAvailable: return "EmailAddressNotAvailable";
    case kInvalidPassword: return "InvalidPassword";
    case kUsernameNotAvailable: return "UsernameNotAvailable";
    case kAccountAlreadyLinked: return "AccountAlreadyLinked";
    case kLinkedAccountAlreadyClaimed: return "LinkedAccountAlreadyClaimed";
    case kInvalidFacebookToken: return "InvalidFacebookToken";
    case kAccountNotLinked: return "AccountNotLinked";
    case kNameNotAvailable: return "NameNotAvailable";
    case kServiceUnavailable: return "ServiceUnavailable";
    case kInvalidEmailOrPassword: return "InvalidEmailOrPassword";
    case kLinkedIdentifierAlreadyClaimed: return "LinkedIdentifierAlreadyClaimed";
    case kInvalidRequest: return "InvalidRequest";
    case kUnknownOperation: return "UnknownOperation";
    case kRequestTooLarge: return "RequestTooLarge";
    case kNotAuthenticated: return "NotAuthenticated";
    case kNotAuthorized: return "NotAuthorized";
    case kInvalidDisplayName: return "InvalidDisplayName";
    case kInvalidAvatarUrl: return "InvalidAvatarUrl";
    case kPlayerNotFound: return "PlayerNotFound";
    case kDataNotFound: return "DataNotFound";
    case kStatisticNotFound: return "StatisticNotFound";
    case kNotFriends: return "NotFriends";
    case kCloudScriptNotFound: return "CloudScriptNotFound";
    case kSharedGroupNotFound: return "SharedGroupNotFound";
    case kItemNotFound: return "ItemNotFound";
    case kNoRemainingUses: return "NoRemainingUses";
    case kReceiptInvalidSignature: return "ReceiptInvalidSignature";
    case kReceiptMalformed: return "ReceiptMalformed";
    case kReceiptProductMismatch: return "ReceiptProductMismatch";
    case kReceiptPriceMismatch: return "ReceiptPriceMismatch";
    case kReceiptAlreadyGranted: return "ReceiptAlreadyGranted";
    case kReceiptNotConfigured: return "ReceiptNotConfigured";
    case kMessageTooLong: return "MessageTooLong";
    case kRequestNotFound: return "RequestNotFound";
    case kInternalError: return "InternalError";
    default: return "";
  }
}

Error Error::Make(int aCode, std::string aMessage) {
  Error lError;
  lError.code = aCode;
  const std::string_view lName = ErrorName(aCode);
  // The name is never left empty: 1001 gives "AccountNotFound", while a number without a case, say
  // 4242, gives "4242".
  lError.name = lName.empty() ? std::to_string(aCode) : std::string(lName);
  lError.message = std::move(aMessage);
  return lError;
}

// Error::Make(1001, "no such player") reports as "1001 AccountNotFound: no such player"; for an
// unnamed code the number appears twice, as in "4242 4242: ...".
std::string Error::Report() const { return fmt::format("{} {}: {}", code, name, message); }

}  // namespace backend
