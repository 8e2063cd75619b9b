/*
 * Returns the stored identifier; when there is none, makes a GUID and saves it at once for later
 * calls.
 */
#include "app/playerdata/detail/DeviceId.h"

#include "engine/Guid.h"
#include "engine/StoredSettings.h"

namespace DeviceId {
std::string DeviceUniqueIdentifier() {
  std::string lId = StoredSettings::GetString(kSettingKey);
  if (lId.empty()) {
    lId = Guid::NewGuid().ToString();
    StoredSettings::SetString(kSettingKey, lId);
    StoredSettings::Save();
  }
  return lId;
}
}  // namespace DeviceId
