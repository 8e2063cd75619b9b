/*
 * Waits frame by frame until the player data is loaded and a menu manager exists, then decides
 * once whether to open the prompt.
 */
#include "app/screens/RatingsPrompter.h"

#include <algorithm>

#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/scenes/SceneFlow.h"

void RatingsPrompter::Awake() { StartRoutine(PromptWhenReady()); }

Routine RatingsPrompter::PromptWhenReady() {
  while (!PersistentGameData::Instance() || !PersistentGameData::Instance()->IsDataLoaded()) co_await NextFrame();
  while (!MenuManager::Instance()) co_await NextFrame();
  PersistentGameData& lData = *PersistentGameData::Instance();
  // With the default of 3600, 3599 seconds played end the routine and 3600 let it go on.
  if (static_cast<float>(lData.secondsPlayed) < promptAfterSecondsPlayed || lData.dontPromptRatingAgain) co_return;
  if (restrictPromptToPreviousScenes && validPreviousScenes) {
    const std::optional<std::string> lFrom = SceneFlow::LastMajorScene();
    // An unknown previous scene counts as not listed.
    if (!lFrom || std::find(validPreviousScenes->begin(), validPreviousScenes->end(), *lFrom) == validPreviousScenes->end())
      co_return;
  }
  MenuManager::Instance()->ShowMenu(kPromptMenuKey);
  // Starts the count for the next prompt.
  lData.secondsPlayed = 0;
}
