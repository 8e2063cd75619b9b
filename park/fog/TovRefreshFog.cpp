/*
 * Starts a fading fog refresh when the cutscene action is enabled, without waiting for the fade.
 */
#include "park/fog/TovRefreshFog.h"

#include "framework/reelkit/ReelkitEventRegistry.h"
#include "park/fog/FogManager.h"

void TovRefreshFog::DoEnable(Brassfern::Reelkit::ReelkitSequence&) {
  if (FogManager* lFog = FogManager::Instance()) lFog->RefreshFog(true);
}

void TovRefreshFog::Register() { REELKIT_REGISTER_EVENT(TovRefreshFog); }
