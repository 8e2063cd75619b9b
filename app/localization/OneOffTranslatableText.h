#pragma once
// A label localized once, at creation, from an inline table keyed by the device language.
#include "engine/Component.h"
#include "engine/Text.h"
#include "framework/SerializableDictionaries.h"

class OneOffTranslatableText : public Component {
  JR_COMPONENT(OneOffTranslatableText)
 public:
  OneOffTranslatableText() = default;
  Handle<Text> textBox;
  LanguageStringDictionary translations;

 protected:
  void Awake() override;
};
