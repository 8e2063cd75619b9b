#include "app/scenes/LocalSaveStart.h"

#include <memory>
#include <optional>

#include "app/playerdata/PersistentGameData.h"
#include "app/scenes/LoadingController.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "online/OnlineNeighbours.h"
#include "online/PlayFabManager.h"

namespace {
struct Answer {
  bool done = false;
  std::optional<backend::Error> error;
  std::string playerId;
  double until = 0;  // unscaled time at which the wait gives up
  bool Over() const { return done || Time::UnscaledTimeAsDouble() >= until; }
};

constexpr const char* kOffline = "Playing offline on this device's save: ";
}  // namespace

void LocalSaveStart::Start() {
  if (!PlayFabManager::Instance()) {
    GoOn();
    return;
  }
  StartRoutine(LogInThenGoOn());
}

Routine LocalSaveStart::LogInThenGoOn() {
  // The answers are shared with the callbacks. The waits' tests capture only plain pointers to them:
  // g++ 12 destroys a temporary of a co_await expression twice, harmless only for such captures.
  auto lLogin = std::make_shared<Answer>();
  auto lTime = std::make_shared<Answer>();
  Answer* lLoginWait = lLogin.get();
  Answer* lTimeWait = lTime.get();
  PlayFabManager::LoginInfoRequest lInfo;
  lInfo.getPlayerProfile = true;
  lInfo.profileConstraints.showDisplayName = true;
  lInfo.profileConstraints.showTags = true;
  lInfo.profileConstraints.showLinkedAccounts = true;
  PlayFabManager::Instance()->LoginWithAndroidDeviceID(
      lInfo,
      [lLogin](const nlohmann::json& aResult) {
        lLogin->done = true;
        lLogin->playerId = aResult.value("playerId", std::string());
      },
      [lLogin](const backend::Error& aError) {
        lLogin->done = true;
        lLogin->error = aError;
      });
  lLogin->until = Time::UnscaledTimeAsDouble() + kAnswerSeconds;
  co_await WaitUntil([lLoginWait] { return lLoginWait->Over(); });
  if (!lLogin->done) {
    Log::Warning(std::string(kOffline) + "the backend did not answer the login within 15 seconds.");
  } else if (lLogin->error) {
    Log::Warning(std::string(kOffline) + "the login failed. " + PlayFabManager::ErrorCodeText(*lLogin->error));
  } else {
    if (auto& lAdLogin = OnlineNeighbours::Current().adUserLogin) lAdLogin(lLogin->playerId);
    if (PlayFabManager* lManager = PlayFabManager::Instance())
      lManager->GetServerTime([lTime](const PlayFabManager::DateTimeWrapper&) { lTime->done = true; },
                              [lTime](const backend::Error& aError) {
                                lTime->done = true;
                                lTime->error = aError;
                              });
    else
      lTime->done = true;
    lTime->until = Time::UnscaledTimeAsDouble() + kAnswerSeconds;
    co_await WaitUntil([lTimeWait] { return lTimeWait->Over(); });
    if (!lTime->done)
      Log::Warning("The backend did not answer the time within 15 seconds; the game runs on this device's clock.");
  }
  GoOn();
}

void LocalSaveStart::GoOn() {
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
