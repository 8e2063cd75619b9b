/*
 * Reads the list of offered languages from a JSON asset and checks every entry. Load fetches the
 * text and hands it to Parse, which runs ReadLanguage on the entries. Faults collect in the
 * ContentReader, and one bad entry rejects the whole configuration.
 */
#include "app/localization/LocalizationConfig.h"

#include <fmt/format.h>

#include "engine/ContentReader.h"
#include "engine/Resources.h"

namespace {
// A system language by its name ("French") or its number (14); false (a fault) otherwise.
bool ReadLanguage(ContentReader& aReader, const OrderedJson& aValue, const std::string& aWhere, SystemLanguage& aLanguage) {
  constexpr int kUnknown = static_cast<int>(SystemLanguage::Unknown);
  if (aValue.is_number_integer()) {
    // An unsigned value above kUnknown is replaced by kUnknown + 1 before any conversion to
    // int64_t, so a huge number cannot wrap and fails the range test below.
    const int64_t lNumber = aValue.is_number_unsigned() && aValue.get<uint64_t>() > static_cast<uint64_t>(kUnknown)
                                ? kUnknown + 1
                                : aValue.get<int64_t>();
    if (lNumber < 0 || lNumber > kUnknown) {
      aReader.Fail(aWhere, "is not a system language (from 0 to " + std::to_string(kUnknown) + ")");
      return false;
    }
    aLanguage = static_cast<SystemLanguage>(lNumber);
    return true;
  }
  if (aValue.is_string()) {
    const std::string& lName = aValue.get_ref<const std::string&>();
    // Compares the name with that of every language from 0 to kUnknown; the match is exact, so
    // "french" does not find "French".
    for (int i = 0; i <= kUnknown; ++i)
      if (EnumName(static_cast<SystemLanguage>(i)) == lName) {
        aLanguage = static_cast<SystemLanguage>(i);
        return true;
      }
  }
  aReader.Fail(aWhere, "is not a system language");
  return false;
}
}  // namespace

std::optional<LocalizationConfig> LocalizationConfig::Load(std::string_view aPath, std::string& aError) {
  aError.clear();
  // A missing asset returns with aError empty, which lets the caller tell it from one that exists
  // but cannot be read.
  if (!Resources::Exists(aPath)) return std::nullopt;
  std::optional<TextAsset> lAsset = Resources::LoadText(aPath);
  if (!lAsset) {
    aError = ContentReader::Line(aPath, "not found");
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
    aError = ContentReader::Line(aPath, "not JSON: " + lParseError);
    return std::nullopt;
  }
  ContentReader lReader;
  LocalizationConfig lConfig;
  lReader.ForEach(*lJson, "allowedLanguages", "", true, [&](const OrderedJson& e, const std::string& w) {
    SystemLanguage lLanguage{};
    if (ReadLanguage(lReader, e, w, lLanguage)) lConfig.allowedLanguages.push_back(lLanguage);
  });
  // Checked after the loop, so a partly filled list is not returned.
  if (lReader.Failed()) {
    aError = lReader.Line(aPath);
    return std::nullopt;
  }
  return lConfig;
}
