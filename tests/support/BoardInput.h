#pragma once
// A finger on a board, for tests that step the engine themselves. The cells' screen points are the
// board's own (Match3GameBoard::CellOnScreen), the ones the terminal's "cell:" commands touch.
#include "engine/Math.h"
#include "support/TestWorld.h"

class Match3GameBoard;

// Where a finger touches the cell; fails the test (and answers the screen's origin) when the board has
// no grid or no camera shows it.
Vector2 CellPoint(const Match3GameBoard& aBoard, Vector2Int aCell);

// A press at one cell for a frame, the finger moved to the other in aFrames even steps of a frame each,
// then the release there in a frame of its own.
void DragBetweenCells(TestWorld& aWorld, const Match3GameBoard& aBoard, Vector2Int aFrom, Vector2Int aTo,
                      int aFrames = 12);
// The finger down on the cell for one frame, and kept there.
void PressCell(TestWorld& aWorld, const Match3GameBoard& aBoard, Vector2Int aCell);
// The finger down on the cell for one frame, then lifted for one.
void TapCell(TestWorld& aWorld, const Match3GameBoard& aBoard, Vector2Int aCell);
