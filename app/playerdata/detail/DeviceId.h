#pragma once
// The unique identifier of this device: made once and kept in the stored setting "DeviceUniqueIdentifier".
#include <string>

namespace DeviceId {
inline constexpr const char* kSettingKey = "DeviceUniqueIdentifier";
std::string DeviceUniqueIdentifier();
}  // namespace DeviceId
