/*
 * Turns a draining count of taps into a spawn of the ticket tutorial: AreaTapped fills the count,
 * and Update drains it and compares it with the threshold.
 */
#include "park/tutorial/UIRedirectionScript.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "park/tutorial/ParkTutorialController.h"
#include "story/StoryManager.h"

void UIRedirectionScript::Start() {
  if (!parkTutorialCtrl.Get()) parkTutorialCtrl = GameObject::FindObjectOfType<ParkTutorialController>();
}

void UIRedirectionScript::Update() {
  StoryManager* lStory = StoryManager::Instance();
  if (!lStory || lStory->IsCutsceneActive() || lStory->IsStoryPartComplete(ParkTutorialController::kRideIncomeStoryPart))
    return;
  if (tapsVal > 0) {
    // The drain comes before the comparison: at rate 1 and a 0.1 s frame, four quick taps leave
    // 3.9, which is enough.
    tapsVal -= tapDropRate * Time::DeltaTime();
    if (tapsVal > kTapsToRedirect && !isTriggered) {
      Log::Info("Player taps detected, Redirecting tutorial");
      isTriggered = true;
      if (ParkTutorialController* lController = parkTutorialCtrl.Get())
        lController->SpawnTutorialObject(static_cast<int>(ParkTutorialID::REDIRECT_TICKETS));
      tapsVal = 0;
    }
  } else {
    isTriggered = false;
    tapsVal = 0;
  }
}
