#pragma once
// The analytics manager: the single entry point for analytics reports. LogEvent wraps a report into
// an AnalyticsEvent and raises OnEventLogged, whose listeners receive it synchronously, in the order
// they were added. The manager, once created, adds its four sinks in this order, so every event
// reaches them in this order inside the caller's LogEvent:
// 1. the app-services SDK's analytics (services/AppServices.h), skipped on the development title;
// 2. the engine log (LogDebugEvent), one info entry per event:
//      [Analytics] - EVENT: complete_level | PARAMS: {
//       NAME: level - VALUE: 12 
//      }
// 3. the backend's player events (LogPlayFabEvent: PlayFabManager::WritePlayerEvent without
//    callbacks, so nothing is sent before login);
// 4. the engine's analytics service (services/EngineAnalytics.h), skipped on the development title.
// It also starts the app-services SDK's dependency check (its answer keeps the SDK's application
// object, or logs one error naming the status) and switches the SDK's collection on at once.
// LogEvent works with or without a manager and never fails; callers that need one test Instance().
//
// Kept across scene loads; a later copy destroys itself at the end of the frame it was made in
// (framework/Singleton.h). Only the copy that claims the instance adds its sinks, so a doomed copy
// never sends an event twice.
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "framework/Singleton.h"
#include "online/AnalyticsEvent.h"
#include "online/AnalyticsParameter.h"
#include "services/AppServices.h"

using AnalyticsWirlEvent = Event<const AnalyticsEvent&>;

class AnalyticsManager : public Brassfern::Utilities::Singleton<AnalyticsManager> {
  JR_COMPONENT(AnalyticsManager)
 public:
  AnalyticsManager() = default;

  // Raised with every logged event.
  static AnalyticsWirlEvent& OnEventLogged();

  static void LogEvent(const std::string& aName);
  static void LogEvent(const std::string& aName, const AnalyticsParameter& aParam);
  static void LogEvent(const std::string& aName, const std::vector<AnalyticsParameter>& aParams);
  static void LogEvent(const AnalyticsEvent& aEvent);

  // The four sinks (see above).
  static void LogAppServicesEvent(const AnalyticsEvent& aEvent);
  static void LogDebugEvent(const AnalyticsEvent& aEvent);
  static void LogPlayFabEvent(const AnalyticsEvent& aEvent);
  static void LogEngineEvent(const AnalyticsEvent& aEvent);
  // The debug-log entry of an event.
  static std::string DebugText(const AnalyticsEvent& aEvent);

  // The app-services SDK's application object, once its dependency check has passed.
  const std::optional<AppServices::App>& App() const { return app; }

 protected:
  void Awake() override;

 private:
  std::optional<AppServices::App> app;
};
