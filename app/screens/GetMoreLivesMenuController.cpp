/*
 * Switches the after-purchase content on or off from the purchase button's own ownership check, so
 * a missing button counts as not owned and hides it.
 */
#include "app/screens/GetMoreLivesMenuController.h"

#include "app/screens/ItemPurchaseButton.h"
#include "engine/GameObject.h"

bool GetMoreLivesMenuController::IsOwned() const {
  const ItemPurchaseButton* lButton = lifeIncreasebutton.Get();
  return lButton && lButton->IsOwned();
}

void GetMoreLivesMenuController::RefreshOwnedContent() {
  if (GameObject* lContent = afterPurchaseContent.Get()) lContent->SetActive(IsOwned());
}

void GetMoreLivesMenuController::OnEnable() { RefreshOwnedContent(); }
