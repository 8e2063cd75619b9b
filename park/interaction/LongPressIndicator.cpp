/*
 * Shows a filling ring while a long press builds up. One component listens to the dispatcher and,
 * for a pressed Button3D whose onLongPress has scene listeners, also listens to that button during
 * the press. The button's tap time-out starts the other component's countdown. An abort, the end
 * of the press or a disabled UI component resets and hides the ring, and the countdown does the
 * same itself when its time is up.
 */
#include "park/interaction/LongPressIndicator.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "park/interaction/Button3D.h"
#include "park/interaction/InteractionController.h"

// Copies only the settings and references; the progress, the showing flag and the running routine
// are not taken over, so a copy cannot stop its source's countdown.
LongPressIndicatorController::LongPressIndicatorController(const LongPressIndicatorController& aOther)
    : Component(aOther),
      animatorProgressFloat(aOther.animatorProgressFloat),
      animator(aOther.animator),
      ring(aOther.ring),
      ringText(aOther.ringText) {}

void LongPressIndicatorController::Awake() { StopProgress(); }

std::string LongPressIndicatorController::RingText(float aProgress) {
  // Rounds down, so the last cell fills only at progress 1: with ten cells, 0.58 would give five
  // filled. The clamps keep both counts from going negative before the casts to size_t.
  const int lFilled = Mathf::Clamp(static_cast<int>(std::floor(Mathf::Clamp01(aProgress) * kRingCells)), 0, kRingCells);
  return "[" + std::string(static_cast<size_t>(lFilled), '#') + std::string(static_cast<size_t>(kRingCells - lFilled), '.') + "]";
}

void LongPressIndicatorController::SetProgress(float aProgress) {
  progress = aProgress;
  if (Animator* lAnimator = animator.Get()) lAnimator->SetFloat(animatorProgressFloat, aProgress);
  if (Text* lText = ringText.Get()) lText->SetText(RingText(aProgress));
}

void LongPressIndicatorController::StartProgress(float aDuration) {
  if (!progressRoutine.IsEmpty()) StopRoutine(progressRoutine);
  progressRoutine = {};
  // A duration of zero or less still cancels the countdown that was running, but starts none.
  if (aDuration <= 0) return;
  showing = true;
  if (GameObject* lRing = ring.Get()) lRing->SetActive(true);
  progressRoutine = StartRoutine(DoProgress(aDuration));
}

void LongPressIndicatorController::StopProgress() {
  if (!progressRoutine.IsEmpty()) StopRoutine(progressRoutine);
  progressRoutine = {};
  SetProgress(0);
  showing = false;
  if (GameObject* lRing = ring.Get()) lRing->SetActive(false);
}

Routine LongPressIndicatorController::DoProgress(float aDuration) {
  if (aDuration <= 0) co_return;
  const double lStart = Time::ScaledTimeAsDouble();
  SetProgress(0);
  for (;;) {
    // Subtracted as doubles and only then narrowed, so short steps stay exact enough late in a
    // long session.
    const float lElapsed = static_cast<float>(Time::ScaledTimeAsDouble() - lStart);
    if (lElapsed >= aDuration) {
      // Forgotten first, so StopProgress does not try to stop the very routine that is calling it.
      progressRoutine = {};
      StopProgress();
      co_return;
    }
    // For a 0.8 s countdown, 0.4 s elapsed gives 0.5.
    SetProgress(Mathf::Clamp01(lElapsed / aDuration));
    co_await NextFrame();
  }
}

InteractionUIController::InteractionUIController(const InteractionUIController& aOther)
    : Component(aOther), longPressIndicator(aOther.longPressIndicator) {}

void InteractionUIController::Start() { connectRoutine = StartRoutine(DoConnect()); }

Routine InteractionUIController::DoConnect() {
  // The dispatcher may come up after the UI.
  while (!InteractionController::Instance()) co_await NextFrame();
  InteractionController& lController = *InteractionController::Instance();
  if (LongPressIndicatorController* lIndicator = longPressIndicator.Get()) lIndicator->StopProgress();
  Handle<InteractionUIController> lSelf(this);
  const Handle<Object> lOwner(this);
  startListener = lController.OnInteractionStart().AddListener(
      [lSelf](IInteractable3D* a) {
        if (auto* l = lSelf.Get()) l->HandleInteractionStart(a);
      },
      lOwner);
  endListener = lController.OnInteractionEnd().AddListener(
      [lSelf](IInteractable3D* a) {
        if (auto* l = lSelf.Get()) l->HandleInteractionEnd(a);
      },
      lOwner);
  updateListener = lController.OnInteractionUpdate().AddListener(
      [lSelf](IInteractable3D* a) {
        if (auto* l = lSelf.Get()) l->HandleInteractionUpdate(a);
      },
      lOwner);
  connectRoutine = {};
}

void InteractionUIController::Disconnect() {
  if (InteractionController* lController = InteractionController::Instance()) {
    lController->OnInteractionStart().RemoveListener(startListener);
    lController->OnInteractionEnd().RemoveListener(endListener);
    lController->OnInteractionUpdate().RemoveListener(updateListener);
  }
  startListener = updateListener = endListener = 0;
}

void InteractionUIController::OnDisable() {
  Disconnect();
  if (LongPressIndicatorController* lIndicator = longPressIndicator.Get()) lIndicator->StopProgress();
}

void InteractionUIController::HandleInteractionStart(IInteractable3D* aInteractable) {
  auto* lButton = dynamic_cast<Button3D*>(aInteractable);
  if (!lButton) return;
  currentButton = lButton;
  // Without a scene-bound long press there is nothing to count down to, so the ring stays hidden.
  // The listeners added below are not scene listeners; they belong to this one press.
  if (lButton->onLongPress.SceneListenerCount() == 0) return;
  Handle<InteractionUIController> lSelf(this);
  timedOutListener = lButton->onTapTimedOut.AddListener([lSelf] {
    if (auto* l = lSelf.Get()) l->HandleTapTimedOut();
  });
  abortListener = lButton->onInteractionAborted.AddListener([lSelf] {
    if (auto* l = lSelf.Get()) l->HandleLongPressAbort();
  });
}

void InteractionUIController::HandleInteractionUpdate(IInteractable3D*) {
  if (!isInterrupted) return;
  // Cleared before ending, so one interruption ends one press. The dispatcher does nothing more
  // after publishing the update, so the press can be ended from inside this event, and it goes
  // through the normal release path.
  isInterrupted = false;
  if (InteractionController* lController = InteractionController::Instance()) lController->EndInteraction();
}

// The ring covers only what is left of the long press once the tap time is over: 1.0 - 0.2 = 0.8 s
// with the defaults.
void InteractionUIController::HandleTapTimedOut() {
  const InteractionController::TouchConfig& lConfig = InteractionController::ActiveConfig();
  if (LongPressIndicatorController* lIndicator = longPressIndicator.Get())
    lIndicator->StartProgress(lConfig.longPressDuration - lConfig.tapTimeout);
}

// Button3D ignores held frames after an abort, so no later time-out restarts the ring during this
// press.
void InteractionUIController::HandleLongPressAbort() {
  if (LongPressIndicatorController* lIndicator = longPressIndicator.Get()) lIndicator->StopProgress();
}

void InteractionUIController::HandleInteractionEnd(IInteractable3D* aInteractable) {
  auto* lButton = dynamic_cast<Button3D*>(aInteractable);
  if (!lButton) return;
  // The same test as at the start of the press, so the listeners are removed from the kind of
  // button that received them; otherwise they would pile up with each press.
  if (lButton->onLongPress.SceneListenerCount() > 0) {
    lButton->onTapTimedOut.RemoveListener(timedOutListener);
    lButton->onInteractionAborted.RemoveListener(abortListener);
  }
  timedOutListener = abortListener = 0;
  if (LongPressIndicatorController* lIndicator = longPressIndicator.Get()) lIndicator->StopProgress();
}
