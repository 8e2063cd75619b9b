#pragma once
// Where the board's cells are on the screen, for the "cell:COLUMN,ROW" positions of tap and drag.
// The program knows no board itself: each subsystem that shows one adds a source here (from the
// program's scene registration), and a source answers only while its board is on screen.
#include <functional>
#include <optional>
#include <string>

#include "engine/Math.h"

class BoardCells {
 public:
  // A source's answer for one cell: whether its board is shown at all, and if so the cell's screen
  // point (none when the cell is off the board).
  struct Answer {
    bool boardShown = false;
    std::optional<Vector2> screenPoint;
  };
  using Source = std::function<Answer(Vector2Int aCell)>;

  // Process-wide, in order; the first source whose board is shown answers.
  static void AddSource(Source aSource);
  static void ClearSources();

  // The cell's screen point; none, with aError saying why (no board shown, or not a cell of it).
  static std::optional<Vector2> ToScreen(Vector2Int aCell, std::string& aError);
};
