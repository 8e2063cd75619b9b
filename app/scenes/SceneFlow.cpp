/*
 * Looks up the live LoadingController on each call and forwards to it, turning its absence into a
 * plain result.
 */
#include "app/scenes/SceneFlow.h"

#include "app/scenes/LoadingController.h"
#include "engine/Log.h"

namespace SceneFlow {
std::optional<std::string> LastMajorScene() {
  const LoadingController* lLoading = LoadingController::Instance();
  if (!lLoading) return std::nullopt;
  return lLoading->LastMajorScene;
}

bool StartLoadToScene(const std::string& aSceneName) {
  LoadingController* lLoading = LoadingController::Instance();
  if (!lLoading) {
    Log::Error("No loading screen to go to " + aSceneName);
    return false;
  }
  // True says only that the request was passed on; the controller ignores it while another change
  // is under way.
  lLoading->StartLoadToScene(aSceneName);
  return true;
}
}  // namespace SceneFlow
