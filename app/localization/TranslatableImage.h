#pragma once
// A menu image whose sprite path comes from the menu's translation table.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIGraphic.h"

class TranslatableImage : public Component {
  JR_COMPONENT(TranslatableImage)
 public:
  TranslatableImage() = default;
  Handle<Image> imageUI;
  std::string textId;
};
