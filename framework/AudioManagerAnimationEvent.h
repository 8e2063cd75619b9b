#pragma once
// Lets animation clips play sounds through animation events.
#include <any>
#include <string>

#include "engine/Component.h"

// The parameters an animation event carries: an object (a sound clip, as an AudioClipPtr, to play),
// a text (the channel), a float (the volume) and an integer (non-zero: the sound may not be cut).
struct AudioAnimationEvent {
  std::any objectReferenceParameter;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
};

class AudioManagerAnimationEvent : public Component {
  JR_COMPONENT(AudioManagerAnimationEvent)
 public:
  AudioManagerAnimationEvent() = default;

  // Plays the event's clip on its channel at its volume; an object that is not a clip plays nothing.
  void PlayAudioAnimationEvent(const AudioAnimationEvent& aEvent);
};
