/*
 * Assembles menu panels in code from engine components. Panel equips a root object and returns its
 * translator, which the caller then hands to Label and LabelledButton so that their texts join the
 * translator's list. A button is an element with an image and a child named "Label", and
 * ButtonLabel finds the text again by that name.
 */
#include "app/menus/MenuBuilder.h"

#include "app/menus/MenuManager.h"
#include "app/localization/MenuTranslator.h"
#include "app/menus/SimpleShowable.h"
#include "app/localization/TranslatableText.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"

namespace MenuBuilder {

MenuTranslator& Panel(GameObject& aRoot, const std::string& aFileName, int aSortingOrder) {
  Canvas& lCanvas = aRoot.AddComponent<Canvas>();
  lCanvas.SetSortingOrder(aSortingOrder);
  SimpleShowable& lShowable = aRoot.AddComponent<SimpleShowable>();
  lShowable.canvas = &lCanvas;
  MenuTranslator& lTranslator = aRoot.AddComponent<MenuTranslator>();
  lTranslator.fileName = aFileName;
  return lTranslator;
}

GameObject& Element(const std::string& aName, Transform& aParent, Vector2 aPosition, Vector2 aSize) {
  GameObject& lObject = GameObject::Create(aName, &aParent);
  RectTransform& lRect = lObject.AddComponent<RectTransform>();
  lRect.SetSizeDelta(aSize);
  lRect.SetAnchoredPosition(aPosition);
  return lObject;
}

Text& Label(const std::string& aName, Transform& aParent, Vector2 aPosition, MenuTranslator* aTranslator,
            const std::string& aTextId, const std::string& aText) {
  GameObject& lObject = Element(aName, aParent, aPosition, {900, 90});
  Text& lText = lObject.AddComponent<Text>(aText);
  // The label takes no raycasts, so it does not cover the button it lies on.
  lText.raycastTarget = false;
  // Both a translator and an id are needed; otherwise the label simply keeps aText.
  if (aTranslator && !aTextId.empty()) {
    TranslatableText& lTranslatable = lObject.AddComponent<TranslatableText>();
    lTranslatable.textBox = &lText;
    lTranslatable.textId = aTextId;
    aTranslator->allTranslatableText.emplace_back(&lTranslatable);
  }
  return lText;
}

Button& LabelledButton(const std::string& aName, Transform& aParent, Vector2 aPosition, MenuTranslator* aTranslator,
                       const std::string& aTextId, std::function<void()> aOnClick) {
  GameObject& lObject = Element(aName, aParent, aPosition, {600, 110});
  lObject.AddComponent<Image>();
  Button& lButton = lObject.AddComponent<Button>();
  // Without a text id the button shows its own object name: "Play" with an empty id reads "Play".
  // With an id the label starts empty and the translation supplies the text.
  Label("Label", lObject.GetTransform(), {0, 0}, aTranslator, aTextId, aTextId.empty() ? aName : "");
  if (aOnClick) lButton.onClick.AddSceneListener(std::move(aOnClick));
  return lButton;
}

Text* ButtonLabel(Button& aButton) {
  Transform* lLabel = aButton.GetTransform().Find("Label");
  return lLabel ? lLabel->GetGameObject().GetComponent<Text>() : nullptr;
}

void ExtraTexts(MenuTranslator& aTranslator, std::initializer_list<const char*> aIds) {
  // The table of extra texts is optional, so the first call creates it and later calls add to it.
  if (!aTranslator.allExtraText) aTranslator.allExtraText.emplace();
  for (const char* lId : aIds) aTranslator.allExtraText->Add(lId, "");
}

Button& CloseButton(Transform& aParent, Vector2 aPosition, MenuTranslator* aTranslator) {
  // The manager is looked up at each click, so the button can be built before a manager exists and
  // does nothing while there is none.
  return LabelledButton("CloseButton", aParent, aPosition, aTranslator, "CLOSE", [] {
    if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenu();
  });
}

GameObject& Hidden(GameObject& aObject) {
  aObject.SetActive(false);
  return aObject;
}
}  // namespace MenuBuilder
