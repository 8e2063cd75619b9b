#pragma once
// The board's scenes: "BoardTest", a developer scene (not reachable from the game's menus) that
// assembles one level by name on a full board so that a front end can drag tiles, watch groups pop
// and the board cascade, and see a stuck board reshuffled.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"

inline constexpr std::string_view kBoardTestSceneName = "BoardTest";
// The level the scene builds when none is named: the first of the developer boards (the boards kept
// outside the game's campaign).
inline constexpr std::string_view kBoardTestDefaultSequence = "DevBoardSequence";

// Registers the scenes and the board's dressing templates (and the tile templates). Safe to repeat.
void RegisterBoardScenes();
// The level name the next "BoardTest" load assembles ("Level_3" loads "LevelData/Level_3"); empty
// takes "Level_0" of the developer boards.
void SetBoardTestLevel(std::string aLevelName);

// The level name of element "Level_" + aIndex of a level sequence; none (with one error line) when the
// sequence or the element is missing.
std::optional<std::string> LevelNameInSequence(std::string_view aSequencePath, int aIndex);

// While a "BoardTest" board is shown: whether it is, and the screen point of a board cell's centre.
struct BoardTestCell {
  bool boardShown = false;
  std::optional<Vector2> screenPoint;
};
BoardTestCell BoardTestCellOnScreen(Vector2Int aCell);
