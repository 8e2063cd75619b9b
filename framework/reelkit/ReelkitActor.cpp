/*
 * Turns calls from scene bindings and animation events into calls on shared services: the trigger
 * methods send a text through ReelkitDispatch, and the sound methods go to ReelkitSoundManager.
 * The actor itself keeps no state.
 */
#include "framework/reelkit/ReelkitActor.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/reelkit/ReelkitDispatch.h"
#include "framework/reelkit/ReelkitSoundManager.h"

namespace Brassfern::Reelkit {

void ReelkitActor::Trigger() { ReelkitDispatch::GetInstance().Trigger(kGoOn, false); }

void ReelkitActor::TriggerID(const std::string& aIdentifier) {
  // The string_view argument addresses one controller, where the bool passed by Trigger addresses
  // them all.
  ReelkitDispatch::GetInstance().Trigger(kGoOn, std::string_view(aIdentifier));
}

void ReelkitActor::TriggerString(const std::string& aValue) { ReelkitDispatch::GetInstance().Trigger(aValue, false); }

void ReelkitActor::TriggerStringID(const std::string& aValue, const std::string& aIdentifier) {
  ReelkitDispatch::GetInstance().Trigger(aValue, std::string_view(aIdentifier));
}

void ReelkitActor::PlaySound(const ReelkitAnimationEvent& aEvent) {
  AudioClipPtr lClip = aEvent.objectReferenceParameter.GetAsset<AudioClip>();
  // An entry that gives no clip ends here, before the channel is touched.
  if (!lClip) return;
  ReelkitSoundManager::GetInstance().PlaySound(lClip, aEvent.stringParameter, aEvent.intParameter != 0,
                                               aEvent.floatParameter);
}

void ReelkitActor::StopSoundEffect(const std::string& aChannel) {
  ReelkitSoundManager::GetInstance().StopSoundEffect(aChannel);
}

void ReelkitActor::DebugLog(const std::string& aText) { Log::Info(aText); }

ReelkitActor& ReelkitActor::TakeOrAdd(GameObject& aObject) {
  // Looking first lets repeated calls for one object share a single actor.
  if (ReelkitActor* lActor = aObject.GetComponent<ReelkitActor>()) return *lActor;
  return aObject.AddComponent<ReelkitActor>();
}

}  // namespace Brassfern::Reelkit
