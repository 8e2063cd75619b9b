/*
 * Writes both strings to their text boxes and skips a box that is absent.
 */
#include "app/menus/ErrorPopupController.h"

void ErrorPopupController::SetMessage(const std::string& aTitle, const std::string& aMessage) {
  if (Text* lTitle = title.Get()) lTitle->SetText(aTitle);
  if (Text* lDescription = description.Get()) lDescription->SetText(aMessage);
}
