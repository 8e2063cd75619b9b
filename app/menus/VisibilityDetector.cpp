/*
 * Turns two named messages into one flag; other names return false and leave it unchanged.
 */
#include "app/menus/VisibilityDetector.h"

bool VisibilityDetector::HandleMessage(std::string_view aName, const MessageArg& aArg) {
  (void)aArg;
  if (aName == "OnBecameVisible") {
    isVisible = true;
    return true;
  }
  if (aName == "OnBecameInvisible") {
    isVisible = false;
    return true;
  }
  return false;
}
