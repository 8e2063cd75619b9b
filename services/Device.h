#pragma once
// The device stand-in: the system language the phone reports, as a language code ("en", "fr").
// The program and tests set it; by default the device reports English.
#include <string>
#include <string_view>

class Device {
 public:
  static constexpr std::string_view kDefaultLanguageCode = "en";
  // The code of the device's system language; "" means the device reports none (unknown).
  static const std::string& SystemLanguageCode();
  static void SetSystemLanguageCode(std::string aCode);
  // The operating-system description, "Android OS 9 / API-28 (PPR1.180610.011)" by default.
  static const std::string& OperatingSystem();
  static void SetOperatingSystem(std::string aDescription);
  // Back to the defaults above.
  static void Reset();
};
