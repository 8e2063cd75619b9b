#include "app/scenes/LocalSaveStart.h"

#include "app/scenes/LoadingController.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/Log.h"

void LocalSaveStart::Start() {
  if (PersistentGameData* lData = PersistentGameData::Instance()) {
    // The load itself says whether the whole save loaded ("data loaded").
    lData->LoadLocalSave();
  } else {
    Log::Error("LocalSaveStart: no persistent game data to load");
  }
  if (LoadingController* lLoading = LoadingController::Instance())
    lLoading->StartLoadToScene(sceneName);
  else
    Log::ErrorF("LocalSaveStart: no loading screen to go to {}", sceneName);
}
