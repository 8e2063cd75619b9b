/*
 * Fans each analytics report out to several services. The LogEvent overloads all end in the one
 * that raises a shared static event, and Awake connects the four sinks to it. Each sink turns the
 * typed parameters into the form its service takes: an ordered list, a text, a JSON object or a
 * value map. Two of them stay silent on the development title.
 */
#include "online/AnalyticsManager.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "online/PlayFabManager.h"
#include "services/EngineAnalytics.h"

namespace {
// The name-to-value map of the backend and engine sinks.
std::map<std::string, EngineAnalytics::Value> ValueMap(const AnalyticsEvent& aEvent) {
  // The map sorts by name and holds one value per name, so the last of a repeated name wins: level
  // = 1 followed by level = 2 leaves 2. The list in LogAppServicesEvent keeps both, in their
  // order.
  std::map<std::string, EngineAnalytics::Value> lMap;
  for (const AnalyticsParameter& lParam : aEvent.eventParams) {
    switch (lParam.paramType) {
      case AnalyticsParameter::ParamType::paramString: lMap[lParam.paramName] = lParam.paramString; break;
      case AnalyticsParameter::ParamType::paramLong: lMap[lParam.paramName] = lParam.paramLong; break;
      case AnalyticsParameter::ParamType::paramDouble: lMap[lParam.paramName] = lParam.paramDouble; break;
    }
  }
  return lMap;
}
}  // namespace

AnalyticsWirlEvent& AnalyticsManager::OnEventLogged() {
  // Built on first use and shared by the whole program, so callers can log and listeners can
  // connect before any manager exists.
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

void AnalyticsManager::LogAppServicesEvent(const AnalyticsEvent& aEvent) {
  if (PlayFabManager::IsDevelopmentTitle()) return;
  std::vector<AppServices::Parameter> lParams;
  lParams.reserve(aEvent.eventParams.size());
  for (const AnalyticsParameter& lParam : aEvent.eventParams) {
    switch (lParam.paramType) {
      case AnalyticsParameter::ParamType::paramString: lParams.push_back({lParam.paramName, lParam.paramString}); break;
      case AnalyticsParameter::ParamType::paramLong: lParams.push_back({lParam.paramName, lParam.paramLong}); break;
      case AnalyticsParameter::ParamType::paramDouble: lParams.push_back({lParam.paramName, lParam.paramDouble}); break;
    }
  }
  AppServices::LogEvent(aEvent.eventName, lParams);
}

void AnalyticsManager::LogDebugEvent(const AnalyticsEvent& aEvent) { Log::Info(DebugText(aEvent)); }

void AnalyticsManager::LogPlayFabEvent(const AnalyticsEvent& aEvent) {
  PlayFabManager* lManager = PlayFabManager::Instance();
  // Without a backend manager the event is dropped here; it is not kept for later.
  if (!lManager) return;
  nlohmann::json lBody = nlohmann::json::object();
  // The visit stores each value under its own type, so an integer becomes a JSON number and not a
  // text.
  for (const auto& [lName, lValue] : ValueMap(aEvent))
    std::visit([&lBody, &lName](const auto& aValue) { lBody[lName] = aValue; }, lValue);
  lManager->WritePlayerEvent(aEvent.eventName, lBody);
}

void AnalyticsManager::LogEngineEvent(const AnalyticsEvent& aEvent) {
  if (PlayFabManager::IsDevelopmentTitle()) return;
  EngineAnalytics::CustomEvent(aEvent.eventName, ValueMap(aEvent));
}

void AnalyticsManager::Awake() {
  // The base Awake settles which copy holds the instance, so the comparison below means something
  // only after it. A copy that lost returns before it connects a sink.
  Singleton::Awake();
  if (Instance() != this) return;
  // The answer may come after this object is destroyed, so the callback holds a handle and not
  // this. If the manager is gone, the application object is not kept, but collection is still
  // switched on.
  Handle<AnalyticsManager> lSelf(this);
  AppServices::CheckAndFixDependenciesAsync([lSelf](AppServices::DependencyStatus aStatus) {
    if (aStatus == AppServices::DependencyStatus::Available) {
      if (AnalyticsManager* lManager = lSelf.Get()) lManager->app = AppServices::DefaultInstance();
      AppServices::SetAnalyticsCollectionEnabled(true);
      return;
    }
    // A failed check leaves app empty and does not undo the switch made at the end of Awake, which
    // does not wait for the answer.
    Log::Error("Could not resolve all app-services dependencies: " + std::string(AppServices::StatusName(aStatus)));
  });
  Subscribe(OnEventLogged(), [](const AnalyticsEvent& aEvent) { LogAppServicesEvent(aEvent); });
  Subscribe(OnEventLogged(), [](const AnalyticsEvent& aEvent) { LogDebugEvent(aEvent); });
  Subscribe(OnEventLogged(), [](const AnalyticsEvent& aEvent) { LogPlayFabEvent(aEvent); });
  Subscribe(OnEventLogged(), [](const AnalyticsEvent& aEvent) { LogEngineEvent(aEvent); });
  AppServices::SetAnalyticsCollectionEnabled(true);
}
