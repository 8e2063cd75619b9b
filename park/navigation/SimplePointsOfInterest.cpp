/*
 * Walks a guest to a spot, checks that it arrived, and reports the outcome through Complete once
 * the stay or the animations are over. ExecuteInteraction only starts the routine and returns true
 * at once, so that result says nothing about arrival. The routines hold a handle and look the
 * guest up again after the walk, since it may be destroyed meanwhile; a guest found gone there
 * ends the routine without a Complete call.
 */
#include "park/navigation/SimplePointsOfInterest.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "park/guests/OverworldGuest.h"

bool RestroomPointOfInterest::ExecuteInteraction(OverworldGuest& aGuest) {
  StartRoutine(DoInteraction(Handle<OverworldGuest>(&aGuest)));
  return true;
}

Routine RestroomPointOfInterest::DoInteraction(Handle<OverworldGuest> aGuest) {
  OverworldGuest* lGuest = aGuest.Get();
  if (!lGuest) co_return;
  // An unset spot falls back to the building's own position, so the guest still has somewhere to
  // go.
  Transform* lSpot = lGuest->IsMale() ? malePoint.Get() : femalePoint.Get();
  const Vector3 lTarget = lSpot ? lSpot->Position() : GetTransform().Position();
  RoutineHandle lWalk = lGuest->MoveTo(lTarget);
  co_await lWalk;
  lGuest = aGuest.Get();
  if (!lGuest) co_return;
  // Measured from the spot the guest was sent to: a spot placed away from the building's own point
  // still counts a guest who reached it.
  if (!Arrived(*lGuest, lTarget)) {
    Complete(aGuest, false);
    co_return;
  }
  co_await WaitForSeconds(timeInRestroom);
  Complete(aGuest, true);
}

bool SimplePointOfInterest::ExecuteInteraction(OverworldGuest& aGuest) {
  StartRoutine(DoInteraction(Handle<OverworldGuest>(&aGuest)));
  return true;
}

Routine SimplePointOfInterest::DoInteraction(Handle<OverworldGuest> aGuest) {
  OverworldGuest* lGuest = aGuest.Get();
  if (!lGuest) co_return;
  const Vector3 lTarget = GetTransform().Position();
  RoutineHandle lWalk = lGuest->MoveTo(lTarget);
  co_await lWalk;
  lGuest = aGuest.Get();
  if (!lGuest) co_return;
  if (!Arrived(*lGuest, lTarget)) {
    Complete(aGuest, false);
    co_return;
  }
  lGuest->GetTransform().SetRotation(GetTransform().Rotation());
  for (const POIAction& lAction : actions) {
    // An earlier action's pause may have outlasted the guest, so the pointer is fetched anew each
    // round.
    lGuest = aGuest.Get();
    if (!lGuest) co_return;
    if (Animator* lAnimator = lGuest->animator.Get(); lAnimator && !lAction.animatorTrigger.empty()) lAnimator->SetTrigger(lAction.animatorTrigger);
    if (lAction.pauseDuration > 0) co_await WaitForSeconds(lAction.pauseDuration);
  }
  Complete(aGuest, true);
}
