#pragma once
// Plays one effect when a spawned effect object starts, and can destroy that object later. Effects
// started within overlapThreshold seconds of the last one played by any AudioSFXScript are skipped.
#include <string>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class AudioSFXScript : public Component {
  JR_COMPONENT(AudioSFXScript)
 public:
  static constexpr const char* kDefaultSfxName = "Task_Complete";

  AudioSFXScript() = default;

  // Game time (scaled seconds) of the last effect any AudioSFXScript played. It belongs to one run of
  // the game clock: a clock that started over (a new engine) starts it over at 0.
  static inline float effectTimestamp = 0;

  // Scene data.
  Handle<AudioSource> thisAudioSrc;  // not used by the component's own steps
  AudioClipPtr thisAudioClip;        // the clip looked up at start
  float overlapThreshold = 0.5f;     // seconds; minimum time between two effects
  std::string SfxName;               // sound key; "" means "Task_Complete"
  float destroyAfterSeconds = 0;     // seconds, scaled; above 0 destroys the object that long after start

 protected:
  void Start() override;

 private:
  Routine DestroyLater(float aSeconds);
};
