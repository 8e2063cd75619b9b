#include "online/AnalyticsManager.h"

#include "engine/Log.h"

AnalyticsWirlEvent& AnalyticsManager::OnEventLogged() {
  static AnalyticsWirlEvent sEvent;
  return sEvent;
}

void AnalyticsManager::LogEvent(const std::string& aName) { LogEvent(AnalyticsEvent(aName, {})); }

void AnalyticsManager::LogEvent(const std::string& aName, const AnalyticsParameter& aParam) {
  LogEvent(AnalyticsEvent(aName, {aParam}));
}

void AnalyticsManager::LogEvent(const std::string& aName, const std::vector<AnalyticsParameter>& aParams) {
  LogEvent(AnalyticsEvent(aName, aParams));
}

void AnalyticsManager::LogEvent(const AnalyticsEvent& aEvent) { OnEventLogged().Invoke(aEvent); }

std::string AnalyticsManager::DebugText(const AnalyticsEvent& aEvent) {
  std::string lText = "[Analytics] - EVENT: " + aEvent.eventName + " | PARAMS: {\n";
  for (const AnalyticsParameter& lParam : aEvent.eventParams)
    lText += " NAME: " + lParam.paramName + " - VALUE: " + lParam.ValueText() + " \n";
  lText += "}";
  return lText;
}

void AnalyticsManager::LogDebugEvent(const AnalyticsEvent& aEvent) { Log::Info(DebugText(aEvent)); }

void AnalyticsManager::Awake() {
  Singleton::Awake();
  Subscribe(OnEventLogged(), [](const AnalyticsEvent& aEvent) { LogDebugEvent(aEvent); });
}
