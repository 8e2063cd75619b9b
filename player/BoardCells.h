#pragma once
// Where the board's cells are on the screen, for the "cell:COLUMN,ROW" positions of tap and drag, and
// which board the terminal view draws cell by cell. The program knows no board itself: each scene that
// shows one adds a board source here (from the program's scene registration, player/SceneRegistry.cpp),
// and a source answers only while its board is on screen.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

class Match3GameBoard;

class BoardCells {
 public:
  // A source's answer for one cell: whether its board is shown at all, and if so the cell's screen
  // point (none when the cell is off the board).
  struct Answer {
    bool boardShown = false;
    std::optional<Vector2> screenPoint;
  };
  using Source = std::function<Answer(Vector2Int aCell)>;

  // A board on screen, as a board source gives it: the board (its grid, cells and walls), and every pop
  // the level has counted so far by sprite name (the tile's or modifier's icon), for the one line the
  // front end prints after a drag.
  struct Shown {
    Match3GameBoard* board = nullptr;  // none: this source's board is not shown
    std::function<std::map<std::string, int32_t>()> popped;  // may be empty: pops are not reported
    std::function<std::vector<Vector2Int>()> hinted;         // the cells a hint shows now; may be empty
  };
  using BoardSource = std::function<Shown()>;

  // Process-wide, in order; the first source whose board is shown answers. A board source answers both
  // for the cells' screen points and for the view; a plain source only for the screen points.
  static void AddSource(Source aSource);
  static void AddBoardSource(BoardSource aSource);
  static void ClearSources();

  // The first board on screen; its board is null when none is.
  static Shown ShownBoard();

  // The cell's screen point; none, with aError saying why (no board shown, or not a cell of it).
  static std::optional<Vector2> ToScreen(Vector2Int aCell, std::string& aError);
};
