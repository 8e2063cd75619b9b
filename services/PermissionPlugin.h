#pragma once
// The studio's Android permission plug-in stand-in, platform class
// "com.brassfern.permissionmanager.PermissionManager". GrantPermission asks the permission service
// and replies on the next frame by the message "PermissionRequestCallbackInternal" with
// "PERMISSION_GRANTED" or "PERMISSION_DENIED" to the object named "PermissionManager".
#include <cstdint>
#include <string_view>

class PermissionPlugin {
 public:
  static constexpr std::string_view kClassName = "com.brassfern.permissionmanager.PermissionManager";
  static constexpr std::string_view kReceiverName = "PermissionManager";
  static constexpr std::string_view kReplyMethod = "PermissionRequestCallbackInternal";

  // A handle of the platform class and of the current activity (opaque numbers here).
  static int64_t FindClass(std::string_view aName);
  static int64_t CurrentActivity();
  // The static method "GrantPermission" (activity, permission number); false for an unknown class.
  static bool GrantPermission(int64_t aClass, int64_t aActivity, int aPermission);
};
