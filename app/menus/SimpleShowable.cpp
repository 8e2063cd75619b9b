/*
 * Switches the canvas before raising the event, so listeners already see the new state.
 */
#include "app/menus/SimpleShowable.h"

void SimpleShowable::Show() {
  SetCanvasEnabled(true);
  onShow.Invoke(this);
}

void SimpleShowable::Hide() {
  SetCanvasEnabled(false);
  onHide.Invoke(this);
}
