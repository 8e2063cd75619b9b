#pragma once
// The screens' one way to the persistent loading screen.
#include <optional>
#include <string>

namespace SceneFlow {
// LoadingController.LastMajorScene; nullopt when there is no loading screen.
std::optional<std::string> LastMajorScene();
// LoadingController.StartLoadToScene; false (logged) when there is no loading screen.
bool StartLoadToScene(const std::string& aSceneName);
}  // namespace SceneFlow
