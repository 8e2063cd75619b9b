#pragma once
// A menu label filled from the menu's translation table.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"

class TranslatableText : public Component {
  JR_COMPONENT(TranslatableText)
 public:
  TranslatableText() = default;
  Handle<Text> textBox;
  std::string textId;
};
