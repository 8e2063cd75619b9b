/*
 * Forwards the button's action to the customer support service's FAQ screen.
 */
#include "app/HelpShiftButton.h"

#include "services/CustomerSupport.h"

void HelpShiftButton::ShowFAQ() {
  CustomerSupport::ShowFAQs();
}
