/*
 * Passes an animation event's values on to the audio manager's PlaySound.
 */
#include "framework/AudioManagerAnimationEvent.h"

#include "engine/Audio.h"
#include "engine/Log.h"
#include "framework/AudioManager.h"

using Brassfern::Utilities::AudioManager;

void AudioManagerAnimationEvent::PlayAudioAnimationEvent(const AudioAnimationEvent& aEvent) {
  AudioManager* lManager = AudioManager::Instance();
  if (!lManager) {
    Log::ErrorF("AudioManagerAnimationEvent on '{}' found no audio manager", GetName());
    return;
  }
  // The pointer form of any_cast gives null for an empty or differently typed object, where the
  // reference form would throw.
  const auto* lClip = std::any_cast<AudioClipPtr>(&aEvent.objectReferenceParameter);
  lManager->PlaySound(lClip ? *lClip : nullptr, aEvent.stringParameter, "", aEvent.floatParameter, 0, 0,
                      aEvent.intParameter == 0);
}
