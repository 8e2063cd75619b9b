#include "app/scenes/SplashScreenController.h"

#include "engine/Scene.h"

// Started before the first frame, once the builder has set the fields.
void SplashScreenController::Start() { StartRoutine(Transition()); }

Routine SplashScreenController::Transition() {
  co_await WaitForSeconds(timeToTransition);
  SceneManager::LoadScene(sceneToTransitionTo);
}
