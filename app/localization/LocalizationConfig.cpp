#include "app/localization/LocalizationConfig.h"

#include <fmt/format.h>

#include "engine/Resources.h"

namespace {
bool ReadLanguage(const OrderedJson& aValue, SystemLanguage& aLanguage) {
  constexpr int kUnknown = static_cast<int>(SystemLanguage::Unknown);
  if (aValue.is_number_integer()) {
    const auto lNumber = aValue.get<int64_t>();
    if (lNumber < 0 || lNumber > kUnknown) return false;
    aLanguage = static_cast<SystemLanguage>(lNumber);
    return true;
  }
  if (!aValue.is_string()) return false;
  const std::string lName = aValue.get<std::string>();
  for (int i = 0; i <= kUnknown; ++i) {
    if (EnumName(static_cast<SystemLanguage>(i)) == lName) {
      aLanguage = static_cast<SystemLanguage>(i);
      return true;
    }
  }
  return false;
}
}  // namespace

std::optional<LocalizationConfig> LocalizationConfig::Load(std::string_view aPath, std::string& aError) {
  aError.clear();
  if (!Resources::Exists(aPath)) return std::nullopt;
  std::optional<TextAsset> lAsset = Resources::LoadText(aPath);
  if (!lAsset) {
    aError = fmt::format("{}: not JSON: not found", aPath);
    return std::nullopt;
  }
  return Parse(lAsset->text, aPath, aError);
}

std::optional<LocalizationConfig> LocalizationConfig::Parse(std::string_view aText, std::string_view aPath,
                                                            std::string& aError) {
  aError.clear();
  std::string lParseError;
  std::optional<OrderedJson> lJson = Json::Parse(aText, &lParseError);
  if (!lJson) {
    aError = fmt::format("{}: not JSON: {}", aPath, lParseError);
    return std::nullopt;
  }
  if (!lJson->is_object() || !lJson->contains("allowedLanguages") || !(*lJson)["allowedLanguages"].is_array()) {
    aError = fmt::format("{}: allowedLanguages: missing or not a list", aPath);
    return std::nullopt;
  }
  LocalizationConfig lConfig;
  const OrderedJson& lList = (*lJson)["allowedLanguages"];
  for (size_t i = 0; i < lList.size(); ++i) {
    SystemLanguage lLanguage{};
    if (!ReadLanguage(lList[i], lLanguage)) {
      aError = fmt::format("{}: allowedLanguages[{}]: not a system language", aPath, i);
      return std::nullopt;
    }
    lConfig.allowedLanguages.push_back(lLanguage);
  }
  return lConfig;
}
