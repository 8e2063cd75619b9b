/*
 * Steps the engine from the splash to the park, and lets fixtures read and press the menus. The
 * walk gives up at its first failed step, so each later step can rely on the one before. Scenes
 * must be registered before it starts, which SetUp does.
 */
#include "support/ParkRoad.h"

#include "app/playerdata/PersistentGameData.h"
#include "engine/Scene.h"
#include "engine/StoredSettings.h"
#include "player/SceneRegistry.h"
#include "player/UiButtons.h"

bool WalkToThePark(TestWorld& aWorld, int aFrames, const std::function<void()>& aBeforeLogin) {
  if (!SceneManager::LoadSceneNow("Splash")) return false;
  if (aBeforeLogin) {
    if (!aWorld.StepUntil(900, [] { return PersistentGameData::Instance() != nullptr; })) return false;
    aBeforeLogin();
  }
  if (!PassTheLoginScreen(aWorld)) return false;
  if (!aWorld.StepUntil(900, [] { return SceneManager::GetActiveScene().name == "Park"; })) return false;
  aWorld.Step(aFrames);
  return true;
}

void ParkRoadFixture::SetUp() {
  EngineFixture::SetUp();
  RegisterPlayerScenes();
  StoredSettings::SetInt("Consent", 1);
}

std::string ParkRoadFixture::Ui() const {
  std::string lOut;
  for (const std::string& lLine : mView.UiLines()) lOut += lLine + "\n";
  return lOut;
}

void ParkRoadFixture::Press(const std::string& aName, int aFrames) {
  std::string lError;
  // A failed assertion returns from this method only: no frames are stepped, but the calling test
  // runs on.
  ASSERT_TRUE(UiButtons::Press(aName, lError)) << lError << "\n" << Ui();
  Step(aFrames);
}
