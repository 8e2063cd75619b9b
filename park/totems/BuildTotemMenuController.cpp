/*
 * Fills the totem menu for one plot, keeps track of the chosen button and puts the chosen totem on
 * the plot. Initialize must come first, as it sets the plot and creates the buttons. A tap travels
 * from the button to the menu, which alone decides which button is selected, and
 * PlaceSelectedTotem then applies that choice.
 */
#include "park/totems/BuildTotemMenuController.h"

#include "app/menus/MenuManager.h"
#include "app/menus/BaseShowable.h"
#include "app/localization/MenuTranslator.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "park/totems/TotemData.h"
#include "park/totems/TotemObject.h"
#include "park/totems/TotemObjectManager.h"

void BuildTotemMenuController::Initialize(TotemObject& aPlot) {
  totemPlot = &aPlot;
  for (const Handle<TotemButtonController>& lOld : totemButtons)
    if (TotemButtonController* lButton = lOld.Get()) {
      // Hidden first, so the old button is out of sight whenever the destruction takes effect.
      lButton->GetGameObject().SetActive(false);
      GameObject::Destroy(&lButton->GetGameObject());
    }
  // Emptied before the early return below, so a missing manager or template gives an empty menu
  // and no handles to old buttons.
  totemButtons.clear();
  activeButton = {};
  TotemObjectManager* lManager = TotemObjectManager::Instance();
  GameObject* lTemplate = totemSkinPrefab.Get();
  if (!lManager || !lTemplate) return;
  const TotemData* lOnPlot = aPlot.Totem();
  for (TotemData* lTotem : lManager->GetAvailableTotems()) {
    GameObject& lObject = GameObject::Instantiate(*lTemplate, totemContent.Get());
    lObject.SetName("Totem-" + lTotem->id);
    TotemButtonController* lButton = lObject.GetComponent<TotemButtonController>();
    if (!lButton) continue;
    // Must come before SelectTotem, because it resets the selected state and would wipe out the
    // highlight of the totem already on the plot.
    lButton->Initialize(*this, lTotem);
    totemButtons.emplace_back(lButton);
    if (lOnPlot && lOnPlot->id == lTotem->id) SelectTotem(*lButton);
  }
}

void BuildTotemMenuController::SelectTotem(TotemButtonController& aButton) {
  // The old button is switched off only if it is a different one, so tapping the selected totem
  // again changes nothing.
  if (TotemButtonController* lOld = activeButton.Get(); lOld && lOld != &aButton) lOld->SetSelected(false);
  activeButton = &aButton;
  aButton.SetSelected(true);
}

void BuildTotemMenuController::PlaceSelectedTotem() {
  TotemButtonController* lButton = activeButton.Get();
  TotemObject* lPlot = totemPlot.Get();
  TotemObjectManager* lManager = TotemObjectManager::Instance();
  if (!lButton && lPlot) {
    // Nothing to place: the menu stays open and says so.
    if (MenuManager* lMenus = MenuManager::Instance())
      lMenus->TriggerMessagePopup("Totems", "Choose a totem first, then place it.");
    return;
  }
  if (!lButton || !lPlot || !lManager) return;
  // The definition is looked up by id at this moment, as the button stores no pointer to it.
  if (TotemData* lTotem = lManager->Definition(lButton->totemId)) lPlot->ApplyTotem(*lTotem);
  if (MenuManager* lMenus = MenuManager::Instance())
    if (auto* lPanel = GetGameObject().GetComponent<BaseShowable>(); lPanel && lPanel->IsShowing()) lMenus->CloseMenu(lPanel);
}

void TotemButtonController::Initialize(BuildTotemMenuController& aMenu, TotemData* aTotem) {
  menu = &aMenu;
  totemId = aTotem ? aTotem->id : std::string();
  // Set directly and not through SetSelected, as the Refresh at the end draws the state anyway.
  mSelected = false;
  if (aTotem)
    if (Text* lLabel = GetGameObject().GetComponentInChildren<Text>()) {
      // The translator belongs to the menu's object; without one the label shows the untranslated
      // name.
      const MenuTranslator* lTranslator = aMenu.GetGameObject().GetComponent<MenuTranslator>();
      lLabel->SetText(lTranslator ? lTranslator->GetAltText(aTotem->totemName) : aTotem->totemName);
    }
  Refresh();
}

void TotemButtonController::SetSelected(bool aSelected) {
  if (mSelected == aSelected) return;
  mSelected = aSelected;
  Refresh();
}

void TotemButtonController::SelectTotem() {
  if (BuildTotemMenuController* lMenu = menu.Get()) lMenu->SelectTotem(*this);
}

// Finds the totem by id on each call. If the id is missing or unknown, the button hides itself
// altogether.
void TotemButtonController::Refresh() {
  TotemObjectManager* lManager = TotemObjectManager::Instance();
  TotemData* lTotem = lManager && lManager->Totems() && !totemId.empty() ? lManager->Totems()->Find(totemId) : nullptr;
  if (Image* lIcon = icon.Get()) lIcon->SetSprite(lTotem ? lTotem->totemSprite : std::string());
  if (GameObject* lHighlight = highlight.Get()) lHighlight->SetActive(lTotem && mSelected);
  GetGameObject().SetActive(lTotem != nullptr);
}
