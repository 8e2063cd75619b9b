#pragma once
// The program's scene registration: every subsystem's scenes and templates, in boot order (the first
// registered scene is the one the program boots).
#include <string_view>

inline constexpr std::string_view kSplashSceneName = "Splash";

// Registers everything once per process; later calls do nothing.
void RegisterPlayerScenes();
