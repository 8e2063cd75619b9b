#pragma once
// The analytics manager: the single entry point for analytics reports. LogEvent wraps a report into
// an AnalyticsEvent and raises OnEventLogged, whose listeners (the manager's sinks, and anything else
// that listens, such as a test) receive it synchronously, in the order they were added. The manager,
// once created, adds its debug-log sink, which writes each event to the engine log as one info
// entry:
//   [Analytics] - EVENT: complete_level | PARAMS: {
//    NAME: level - VALUE: 12 
//   }
// The backend, app-services and engine-analytics sinks come with the online subsystem.
// LogEvent works with or without a manager and never fails; callers that need one test Instance().
//
// Kept across scene loads; a later copy destroys itself at the end of the frame it was made in
// (framework/Singleton.h). The creation step claims the instance first and then adds the sink, so a
// doomed copy's sink writes too until the copy is gone; the sink is tied to its manager and leaves
// with it.
#include <string>
#include <vector>

#include "engine/Event.h"
#include "framework/Singleton.h"
#include "online/AnalyticsEvent.h"
#include "online/AnalyticsParameter.h"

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

  // The debug-log sink: one info entry per event (see above).
  static void LogDebugEvent(const AnalyticsEvent& aEvent);
  // The debug-log entry of an event.
  static std::string DebugText(const AnalyticsEvent& aEvent);

 protected:
  void Awake() override;
};
