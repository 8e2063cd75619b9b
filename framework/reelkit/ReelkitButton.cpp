/*
 * Answers touch and motion: ReelkitButton turns pointer events into animator triggers, while the
 * other two components send a text through a ReelkitActor.
 */
#include "framework/reelkit/ReelkitButton.h"

#include "engine/GameObject.h"
#include "engine/Input.h"

namespace Brassfern::Reelkit {

void ReelkitButton::MouseDownAction(Vector2 aPosition) {
  (void)aPosition;
  Animator* lAnimator = myAnimator.Get();
  if (!lAnimator) return;
  // Clears what an earlier release or exit may have left set, so that it can't disturb the new
  // press.
  lAnimator->ResetTrigger("ButtonUp");
  lAnimator->ResetTrigger("ButtonOut");
  lAnimator->SetTrigger("ButtonDown");
}

void ReelkitButton::MouseUpAction(Vector2 aPosition) {
  (void)aPosition;
  if (Animator* lAnimator = myAnimator.Get()) lAnimator->SetTrigger("ButtonUp");
}

void ReelkitButton::MouseExitAction(Vector2 aPosition, bool aInteractChange) {
  (void)aPosition;
  (void)aInteractChange;
  if (Animator* lAnimator = myAnimator.Get()) lAnimator->SetTrigger("ButtonOut");
}

void ReelkitButton::MouseEnterAction(Vector2 aPosition) {
  (void)aPosition;
  // Cancels a ButtonOut still pending when the finger comes back.
  if (Animator* lAnimator = myAnimator.Get()) lAnimator->ResetTrigger("ButtonOut");
}

void ReelkitTriggerOnClick::MouseUpAction(Vector2 aPosition) {
  (void)aPosition;
  // Covers a release that arrives before Start has taken the actor.
  if (!myActor) myActor = &ReelkitActor::TakeOrAdd(GetGameObject());
  myActor->TriggerString(aValue);
}

void ReelkitTriggerOnShake::Update() {
  // The length takes all axes together: (1.2, 0, 1) gives about 1.56 and sends, while exactly 1.5
  // doesn't.
  if (glm::length(Input::Acceleration()) <= kShakeThreshold) return;
  if (!actor) actor = &ReelkitActor::TakeOrAdd(GetGameObject());
  actor->TriggerString(trigger);
}

}  // namespace Brassfern::Reelkit
