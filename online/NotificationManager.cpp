/*
 * Connects messaging events, backend registration and the saved reminder records. Awake subscribes
 * and asks for a token; the token's arrival stores it in pushToken and registers it, and
 * RegisterForPush can send the stored one again. Both registering and unregistering pass through
 * Register, whose flag picks the success handler that raises the matching event. The Schedule
 * methods build on ScheduleLocalNotification and file its record in the player's push data, which
 * a focus change tidies and saves.
 */
#include "online/NotificationManager.h"

#include "app/playerdata/PersistentGameData.h"
#include "engine/Log.h"
#include "online/OnlineNeighbours.h"
#include "online/PlayFabManager.h"
#include "story/TaskObject.h"

void NotificationManager::Awake() {
  Singleton::Awake();
  // A duplicate manager stops here; if it subscribed too, each token and message would be handled
  // twice.
  if (Instance() != this) return;
  // Subscribing comes before the request so that the token's arrival finds a handler.
  SubscribeMessaging();
  AppServices::RequestToken();
}

void NotificationManager::SubscribeMessaging() {
  Handle<Object> lOwner(this);
  // The connections are kept in members so that UnregisterForPush can cut them.
  tokenConnection = AppServices::OnTokenReceived().Connect(
      [this](const std::string& aSender, const std::string& aToken) { OnTokenReceieved(aSender, aToken); }, lOwner);
  messageConnection = AppServices::OnMessageReceived().Connect(
      [this](const std::string& aSender, const AppServices::Message& aMessage) { OnMessageRecieved(aSender, aMessage); },
      lOwner);
}

std::string NotificationManager::MaskedToken(std::string_view aToken) {
  if (aToken.empty()) return {};
  // A token of four characters or fewer shows none of them: "abcdef" gives "...cdef", but "abcd"
  // gives just "...", since its tail would be the whole token.
  return "..." + std::string(aToken.substr(aToken.size() > 4 ? aToken.size() - 4 : aToken.size()));
}

void NotificationManager::Register(const std::string& aToken, bool aUnregister) {
  PlayFabManager* lManager = PlayFabManager::Instance();
  if (!lManager) {
    Log::Error("NotificationManager: no backend manager to register push notifications with");
    return;
  }
  // The backend's answer can come after this manager is gone, so the callback holds a handle and
  // does nothing once that is empty.
  Handle<NotificationManager> lSelf(this);
  lManager->RegisterForAndroidPushNotification(aToken, std::string(kConfirmation), true,
                                               [lSelf, aUnregister](const nlohmann::json& aResult) {
                                                 NotificationManager* lHub = lSelf.Get();
                                                 if (!lHub) return;
                                                 if (aUnregister)
                                                   lHub->OnPushUnregisterSuccess(aResult);
                                                 else
                                                   lHub->OnPushRegisterSuccess(aResult);
                                               });
}

void NotificationManager::RegisterForPush() {
  Log::Info("REGISTERING PUSH NOTIFICATIONS...");
  Register(pushToken, false);
}

void NotificationManager::UnregisterForPush() {
  Log::Info("UNREGISTERING PUSH NOTIFICATIONS...");
  // Events are cut before the request, so a token arriving later cannot register the device again.
  // pushToken keeps its value; only the placeholder is sent.
  tokenConnection.Disconnect();
  messageConnection.Disconnect();
  Register(std::string(kNoToken), true);
}

void NotificationManager::OnPushRegisterSuccess(const nlohmann::json&) {
  Log::Info("PlayFab: Push Notification Successful.");
  OnRegister.Invoke(true);
}
void NotificationManager::OnPushRegisterError(const backend::Error& aError) {
  Log::Info("PlayFab: Unable to register push notifications! ERROR: " + aError.Report());
  OnRegister.Invoke(false);
}
void NotificationManager::OnPushUnregisterSuccess(const nlohmann::json&) {
  Log::Info("PlayFab: Push Notification Unregister Successful.");
  OnUnregister.Invoke(true);
}
void NotificationManager::OnPushUnregisterError(const backend::Error&) { OnUnregister.Invoke(false); }

// Runs for each token delivered, including a replacement, so the newest one is what gets
// registered. An empty token skips the uninstall report but still reaches Register.
void NotificationManager::OnTokenReceieved(const std::string&, const std::string& aToken) {
  Log::Info("PlayFab: Received Registration Token: " + MaskedToken(aToken));
  pushToken = aToken;
  if (!aToken.empty()) {
    // The hook may be unset, hence the test before calling it.
    if (auto& lReport = OnlineNeighbours::Current().attributionUninstallToken) lReport(aToken);
  } else {
    Log::Info("NotificationManager: the messaging token is empty; nothing to report for uninstall tracking");
  }
  Register(pushToken, false);
}

void NotificationManager::OnMessageRecieved(const std::string& aSender, const AppServices::Message& aMessage) {
  Log::Info("PlayFab: Received a new message from: " + aSender);
  // lastMessage describes only the newest message and ends up empty if that has neither data nor a
  // notification.
  lastMessage.clear();
  if (!aMessage.data.empty()) {
    const nlohmann::json lData(aMessage.data);
    lastMessage += "DATA: " + lData.dump() + "\n";
    Log::Info("PlayFab: Received a message with data:");
    for (const auto& [lKey, lValue] : aMessage.data) Log::Info("PlayFab data element: " + lKey + " : " + lValue);
  }
  // OnNotification is raised only for a message with a notification part; one with data alone just
  // updates lastMessage. With both, listeners get the DATA line first, then TITLE and BODY.
  if (aMessage.notification) {
    Log::Info("PlayFab: Recieved a notification:");
    lastMessage += "TITLE: " + aMessage.notification->title + "\n";
    lastMessage += "BODY: " + aMessage.notification->body + "\n";
    OnNotification.Invoke(lastMessage);
  }
}

// Every record carries the id -1, so the id cannot tell two reminders apart. With aSeconds 3600 at
// 10:00, the record is due at 11:00.
LocalPushData::PushNotification NotificationManager::ScheduleLocalNotification(const std::string& aMessage, int aSeconds) {
  const DateTime lDue = DateTime::Now().AddSeconds(aSeconds);
  Log::Info("Scheduled local notification with ID: -1");
  Log::Info("Notification will fire in " + std::to_string(aSeconds) + " seconds.");
  Log::Info("Notification date: " + lDue.ToString());
  return LocalPushData::PushNotification(aMessage, lDue, -1);
}

LocalPushData::PushNotification NotificationManager::ScheduleBuildNotification(const TaskObject& aBuilding,
                                                                               const std::string& aMessage, int aSeconds) {
  // The record is filed under the building's id. Without player or push data it is still returned,
  // but kept nowhere.
  LocalPushData::PushNotification lRecord = ScheduleLocalNotification(aMessage, aSeconds);
  if (PersistentGameData* lData = PersistentGameData::Instance(); lData && lData->PushData())
    lData->PushData()->AddOrUpdateBuildNotif(aBuilding.id, lRecord);
  return lRecord;
}

LocalPushData::PushNotification NotificationManager::ScheduleResearchNotification(const TaskObject& aBuilding,
                                                                                  const std::string& aMessage,
                                                                                  int aSeconds) {
  LocalPushData::PushNotification lRecord = ScheduleLocalNotification(aMessage, aSeconds);
  if (PersistentGameData* lData = PersistentGameData::Instance(); lData && lData->PushData())
    lData->PushData()->AddOrUpdateResearchNotif(aBuilding.id, lRecord);
  return lRecord;
}

// Drops the build reminder only; a research reminder for the same building stays.
void NotificationManager::RemoveBuildPushNotification(const TaskObject& aBuilding) {
  if (PersistentGameData* lData = PersistentGameData::Instance(); lData && lData->PushData())
    lData->PushData()->RemoveBuildNotif(aBuilding.id);
}

// The argument is ignored, so gaining and losing focus do the same work. Without push data it
// returns early and saves nothing.
void NotificationManager::OnApplicationFocus(bool) {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || !lData->PushData()) return;
  // Cleared before saving, so that the save is written without the lapsed-player records.
  lData->PushData()->ClearLapsedPlayerNotifications();
  lData->SaveData(nullptr);
}
