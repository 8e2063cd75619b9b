/*
 * Plays an effect at start unless another came too recently, using a timestamp shared by all
 * instances.
 */
#include "framework/AudioSFXScript.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/AudioManager.h"

using Brassfern::Utilities::AudioManager;

void AudioSFXScript::Start() {
  const std::string lKey = SfxName.empty() ? std::string(kDefaultSfxName) : SfxName;
  AudioManager* lManager = AudioManager::Instance();
  float lVolume = 0;
  thisAudioClip = lManager && lManager->cachedDatabase ? lManager->cachedDatabase->GetFirstClip(lKey, lVolume) : nullptr;

  const float lNow = Time::ScaledTime();
  if (lNow < effectTimestamp) effectTimestamp = 0;  // the clock started over
  // With a threshold of 0.5 and the last effect at 10.0, a start at 10.3 is skipped and leaves the
  // timestamp alone; one at 10.6 plays. A non-null clip also implies a non-null manager.
  if (thisAudioClip && lNow - effectTimestamp > overlapThreshold) {
    effectTimestamp = lNow;
    lManager->PlaySound(thisAudioClip, AudioManager::kSFXChannel, std::to_string(thisAudioClip->GetInstanceID()),
                        lVolume, 0, 0, true);
  } else {
    Log::Info("Cancelled fx playback, too soon");
  }
  // Runs for skipped effects too.
  if (destroyAfterSeconds > 0) StartRoutine(DestroyLater(destroyAfterSeconds));
}

Routine AudioSFXScript::DestroyLater(float aSeconds) {
  co_await WaitForSeconds(aSeconds);
  GameObject::Destroy(&GetGameObject());
}
