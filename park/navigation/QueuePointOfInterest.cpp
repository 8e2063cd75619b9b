/*
 * Runs a waiting line for guests. ExecuteInteraction starts DoJoin, which walks a guest to the
 * tail and into guestQueue, and a single DoDequeue routine takes guests from the front until the
 * line is empty. Guests are held by handle and looked up again after each wait, since they may
 * vanish meanwhile.
 */
#include "park/navigation/QueuePointOfInterest.h"

#include <algorithm>

#include "app/menus/MaterialOpacity.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "park/guests/OverworldGuest.h"

// Room for one more than there are places: with 3 queue points a fourth guest waits at the tail.
bool QueuePointOfInterest::HasVacancy() const { return guestQueue.size() <= queuePoints.size(); }

void QueuePointOfInterest::DropGone() {
  guestQueue.erase(std::remove_if(guestQueue.begin(), guestQueue.end(), [](const Handle<OverworldGuest>& h) { return !h.Get(); }),
                   guestQueue.end());
}

bool QueuePointOfInterest::ExecuteInteraction(OverworldGuest& aGuest) {
  DropGone();
  if (!HasVacancy()) return false;
  StartRoutine(DoJoin(Handle<OverworldGuest>(&aGuest)));
  return true;
}

Routine QueuePointOfInterest::DoJoin(Handle<OverworldGuest> aGuest) {
  OverworldGuest* lGuest = aGuest.Get();
  if (!lGuest) co_return;
  const Vector3 lTail = GetTransform().Position();
  RoutineHandle lWalk = lGuest->MoveTo(lTail);
  co_await lWalk;
  lGuest = aGuest.Get();
  if (!lGuest) co_return;
  DropGone();
  // Vacancy is tested again because walking to the tail reserves nothing and others may have
  // joined meanwhile.
  if (!Arrived(*lGuest, lTail) || !HasVacancy()) {
    Complete(aGuest, false);
    co_return;
  }
  const size_t n = guestQueue.size();
  guestQueue.push_back(aGuest);
  if (n < queuePoints.size()) {
    RoutineHandle lToPlace = lGuest->MoveTo(queuePoints[n]);
    co_await lToPlace;
  }
  if (!dequeueRoutine.IsRunning()) dequeueRoutine = StartRoutine(DoDequeue());
}

Routine QueuePointOfInterest::DoDequeue() {
  while (true) {
    DropGone();
    if (guestQueue.empty()) {
      dequeueRoutine = {};
      co_return;
    }
    Handle<OverworldGuest> lRider = guestQueue.front();
    guestQueue.pop_front();
    if (OverworldGuest* lGuest = lRider.Get()) {
      if (MaterialOpacity* lOpacity = lGuest->GetComponent<MaterialOpacity>()) lOpacity->SetOpacity(0, true);
      RoutineHandle lWalk = lGuest->MoveTo(entrance);
      co_await lWalk;
    }
    const double lArrived = Time::ScaledTimeAsDouble();
    const size_t lMove = std::min(guestQueue.size(), queuePoints.size());
    for (size_t i = 0; i < lMove; ++i) {
      // The queue can shrink during the waits in this loop, so the index is checked anew.
      if (i >= guestQueue.size()) break;
      if (OverworldGuest* lNext = guestQueue[i].Get()) {
        RoutineHandle lStep = lNext->MoveTo(queuePoints[i]);
        co_await lStep;
      }
    }
    // Time spent moving up counts: with 4 seconds set and 1.5 used, 2.5 remain.
    const double lLeft = static_cast<double>(minSecondsBetweenDequeue) - (Time::ScaledTimeAsDouble() - lArrived);
    if (lLeft > 0) co_await WaitForSeconds(lLeft, Poll::Now);
    if (OverworldGuest* lGuest = lRider.Get()) {
      if (hasExit) lGuest->Warp(exit);
      if (MaterialOpacity* lOpacity = lGuest->GetComponent<MaterialOpacity>()) lOpacity->SetOpacity(1, true);
      Complete(lRider, true);
    }
  }
}
