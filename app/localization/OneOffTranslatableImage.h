#pragma once
// An image localized once, at creation, from an inline table of sprites keyed by the device language.
#include "engine/Component.h"
#include "engine/UIGraphic.h"
#include "framework/SerializableDictionaries.h"

class OneOffTranslatableImage : public Component {
  JR_COMPONENT(OneOffTranslatableImage)
 public:
  OneOffTranslatableImage() = default;
  Handle<Image> image;
  LanguageSpriteDictionary translations;

 protected:
  void Awake() override;
};
