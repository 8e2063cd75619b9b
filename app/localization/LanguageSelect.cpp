/*
 * Keeps the language toggles in step with the localization manager and passes a choice on to it.
 * Awake shows the current language; ChangeLanguage sets a new one and records it in the player
 * data.
 */
#include "app/localization/LanguageSelect.h"

#include "app/localization/LocalizationManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "framework/Utilities.h"

void LanguageSelect::Awake() {
  // Toggles are set without notifying, so showing the state does not trigger their bound handlers.
  for (const Handle<Toggle>* lToggle :
       {&englishToggle, &frenchToggle, &italianToggle, &germanToggle, &spanishToggle, &dutchToggle})
    if (Toggle* lT = lToggle->Get()) lT->SetIsOnWithoutNotify(false);
  const LocalizationManager* lManager = LocalizationManager::Instance();
  if (!lManager) return;
  Handle<Toggle>* lOn = nullptr;
  switch (lManager->CurrentLanguage()) {
    case SystemLanguage::Dutch: lOn = &dutchToggle; break;
    case SystemLanguage::English: lOn = &englishToggle; break;
    case SystemLanguage::French: lOn = &frenchToggle; break;
    case SystemLanguage::German: lOn = &germanToggle; break;
    case SystemLanguage::Italian: lOn = &italianToggle; break;
    case SystemLanguage::Spanish: lOn = &spanishToggle; break;
    default: break;
  }
  if (lOn)
    if (Toggle* lT = lOn->Get()) lT->SetIsOnWithoutNotify(true);
}

void LanguageSelect::ChangeLanguage(const std::string& aAbbreviation) {
  const SystemLanguage lLanguage = Utilities::GetLanguageFromAbbreviation(aAbbreviation);
  LocalizationManager* lManager = LocalizationManager::Instance();
  // Leaves before the setter, which would turn a language that is not offered into English.
  if (!lManager || !lManager->IsAllowed(lLanguage)) return;
  lManager->SetCurrentLanguage(lLanguage);
  if (PersistentGameData* lData = PersistentGameData::Instance()) {
    lData->selectedLanguage = lLanguage;
    // Marks the data as changed so that the new choice is due for saving.
    lData->MarkDirty();
  }
}
