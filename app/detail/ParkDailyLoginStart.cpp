/*
 * Initializes the daily login controller on the same object once the player has reached
 * kFirstLevelNumber; with no game data it does nothing.
 */
#include "app/detail/ParkDailyLoginStart.h"

#include "app/DailyLoginController.h"
#include "app/PersistentGameData.h"

void ParkDailyLoginStart::Start() {
  const PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || lData->currentLevelNumber < kFirstLevelNumber) return;
  if (DailyLoginController* lController = GetComponent<DailyLoginController>()) lController->Initialize();
}
