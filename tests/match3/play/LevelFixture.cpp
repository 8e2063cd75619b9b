/*
 * Builds a playable level scene for the tests and drives it by frames and pointer input. SetUp
 * makes the managers, the camera and the player's current level before the scene itself, whose
 * first frame loads that level. LoadJson then replaces it with a test's own level, and Play goes
 * on through the intro until the board rests. Drag turns cells into screen points through the main
 * camera, so input takes the same way as a player's.
 */
#include "LevelFixture.h"

#include "app/playerdata/PersistentGameData.h"
#include "app/scenes/AppScenes.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Transform.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/play/LevelScenes.h"

void LevelFixture::SetUp() {
  EngineFixture::SetUp();
  EnsureGameManagers();
  GameObject& lCamera = GameObject::Create("Main Camera");
  lCamera.SetTag(Camera::kMainCameraTag);
  lCamera.GetTransform().SetPosition({0, 0, -10});
  lCamera.AddComponent<Camera>();
  // The player is about to play the first main level, as the park's play button leaves it.
  PersistentGameData::Instance()->SetCurrentLevelInfo(
      std::make_shared<LevelInfo>("LevelSequence", 0, LevelInfo::LevelType::LEVEL_STANDARD, ""));
  base = &BuildLevel();
  facade = base->publicInterface.Get();
  board = base->gameBoard.Get();
  Step();
}

// Parsing runs without exceptions, so bad JSON shows up as a discarded value. A failed ASSERT
// leaves only this method, and the caller runs on.
void LevelFixture::LoadJson(const std::string& aJson) {
  auto lJson = OrderedJson::parse(aJson, nullptr, false);
  ASSERT_FALSE(lJson.is_discarded());
  level = LevelData::FromJson(lJson, "Level_Test");
  ASSERT_TRUE(level);
  ASSERT_TRUE(base->LoadLevel(*level, "Level_Test"));
}

void LevelFixture::Play(const std::string& aJson) {
  LoadJson(aJson);
  base->FinishIntro();
  ASSERT_TRUE(Settle());
}

bool LevelFixture::Settle(int aMaxFrames) {
  // One frame passes before the first check, so that a change just made can unsettle a board that
  // still counts as resting.
  Step();
  return StepUntil(aMaxFrames, [this] { return board->BoardIsStagnant(); });
}

Vector2 LevelFixture::ScreenOf(Vector2Int aCell) const {
  // Half a cell right and half a cell down from the grid's position for the cell, so that a press
  // lands inside it and not on its corner.
  const Vector3 lWorld = board->GetGrid()->GetWorldPosition(aCell) + Vector3(0.5f, -0.5f, 0);
  const Vector3 lScreen = Camera::Main()->WorldToScreenPoint(lWorld);
  return {lScreen.x, lScreen.y};
}

void LevelFixture::Drag(Vector2Int aFrom, Vector2Int aTo, int aFrames) {
  const Vector2 lFrom = ScreenOf(aFrom);
  const Vector2 lTo = ScreenOf(aTo);
  World().Input().PointerDown(lFrom);
  Step();
  // With 12 frames the pointer covers a twelfth of the way in each, and the last move lands
  // exactly on the target before the release.
  for (int i = 1; i <= aFrames; ++i) {
    World().Input().PointerMove(lFrom + (lTo - lFrom) * (static_cast<float>(i) / static_cast<float>(aFrames)));
    Step();
  }
  World().Input().PointerUp(lTo);
  Step();
}

std::string LevelFixture::ShownCount(size_t aSlot) const {
  ObjectiveIconData* lIcon = base->primaryObjectiveIcons.at(aSlot).Get();
  return lIcon && lIcon->MyCounterText() ? lIcon->MyCounterText()->GetText() : "<none>";
}
