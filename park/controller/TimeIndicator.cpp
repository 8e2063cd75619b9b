/*
 * Runs the countdown over a building under construction. Initialize places the clock, writes the
 * text once and starts a routine that rewrites it each real second until Disable stops it. The
 * time left is not counted down locally: a refresh derives it anew from the saved build start, the
 * task's duration and the server time.
 */
#include "park/controller/TimeIndicator.h"

#include "app/playerdata/PersistentGameData.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "online/PlayFabManager.h"
#include "park/buildings/BuildTimeText.h"
#include "park/buildings/OverworldTaskObject.h"
#include "park/controller/PromptAnchors.h"
#include "park/controller/PromptOffset.h"
#include "story/TaskObject.h"
#include "story/TaskObjectData.h"

TaskObjectData* TimeIndicator::SaveData() const {
  PersistentGameData* lData = PersistentGameData::Instance();
  return lData ? lData->TaskObjectData().get() : nullptr;
}

void TimeIndicator::Initialize(OverworldTaskObject& aBuilding) {
  cachedTaskObject = Handle<OverworldTaskObject>(&aBuilding);
  const Vector3 lAnchor = PromptAnchors::ClockAnchorOf(aBuilding);
  const PromptOffset* lOffset = aBuilding.GetComponent<PromptOffset>();
  GetTransform().SetPosition(lAnchor + (lOffset ? lOffset->researchIndicatorPositionOffset : Vector3{0, 0, 0}));
  if (GameObject* lContent = content.Get())
    lContent->GetTransform().SetLocalScale(lContent->GetTransform().LocalScale() +
                                           (lOffset ? lOffset->researchIndicatorScaleOffset : Vector3{0, 0, 0}));
  RefreshTime();
  if (Animator* lAnimator = myAnimator.Get()) lAnimator->SetTrigger("FadeIn");
  // A clock that is already ticking is stopped first, so that a repeated Initialize does not leave
  // two routines writing the same text.
  if (ticking) StopRoutine(update);
  update = StartRoutine(DoClock());
}

Routine TimeIndicator::DoClock() {
  ticking = true;
  while (true) {
    // The wait comes before the refresh because Initialize has already written the first text.
    co_await WaitForSecondsRealtime(1);
    RefreshTime();
  }
}

TimeSpan TimeIndicator::TimeRemaining() const {
  const DateTime lNow = PlayFabManager::ServerTime();
  const OverworldTaskObject* lBuilding = cachedTaskObject.Get();
  TaskObjectData* lSave = SaveData();
  DateTime lStart;
  // The -1 stands for an unknown start; RefreshTime shows it as 00:00:00, the same as a finished
  // build.
  if (!lBuilding || !lBuilding->TaskData() || !lSave || !lSave->TryGetBuildTime(*lBuilding->TaskData(), lStart))
    return TimeSpan::FromSeconds(-1);
  // A build of 3600 seconds begun 600 seconds ago leaves 3000; once the end has passed, the result
  // is negative.
  return lStart.AddSeconds(lBuilding->TaskData()->buildDurationSeconds) - lNow;
}

void TimeIndicator::RefreshTime() {
  Text* lText = timerTextBox.Get();
  if (!lText) return;
  const TimeSpan lLeft = TimeRemaining();
  lText->SetText(lLeft.TotalSeconds() > 0 ? BuildTimeText(lLeft) : std::string("00:00:00"));
}

void TimeIndicator::Disable() {
  if (Animator* lAnimator = myAnimator.Get()) lAnimator->SetTrigger("FadeOut");
  if (ticking) StopRoutine(update);
  // Cleared by hand, because the stopped loop has no exit of its own that would do it.
  ticking = false;
}

void TimeIndicator::OnTap() {
  if (OverworldTaskObject* lBuilding = cachedTaskObject.Get()) lBuilding->HandleInteraction();
}
OverworldTaskObject* TimeIndicator::Building() const { return cachedTaskObject.Get(); }
