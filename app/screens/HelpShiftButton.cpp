/*
 * Passes the press straight to CustomerSupport and keeps no state.
 */
#include "app/screens/HelpShiftButton.h"

#include "services/CustomerSupport.h"

void HelpShiftButton::ShowFAQ() {
  CustomerSupport::ShowFAQs();
}
