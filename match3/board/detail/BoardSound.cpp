/*
 * Picks a random clip of a sequence from the audio database and plays it under the caller's key.
 */
#include "match3/board/detail/BoardSound.h"

#include "framework/AudioManager.h"

namespace board_detail {
void PlayRandomSfx(std::string_view aSequence, std::string_view aSoundKey, bool aFrameLock) {
  using Brassfern::Utilities::AudioManager;
  AudioManager* lAudio = AudioManager::Instance();
  if (!lAudio || !lAudio->cachedDatabase) return;
  float lVolume = 1.0f;
  AudioClipPtr lClip = lAudio->cachedDatabase->GetRandomClipInSequence(aSequence, lVolume);
  if (!lClip) return;
  lAudio->PlaySound(lClip, AudioManager::kSFXChannel, aSoundKey, lVolume);
  // Reached only after a clip was played, so a missing clip leaves the key unlocked.
  if (aFrameLock && !aSoundKey.empty()) lAudio->FrameLockKey(aSoundKey);
}
}  // namespace board_detail
