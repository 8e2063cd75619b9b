/*
 * Calls MouseExitAction once per interactable when the global switch goes off, by comparing the
 * switch with the value each one saw in its previous update.
 */
#include "framework/reelkit/ReelkitInteractable.h"

#include "engine/Input.h"

namespace Brassfern::Reelkit {

bool& ReelkitInteractable::canInteract() {
  static bool sCanInteract = true;
  return sCanInteract;
}

void ReelkitInteractable::InteractableUpdate() {
  if (previousCanInteract && !canInteract()) {
    const Vector3 lPointer = Input::MousePosition();
    MouseExitAction({lPointer.x, lPointer.y}, true);
  }
  previousCanInteract = canInteract();
}

}  // namespace Brassfern::Reelkit
