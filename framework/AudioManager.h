#pragma once
// The one way game sound is played: named channels ("Music", "SFX", "UI" and whatever the scene's
// channel table adds), each with a small pool of audio sources on the manager's object, a volume
// scale, a priority, pause and mute; music and effect mutes are kept in the stored settings
// "IsMusicMuted" and "IsSFXMuted" across runs. A sound key can be locked for the rest of a frame so that
// a burst of the same event plays one sound. The manager also fades registered proximity sources by
// the main camera's distance (the object tagged "MainCamera") and can duck a channel meanwhile.
//
// Kept across scene loads; later copies destroy themselves. Initialisation finishes inside Awake.
// The per-frame step (Update) clears the locked keys, so a key locked after it in one frame stays
// locked until the step of the next frame. Channel names are case-sensitive; an unknown channel is
// logged as an error and gives false (or 0). Nothing throws.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/Handle.h"
#include "framework/AudioDatabase.h"
#include "framework/SerializableDictionary.h"
#include "framework/Singleton.h"

class ProximityAudio;

namespace Brassfern::Utilities {

// The records of the channel table, named AudioManager::SourceData and AudioManager::ChannelData. They
// stand outside the class only so that the table's type can be declared before the class that holds it.
namespace AudioManagerTypes {

inline constexpr int kDefaultChannelPriority = 128;

// The hash sound keys are compared by (FNV-1a, the same in every run).
int HashKey(std::string_view aKey);

// One audio source of a channel.
struct SourceData {
  float targetVolume = 1.0f;   // volume asked for by the last play, before the channel scale
  bool overwritable = true;    // whether a new sound may cut this one while it plays
  int priorityOffset = 0;      // added to the channel priority
  Handle<AudioSource> source;  // on the manager's own object
  int keyHash = HashKey("");   // hash of the sound key of the last play
};

// One channel; the first five fields are scene data.
struct ChannelData {
  float volumeScale = 1.0f;  // multiplies every source volume (used clamped to 0..1)
  int priority = kDefaultChannelPriority;  // base priority of the sources, 0 most important
  bool isPaused = false;     // a paused channel refuses new sounds
  bool isMuted = false;      // the channel's mute state
  int allowedSources = 1;    // sources made at initialisation
  std::vector<SourceData> sources;  // rebuilt at initialisation; grows when none can be reused
};

}  // namespace AudioManagerTypes
}  // namespace Brassfern::Utilities

// The channel table: channel name -> channel.
JR_CLOSED_DICTIONARY(StringChannelDictionary, std::string, Brassfern::Utilities::AudioManagerTypes::ChannelData);

namespace Brassfern::Utilities {

class AudioManager : public Singleton<AudioManager> {
  JR_COMPONENT(AudioManager)
 public:
  static constexpr std::string_view kMusicChannel = "Music";
  static constexpr std::string_view kSFXChannel = "SFX";
  static constexpr std::string_view kUIChannel = "UI";
  static constexpr std::string_view kMusicMutedKey = "IsMusicMuted";
  static constexpr std::string_view kSFXMutedKey = "IsSFXMuted";
  static constexpr int kDefaultChannelPriority = AudioManagerTypes::kDefaultChannelPriority;

  using SourceData = AudioManagerTypes::SourceData;
  using ChannelData = AudioManagerTypes::ChannelData;

  AudioManager() = default;

  // Scene data.
  std::shared_ptr<AudioDatabase> cachedDatabase;  // the default sound table; callers read it directly
  StringChannelDictionary channels;               // the channel table; walked in table order
  // Run-time state.
  std::vector<int> lockedKeys;                                // key hashes locked for this frame
  std::vector<Handle<ProximityAudio>> proximityAudioSources;  // registered proximity sources
  float proximityAudioVolumeCap = 0.7f;  // volume of the nearest proximity source at full strength

  // The hash sound keys are compared by (FNV-1a, the same in every run).
  static int HashKey(std::string_view aKey) { return AudioManagerTypes::HashKey(aKey); }

  // Plays aClip on a free or overwritable source of the channel (a new source when every one is busy
  // with a sound that may not be cut). aDelay counts output samples at 44 100 Hz. False without a clip,
  // on an unknown or paused channel, or for a key locked this frame.
  bool PlaySound(const AudioClipPtr& aClip, std::string_view aChannel, std::string_view aSoundKey = "",
                 float aVolume = 1.0f, uint64_t aDelay = 0, int aPriorityOffset = 0, bool aAllowOverwrite = true);
  // The same, except that it plays nothing (false) while a source of the channel plays the same key
  // (with an empty key: a clip of the same name), and mutes the chosen source while the channel is muted.
  bool PlaySoundUnlessAlreadyPlaying(const AudioClipPtr& aClip, std::string_view aChannel,
                                     std::string_view aSoundKey = "", float aVolume = 1.0f, uint64_t aDelay = 0,
                                     int aPriorityOffset = 0, bool aAllowOverwrite = true);
  // Refuses plays of aKey until the next per-frame step.
  void FrameLockKey(std::string_view aKey);

  bool StopChannel(std::string_view aChannel);
  void StopAllAudio();
  bool PauseChannel(std::string_view aChannel);
  void PauseAllAudio();
  bool ResumeChannel(std::string_view aChannel);
  void ResumeAllAudio();
  // Stores the scale unclamped; sources play at their target volume x the scale clamped to 0..1.
  bool SetChannelVolumne(std::string_view aChannel, float aVolume);
  float GetChannelVolumne(std::string_view aChannel);
  bool SetChannelPriority(std::string_view aChannel, int aPriority);
  bool IsChannelPlaying(std::string_view aChannel);
  bool IsChannelMuted(std::string_view aChannel) const;

  // Temporary mutes; unmuting refuses while the stored preference is muted.
  bool MuteChannel(std::string_view aChannel);
  bool UnmuteChannel(std::string_view aChannel);
  // Mute or unmute and store the preference.
  bool SetChannelMutePref(std::string_view aChannel);
  bool SetChannelUnmutePref(std::string_view aChannel);
  // "SFX" and "UI" read "IsSFXMuted", "Music" reads "IsMusicMuted"; other channels: false.
  bool GetStoredChannelMutedPreference(std::string_view aChannel) const;
  // "SFX" or "UI" store whether "SFX" is muted; "Music" whether "Music" is; others store nothing.
  void StoreMutedValues(std::string_view aChannel);

  void MuteProximitySources();
  void UnmuteProximitySources();
  // Registers a proximity source, muted when the stored music preference is muted.
  void AddProximityAudioSource(ProximityAudio& aProximityAudio);

  // A new channel (false, silently, when the name exists).
  bool CreateChannel(std::string aName, float aVolume, int aAllowableSounds, int aPriority = kDefaultChannelPriority);

  ChannelData* FindChannel(std::string_view aChannel);
  const ChannelData* FindChannel(std::string_view aChannel) const;

 protected:
  void Awake() override;
  Routine DoInitialize() override;
  void Update() override;

 private:
  bool Play(bool aUnlessPlaying, const AudioClipPtr& aClip, std::string_view aChannel, std::string_view aSoundKey,
            float aVolume, uint64_t aDelay, int aPriorityOffset, bool aAllowOverwrite);
  SourceData MakeSource(const ChannelData& aChannel);
  void SetChannelMute(std::string_view aChannel, ChannelData& aData, bool aMuted);
  void UpdateProximity();
};

}  // namespace Brassfern::Utilities
