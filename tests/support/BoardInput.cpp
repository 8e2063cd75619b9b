/*
 * Turns board cells into screen points and plays a finger's touches there through the test world's
 * input. Each change of the pointer is followed by a step of its own, so the engine sees press,
 * moves and release in separate frames.
 */
#include "support/BoardInput.h"

#include <optional>

#include <gtest/gtest.h>

#include "match3/board/Match3GameBoard.h"

Vector2 CellPoint(const Match3GameBoard& aBoard, Vector2Int aCell) {
  const std::optional<Vector2> lPoint = aBoard.CellOnScreen(aCell);
  // EXPECT and not ASSERT, because a function that returns a value cannot use the latter; the test
  // is marked as failed and goes on with the origin.
  EXPECT_TRUE(lPoint) << "cell " << aCell.x << "," << aCell.y << " is not on screen: no grid or no camera";
  return lPoint.value_or(Vector2(0, 0));
}

void DragBetweenCells(TestWorld& aWorld, const Match3GameBoard& aBoard, Vector2Int aFrom, Vector2Int aTo, int aFrames) {
  const Vector2 lFrom = CellPoint(aBoard, aFrom);
  const Vector2 lTo = CellPoint(aBoard, aTo);
  aWorld.Input().PointerDown(lFrom);
  aWorld.Step();
  for (int i = 1; i <= aFrames; ++i) {
    // With 12 frames, step 3 lies a quarter of the way and step 12 exactly on the target, so the
    // release happens where the finger already is.
    aWorld.Input().PointerMove(lFrom + (lTo - lFrom) * (static_cast<float>(i) / static_cast<float>(aFrames)));
    aWorld.Step();
  }
  aWorld.Input().PointerUp(lTo);
  aWorld.Step();
}

void PressCell(TestWorld& aWorld, const Match3GameBoard& aBoard, Vector2Int aCell) {
  aWorld.Input().PointerDown(CellPoint(aBoard, aCell));
  aWorld.Step();
}

void TapCell(TestWorld& aWorld, const Match3GameBoard& aBoard, Vector2Int aCell) {
  const Vector2 lPoint = CellPoint(aBoard, aCell);
  aWorld.Input().PointerDown(lPoint);
  aWorld.Step();
  aWorld.Input().PointerUp(lPoint);
  aWorld.Step();
}
