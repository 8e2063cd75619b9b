#pragma once
// The analytics report of a finished sequence.
#include <string>

namespace Brassfern::Reelkit::detail {
// "sequence_completed" with the text parameter "sequence_name", when an analytics manager exists.
void LogSequenceCompleted(const std::string& aSequenceName);
}  // namespace Brassfern::Reelkit::detail
