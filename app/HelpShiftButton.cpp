#include "app/HelpShiftButton.h"

#include "app/detail/ScreenServices.h"

void HelpShiftButton::ShowFAQ() {
  if (const auto& lShowFaq = ScreenServices::Current().showFaq) lShowFaq();
}
