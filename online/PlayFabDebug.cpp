/*
 * Runs a chain of backend calls at start: the device login, then the title data for live events,
 * each step started by the answer before it. The results go to hooks in OnlineNeighbours and to
 * the log. After that the component only polls two keys each frame.
 */
#include "online/PlayFabDebug.h"

#include "app/playerdata/PersistentGameData.h"
#include "app/scenes/DevelopmentMode.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "online/OnlineNeighbours.h"
#include "online/PlayFabManager.h"

void PlayFabDebug::Start() {
  if (!DevelopmentMode::Enabled()) return;
  PlayFabManager* lManager = PlayFabManager::Instance();
  if (!lManager) {
    Log::Warning("PlayFabDebug: no backend manager to log in with");
    return;
  }
  // The answer may come after the panel is destroyed; the handle then gives null and the answer is
  // dropped.
  Handle<PlayFabDebug> lSelf(this);
  lManager->LoginWithAndroidDeviceID(
      std::nullopt,
      [lSelf](const nlohmann::json& aResult) {
        if (PlayFabDebug* lPanel = lSelf.Get()) lPanel->LoginSuccess(aResult);
      },
      [lSelf](const backend::Error& aError) {
        if (PlayFabDebug* lPanel = lSelf.Get()) lPanel->CallFailure(aError);
      });
}

void PlayFabDebug::LoginSuccess(const nlohmann::json& aResult) {
  const std::string lId = PlayFabManager::TextOf(aResult, "playerId");
  Log::Info("Logged in with ID: " + lId);
  if (auto& lAdLogin = OnlineNeighbours::Current().adUserLogin) lAdLogin(lId);
  PlayFabManager* lManager = PlayFabManager::Instance();
  if (!lManager) return;
  Handle<PlayFabDebug> lSelf(this);
  // Asked for here and not in Start(), because GetTitleData returns without sending until the
  // login is done.
  lManager->GetTitleData(
      std::string("activeEvents"),
      [lSelf](const nlohmann::json& aData) {
        if (PlayFabDebug* lPanel = lSelf.Get()) lPanel->GetTitleDataSuccess(aData);
      },
      [lSelf](const backend::Error& aError) {
        if (PlayFabDebug* lPanel = lSelf.Get()) lPanel->CallFailure(aError);
      });
}

void PlayFabDebug::GetTitleDataSuccess(const nlohmann::json& aResult) {
  auto lData = aResult.find("data");
  if (lData == aResult.end() || !lData->is_object()) return;
  auto lEvents = lData->find("activeEvents");
  if (lEvents == lData->end()) return;
  // The hook gets the whole answer, not just the activeEvents member checked above.
  if (auto& lHandler = OnlineNeighbours::Current().liveEventTitleData) lHandler(aResult);
  Log::Info(lEvents->is_string() ? lEvents->get<std::string>() : lEvents->dump());
}

void PlayFabDebug::CallSuccess(const nlohmann::json&) { Log::Info("DEBUG - Call success!"); }
void PlayFabDebug::CallFailure(const backend::Error&) { Log::Info("DEBUG - Call failure!"); }

void PlayFabDebug::Update() {
  if (!DevelopmentMode::Enabled()) return;
  if (Input::GetKeyDown(KeyCode::F3))
    if (PersistentGameData* lData = PersistentGameData::Instance()) lData->Coins().AddValue(kCoinCheat, false);
  // Before the login has succeeded the manager drops this statistic without calling back.
  if (Input::GetKeyDown(KeyCode::DownArrow))
    if (PlayFabManager* lManager = PlayFabManager::Instance()) lManager->UpdatePlayerStatistics("DEBUG_TempStat", 1);
}
