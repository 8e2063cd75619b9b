/*
 * Holds one skin and its selected state, and redraws when either changes or when the object is
 * enabled. Refresh works from the stored values alone, so the setters may be called in any order.
 */
#include "park/buildings/SkinButtonController.h"

#include "engine/GameObject.h"
#include "engine/UIGraphic.h"

void SkinButtonController::SetSkin(const TaskObjectSkin* aSkin) {
  // Changed when a skin appears or disappears, or when the icon differs. A skin with the same icon
  // is still stored, but nothing is redrawn.
  const bool lChanged = (aSkin == nullptr) != !skin || (aSkin && skin && aSkin->iconResource != skin->iconResource);
  if (aSkin)
    skin = *aSkin;
  else
    skin.reset();
  if (lChanged) Refresh();
}

void SkinButtonController::SetSelected(bool aSelected) {
  if (aSelected == selected) return;
  selected = aSelected;
  Refresh();
}

Button* SkinButtonController::GetButton() {
  if (!button.Get()) button = Handle<Button>(GetComponent<Button>());
  return button.Get();
}

void SkinButtonController::Refresh() {
  Button* lButton = GetButton();
  if (skin) {
    if (Image* lIcon = icon.Get()) lIcon->SetSprite(skin->Icon());
    if (GameObject* lHighlight = highlight.Get()) lHighlight->SetActive(selected);
    if (lButton) lButton->GetGameObject().SetActive(true);
  } else {
    if (Image* lIcon = icon.Get()) lIcon->SetSprite("");
    if (lButton) lButton->GetGameObject().SetActive(false);
  }
}
