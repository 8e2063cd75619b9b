/*
 * Fades the skip button in and out and reports its press once; Initialize starts it invisible, and
 * Upkeep has to be called regularly to move the fade.
 */
#include "match3/play/panels/SkipController.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "match3/board/Match3PublicInterface.h"

void SkipController::Initialize(Match3PublicInterface* aMatch3) {
  match3PubInt = aMatch3;
  if (CanvasGroup* lGroup = thisCanvasGroup.Get()) {
    lGroup->interactable = false;
    lGroup->blocksRaycasts = false;
    lGroup->alpha = 0;
  }
}

void SkipController::Upkeep() {
  CanvasGroup* lGroup = thisCanvasGroup.Get();
  if (!lGroup) return;
  const bool lLive = isButtonVisible && !isSkipActive;
  lGroup->interactable = lLive;
  lGroup->blocksRaycasts = lLive;
  const float lStep = Time::DeltaTime() * kFadeRate;
  // The step is scaled by elapsed time and clamped, so alpha stays within 0 to 1 at any frame
  // rate.
  lGroup->alpha = lLive ? std::min(lGroup->alpha + lStep, 1.0f) : std::max(lGroup->alpha - lStep, 0.0f);
  // Faded out, the button is not there at all (the terminal lists what is there).
  const bool lThere = lGroup->alpha > 0 || lLive;
  if (Canvas* lCanvas = GetGameObject().GetComponent<Canvas>(); lCanvas && lCanvas->IsEnabled() != lThere)
    lCanvas->SetEnabled(lThere);
}

void SkipController::ReportTapButtonPressed() {
  Log::Info("Skip button pressed");
  // Nothing in these methods clears isSkipActive, so further presses are ignored, and after the
  // first one Upkeep fades the button out.
  if (isSkipActive) return;
  isSkipActive = true;
  if (Match3PublicInterface* lMatch3 = match3PubInt.Get()) lMatch3->SetSkippingRewards(true);
  for (const auto& lObject : objectsToDisable)
    if (GameObject* lLive = lObject.Get()) lLive->SetActive(false);
}
