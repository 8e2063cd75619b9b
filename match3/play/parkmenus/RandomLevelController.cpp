/*
 * Picks a random level of the replay sequence and sends it either to an installed setup function
 * or straight to the level scene. A player who has not yet seen the new-levels prompt gets that
 * first, and closing it starts the same request again.
 */
#include "match3/play/parkmenus/RandomLevelController.h"

#include "app/menus/MenuManager.h"
#include "app/playerdata/LevelInfo.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/scenes/LoadingController.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "match3/play/parkmenus/NewLevelsPromptMenuController.h"

namespace {
// Holds the installed setup function, empty until SetOpenSetup is called. The local static is
// created on first use, so the order in which files are initialized does not matter.
std::function<void(const std::shared_ptr<LevelInfo>&)>& OpenSetup() {
  static std::function<void(const std::shared_ptr<LevelInfo>&)> sOpen;
  return sOpen;
}

// One shared win handler: a random level shows no ticket; nothing else is paid by it.
const std::function<void()>& RandomWin() {
  static const std::function<void()> sWin = [] {
    if (PersistentGameData* lData = PersistentGameData::Instance()) lData->isSkippingTicketAnimation = true;
  };
  return sWin;
}
}  // namespace

void RandomLevelController::SetOpenSetup(std::function<void(const std::shared_ptr<LevelInfo>&)> aOpen) {
  OpenSetup() = std::move(aOpen);
}

void RandomLevelController::OpenRandomPuzzleSetup() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  MenuManager* lMenus = MenuManager::Instance();
  if (!lData->PromptedNewLevels()) {
    if (!lMenus) return;
    lMenus->ShowMenu(kPromptMenu);
    BaseShowable* lPrompt = nullptr;
    NewLevelsPromptMenuController* lController = nullptr;
    if (lMenus->TryGetShowable(kPromptMenu, lPrompt) && lPrompt)
      lController = lPrompt->GetGameObject().GetComponent<NewLevelsPromptMenuController>();
    // The prompt may outlive this component, so the callback keeps a handle and does nothing if
    // the component is gone. ClosePrompt records the prompt as shown before it runs the callback,
    // so the second pass skips this branch.
    Handle<RandomLevelController> lSelf(this);
    if (lController)
      lController->Initialize([lSelf] {
        if (RandomLevelController* lLive = lSelf.Get()) lLive->OpenRandomPuzzleSetup();
      });
    else
      Log::Error("RandomLevelController: no new-levels prompt to show");
    return;
  }
  const int32_t lIndex = Random::Range(0, sequenceSize);
  auto lLevel = std::make_shared<LevelInfo>(levelSequence, lIndex, LevelInfo::LevelType::LEVEL_RANDOM, "", RandomWin());
  Log::Info("Random level " + std::to_string(lIndex) + " of " + levelSequence);
  if (OpenSetup())
    OpenSetup()(lLevel);
  else
    PlayAtOnce(lLevel);
}

void RandomLevelController::PlayAtOnce(const std::shared_ptr<LevelInfo>& aLevel) {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  const Lives& lLives = lData->GetLives();
  // Either a life or running infinite time is enough: 0 lives with 60 left on the timer still
  // plays, while 0 and 0 opens the GetMoreLives menu. No life is taken here.
  if (lLives.Value() < 1 && lLives.InfiniteLivesTime() <= 0) {
    if (MenuManager* lMenus = MenuManager::Instance()) lMenus->ShowMenu("GetMoreLives");
    return;
  }
  // The level is stored first, so it is already in the player's data when the scene load starts.
  lData->SetCurrentLevelInfo(aLevel);
  if (LoadingController* lLoading = LoadingController::Instance())
    lLoading->StartLoadToScene("Match3");
  else
    Log::Error("RandomLevelController: no loading screen to go to the level");
}
