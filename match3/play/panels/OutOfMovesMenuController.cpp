/*
 * Binds the back key to giving up for as long as the panel shows, and removes the live event's
 * icons when the component is disabled.
 */
#include "match3/play/panels/OutOfMovesMenuController.h"

#include "app/menus/BackButtonManager.h"
#include "engine/GameObject.h"
#include "engine/UIGraphic.h"
#include "match3/board/Match3PublicInterface.h"

void OutOfMovesMenuController::OnShow() {
  BackButtonManager* lBack = BackButtonManager::Instance();
  // Zero or more is the id of a registered override, so a second OnShow does not add another that
  // OnHide could no longer remove.
  if (!lBack || backOverride >= 0) return;
  Handle<Match3PublicInterface> lMatch3 = matchInterface;
  backOverride = static_cast<int64_t>(lBack->AddOverrideEvent([lMatch3] {
    if (Match3PublicInterface* lFacade = lMatch3.Get()) lFacade->GiveUp();
  }));
}

void OutOfMovesMenuController::OnHide() {
  if (backOverride < 0) return;
  if (BackButtonManager* lBack = BackButtonManager::Instance()) lBack->RemoveOverrideEvent(static_cast<uint64_t>(backOverride));
  backOverride = -1;
}

void OutOfMovesMenuController::Clear() {
  for (const auto& lIcon : iconList)
    if (GameObject* lObject = lIcon.Get()) GameObject::Destroy(lObject);
  // The handles are dropped too, so a repeated Clear finds nothing to destroy.
  iconList.clear();
}

void OutOfMovesMenuController::MakeGiveUpButtonInteractive() {
  if (Button* lButton = giveUpButton.Get(); lButton && !lButton->IsInteractable()) lButton->SetInteractable(true);
}

void OutOfMovesMenuController::OnDisable() { Clear(); }
