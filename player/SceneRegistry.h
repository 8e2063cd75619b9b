#pragma once
// The program's scene registration: every subsystem's scenes and templates, in boot order (the first
// registered scene is the one the program boots), and the board sources of the scenes that show a board
// (BoardCells::AddBoardSource: the board the terminal draws cell by cell and the pops a drag reports).
#include <string_view>

inline constexpr std::string_view kSplashSceneName = "Splash";

// Registers everything once per process; later calls do nothing.
void RegisterPlayerScenes();
