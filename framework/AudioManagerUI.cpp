/*
 * Turns a sound key into a clip and volume from a database and plays it through the audio manager.
 */
#include "framework/AudioManagerUI.h"

#include "engine/Log.h"
#include "framework/AudioManager.h"

using Brassfern::Utilities::AudioManager;

void AudioManagerUI::Play(std::string_view aSoundName) {
  AudioManager* lManager = AudioManager::Instance();
  if (!lManager) {
    Log::ErrorF("AudioManagerUI on '{}' found no audio manager to play '{}'", GetName(), aSoundName);
    return;
  }
  // The fallback is stored, so later plays keep this database even if the manager's own is
  // replaced.
  if (!database) database = lManager->cachedDatabase;
  if (!database) return;

  float lVolume = 0;
  AudioClipPtr lClip;
  switch (clipType) {
    case AudioDatabaseClipType::First: lClip = database->GetFirstClip(aSoundName, lVolume); break;
    case AudioDatabaseClipType::ClipInSequence: lClip = database->GetClipInSequence(aSoundName, false, lVolume); break;
    case AudioDatabaseClipType::ClipInSequenceLoop:
      lClip = database->GetClipInSequence(aSoundName, true, lVolume);
      break;
    case AudioDatabaseClipType::Random: lClip = database->GetRandomClipInSequence(aSoundName, lVolume); break;
    default: lVolume = 0; break;
  }
  lManager->PlaySound(lClip, channel, "", lVolume, 0, targetPriorityOffset, allowOverwrite);

  // These resets run whatever PlaySound returned, so a refused play also uses up the settings made
  // for it.
  targetVolume = 1.0f;
  targetPriorityOffset = kPriorityOffsetAfterPlay;
  allowOverwrite = true;
}
