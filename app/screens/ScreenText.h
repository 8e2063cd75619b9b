#pragma once
// The screens' one way to their menu's translated extra texts.
#include <string>

#include "engine/Handle.h"

class MenuTranslator;

// MenuTranslator.GetAltText of aKey; the empty text (with an error line naming the key) when the
// screen has no translator.
std::string AltText(const Handle<MenuTranslator>& aTranslator, const std::string& aKey);

class Component;
// aGiven when it is live, else the MenuTranslator on the component's own object (or an empty handle).
Handle<MenuTranslator> TranslatorOn(const Component& aComponent, const Handle<MenuTranslator>& aGiven);
