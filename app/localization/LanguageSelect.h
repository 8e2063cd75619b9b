#pragma once
// The language menu: one toggle per offered language; choosing one changes and stores the language.
#include <string>

#include "engine/Component.h"
#include "engine/UIControls.h"

class LanguageSelect : public Component {
  JR_COMPONENT(LanguageSelect)
 public:
  LanguageSelect() = default;

  // Scene data.
  Handle<Toggle> englishToggle, frenchToggle, italianToggle, germanToggle, spanishToggle, dutchToggle;

  // Bound to the toggles: a language code ("fr"); a code that is not offered does nothing.
  void ChangeLanguage(const std::string& aAbbreviation);

 protected:
  void Awake() override;
};
