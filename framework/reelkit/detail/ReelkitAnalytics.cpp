/*
 * Hands a finished sequence's name to the callback held by FrameworkNeighbours, and does nothing
 * when none is set.
 */
#include "framework/reelkit/detail/ReelkitAnalytics.h"

#include "framework/FrameworkNeighbours.h"

namespace Brassfern::Reelkit::detail {
void LogSequenceCompleted(const std::string& aSequenceName) {
  if (const auto& lReport = FrameworkNeighbours::Get().sequenceCompleted) lReport(aSequenceName);
}
}  // namespace Brassfern::Reelkit::detail
