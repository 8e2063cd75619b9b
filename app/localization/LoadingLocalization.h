#pragma once
// The loading screen's marquee picture in the current language.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "framework/SystemLanguage.h"

class LoadingLocalization : public Component {
  JR_COMPONENT(LoadingLocalization)
 public:
  LoadingLocalization() = default;

  // Scene data: texture names, and the objects whose image shows the texture.
  std::string englishText, frenchText, italianText, germanText, spanishText, dutchText;
  std::vector<Handle<GameObject>> marquees;

  void ChangeLanguage();
  // The texture of a language (English for any language without its own).
  const std::string& TextureFor(SystemLanguage aLanguage) const;
};
