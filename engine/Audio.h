#pragma once
// Audio: sound clips and audio sources. No sound reaches a speaker; a source keeps the state a real
// one would (clip, volume, priority, mute, loop, playing, paused, playback time) and plays its clip
// against the engine clock.
//
// Clips come from content. "Audio/Clips" (content/Audio/Clips.json) lists every clip the game has:
//
//   {"clips": [{"name": "Match3_Match_01", "length": 0.45}, ...]}
//
// `name` is the clip's name (unique, not empty), `length` its length in seconds (above 0). A list that
// breaks that loads no clip: one line names the file, the index and the field
// ("Audio clip list <file>: clips[3].length: is not above 0").
// Records elsewhere in content name clips by `name`.
//
// Playback timing: every source advances at step 1 of each frame (an early frame hook, after time is
// sampled), by the frame's unscaled time, so scaled time and pauses of the game clock do not touch
// sound. A play started during frame N first advances in frame N+1. A play after a delay counts the
// delay in output samples at 44 100 Hz: the source reads as playing at once, its playback time stays
// 0 until the delay is used up, and the rest of that frame's time is played. A source that reaches its
// clip's end stops (playback time back to 0) unless it loops, in which case it wraps round.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

// A sound clip: a name, a length and an identity number unique in the process.
class AudioClip {
 public:
  // A clip that is not in content (tests, generated sounds); its id is fresh.
  static std::shared_ptr<const AudioClip> Create(std::string aName, float aLength);
  // The content clip of that name (exact, case-sensitive), or null. Clips are read from "Audio/Clips"
  // on first use and shared for the rest of the process; the same name always gives the same clip.
  static std::shared_ptr<const AudioClip> Find(std::string_view aName);
  // Every content clip, in file order.
  static const std::vector<std::shared_ptr<const AudioClip>>& All();
  // The clips of a clip list's text, with fresh ids; nullopt with aError "<place>: <what>" when the
  // list breaks the form above.
  static std::optional<std::vector<std::shared_ptr<const AudioClip>>> ListFromText(std::string_view aText,
                                                                                   std::string& aError);

  const std::string& Name() const { return mName; }
  float Length() const { return mLength; }  // seconds
  int GetInstanceID() const { return mId; }

  AudioClip(std::string aName, float aLength, int aId) : mName(std::move(aName)), mLength(aLength), mId(aId) {}

 private:
  std::string mName;
  float mLength = 0;
  int mId = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// The output rate that delays are counted in.
inline constexpr double kAudioOutputRate = 44100.0;

// An audio source component. Volume is kept in 0..1 and priority in 0..256 (0 the most important);
// values outside are clamped when set. Disabling the source, or deactivating its object, stops it.
class AudioSource : public Component {
  JR_COMPONENT(AudioSource)
 public:
  static constexpr int kMinPriority = 0;
  static constexpr int kMaxPriority = 256;
  static constexpr int kDefaultPriority = 128;

  AudioSource() = default;
  AudioSource(const AudioSource& aOther);

  // Scene-data fields.
  AudioClipPtr clip;         // the clip to play; none plays nothing
  bool playOnAwake = false;  // plays when the source first wakes
  bool loop = false;         // wraps at the clip's end instead of stopping
  bool mute = false;         // a muted source plays on, silently

  AudioClipPtr GetClip() const { return clip; }
  void SetClip(AudioClipPtr aClip) { clip = std::move(aClip); }
  float Volume() const { return mVolume; }
  void SetVolume(float aVolume);
  int Priority() const { return mPriority; }
  void SetPriority(int aPriority);
  bool Mute() const { return mute; }
  void SetMute(bool aMute) { mute = aMute; }
  bool Loop() const { return loop; }
  void SetLoop(bool aLoop) { loop = aLoop; }

  // Playing (also while waiting out a delay); false while paused or stopped.
  bool IsPlaying() const { return mPlaying && !mPaused; }
  bool IsPaused() const { return mPaused; }
  // Seconds into the clip.
  float PlaybackTime() const { return static_cast<float>(mTime); }
  // Moves the play position, clamped to 0..clip length (0 without a clip).
  void SetPlaybackTime(float aSeconds);
  // Samples of delay still to wait before the clip sounds.
  double PendingDelaySamples() const { return mDelaySeconds * kAudioOutputRate; }

  // Plays the clip from its start (after aDelaySamples output samples at 44 100 Hz). No clip: nothing.
  void Play(uint64_t aDelaySamples = 0);
  void PlayDelayed(float aSeconds);
  // Stops and rewinds; clears a pause.
  void Stop();
  // Holds the play position; Resume carries on from it. Pause on a stopped source does nothing.
  void Pause();
  void Resume();

  // One frame of playback (the engine's early hook calls it; tests may too).
  void Advance(double aSeconds);

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float mVolume = 1.0f;
  int mPriority = kDefaultPriority;
  bool mPlaying = false;
  bool mPaused = false;
  double mTime = 0;
  double mDelaySeconds = 0;
  uint64_t mStartFrame = 0;  // the frame Play was called in: no advance in that frame
  uint64_t mHook = 0;
};
