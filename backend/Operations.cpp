/*
 * Classifies operation names by exact, case-sensitive comparison; the tests do not check one
 * another.
 */
#include "backend/Operations.h"

#include <algorithm>

namespace backend {

bool IsKnownOperation(std::string_view aOperation) {
  return std::find(kOperations.begin(), kOperations.end(), aOperation) != kOperations.end();
}

bool IsLoginOperation(std::string_view aOperation) {
  return aOperation == "LoginEmail" || aOperation == "LoginUsername" || aOperation == "LoginWithAndroidDeviceID" ||
         aOperation == "LoginWithFacebook" || aOperation == "RegisterPlayFabUser";
}

// The prefix alone decides: an unlisted "social.X" is open here, yet unknown to IsKnownOperation.
bool IsOpenOperation(std::string_view aOperation) {
  return IsLoginOperation(aOperation) || aOperation.starts_with("social.");
}

}  // namespace backend
