#pragma once
// The analytics report of a finished sequence.
#include <string>

namespace Brassfern::Reelkit::detail {
// Reports the finished sequence through FrameworkNeighbours (the "sequence_completed" analytics event).
void LogSequenceCompleted(const std::string& aSequenceName);
}  // namespace Brassfern::Reelkit::detail
