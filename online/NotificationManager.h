#pragma once
// The notification hub, kept across scene loads (framework/Singleton.h): registers the device's
// messaging token with the backend (and "NO_TOKEN" when the player turns push off), handles the
// app-services SDK's messaging events, keeps the local reminder records (LocalPushData, the save's
// "pushDataJson") and saves the player data at every change of the app's focus.
//
// - The messaging handlers are subscribed when the manager is created, which also asks the SDK for
//   the device's token; until it arrives the token is empty and registration sends nothing.
// - Registration goes through PlayFabManager::RegisterForAndroidPushNotification with "Push
//   Notifications registered successfully" and the confirmation flag, with a success callback only
//   (so OnRegister(false) and OnUnregister(false) are never raised); while nobody is logged in it
//   sends nothing.
// - The reminders are records only: nothing hands them to the device's notification system.
//
// Choices: the messaging token is a secret of the device; the log shows at most its last four
// characters ("...7f3a"), never the token.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "backend/Error.h"
#include "framework/Singleton.h"
#include "framework/WirlEvents.h"
#include "online/LocalPushData.h"
#include "services/AppServices.h"

struct TaskObject;

class NotificationManager : public Brassfern::Utilities::Singleton<NotificationManager> {
  JR_COMPONENT(NotificationManager)
 public:
  static constexpr std::string_view kConfirmation = "Push Notifications registered successfully";
  static constexpr std::string_view kNoToken = "NO_TOKEN";

  NotificationManager() = default;

  // Content: reminder texts for a player away 1, 3 or 6 days (nothing reads them) and a test flag.
  std::string lapsedPlayer1Day;
  std::string lapsedPlayer3Day;
  std::string lapsedPlayer6Day;
  bool testMode = false;

  bool Initialized() const { return initialized; }
  const std::string& PushToken() const { return pushToken; }
  const std::string& LastMessage() const { return lastMessage; }

  StringWirlEvent OnNotification;  // the description of a received message with a notification
  BoolWirlEvent OnRegister;        // the outcome of a registration
  BoolWirlEvent OnUnregister;      // the outcome of an unregistration

  void RegisterForPush();
  void UnregisterForPush();

  // A record due aSeconds from the device's local time now (a negative count gives a past time).
  LocalPushData::PushNotification ScheduleLocalNotification(const std::string& aMessage, int aSeconds);
  // The same, kept as the building's build or research reminder in the player data's push data.
  LocalPushData::PushNotification ScheduleBuildNotification(const TaskObject& aBuilding, const std::string& aMessage,
                                                            int aSeconds);
  LocalPushData::PushNotification ScheduleResearchNotification(const TaskObject& aBuilding, const std::string& aMessage,
                                                               int aSeconds);
  void RemoveBuildPushNotification(const TaskObject& aBuilding);

  // The SDK's messaging events.
  void OnTokenReceieved(const std::string& aSender, const std::string& aToken);
  void OnMessageRecieved(const std::string& aSender, const AppServices::Message& aMessage);

  // The backend's answers to a registration.
  void OnPushRegisterSuccess(const nlohmann::json& aResult);
  void OnPushRegisterError(const backend::Error& aError);
  void OnPushUnregisterSuccess(const nlohmann::json& aResult);
  void OnPushUnregisterError(const backend::Error& aError);

  // The token as the log may show it: "..." and its last four characters ("" for none).
  static std::string MaskedToken(std::string_view aToken);

 protected:
  void Awake() override;
  void OnApplicationFocus(bool aFocused) override;

 private:
  void SubscribeMessaging();
  void Register(const std::string& aToken, bool aUnregister);

  bool initialized = false;
  std::string pushToken;
  std::string lastMessage;
  ScopedConnection tokenConnection;
  ScopedConnection messageConnection;
};
