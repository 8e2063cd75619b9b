/*
 * Looks up a menu's extra texts through a translator handle, falling back to the component's own
 * object for the handle and to an empty text for the lookup.
 */
#include "app/screens/ScreenText.h"

#include "app/localization/MenuTranslator.h"
#include "engine/Log.h"

std::string AltText(const Handle<MenuTranslator>& aTranslator, const std::string& aKey) {
  const MenuTranslator* lTranslator = aTranslator.Get();
  if (!lTranslator) {
    Log::Error("No translator for the text " + aKey);
    return {};
  }
  return lTranslator->GetAltText(aKey);
}

Handle<MenuTranslator> TranslatorOn(const Component& aComponent, const Handle<MenuTranslator>& aGiven) {
  if (aGiven) return aGiven;
  return aComponent.GetComponent<MenuTranslator>();
}
