/*
 * Start reads the saved level first and quietly does nothing when the game data or the controller
 * is absent.
 */
#include "app/screens/detail/ParkDailyLoginStart.h"

#include "app/screens/DailyLoginController.h"
#include "app/playerdata/PersistentGameData.h"

void ParkDailyLoginStart::Start() {
  const PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || lData->currentLevelNumber < kFirstLevelNumber) return;
  if (DailyLoginController* lController = GetComponent<DailyLoginController>()) lController->Initialize();
}
