#pragma once
// A whole board as the BoardTest scene has it: camera, board, facade and the controller that drives
// it each frame, over the base catalogue. Levels come from the pack or from JSON in the test.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "match3/board/BoardTestScene.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/data/LevelData.h"
#include "match3/board/grid/Match3Grid.h"
#include "support/TestWorld.h"

class GameBoardFixture : public EngineFixture {
 protected:
  void SetUp() override;

  // Builds the level; fails the test when it does not load or assemble.
  void AssemblePack(const std::string& aName);
  void AssembleJson(const std::string& aJson);
  // Frames until the board rests with full tracks, at most aMaxFrames.
  bool Settle(int aMaxFrames = 900);
  bool Full() const;
  // A press at one cell, the pointer moved to another over aFrames frames, a release.
  void Drag(Vector2Int aFrom, Vector2Int aTo, int aFrames = 12);
  void Tap(Vector2Int aCell);
  Vector2 ScreenOf(Vector2Int aCell) const;
  Vector2 ScreenOf(Vector3 aWorld) const;
  // The first group of three or more among the resting tiles; empty when there is none.
  std::vector<Vector2Int> AnyGroup();
  // Tile ids row by row, "." for an empty cell, over the board's extent.
  std::string Ids() const;

  Match3GameBoard* board = nullptr;
  board_detail::BoardTestMatch3* facade = nullptr;
  board_detail::BoardTestController* controller = nullptr;
  std::shared_ptr<const LevelData> level;
};
