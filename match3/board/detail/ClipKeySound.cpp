/*
 * Plays the first or a random clip of a sequence, keyed by the clip instead of by a caller's key,
 * and reports whether it did.
 */
#include "match3/board/detail/ClipKeySound.h"

#include <string>

#include "framework/AudioManager.h"

namespace board_detail {
bool PlayClipKeyedSfx(std::string_view aSequence, bool aRandom) {
  using Brassfern::Utilities::AudioManager;
  if (aSequence.empty()) return false;
  AudioManager* lAudio = AudioManager::Instance();
  if (!lAudio || !lAudio->cachedDatabase) return false;
  float lVolume = 1.0f;
  AudioClipPtr lClip = aRandom ? lAudio->cachedDatabase->GetRandomClipInSequence(aSequence, lVolume)
                               : lAudio->cachedDatabase->GetFirstClip(aSequence, lVolume);
  if (!lClip) return false;
  // A clip with id 4812 plays under "4812", whichever sequence it came from.
  lAudio->PlaySound(lClip, AudioManager::kSFXChannel, std::to_string(lClip->GetInstanceID()), lVolume);
  return true;
}
}  // namespace board_detail
