/*
 * Sends off the device login, loads the local save and heads for the next scene, all within Start
 * and without waiting for the login. The login's answers use no member of this component, which
 * may be gone by the time they arrive. Each missing manager costs only its own step: the others
 * still run.
 */
#include "app/scenes/LocalSaveStart.h"

#include "app/playerdata/PersistentGameData.h"
#include "app/scenes/LoadingController.h"
#include "engine/Log.h"
#include "online/OnlineNeighbours.h"
#include "online/PlayFabManager.h"

void LocalSaveStart::LogIn(PlayFabManager& aManager) {
  PlayFabManager::LoginInfoRequest lInfo;
  lInfo.getPlayerProfile = true;
  lInfo.profileConstraints.showDisplayName = true;
  lInfo.profileConstraints.showTags = true;
  lInfo.profileConstraints.showLinkedAccounts = true;
  // The answers may come in another scene: they reach only the manager, which lasts the whole run.
  aManager.LoginWithAndroidDeviceID(
      lInfo,
      [](const nlohmann::json& aResult) {
        // adUserLogin is an optional hook; it gets the player id only when one is set.
        if (auto& lAdLogin = OnlineNeighbours::Current().adUserLogin) lAdLogin(PlayFabManager::TextOf(aResult, "playerId"));
        // The manager is looked up again rather than captured, so the reference given to LogIn
        // isn't kept beyond the call.
        if (PlayFabManager* lManager = PlayFabManager::Instance()) lManager->GetServerTime();
      },
      [](const backend::Error& aError) {
        Log::Warning("Playing offline on this device's save: the login failed. " + PlayFabManager::ErrorCodeText(aError));
      });
}

void LocalSaveStart::Start() {
  if (PlayFabManager* lManager = PlayFabManager::Instance()) LogIn(*lManager);
  if (PersistentGameData* lData = PersistentGameData::Instance()) {
    // The load itself says whether the whole save loaded ("data loaded").
    lData->LoadLocalSave();
  } else {
    // Missing player data is logged but doesn't hold up the scene change below.
    Log::Error("LocalSaveStart: no persistent game data to load");
  }
  if (LoadingController* lLoading = LoadingController::Instance())
    lLoading->StartLoadToScene(sceneName);
  else
    Log::ErrorF("LocalSaveStart: no loading screen to go to {}", sceneName);
}
