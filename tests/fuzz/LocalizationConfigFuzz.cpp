// The offered languages (content/Localization/LocalizationConfig.json): read as the localization
// manager reads it; a refusal says why, and what loads holds only system languages.
#include "app/localization/LocalizationConfig.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  std::string lError;
  std::optional<LocalizationConfig> lConfig =
      LocalizationConfig::Parse(Fuzz::Text(aData, aSize), "Localization/Fuzz", lError);
  if (!lConfig) {
    if (lError.empty()) Fuzz::Fail("localization config", "refused without saying why");
    return 0;
  }
  for (SystemLanguage lLanguage : lConfig->allowedLanguages)
    if (static_cast<int>(lLanguage) < 0 || lLanguage > SystemLanguage::Unknown)
      Fuzz::Fail("localization config", "a language that is not a system language loaded");
  return 0;
}
