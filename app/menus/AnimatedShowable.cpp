/*
 * Shows and hides a panel by flipping an animator flag and switching its canvases. Show enables
 * the canvases before the animation starts; Hide delays switching them off so the animation can be
 * seen.
 */
#include "app/menus/AnimatedShowable.h"

#include "engine/GameObject.h"

bool AnimatedShowable::IsShowing() const {
  const Animator* lAnimator = animator.Get();
  return lAnimator && lAnimator->GetBool(animatorParam);
}

void AnimatedShowable::Show() {
  SetCanvasEnabled(true);
  if (Animator* lAnimator = animator.Get()) lAnimator->SetBool(animatorParam, true);
  onShow.Invoke(this);
}

void AnimatedShowable::Hide() {
  if (Animator* lAnimator = animator.Get()) lAnimator->SetBool(animatorParam, false);
  if (disableCanvaseOnHide && GetGameObject().ActiveInHierarchy()) StartRoutine(DelayedCanvasOff());
  onHide.Invoke(this);
}

// Skips the delay and does not raise onHide, unlike Hide.
void AnimatedShowable::InstantHide() {
  SetCanvasEnabled(false);
  if (Animator* lAnimator = animator.Get()) lAnimator->SetBool(animatorParam, false);
}

Routine AnimatedShowable::DelayedCanvasOff() {
  co_await WaitForSeconds(kCanvasOffDelay);
  // A show in the meantime keeps the panel visible.
  if (!IsShowing()) SetCanvasEnabled(false);
}
