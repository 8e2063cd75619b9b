#include "player/SceneRegistry.h"

#include "app/scenes/AppScenes.h"
#include "engine/Scene.h"
#include "match3/board/BoardScenes.h"
#include "match3/play/LevelScenes.h"
#include "player/BoardCells.h"
#include "story/StoryScenes.h"

void RegisterPlayerScenes() {
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  // Each subsystem adds one call to its own registration function here, in boot order; the app's
  // splash is the first registered scene, the one the program boots.
  RegisterAppScenes();
  RegisterBoardScenes();
  RegisterLevelScenes();
  RegisterStoryScenes();
  BoardCells::AddSource([](Vector2Int aCell) {
    const LevelCell lCell = LevelCellOnScreen(aCell);
    return BoardCells::Answer{lCell.boardShown, lCell.screenPoint};
  });
  BoardCells::AddSource([](Vector2Int aCell) {
    const BoardTestCell lCell = BoardTestCellOnScreen(aCell);
    return BoardCells::Answer{lCell.boardShown, lCell.screenPoint};
  });
}
