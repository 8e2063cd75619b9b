/*
 * Plays sounds through named channels, each a pool of audio sources with a shared volume,
 * priority, mute and pause state. Play picks a source from the channel's pool and records the
 * request's own volume and priority offset beside it, so the channel setters can recompute the
 * sources later. DoInitialize builds the pools of the channels already in the table and must run
 * before stored mute choices take effect. Update ends the key locks and fades the proximity source
 * that matters most at the camera, which may also turn down another channel.
 */
#include "framework/AudioManager.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/StoredSettings.h"
#include "engine/Transform.h"
#include "framework/ProximityAudio.h"

namespace Brassfern::Utilities {

namespace {
constexpr std::string_view kMainCameraTag = "MainCamera";

// The SFX and UI channels share one stored mute preference, so both names lead to the same
// settings key.
bool IsEffectsChannel(std::string_view aChannel) {
  return aChannel == AudioManager::kSFXChannel || aChannel == AudioManager::kUIChannel;
}

// How far the source is through its clip, 0..1.
float Progress(const AudioSource& aSource) {
  const AudioClipPtr& lClip = aSource.clip;
  // Avoids dividing by zero. A progress of 0 also makes such a source the least likely to be
  // overwritten in Play.
  if (!lClip || lClip->Length() <= 0) return 0;
  return aSource.PlaybackTime() / lClip->Length();
}

void LogUnknown(std::string_view aWhat, std::string_view aChannel) {
  Log::ErrorF("{}{}", aWhat, aChannel);
}
}  // namespace

// This is the 32-bit FNV-1a hash: XOR with the byte, then multiply. The bytes are read as unsigned
// so that values above 127 are not sign-extended. Play and FrameLockKey compare only these hashes,
// so two keys with the same hash count as the same key.
int AudioManagerTypes::HashKey(std::string_view aKey) {
  uint32_t lHash = 2166136261u;
  for (unsigned char lChar : aKey) {
    lHash ^= lChar;
    lHash *= 16777619u;
  }
  return static_cast<int>(lHash);
}

AudioManager::ChannelData* AudioManager::FindChannel(std::string_view aChannel) {
  return channels.Find(std::string(aChannel));
}

const AudioManager::ChannelData* AudioManager::FindChannel(std::string_view aChannel) const {
  return channels.Find(std::string(aChannel));
}

// ---------------------------------------------------------------------------------------------
// Initialisation

void AudioManager::Awake() { InitializeSingleton(true, nullptr); }

// Adds an audio source to the manager's own object and sets it up from the channel. The caller
// must still put the result into the channel's list, or the channel setters will not reach it.
AudioManager::SourceData AudioManager::MakeSource(const ChannelData& aChannel) {
  SourceData lData;
  auto& lSource = GetGameObject().AddComponent<AudioSource>();
  lSource.playOnAwake = false;
  lSource.SetPriority(aChannel.priority);
  lSource.SetVolume(1.0f * Mathf::Clamp01(aChannel.volumeScale));
  // Every source of a channel carries the channel's mute state, the first ones as well as later ones.
  lSource.SetMute(aChannel.isMuted);
  lSource.Stop();
  lData.source = &lSource;
  return lData;
}

// Written as a routine but it never waits, so one resume runs it to the end.
Routine AudioManager::DoInitialize() {
  for (const std::string& lName : channels.Keys()) {
    ChannelData& lChannel = *channels.Find(lName);
    lChannel.sources.clear();
    for (int i = 0; i < lChannel.allowedSources; ++i) lChannel.sources.push_back(MakeSource(lChannel));
  }
  lockedKeys.clear();
  proximityAudioSources.clear();

  // Applied after the pools are built, so the mute reaches their sources. The single effects
  // preference sets both SFX and UI. A channel already in the wanted state just logs a line and
  // stays as it is.
  if (GetStoredChannelMutedPreference(kMusicChannel))
    MuteChannel(kMusicChannel);
  else
    UnmuteChannel(kMusicChannel);
  if (GetStoredChannelMutedPreference(kSFXChannel)) {
    MuteChannel(kSFXChannel);
    MuteChannel(kUIChannel);
  } else {
    UnmuteChannel(kSFXChannel);
    UnmuteChannel(kUIChannel);
  }
  co_return;
}

// A name already in use returns false and leaves the existing channel alone. A count of 0 or less
// still gives one source.
bool AudioManager::CreateChannel(std::string aName, float aVolume, int aAllowableSounds, int aPriority) {
  if (FindChannel(aName)) return false;
  ChannelData lData;
  lData.volumeScale = Mathf::Clamp01(aVolume);
  lData.allowedSources = std::max(aAllowableSounds, 1);
  lData.priority = aPriority;
  // MakeSource reads the priority and volume, so those fields are filled in first.
  for (int i = 0; i < lData.allowedSources; ++i) {
    SourceData lSource = MakeSource(lData);
    lData.sources.push_back(lSource);
  }
  channels.Add(aName, std::move(lData));
  return true;
}

// ---------------------------------------------------------------------------------------------
// Playing

bool AudioManager::PlaySound(const AudioClipPtr& aClip, std::string_view aChannel, std::string_view aSoundKey,
                             float aVolume, uint64_t aDelay, int aPriorityOffset, bool aAllowOverwrite) {
  return Play(false, aClip, aChannel, aSoundKey, aVolume, aDelay, aPriorityOffset, aAllowOverwrite);
}

bool AudioManager::PlaySoundUnlessAlreadyPlaying(const AudioClipPtr& aClip, std::string_view aChannel,
                                                 std::string_view aSoundKey, float aVolume, uint64_t aDelay,
                                                 int aPriorityOffset, bool aAllowOverwrite) {
  return Play(true, aClip, aChannel, aSoundKey, aVolume, aDelay, aPriorityOffset, aAllowOverwrite);
}

// Shared body of both play calls. A refused sound is dropped, not queued: false comes back for a
// null clip, an unknown or paused channel, a locked key or, with aUnlessPlaying, a sound that is
// already running.
bool AudioManager::Play(bool aUnlessPlaying, const AudioClipPtr& aClip, std::string_view aChannel,
                        std::string_view aSoundKey, float aVolume, uint64_t aDelay, int aPriorityOffset,
                        bool aAllowOverwrite) {
  if (!aClip) return false;
  ChannelData* lChannel = FindChannel(aChannel);
  if (!lChannel) {
    LogUnknown("Trying to play a sound from a channel that does not exist. That channel is: ", aChannel);
    return false;
  }
  if (lChannel->isPaused) return false;
  const int lKeyHash = HashKey(aSoundKey);
  // An empty sound key has a hash too, so locking the empty key holds back the sounds played
  // without a key.
  if (std::find(lockedKeys.begin(), lockedKeys.end(), lKeyHash) != lockedKeys.end()) return false;

  // Pick a source: an idle one, else the overwritable one furthest through its sound.
  int lChosen = -1;
  float lChosenProgress = 0;
  const int lClipNameHash = HashKey(aClip->Name());
  for (size_t i = 0; i < lChannel->sources.size(); ++i) {
    SourceData& lData = lChannel->sources[i];
    AudioSource* lSource = lData.source.Get();
    if (!lSource) continue;  // a source someone else destroyed is never reused
    if (!lSource->IsPlaying()) {
      lData.overwritable = true;
      lChosen = static_cast<int>(i);
      lChosenProgress = 0;
      // A plain play can stop at the first idle source. The other form must look through the rest,
      // since a later source may already be playing the sound.
      if (!aUnlessPlaying) break;
      continue;
    }
    if (aUnlessPlaying) {
      // Without a key, the clip's name decides what counts as the same sound. With a key, the key
      // decides, so a different clip played under that key also blocks this one.
      if (aSoundKey.empty()) {
        if (lSource->clip && HashKey(lSource->clip->Name()) == lClipNameHash) return false;
      } else if (lData.keyHash == lKeyHash) {
        return false;
      }
    }
    if (!lData.overwritable) continue;
    const float lProgress = Progress(*lSource);
    // With busy overwritable sources at 0.3, 0.8 and 0.5, the one at 0.8 gives way because it has
    // the least left to play. On a tie the earlier source stays chosen.
    if (lChosen < 0 || lProgress > lChosenProgress) {
      lChosen = static_cast<int>(i);
      lChosenProgress = lProgress;
    }
  }

  // When the sources are busy and protected, the pool grows past allowedSources and keeps the new
  // source for later sounds.
  if (lChosen < 0) {
    lChannel->sources.push_back(MakeSource(*lChannel));
    lChosen = static_cast<int>(lChannel->sources.size()) - 1;
    Log::WarningF("Creating a new source for channel: {}\nAllowed sources: {}\nCurrent sources: {}", aChannel,
                  lChannel->allowedSources, lChannel->sources.size());
  }

  // Taken only now because the push_back above can move the list's elements, which would leave an
  // earlier reference dangling.
  SourceData& lData = lChannel->sources[lChosen];
  AudioSource& lSource = *lData.source;
  lData.priorityOffset = aPriorityOffset;
  lData.overwritable = aAllowOverwrite;
  // Kept without the channel's scale so that SetChannelVolumne can start from it again. A sound at
  // 0.5 on a channel at 0.8 plays at 0.4; lowering the channel to 0.5 then gives 0.25.
  lData.targetVolume = aVolume;
  lData.keyHash = lKeyHash;
  lSource.Stop();
  lSource.SetPriority(aPriorityOffset + lChannel->priority);
  lSource.SetVolume(aVolume * Mathf::Clamp01(lChannel->volumeScale));
  if (aUnlessPlaying && lChannel->isMuted) lSource.SetMute(true);
  lSource.SetClip(aClip);
  lSource.Play(aDelay);
  return true;
}

// Blocks new plays of the key until the next Update clears the list. A sound already playing under
// it goes on.
void AudioManager::FrameLockKey(std::string_view aKey) {
  const int lHash = HashKey(aKey);
  if (std::find(lockedKeys.begin(), lockedKeys.end(), lHash) == lockedKeys.end()) lockedKeys.push_back(lHash);
}

// ---------------------------------------------------------------------------------------------
// Channel control

bool AudioManager::StopChannel(std::string_view aChannel) {
  ChannelData* lChannel = FindChannel(aChannel);
  if (!lChannel) {
    LogUnknown("Trying to stop a channel that does not exist. That channel is: ", aChannel);
    return false;
  }
  for (auto& lData : lChannel->sources) {
    if (AudioSource* lSource = lData.source.Get()) lSource->Stop();
    // Also drops the protection of sounds started with aAllowOverwrite false. The pause flag is
    // left alone, so a paused channel still refuses new sounds after a stop.
    lData.overwritable = true;
  }
  return true;
}

void AudioManager::StopAllAudio() {
  for (const std::string& lName : channels.Keys()) StopChannel(lName);
}

bool AudioManager::PauseChannel(std::string_view aChannel) {
  ChannelData* lChannel = FindChannel(aChannel);
  if (!lChannel) {
    LogUnknown("Trying to pause a channel that does not exist. That channel is: ", aChannel);
    return false;
  }
  // The flag makes Play refuse new sounds until ResumeChannel clears it; pausing the sources alone
  // would not stop a new one from starting.
  lChannel->isPaused = true;
  for (auto& lData : lChannel->sources)
    if (AudioSource* lSource = lData.source.Get()) lSource->Pause();
  return true;
}

void AudioManager::PauseAllAudio() {
  for (const std::string& lName : channels.Keys()) PauseChannel(lName);
}

bool AudioManager::ResumeChannel(std::string_view aChannel) {
  ChannelData* lChannel = FindChannel(aChannel);
  if (!lChannel) {
    LogUnknown("Trying to resume a channel that does not exist. That channel is: ", aChannel);
    return false;
  }
  lChannel->isPaused = false;
  for (auto& lData : lChannel->sources)
    if (AudioSource* lSource = lData.source.Get()) lSource->Resume();
  return true;
}

void AudioManager::ResumeAllAudio() {
  for (const std::string& lName : channels.Keys()) ResumeChannel(lName);
}

bool AudioManager::SetChannelVolumne(std::string_view aChannel, float aVolume) {
  ChannelData* lChannel = FindChannel(aChannel);
  if (!lChannel) {
    LogUnknown("Trying to set the volume on a channel that does not exist. That channel is: ", aChannel);
    return false;
  }
  // Stored as given and clamped only when applied: 1.5 is what GetChannelVolumne returns, while
  // the sources play as if it were 1.
  lChannel->volumeScale = aVolume;
  for (auto& lData : lChannel->sources)
    if (AudioSource* lSource = lData.source.Get()) lSource->SetVolume(lData.targetVolume * Mathf::Clamp01(aVolume));
  return true;
}

float AudioManager::GetChannelVolumne(std::string_view aChannel) {
  const ChannelData* lChannel = FindChannel(aChannel);
  if (!lChannel) {
    LogUnknown("Trying to get the volume on a channel that does not exist. That channel is: ", aChannel);
    // The same value as a silent channel, so the result alone cannot tell an unknown name from
    // volume 0.
    return 0;
  }
  return lChannel->volumeScale;
}

bool AudioManager::SetChannelPriority(std::string_view aChannel, int aPriority) {
  ChannelData* lChannel = FindChannel(aChannel);
  if (!lChannel) {
    LogUnknown("Trying to set the priority of a channel that does not exist. That channel is: ", aChannel);
    return false;
  }
  lChannel->priority = aPriority;
  // Each source keeps its own offset: with offset 5, moving the channel from 10 to 20 takes the
  // source from 15 to 25.
  for (auto& lData : lChannel->sources)
    if (AudioSource* lSource = lData.source.Get()) lSource->SetPriority(lData.priorityOffset + aPriority);
  return true;
}

bool AudioManager::IsChannelPlaying(std::string_view aChannel) {
  const ChannelData* lChannel = FindChannel(aChannel);
  if (!lChannel) {
    LogUnknown("Trying to check a channel that does not exist. That channel is: ", aChannel);
    return false;
  }
  for (const auto& lData : lChannel->sources)
    if (AudioSource* lSource = lData.source.Get(); lSource && lSource->IsPlaying()) return true;
  return false;
}

// An unknown channel counts as not muted and, unlike in the other channel calls, logs nothing.
bool AudioManager::IsChannelMuted(std::string_view aChannel) const {
  const ChannelData* lChannel = FindChannel(aChannel);
  return lChannel && lChannel->isMuted;
}

// ---------------------------------------------------------------------------------------------
// Muting

void AudioManager::SetChannelMute(std::string_view aChannel, ChannelData& aData, bool aMuted) {
  // Common step of the mute calls; it neither checks nor stores the preference. The flag is kept
  // as well as the sources' state because MakeSource copies it to sources added later.
  aData.isMuted = aMuted;
  for (auto& lData : aData.sources)
    if (AudioSource* lSource = lData.source.Get()) lSource->SetMute(aMuted);
  // Proximity sources are not in the music channel's pool but follow its mute, so they need this
  // separate pass.
  if (aChannel == kMusicChannel) {
    if (aMuted)
      MuteProximitySources();
    else
      UnmuteProximitySources();
  }
}

// Mutes for now without touching the stored preference; SetChannelMutePref is the call that
// remembers the choice.
bool AudioManager::MuteChannel(std::string_view aChannel) {
  ChannelData* lChannel = FindChannel(aChannel);
  if (!lChannel) {
    LogUnknown("Trying to mute a channel that does not exist. That channel is: ", aChannel);
    return false;
  }
  if (lChannel->isMuted) {
    Log::InfoF("Attempted to mute but {} is already muted", aChannel);
    return false;
  }
  SetChannelMute(aChannel, *lChannel, true);
  return true;
}

bool AudioManager::UnmuteChannel(std::string_view aChannel) {
  ChannelData* lChannel = FindChannel(aChannel);
  if (!lChannel) {
    LogUnknown("Trying to unmute a channel that does not exist. That channel is: ", aChannel);
    return false;
  }
  if (!lChannel->isMuted) {
    Log::InfoF("Attempted to unmute but {} is already unmuted", aChannel);
    return false;
  }
  // The stored choice wins here, so code that ends a temporary mute cannot bring back sound the
  // settings have switched off.
  if (GetStoredChannelMutedPreference(aChannel)) {
    Log::Info("Attempted to unmute but preference is muted");
    return false;
  }
  SetChannelMute(aChannel, *lChannel, false);
  return true;
}

bool AudioManager::SetChannelMutePref(std::string_view aChannel) {
  ChannelData* lChannel = FindChannel(aChannel);
  if (!lChannel) {
    LogUnknown("Trying to mute a channel that does not exist. That channel is: ", aChannel);
    return false;
  }
  SetChannelMute(aChannel, *lChannel, true);
  // Must follow SetChannelMute, since StoreMutedValues writes the state that IsChannelMuted
  // reports.
  StoreMutedValues(aChannel);
  return true;
}

bool AudioManager::SetChannelUnmutePref(std::string_view aChannel) {
  ChannelData* lChannel = FindChannel(aChannel);
  if (!lChannel) {
    LogUnknown("Trying to unmute a channel that does not exist. That channel is: ", aChannel);
    return false;
  }
  // Goes past UnmuteChannel on purpose: the old preference is still stored at this point and would
  // make that call refuse.
  SetChannelMute(aChannel, *lChannel, false);
  StoreMutedValues(aChannel);
  return true;
}

// With nothing stored, the default of 0 means not muted. Channels other than SFX, UI and music
// have no preference and give false.
bool AudioManager::GetStoredChannelMutedPreference(std::string_view aChannel) const {
  if (IsEffectsChannel(aChannel)) return StoredSettings::GetInt(kSFXMutedKey, 0) != 0;
  if (aChannel == kMusicChannel) return StoredSettings::GetInt(kMusicMutedKey, 0) != 0;
  return false;
}

void AudioManager::StoreMutedValues(std::string_view aChannel) {
  if (IsEffectsChannel(aChannel))
    StoredSettings::SetInt(kSFXMutedKey, IsChannelMuted(kSFXChannel) ? 1 : 0);
  else if (aChannel == kMusicChannel)
    StoredSettings::SetInt(kMusicMutedKey, IsChannelMuted(kMusicChannel) ? 1 : 0);
}

void AudioManager::MuteProximitySources() {
  // Handles to destroyed objects are skipped here; UpdateProximity removes them from the list.
  for (const auto& lHandle : proximityAudioSources)
    if (ProximityAudio* lProximity = lHandle.Get())
      if (AudioSource* lSource = lProximity->Source()) lSource->SetMute(true);
}

void AudioManager::UnmuteProximitySources() {
  for (const auto& lHandle : proximityAudioSources)
    if (ProximityAudio* lProximity = lHandle.Get())
      if (AudioSource* lSource = lProximity->Source()) lSource->SetMute(false);
}

void AudioManager::AddProximityAudioSource(ProximityAudio& aProximityAudio) {
  proximityAudioSources.push_back(&aProximityAudio);
  // A mute pass reaches only the sources listed when it runs, so one that joins later takes its
  // state from the stored music preference.
  if (AudioSource* lSource = aProximityAudio.Source())
    lSource->SetMute(GetStoredChannelMutedPreference(kMusicChannel));
}

// ---------------------------------------------------------------------------------------------
// Per frame

void AudioManager::Update() {
  // Locks made since the last Update end here, before any play call that follows in this frame.
  lockedKeys.clear();
  UpdateProximity();
}

void AudioManager::UpdateProximity() {
  GameObject* lCamera = GameObject::FindWithTag(kMainCameraTag);
  ProximityAudio* lNearest = nullptr;
  float lNearestDistance = 0;
  float lNearestGap = 0;
  for (size_t i = 0; i < proximityAudioSources.size();) {
    ProximityAudio* lProximity = proximityAudioSources[i].Get();
    if (!lProximity) {
      // The index stays put after an erase, because the next element has moved into this slot.
      proximityAudioSources.erase(proximityAudioSources.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++i;
    if (!lCamera) continue;  // nothing to measure against: volumes stay as they are
    const Vector3 lCameraPosition = lCamera->GetTransform().Position();
    Transform& lTransform = lProximity->GetTransform();
    Vector3 lPosition = lTransform.Position();
    // Puts the source on the camera's depth, and writes that back to its transform, so that only
    // the distance across the screen plane counts. A camera at (0, 0, -10) and a source at (3, 4,
    // 0) are 5 apart.
    lPosition.z = lCameraPosition.z;
    lTransform.SetPosition(lPosition);
    const float lDistance = glm::distance(lPosition, lCameraPosition);
    const float lGap = lDistance - lProximity->EndFalloffDistance();
    // Ranked by how far the camera is beyond the source's end distance, not by plain distance. At
    // 10 with end 4 the gap is 6; at 12 with end 9 it is 3, so the farther source wins.
    if (!lNearest || lGap < lNearestGap) {
      lNearest = lProximity;
      lNearestGap = lGap;
      lNearestDistance = lDistance;
    }
  }
  // Also the way out when there is no camera.
  if (!lNearest) return;

  const float lStart = lNearest->StartFalloffDistance();
  const float lEnd = lNearest->EndFalloffDistance();
  // (D - S) / (E - S), clamped; with no falloff band the source is at full strength up to the start
  // distance and silent beyond it (the plain quotient would be 0 / 0 there).
  float lFade;
  if (lEnd > lStart)
    lFade = Mathf::Clamp01((lNearestDistance - lStart) / (lEnd - lStart));
  else
    lFade = lNearestDistance <= lStart ? 0.0f : 1.0f;

  // With start 2, end 10 and distance 4 the fade is 0.25: the source plays at 0.75 of the cap and
  // the dampened channel is set to 0.25. Only the chosen source gets a new volume; the others keep
  // theirs.
  if (AudioSource* lSource = lNearest->Source()) lSource->SetVolume((1.0f - lFade) * proximityAudioVolumeCap);
  // Runs on each update while a source is chosen, so a volume set elsewhere on the dampened
  // channel is soon replaced. An empty name means there is no channel to dampen.
  if (!lNearest->DampenChannel().empty()) SetChannelVolumne(lNearest->DampenChannel(), lFade);
}

}  // namespace Brassfern::Utilities
