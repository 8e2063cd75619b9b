/*
 * Keeps two settable device texts in one function-local static. The getters return references into
 * it, so a reference held by a caller shows the new text after a setter or Reset.
 */
#include "services/Device.h"

namespace {
constexpr const char* kDefaultOperatingSystem = "Android OS 9 / API-28 (PPR1.180610.011)";
struct DeviceState {
  std::string languageCode{Device::kDefaultLanguageCode};
  std::string operatingSystem{kDefaultOperatingSystem};
};
DeviceState& State() {
  static DeviceState sState;
  return sState;
}
}  // namespace

const std::string& Device::SystemLanguageCode() { return State().languageCode; }
void Device::SetSystemLanguageCode(std::string aCode) { State().languageCode = std::move(aCode); }
const std::string& Device::OperatingSystem() { return State().operatingSystem; }
void Device::SetOperatingSystem(std::string aDescription) { State().operatingSystem = std::move(aDescription); }
// A fresh DeviceState takes its defaults from the member initializers.
void Device::Reset() { State() = DeviceState{}; }
