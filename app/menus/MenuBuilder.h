#pragma once
// Helpers of the screens' builders: panels with a canvas, a simple showable and a translator, and
// labels and buttons whose texts come from the translator's file.
#include <functional>
#include <string>

#include "engine/Handle.h"
#include "engine/Math.h"

class Button;
class GameObject;
class MenuTranslator;
class SimpleShowable;
class Text;
class Transform;

namespace MenuBuilder {
// A click handler that calls aMember on aComponent while it is alive (nothing once it is destroyed):
// how a panel binds its own component's member to a button as scene data.
template <typename T>
std::function<void()> Call(T& aComponent, void (T::*aMember)()) {
  Handle<T> lHandle(&aComponent);
  return [lHandle, aMember] {
    if (T* lLive = lHandle.Get()) (lLive->*aMember)();
  };
}
// Switches aObject off and hands it back (a part shown later).
GameObject& Hidden(GameObject& aObject);
// Makes aRoot a menu panel: a canvas at aSortingOrder, a simple showable over it and a translator
// reading aFileName. Returns the translator.
MenuTranslator& Panel(GameObject& aRoot, const std::string& aFileName, int aSortingOrder);
// A child with a layout rectangle.
GameObject& Element(const std::string& aName, Transform& aParent, Vector2 aPosition, Vector2 aSize);
// A label whose text is the translation of aTextId (no translation when aTextId is empty).
Text& Label(const std::string& aName, Transform& aParent, Vector2 aPosition, MenuTranslator* aTranslator,
            const std::string& aTextId, const std::string& aText = "");
// A button with a translated label; aOnClick is bound as scene data.
Button& LabelledButton(const std::string& aName, Transform& aParent, Vector2 aPosition, MenuTranslator* aTranslator,
                       const std::string& aTextId, std::function<void()> aOnClick);
// The label of a button made by LabelledButton.
Text* ButtonLabel(Button& aButton);
// Registers extra texts (fetched with GetAltText) on the translator.
void ExtraTexts(MenuTranslator& aTranslator, std::initializer_list<const char*> aIds);
// A close button that closes the top menu.
Button& CloseButton(Transform& aParent, Vector2 aPosition, MenuTranslator* aTranslator);
}  // namespace MenuBuilder
