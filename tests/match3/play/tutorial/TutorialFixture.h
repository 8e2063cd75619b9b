#pragma once
// The level scene as the game builds it, with its tutorial controller and cursor, over the run's
// managers; the player is about to play the first campaign level (which has a tutorial). Tests may
// load a level of their own by name or from JSON.
#include <string>

#include "engine/Math.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/play/Match3Base.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/play/tutorial/TutorialController.h"
#include "match3/board/VirtualInputController.h"
#include "support/BoardInput.h"
#include "support/TestWorld.h"

class TutorialFixture : public EngineFixture {
 protected:
  void SetUp() override;

  // Loads a level from JSON under aName; fails the test when it does not load.
  void LoadJson(const std::string& aJson, const std::string& aName);
  // Frames until the tutorial runs (the intro played, the board at rest).
  bool StartPlay(int aMaxFrames = 900);
  // A press at one cell, moved to another over aFrames frames, released.
  void Drag(Vector2Int aFrom, Vector2Int aTo, int aFrames = 12);
  Vector2 ScreenOf(Vector2Int aCell) const;
  // The running tutorial's current sequence event type, or "" when none runs.
  std::string CurrentEvent() const;

  Match3Base* base = nullptr;
  Match3PublicInterface* facade = nullptr;
  Match3GameBoard* board = nullptr;
  TutorialController* tutorial = nullptr;
  VirtualInputController* cursor = nullptr;
};

// A small fixed board: column 0 loops; dragging (0,3) up to (0,2) lines up three purples in row 2.
inline constexpr const char* kFixedLevel = R"({
  "allTracks": [
    {"trackPositions": [[0,0],[0,1],[0,2],[0,3]], "trackLoops": true, "classification": 0},
    {"trackPositions": [[1,0],[1,1],[1,2],[1,3]], "trackLoops": false, "classification": 0},
    {"trackPositions": [[2,0],[2,1],[2,2],[2,3]], "trackLoops": false, "classification": 0}],
  "swaps": 10, "availableTileIds": [1, 2, 3, 4, 5], "availableTileWeight": [1, 1, 1, 1, 1],
  "existingTileCoords": [[0,0],[0,1],[0,2],[0,3],[1,0],[1,1],[1,2],[1,3],[2,0],[2,1],[2,2],[2,3]],
  "existingTileIds":    [1, 2, 3, 5, 2, 3, 5, 4, 3, 4, 5, 1],
  "goalIds": [5], "goalRequirements": [30]})";
