/*
 * Answers permission checks from a stored setting and counts the requests; asking changes no
 * setting.
 */
#include "services/AndroidPermissions.h"

#include "engine/Log.h"
#include "engine/StoredSettings.h"

namespace {
int& Requests() {
  static int sRequests = 0;
  return sRequests;
}
}  // namespace

bool AndroidPermissions::HasUserAuthorizedPermission(std::string_view aPermission) {
  (void)aPermission;
  // One setting answers for every permission, whatever its name; unset reads as 0, which grants.
  return StoredSettings::GetInt(kRefuseSetting, 0) != 1;
}

void AndroidPermissions::RequestUserPermission(std::string_view aPermission) {
  ++Requests();
  Log::InfoF("Permission asked: {}", aPermission);
}

int AndroidPermissions::RequestCount() { return Requests(); }
