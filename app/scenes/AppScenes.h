#pragma once
// The app's scenes and templates: the start-up road (splash, expansion-file gate, start with the
// consent), the empty hop scene, the park and level scenes with their menus, and the loading screen.
#include <string_view>

inline constexpr std::string_view kAppSplashScene = "Splash";
inline constexpr std::string_view kAppGateScene = "ObbGate";

// Registers everything once per process, the splash first; later calls do nothing.
void RegisterAppScenes();
// Makes the run's managers (player data, localization, audio) unless they are there already.
void EnsureGameManagers();
