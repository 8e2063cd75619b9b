#include "framework/reelkit/detail/ReelkitAnalytics.h"

#include "online/AnalyticsManager.h"

namespace Brassfern::Reelkit::detail {
void LogSequenceCompleted(const std::string& aSequenceName) {
  if (!AnalyticsManager::Instance()) return;
  AnalyticsManager::LogEvent("sequence_completed", AnalyticsParameter("sequence_name", aSequenceName));
}
}  // namespace Brassfern::Reelkit::detail
