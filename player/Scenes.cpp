#include "player/Scenes.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace {
// The scene the program shows until the game's own scenes take its place.
void BuildSplash(Scene&) { GameObject::Create("Splash"); }
}  // namespace

void RegisterPlayerScenes() {
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  // Each subsystem adds one call to its own registration function here, in boot order.
  SceneManager::RegisterScene(std::string(kSplashSceneName), BuildSplash);
}
