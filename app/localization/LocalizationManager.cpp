/*
 * Holds the current language and decides which one a request really gives. DoInitialize fills the
 * offered list, hooks the setter up for save loading, then applies the stored choice.
 * SetCurrentLanguage is the path by which these steps change the language and tell listeners.
 */
#include "app/localization/LocalizationManager.h"

#include <algorithm>

#include "app/localization/LocalizationConfig.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/PlayerNeighbours.h"
#include "engine/Log.h"
#include "framework/Utilities.h"
#include "services/Device.h"


SystemLanguage LocalizationManager::DeviceLanguage() {
  return Utilities::GetLanguageFromAbbreviation(Device::SystemLanguageCode());
}

bool LocalizationManager::IsAllowed(SystemLanguage aLanguage) const {
  return std::find(allowedLanguages.begin(), allowedLanguages.end(), aLanguage) != allowedLanguages.end();
}

void LocalizationManager::Awake() {
  InitializeSingleton(true, nullptr);
}

Routine LocalizationManager::DoInitialize() {
  std::string lError;
  std::optional<LocalizationConfig> lConfig = LocalizationConfig::Load(LocalizationConfig::kResourcePath, lError);
  if (!lError.empty()) Log::Error(lError);
  if (!lConfig) {
    // A missing or broken configuration leaves English as the sole offered language.
    allowedLanguages = {SystemLanguage::English};
  } else {
    allowedLanguages = lConfig->allowedLanguages;
    if (!IsAllowed(SystemLanguage::English)) allowedLanguages.push_back(SystemLanguage::English);
  }
  // Loading a save applies its stored choice again through the setter.
  Handle<LocalizationManager> lSelf(this);
  PlayerNeighbours::Current().setCurrentLanguage = [lSelf](SystemLanguage aLanguage) {
    if (LocalizationManager* lManager = lSelf.Get()) lManager->SetCurrentLanguage(aLanguage);
  };
  const PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) Log::Warning("LocalizationManager: no persistent game data; the device language applies.");
  // Runs after allowedLanguages is filled, because the setter would turn every request into
  // English against an empty list.
  SetCurrentLanguage(lData ? lData->selectedLanguage : SystemLanguage::Unknown);
  co_return;
}

void LocalizationManager::OnDestroy() {
  // A duplicate that is destroyed must not remove the callback of the live instance.
  if (Instance() == this) PlayerNeighbours::Current().setCurrentLanguage = nullptr;
  Singleton<LocalizationManager>::OnDestroy();
}

void LocalizationManager::SetCurrentLanguage(SystemLanguage aValue) {
  const SystemLanguage lOld = currentLanguage;
  // With English and French offered, Unknown on a German device becomes German here, fails
  // IsAllowed and ends as English.
  if (aValue == SystemLanguage::Unknown) aValue = DeviceLanguage();
  if (IsAllowed(aValue)) {
    currentLanguage = aValue;
    CurrentLanguageAbbreviation = Utilities::GetAbbreviationFromLanguage(aValue);
    // The language and its code are both stored before the event, so listeners that read the
    // manager see the new pair. Setting the same language again raises nothing.
    if (aValue != lOld) OnLanguageChange.Invoke(aValue, CurrentLanguageAbbreviation);
    return;
  }
  currentLanguage = SystemLanguage::English;
  CurrentLanguageAbbreviation = "en";
  if (lOld != SystemLanguage::English) OnLanguageChange.Invoke(SystemLanguage::English, CurrentLanguageAbbreviation);
}
