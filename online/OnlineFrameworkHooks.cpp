/*
 * Assigns two framework hooks. Each looks up its manager when called, so installation may come
 * before the managers exist; until then the clock answers nullopt and sequence events are dropped.
 */
#include "online/OnlineFrameworkHooks.h"

#include "framework/FrameworkNeighbours.h"
#include "online/AnalyticsManager.h"
#include "online/PlayFabManager.h"

void InstallOnlineFrameworkHooks() {
  FrameworkNeighbours& lHooks = FrameworkNeighbours::Get();
  lHooks.serverTime = []() -> std::optional<DateTime> {
    if (!PlayFabManager::Instance()) return std::nullopt;
    return PlayFabManager::ServerTime();
  };
  lHooks.sequenceCompleted = [](const std::string& aSequenceName) {
    if (!AnalyticsManager::Instance()) return;
    AnalyticsManager::LogEvent("sequence_completed", AnalyticsParameter("sequence_name", aSequenceName));
  };
}
