/*
 * Answers scene-flow requests without a loading screen: no last major scene, and a logged refusal
 * for loads.
 */
#include "app/detail/SceneFlow.h"

#include "engine/Log.h"

namespace SceneFlow {
std::optional<std::string> LastMajorScene() { return std::nullopt; }

bool StartLoadToScene(const std::string& aSceneName) {
  Log::Error("No loading screen to go to " + aSceneName);
  return false;
}
}  // namespace SceneFlow
