/*
 * Passes its inputs through: a text key stands as its own text.
 */
#include "app/detail/ScreenText.h"

#include "engine/Log.h"

std::string AltText(const Handle<MenuTranslator>&, const std::string& aKey) {
  return aKey;
}

Handle<MenuTranslator> TranslatorOn(const Component&, const Handle<MenuTranslator>& aGiven) { return aGiven; }
