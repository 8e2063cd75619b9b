/*
 * Samples and caches the navigation areas under a point of interest, reports finished visits and
 * tests whether a guest has arrived.
 */
#include "park/navigation/BasePointOfInterest.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "park/guests/OverworldGuest.h"

NavAreaMask BasePointOfInterest::AreaMask() {
  if (!isAreaMaskCalculated) RecalculateAreaMask();
  return areaMask;
}

void BasePointOfInterest::RecalculateAreaMask() {
  NavMeshHit lHit;
  if (NavMesh::SamplePosition(GetTransform().Position(), lHit, kSampleRadius, NavMesh::kAllAreas)) {
    SetAreaMask(lHit.mask);
    return;
  }
  Log::ErrorF("{} is not on the NavMesh!", GetGameObject().GetName());
  // Storing 0 also marks the mask as calculated, so AreaMask does not sample or log again until a
  // recalculation.
  SetAreaMask(0);
}

void BasePointOfInterest::Complete(Handle<OverworldGuest> aGuest, bool aSuccess) {
  if (OverworldGuest* lGuest = aGuest.Get()) OnInteractionCompleted().Invoke(this, lGuest, aSuccess);
}

bool BasePointOfInterest::Arrived(const OverworldGuest& aGuest, const Vector3& aTarget) {
  return glm::length(aGuest.GetTransform().Position() - aTarget) <= kArrivalDistance;
}
