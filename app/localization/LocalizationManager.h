#pragma once
// The current language of the game, kept across scene loads: the offered languages come from the
// configuration asset (English always among them); a request for a language that is not offered
// gives English; every change raises OnLanguageChange with the language and its code.
#include <string>
#include <vector>

#include "engine/Event.h"
#include "framework/Singleton.h"
#include "framework/SystemLanguage.h"

class LocalizationManager : public Brassfern::Utilities::Singleton<LocalizationManager> {
  JR_COMPONENT(LocalizationManager)
 public:
  // Listeners receive the new language and its code.
  using LanguageChangeEvent = Event<SystemLanguage, const std::string&>;

  LocalizationManager() = default;

  SystemLanguage currentLanguage = static_cast<SystemLanguage>(0);  // Afrikaans until initialised
  std::vector<SystemLanguage> allowedLanguages;                     // set by DoInitialize
  LanguageChangeEvent OnLanguageChange;
  std::string CurrentLanguageAbbreviation;                          // the code of currentLanguage

  SystemLanguage CurrentLanguage() const { return currentLanguage; }
  // Unknown means the device language; a language that is not offered gives English.
  void SetCurrentLanguage(SystemLanguage aValue);
  const std::vector<SystemLanguage>& AllowedLanguages() const { return allowedLanguages; }
  bool IsAllowed(SystemLanguage aLanguage) const;

  // The device's system language (from the device stand-in's code).
  static SystemLanguage DeviceLanguage();

 protected:
  void Awake() override;
  Routine DoInitialize() override;
  void OnDestroy() override;
};
