/*
 * Settles the falloff range and the source when the object awakes, then registers with the audio
 * manager and starts at the music channel's volume.
 */
#include "framework/ProximityAudio.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/AudioManager.h"

using Brassfern::Utilities::AudioManager;

void ProximityAudio::Awake() {
  // Keeps the range from running backwards: start 10 with end 4 gives end 10.
  endFalloffDistance = std::max(endFalloffDistance, startFalloffDistance);
  if (!source) source = GetComponent<AudioSource>();
  AudioManager* lManager = AudioManager::Instance();
  if (!lManager) {
    Log::ErrorF("ProximityAudio on '{}' found no audio manager to register with", GetName());
    return;
  }
  lManager->AddProximityAudioSource(*this);
  if (AudioSource* lSource = source.Get()) lSource->SetVolume(lManager->GetChannelVolumne(AudioManager::kMusicChannel));
}
