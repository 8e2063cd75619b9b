/*
 * Builds a complete playable level for each test and offers the steps that the tutorial tests
 * share: loading another level, reaching its first rest, dragging over cells and naming the script
 * event now waiting. SetUp keeps pointers into the level it built, and the helpers work through
 * them, so they can be used only after it has run. LoadJson changes the level under the same
 * pointers, and StartPlay has to follow it before the board can be played.
 */
#include "TutorialFixture.h"

#include "app/playerdata/PersistentGameData.h"
#include "app/scenes/AppScenes.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Transform.h"
#include "framework/reelkit/ReelkitController.h"
#include "framework/reelkit/ReelkitDispatch.h"
#include "framework/reelkit/ReelkitEvent.h"
#include "framework/reelkit/ReelkitSequence.h"
#include "match3/board/data/LevelData.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/play/LevelScenes.h"

void TutorialFixture::SetUp() {
  EngineFixture::SetUp();
  // The dispatcher is a singleton and the clover flags are static, so both would carry a former
  // test's state into this one. They are reset before the level is built.
  Brassfern::Reelkit::ReelkitDispatch::GetInstance().Reset();
  TutorialController::ResetForcedClover();
  EnsureGameManagers();
  GameObject& lCamera = GameObject::Create("Main Camera");
  // Camera::Main finds the camera by this tag, and ScreenOf depends on it.
  lCamera.SetTag(Camera::kMainCameraTag);
  lCamera.GetTransform().SetPosition({0, 0, -10});
  lCamera.AddComponent<Camera>();
  PersistentGameData::Instance()->SetCurrentLevelInfo(
      std::make_shared<LevelInfo>("LevelSequence", 0, LevelInfo::LevelType::LEVEL_STANDARD, ""));
  base = &BuildLevel();
  facade = base->publicInterface.Get();
  board = base->gameBoard.Get();
  tutorial = base->tutorialController.Get();
  cursor = tutorial ? tutorial->virtualCtrl.Get() : nullptr;
  Step();
}

void TutorialFixture::LoadJson(const std::string& aJson, const std::string& aName) {
  // With these arguments the parser throws nothing on bad JSON but returns a discarded value,
  // which the next line turns into a test failure.
  auto lJson = OrderedJson::parse(aJson, nullptr, false);
  ASSERT_FALSE(lJson.is_discarded());
  auto lLevel = LevelData::FromJson(lJson, aName);
  ASSERT_TRUE(lLevel);
  ASSERT_TRUE(base->LoadLevel(*lLevel, aName));
}

bool TutorialFixture::StartPlay(int aMaxFrames) {
  base->FinishIntro();
  Step();
  // A resting board is not enough: the controller must also have decided, either by starting the
  // tutorial or by unlocking input. Returns false if that does not happen within aMaxFrames.
  return StepUntil(aMaxFrames, [this] {
    return facade->BoardIsStagnant() && (tutorial->IsActive() || !base->allowInput.IsLocked());
  });
}

Vector2 TutorialFixture::ScreenOf(Vector2Int aCell) const {
  const Vector2 lSize = board->GetGrid()->GetCellSize();
  // The grid gives a cell's top left corner. World y points up, so the centre lies half a cell to
  // the right and half a cell down.
  const Vector3 lCentre = board->GetGrid()->GetWorldPosition(aCell) + Vector3(lSize.x / 2, -lSize.y / 2, 0);
  const Vector3 lScreen = Camera::Main()->WorldToScreenPoint(lCentre);
  return {lScreen.x, lScreen.y};
}

void TutorialFixture::Drag(Vector2Int aFrom, Vector2Int aTo, int aFrames) {
  const Vector2 lFrom = ScreenOf(aFrom);
  const Vector2 lTo = ScreenOf(aTo);
  World().Input().PointerDown(lFrom);
  Step();
  // The pointer moves in equal parts, one per frame: with aFrames = 4 it stands at 1/4, 2/4, 3/4
  // and then exactly on the target. Pressing and releasing take one more frame each, so the board
  // sees every stage.
  for (int i = 1; i <= aFrames; ++i) {
    World().Input().PointerMove(lFrom + (lTo - lFrom) * (static_cast<float>(i) / static_cast<float>(aFrames)));
    Step();
  }
  World().Input().PointerUp(lTo);
  Step();
}

// Follows the chain from the loaded tutorial to its current event. If any link is null, for
// instance on a level without a tutorial, the result is an empty text.
std::string TutorialFixture::CurrentEvent() const {
  GameObject* lLoaded = tutorial->LoadedTutorial();
  auto* lController = lLoaded ? lLoaded->GetComponent<Brassfern::Reelkit::ReelkitController>() : nullptr;
  auto* lSequence = lController ? lController->CurrentSequence() : nullptr;
  auto* lEvent = lSequence ? lSequence->CurrentEvent() : nullptr;
  return lEvent ? std::string(lEvent->TypeName()) : "";
}
