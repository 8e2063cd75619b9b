#pragma once
// The app-services SDK stand-in: its dependency check, analytics events with text, 64-bit integer and
// double parameters, and messaging (the device's messaging token and received messages).
//
// - The dependency check answers on a later frame (the first engine frame after the call), never
//   inside the call. Its status is the stored setting kDependencySetting (0, "Available", when unset;
//   tests and development runs set one of the unavailable states to see the failure road).
// - Analytics: while collection is on, each event is kept, in order, in the SDK's outbox for this run
//   (at most kOutboxLimit events; the oldest go first). Nothing leaves the machine.
// - Messaging: the device's token is made once per data folder from the operating system's secure
//   random source and kept in the SDK's own stored setting. RequestToken delivers it to the listeners
//   of OnTokenReceived on a later frame; DeliverMessage hands a message to the listeners of
//   OnMessageReceived on a later frame. The token is a secret of the device: this stand-in never logs
//   it.
//
// Without a running engine a later-frame answer runs at once.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Event.h"

class AppServices {
 public:
  enum class DependencyStatus : int32_t {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
  };
  // The status's name ("Available", "UnavailableMissing"); "UnavailableOther" for a value outside the list.
  static std::string_view StatusName(DependencyStatus aStatus);
  static constexpr std::string_view kDependencySetting = "AppServicesDependencyStatus";

  // Starts the check; aContinuation receives the status on a later frame.
  static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> aContinuation);
  // The SDK's default application object, once a check has answered Available; none before.
  struct App {
    std::string name = "[DEFAULT]";
  };
  static std::optional<App> DefaultInstance();

  // --- Analytics ---
  struct Parameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
  };
  struct LoggedEvent {
    std::string name;
    std::vector<Parameter> parameters;
  };
  static constexpr size_t kOutboxLimit = 10000;
  static void SetAnalyticsCollectionEnabled(bool aEnabled);
  static bool AnalyticsCollectionEnabled();
  static void LogEvent(const std::string& aName, const std::vector<Parameter>& aParameters);
  // The events kept this run, oldest first.
  static const std::vector<LoggedEvent>& Outbox();

  // --- Messaging ---
  struct Notification {
    std::string title;
    std::string body;
  };
  struct Message {
    std::string from;
    std::map<std::string, std::string> data;  // empty: the message carries no data
    std::optional<Notification> notification;
  };
  // Listeners receive (sender, token) and (sender, message).
  static Event<const std::string&, const std::string&>& OnTokenReceived();
  static Event<const std::string&, const Message&>& OnMessageReceived();
  static constexpr std::string_view kTokenSetting = "AppServicesMessagingToken";
  static constexpr std::string_view kSender = "AppServices.Messaging";
  // The device's token (made and kept on first use; needs a running engine for its stored setting).
  static std::string Token();
  static void RequestToken();
  static void DeliverMessage(Message aMessage);

  // Back to a fresh SDK: no app, collection off, empty outbox, no listeners.
  static void Reset();
};
