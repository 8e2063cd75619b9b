#pragma once
// Lets buttons and other controls play a sound key from an audio database through the audio manager.
// The setters and Play are bound to control events in scene data.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "framework/AudioDatabase.h"

class AudioManagerUI : public Component {
  JR_COMPONENT(AudioManagerUI)
 public:
  enum class AudioDatabaseClipType { First = 0, ClipInSequence = 1, ClipInSequenceLoop = 2, Random = 3 };

  // The priority offset a play leaves behind for the next one.
  static constexpr int kPriorityOffsetAfterPlay = 128;

  AudioManagerUI() = default;

  // Scene data.
  std::string channel;                                        // channel to play on
  std::shared_ptr<Brassfern::Utilities::AudioDatabase> database;  // none: the manager's cached database
  float targetVolume = 1.0f;                                  // set by SetVolume; back to 1 after a play
  int targetPriorityOffset = 0;                               // priority offset of the next play
  bool allowOverwrite = true;                                 // overwrite flag of the next play
  AudioDatabaseClipType clipType = AudioDatabaseClipType::First;  // how a key picks its clip

  void SetVolume(float aVolume) { targetVolume = aVolume; }
  void SetPriorityOffset(int aPriority) { targetPriorityOffset = aPriority; }
  void AllowOverwrite(bool aValue) { allowOverwrite = aValue; }
  void SetClipType(AudioDatabaseClipType aClipType) { clipType = aClipType; }

  // Looks the key up by clipType and plays it on channel; then the volume goes back to 1, the priority
  // offset to 128 and overwriting is allowed again. Without any database nothing plays or resets.
  void Play(std::string_view aSoundName);
};
