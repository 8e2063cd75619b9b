#pragma once
// The splash: waits a fixed time, then loads the next scene directly.
#include <string>

#include "engine/Component.h"

class SplashScreenController : public Component {
  JR_COMPONENT(SplashScreenController)
 public:
  SplashScreenController() = default;
  float timeToTransition = 2;       // seconds of game time
  std::string sceneToTransitionTo;  // loaded without the loading screen

 protected:
  void Start() override;

 private:
  Routine Transition();
};
