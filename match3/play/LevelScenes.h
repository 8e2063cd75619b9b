#pragma once
// The level scene "Match3" as a playable level: the app builds the scene's heads-up display, menus
// and currency strip, and level play adds the level itself (the controller with the facade, the
// board, hints, the smoke wall, the low-swaps warning and the level's panels) as the HUD's build
// extension, so the app's part and level play's part stay each in its own folder.
#include <optional>

#include "engine/Math.h"

class Match3Base;

// Registers the level's templates and its part of the "Match3" scene. Safe to repeat.
void RegisterLevelScenes();
// Builds the level's objects in the scene being built (or at run time, for tests) and returns its
// controller; the level itself loads at the end of the frame.
Match3Base& BuildLevel();

// While a level's board is shown: whether it is, and the screen point of a board cell's centre.
struct LevelCell {
  bool boardShown = false;
  std::optional<Vector2> screenPoint;
};
LevelCell LevelCellOnScreen(Vector2Int aCell);
