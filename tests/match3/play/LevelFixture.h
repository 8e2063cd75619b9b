#pragma once
// A whole level as the "Match3" scene builds it (controller, facade, board, hints, smoke wall, the
// low-swaps warning and the panels) over the run's managers, stepped frame by frame. The scene loads
// the player's current level at the end of the first frame; a test may then load a level of its own
// from JSON.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/data/LevelData.h"
#include "match3/play/Match3Base.h"
#include "support/TestWorld.h"

class LevelFixture : public EngineFixture {
 protected:
  void SetUp() override;

  // Loads a level from JSON on the scene's controller; fails the test when it does not load.
  void LoadJson(const std::string& aJson);
  // Loads a level and plays through the intro: the board is at rest in Standard afterwards.
  void Play(const std::string& aJson);
  // Frames until the board rests, at most aMaxFrames.
  bool Settle(int aMaxFrames = 900);
  // A press at one cell, the pointer moved to another over aFrames frames, a release.
  void Drag(Vector2Int aFrom, Vector2Int aTo, int aFrames = 12);
  Vector2 ScreenOf(Vector2Int aCell) const;
  // The in-play count text of objective slot aSlot.
  std::string ShownCount(size_t aSlot) const;
  bool StateIs(GameState aState) const { return base->CurrentState() == aState; }

  Match3Base* base = nullptr;
  Match3PublicInterface* facade = nullptr;
  Match3GameBoard* board = nullptr;
  std::shared_ptr<const LevelData> level;
};

// Column 0 loops; dragging it up one cell (0,3 -> 0,2) lines its bottom purple up with the two
// purples of row 2. Every cell is given, so the board is the same whatever the seed.
inline constexpr const char* kDragLevel = R"({
  "allTracks": [
    {"trackPositions": [[0,0],[0,1],[0,2],[0,3]], "trackLoops": true, "classification": 0},
    {"trackPositions": [[1,0],[1,1],[1,2],[1,3]], "trackLoops": false, "classification": 0},
    {"trackPositions": [[2,0],[2,1],[2,2],[2,3]], "trackLoops": false, "classification": 0}],
  "swaps": 10, "availableTileIds": [1, 2, 3, 4, 5], "availableTileWeight": [1, 1, 1, 1, 1],
  "existingTileCoords": [[0,0],[0,1],[0,2],[0,3],[1,0],[1,1],[1,2],[1,3],[2,0],[2,1],[2,2],[2,3]],
  "existingTileIds":    [1, 2, 3, 5, 2, 3, 5, 4, 3, 4, 5, 1],
  "goalIds": [5], "goalRequirements": [3]})";

// One column of two cells in one colour: no group can ever form, so every search finds no move.
inline constexpr const char* kStuckLevel = R"({
  "allTracks": [{"trackPositions": [[0,0],[0,1]], "trackLoops": false, "classification": 0}],
  "swaps": 10, "availableTileIds": [1], "availableTileWeight": [1],
  "goalIds": [1], "goalRequirements": [5]})";
