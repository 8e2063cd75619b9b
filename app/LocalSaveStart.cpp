/*
 * Loads the local save, marks it as loaded, then starts the change to the configured scene.
 */
#include "app/LocalSaveStart.h"

#include "app/LoadingController.h"
#include "app/PersistentGameData.h"
#include "engine/Log.h"

void LocalSaveStart::Start() {
  if (PersistentGameData* lData = PersistentGameData::Instance()) {
    // The save is loaded before the scene change starts; without a data object the change still
    // goes ahead.
    lData->LoadLocalSave();
    lData->SetIsDataLoaded(true);
  } else {
    Log::Error("LocalSaveStart: no persistent game data to load");
  }
  if (LoadingController* lLoading = LoadingController::Instance())
    lLoading->StartLoadToScene(sceneName);
  else
    Log::ErrorF("LocalSaveStart: no loading screen to go to {}", sceneName);
}
