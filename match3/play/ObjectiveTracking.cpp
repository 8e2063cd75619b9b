/*
 * Writes one objective's labels, icon tint and met mark from displayCount and requiredCount, so a
 * pop that is counted but not yet displayed changes nothing here.
 */
#include "match3/play/ObjectiveTracking.h"

#include <string>

namespace {
constexpr float kMetTint = 0.5f;  // a met objective's icon is tinted half-way to black
}

void ObjectiveTracking::UpdateText() {
  const int32_t lRemaining = requiredCount - displayCount;
  const bool lMet = lRemaining <= 0;
  // A met panel shows the required count twice: 12 displayed of 10 required reads "10/10", while 7
  // reads "7/10".
  const std::string lPanel = lMet ? std::to_string(requiredCount) + "/" + std::to_string(requiredCount)
                                  : std::to_string(displayCount) + "/" + std::to_string(requiredCount);
  if (Image* lIcon = iconImage.Get()) lIcon->SetColor(lMet ? Vec::LerpColor(Colors::White, Colors::Black, kMetTint) : Colors::White);
  // The trigger is set again on each call made while the objective is met.
  if (lMet) {
    if (Animator* lAnimator = successAnimator.Get()) lAnimator->SetTrigger("Activate");
  }
  if (Text* lText = primaryUI.Get()) lText->SetText(lMet ? "" : std::to_string(lRemaining));
  for (Text* lText : {outOfMovesUI.Get(), endGameUI.Get()})
    if (lText) lText->SetText(lPanel);
  for (Text* lMark : {outOfMovesSuccessText.Get(), endGameSuccessText.Get()}) {
    if (!lMark) continue;
    lMark->SetText(lMet ? "O" : "X");
    lMark->SetColor(lMet ? succeededColor : failedColor);
  }
}
