#include "framework/reelkit/detail/ReelkitAnalytics.h"

namespace Brassfern::Reelkit::detail {
void LogSequenceCompleted(const std::string& aSequenceName) { (void)aSequenceName; }
}  // namespace Brassfern::Reelkit::detail
