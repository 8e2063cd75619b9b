/*
 * Hooks the online subsystem into the game. The boot call registers a script event and a park HUD
 * extension, and that extension later hands the HUD to the function that builds the developer
 * panel. The managers are made separately, on request and only where none exists.
 */
#include "online/OnlineScenes.h"

#include "app/scenes/BuildExtensions.h"
#include "app/scenes/DevelopmentMode.h"
#include "engine/GameObject.h"
#include "framework/reelkit/ReelkitEventRegistry.h"
#include "online/AnalyticsLogEvent.h"
#include "online/AnalyticsManager.h"
#include "online/NotificationManager.h"
#include "online/PlayFabDebug.h"
#include "online/PlayFabManager.h"

namespace OnlineScenes {

void Register() {
  static bool sRegistered = false;
  // Later calls do nothing, so the event and the HUD extension are registered once per run.
  if (sRegistered) return;
  sRegistered = true;
  REELKIT_REGISTER_EVENT(AnalyticsLogEvent);
  BuildExtensions::Add(std::string(BuildExtensions::kParkHud), [](GameObject& aHud) { AddDeveloperPanel(aHud); });
}

void EnsureManagers() {
  // The backend manager first: the analytics manager's backend sink and the notification manager's
  // registration reach it.
  if (!PlayFabManager::Instance()) GameObject::Create("PlayFabManager").AddComponent<PlayFabManager>();
  if (!AnalyticsManager::Instance()) GameObject::Create("AnalyticsManager").AddComponent<AnalyticsManager>();
  if (!NotificationManager::Instance()) GameObject::Create("NotificationManager").AddComponent<NotificationManager>();
}

void AddDeveloperPanel(GameObject& aParent) {
  // Outside development runs not even the panel's object is made.
  if (!DevelopmentMode::Enabled()) return;
  GameObject::Create("PlayFabDebug", &aParent.GetTransform()).AddComponent<PlayFabDebug>();
}

}  // namespace OnlineScenes

void RegisterOnlineScenes() { OnlineScenes::Register(); }
