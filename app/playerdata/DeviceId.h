#pragma once
// The unique identifier of this device: made once and kept in its own file, "device-id" in the data
// folder, so an unreadable settings file (which the settings store sets aside and starts empty) does
// not give the device a new identity. An id kept in the stored setting "DeviceUniqueIdentifier" by an
// earlier install is taken over into the file. A new id is a GUID from the operating system's secure
// random source (122 random bits), never from the seedable generator: the id is the whole device login.
#include <optional>
#include <string>
#include <string_view>

namespace DeviceId {
inline constexpr const char* kSettingKey = "DeviceUniqueIdentifier";
inline constexpr const char* kFileName = "device-id";
std::string DeviceUniqueIdentifier();
// The id held by a device-id file's text (a GUID, white space around it allowed); nullopt otherwise.
std::optional<std::string> FromText(std::string_view aText);
}  // namespace DeviceId
