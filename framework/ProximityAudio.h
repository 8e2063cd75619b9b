#pragma once
// An ambient loop that grows louder as the camera comes near and can duck another channel meanwhile.
// On creation it registers with the audio manager, which from the next frame on keeps the object at
// the camera's depth and sets the volume of the nearest registered source. Needs the audio manager to
// exist first (it is kept across scenes); without one it logs a line and stays silent.
#include <string>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class ProximityAudio : public Component {
  JR_COMPONENT(ProximityAudio)
 public:
  ProximityAudio() = default;

  // Scene data.
  Handle<AudioSource> source;        // the ambient source; none: the audio source on this object
  std::string dampenChannel;         // channel whose volume scale follows the distance; "" for none
  float startFalloffDistance = 0;    // world units; at or within it the source is at full strength
  float endFalloffDistance = 0;      // world units; at or beyond it the source is silent

  AudioSource* Source() const { return source.Get(); }
  const std::string& DampenChannel() const { return dampenChannel; }
  float StartFalloffDistance() const { return startFalloffDistance; }
  float EndFalloffDistance() const { return endFalloffDistance; }

 protected:
  void Awake() override;
};
