#pragma once
// The offered languages: the content asset "Localization/LocalizationConfig".
//   { "allowedLanguages": [ "English", "French", 15 ] }  (names of the system languages, or numbers)
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/SystemLanguage.h"

struct LocalizationConfig {
  static constexpr std::string_view kResourcePath = "Localization/LocalizationConfig";
  std::vector<SystemLanguage> allowedLanguages;

  // nullopt when the asset is missing (aError empty) or broken (aError names the file and the field).
  static std::optional<LocalizationConfig> Load(std::string_view aPath, std::string& aError);
  // The same from the asset's text; aPath names it in aError.
  static std::optional<LocalizationConfig> Parse(std::string_view aText, std::string_view aPath, std::string& aError);
};
