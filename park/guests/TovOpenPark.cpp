/*
 * Each enabling of the action asks the guest manager to populate the park again; without a manager
 * it passes silently.
 */
#include "park/guests/TovOpenPark.h"

#include "framework/reelkit/ReelkitEventRegistry.h"
#include "park/guests/OverworldGuestManager.h"

void TovOpenPark::DoEnable(Brassfern::Reelkit::ReelkitSequence&) {
  if (OverworldGuestManager* lGuests = OverworldGuestManager::Instance()) lGuests->PopulatePark(spawnOutsideOfPark);
}

void TovOpenPark::Register() { REELKIT_REGISTER_EVENT(TovOpenPark); }
