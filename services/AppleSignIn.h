#pragma once
// The sign-in-with-Apple plug-in. This machine has no Apple account service: a login answers at once
// with "user not found" and the error text below, and nothing is sent anywhere.
#include <functional>
#include <string>

class AppleSignIn {
 public:
  struct UserInfo {
    std::string userId, email, displayName, idToken, error;
    int userDetectionStatus = 1;  // 0 likely real, 1 unknown, 2 unsupported
  };
  struct Reply {
    int credentialState = 2;  // 0 revoked, 1 authorized, 2 not found
    std::string error;
    UserInfo userInfo;
  };
  static constexpr const char* kUnavailable = "Sign in with Apple is not available on this device";

  void Login(const std::function<void(const Reply&)>& aOnReply) const {
    Reply lReply;
    lReply.error = kUnavailable;
    if (aOnReply) aOnReply(lReply);
  }
};
