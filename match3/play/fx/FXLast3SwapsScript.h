#pragma once
// The low-swaps warning: while 1 to 3 swaps are left a dark vignette pulses over the level, the
// objective tiles pulse at the end of each vignette cycle, a looping warning sound plays and the music
// drops to half. The level controller calls triggerEffect every frame in that range and disableEffect
// otherwise; both act only on a change, so the music is halved once and restored once.
#include "engine/AnimationCurve.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIGraphic.h"

class Match3Base;

class FXLast3SwapsScript : public Component {
  JR_COMPONENT(FXLast3SwapsScript)
 public:
  static constexpr float kFadeOutRate = 4.0f;  // vignette fade-out per second once the warning ends

  FXLast3SwapsScript() = default;

  // Scene data.
  Handle<Image> vignetteImage;
  Handle<AudioSource> last3SwapsAudioSrc;  // its own source; taken from the object when empty
  AnimationCurve alphaCurve = AnimationCurve::EaseInOut(0, 0, 1, 0.6f);  // vignette strength over a cycle

  void triggerEffect();
  void disableEffect();
  bool IsEffectActive() const { return isEffectActive; }

 protected:
  void Start() override;
  void Update() override;

 private:
  float effectTimer = 0;
  float effectThreshold = 0;  // time of the curve's last key
  bool isEffectActive = false;
  Handle<Match3Base> matchBase;
};
