#pragma once
// The runtime-permission service stand-in. On this machine the storage permission is granted unless
// the stored setting kRefuseSetting is 1, which plays the refusal road.
#include <string_view>

class AndroidPermissions {
 public:
  static constexpr std::string_view kWriteExternalStorage = "android.permission.WRITE_EXTERNAL_STORAGE";
  static constexpr std::string_view kRefuseSetting = "Services.RefuseStoragePermission";

  static bool HasUserAuthorizedPermission(std::string_view aPermission);
  // Asks the player; the answer is the same setting.
  static void RequestUserPermission(std::string_view aPermission);
  static int RequestCount();
};
