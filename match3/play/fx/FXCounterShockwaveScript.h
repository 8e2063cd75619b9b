#pragma once
// A short burst at a counter: it removes itself two seconds after its first frame.
#include "engine/Component.h"

class FXCounterShockwaveScript : public Component {
  JR_COMPONENT(FXCounterShockwaveScript)
 public:
  static constexpr float kLifetime = 2.0f;  // seconds
  FXCounterShockwaveScript() = default;

 protected:
  void Start() override { started = true; }
  void Update() override;

 private:
  bool started = false;
  float age = 0;
};
