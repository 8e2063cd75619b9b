/*
 * Writes translated texts into a menu's labels, images and extra-text dictionary. Awake subscribes
 * to the manager's language event and runs the same handler once by hand. Each run reads the file
 * into a temporary table, so later lookups of extra texts depend on what the handler copied into
 * allExtraText.
 */
#include "app/localization/MenuTranslator.h"

#include "app/localization/LocalizationManager.h"
#include "app/localization/TranslationContainer.h"
#include "engine/Log.h"

void MenuTranslator::Awake() {
  LocalizationManager* lManager = LocalizationManager::Instance();
  if (!lManager) {
    Log::Info("LocalizationManager is null before setting initial language.");
    return;
  }
  mLanguageListener = lManager->OnLanguageChange.Connect(
      [this](SystemLanguage aLanguage, const std::string& aCode) { HandleLanguageChange(aLanguage, aCode); },
      Handle<Object>(this));
  // The event is raised on changes alone, so the menu needs this call to show the language already
  // in force.
  HandleLanguageChange(lManager->CurrentLanguage(), lManager->CurrentLanguageAbbreviation);
}

// The listener captures this, so it is disconnected before the component goes away.
void MenuTranslator::OnDestroy() { mLanguageListener.Disconnect(); }

void MenuTranslator::HandleLanguageChange(SystemLanguage aLanguage, const std::string& aCode) {
  (void)aLanguage;
  TranslationContainer lTable(fileName, std::string_view(aCode));
  // A file that is missing or has no entries leaves the menu's present texts untouched.
  if (lTable.IsEmpty()) return;
  for (const Handle<TranslatableText>& lEntry : allTranslatableText) {
    TranslatableText* lText = lEntry.Get();
    if (!lText) continue;
    // An id absent from the table is logged and its label keeps its old text; the remaining
    // entries are still filled.
    if (!lTable.Contains(lText->textId)) {
      Log::ErrorF("{}: no text for the id {}", fileName, lText->textId);
      continue;
    }
    if (Text* lBox = lText->textBox.Get()) lBox->SetText(lTable.Item(lText->textId));
  }
  for (const Handle<TranslatableImage>& lEntry : allTranslatableImages) {
    TranslatableImage* lImage = lEntry.Get();
    if (!lImage) continue;
    if (!lTable.Contains(lImage->textId)) {
      Log::ErrorF("{}: no text for the id {}", fileName, lImage->textId);
      continue;
    }
    // The text is the sprite's resource path; an empty one clears the image.
    if (Image* lUi = lImage->imageUI.Get()) lUi->SetSprite(lTable.Item(lImage->textId));
  }
  if (allExtraText) {
    // Fills the ids already registered in the dictionary; other ids in the file are not added.
    for (const std::string& lKey : allExtraText->Keys()) {
      if (!lTable.Contains(lKey)) {
        Log::ErrorF("{}: no text for the id {}", fileName, lKey);
        continue;
      }
      allExtraText->SetItem(lKey, lTable.Item(lKey));
    }
  }
}

std::string MenuTranslator::GetAltText(const std::string& aKey) const {
  if (!allExtraText) return {};
  std::string lText;
  if (allExtraText->TryGetValue(aKey, lText)) return lText;
  Log::Error(aKey + " key not detected for translation XML " + fileName);
  return {};
}

std::string MenuTranslator::GetAltText(const std::string& aKey, const std::string& aLanguageKey) const {
  // Loads and parses the file on every call and leaves allExtraText as it is, so it is costly for
  // frequent use.
  TranslationContainer lTable(fileName, std::string_view(aLanguageKey));
  if (lTable.IsEmpty() || !lTable.Contains(aKey)) return {};
  return lTable.Item(aKey);
}
