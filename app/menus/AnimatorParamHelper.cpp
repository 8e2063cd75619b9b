/*
 * Sets a named flag on the animator of its own object; each call looks the animator up and does
 * nothing without one.
 */
#include "app/menus/AnimatorParamHelper.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

void AnimatorParamHelper::SetBoolTrue(const std::string& aParam) {
  if (Animator* lAnimator = GetComponent<Animator>()) lAnimator->SetBool(aParam, true);
}

void AnimatorParamHelper::SetBoolFalse(const std::string& aParam) {
  if (Animator* lAnimator = GetComponent<Animator>()) lAnimator->SetBool(aParam, false);
}
