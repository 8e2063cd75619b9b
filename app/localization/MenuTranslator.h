#pragma once
// Fills a menu's registered texts, images and extra texts from its translation file, when the menu
// is created and on every language change.
#include <optional>
#include <string>
#include <vector>

#include "app/localization/TranslatableImage.h"
#include "app/localization/TranslatableText.h"
#include "engine/Event.h"
#include "framework/SerializableDictionaries.h"

class MenuTranslator : public Component {
  JR_COMPONENT(MenuTranslator)
 public:
  MenuTranslator() = default;

  // Filled when the menu is built.
  std::string fileName;                                     // the menu's translation file
  std::vector<Handle<TranslatableText>> allTranslatableText;
  std::vector<Handle<TranslatableImage>> allTranslatableImages;
  std::optional<StringStringDictionary> allExtraText;       // id -> text, fetched with GetAltText

  // The current-language text of an extra-text id; "" (with an error line) for an unknown id.
  std::string GetAltText(const std::string& aKey) const;
  // The text of an id in another language, read afresh from the file; "" when absent.
  std::string GetAltText(const std::string& aKey, const std::string& aLanguageKey) const;
  // The language-change handler.
  void HandleLanguageChange(SystemLanguage aLanguage, const std::string& aCode);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  ScopedConnection mLanguageListener;
};
