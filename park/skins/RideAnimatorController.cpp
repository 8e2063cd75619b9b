/*
 * Stores the running flag and copies it to the animator on a change or on enable; repeated values
 * are ignored.
 */
#include "park/skins/RideAnimatorController.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

void RideAnimatorController::SetIsRunning(bool aRunning) {
  if (aRunning == isRunning) return;
  isRunning = aRunning;
  if (GetGameObject().ActiveInHierarchy()) Refresh();
}

void RideAnimatorController::Refresh() {
  if (Animator* lAnimator = GetComponent<Animator>()) lAnimator->SetBool(isRunningBool, isRunning);
}
