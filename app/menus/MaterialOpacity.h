#pragma once
// Fades the material opacity of a set of renderers; park characters and guests appear and disappear
// with it. At most one fade runs at a time; a new SetOpacity replaces it.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

class Renderer;

class MaterialOpacity : public Component {
  JR_COMPONENT(MaterialOpacity)
 public:
  static constexpr float kFadeSpeed = 2.5f;  // alpha per second of game time

  MaterialOpacity() = default;

  // Scene data.
  std::vector<Handle<Renderer>> renderers;  // every material of each gets the alpha

  float Value() const { return materialAlpha; }
  // A new alpha goes to the colour of every material of every renderer, keeping red, green and blue.
  void SetValue(float aAlpha);
  // Stops a running fade, clamps aValue to [0, 1]; without fade sets it now and returns an empty
  // handle, with fade starts the fade and returns its handle.
  RoutineHandle SetOpacity(float aValue, bool aFadeEnabled);
  bool IsFading() const { return fadeRoutine.IsRunning(); }

 private:
  Routine Fade(float aTarget);

  RoutineHandle fadeRoutine;  // the running fade, empty when none runs
  float materialAlpha = 1;
};
