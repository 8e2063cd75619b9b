#include "story/ResearchDataPayload.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "online/PlayFabManager.h"

namespace {
constexpr int kMaxValue = std::numeric_limits<int32_t>::max();
int Overflow(const char* aWhat) {
  Log::Info(std::string("CHECKED and CAUGHT: ") + aWhat);
  return kMaxValue;
}
}  // namespace

int ResearchDataPayload::CurrentValue() const {
  const double lElapsed = (PlayFabManager::ServerTime() - lastSavedTimestamp).TotalSeconds();
  if (lElapsed > static_cast<double>(kMaxValue)) return Overflow("Arithmetic operation resulted in an overflow.");
  // A stamp ahead of the clock (a clock set back, a save from another device) is no time passed,
  // rather than research points taken away.
  const int64_t lSeconds = std::max<int64_t>(0, static_cast<int64_t>(lElapsed));
  const int64_t lGained = static_cast<int64_t>(lastSavedRate) * lSeconds;
  if (lGained > kMaxValue || lGained < std::numeric_limits<int32_t>::min())
    return Overflow("Arithmetic operation resulted in an overflow.");
  const int64_t lResult = static_cast<int64_t>(lastSavedValue) + lGained;
  if (lResult > kMaxValue || lResult < std::numeric_limits<int32_t>::min())
    return Overflow("Arithmetic operation resulted in an overflow.");
  return static_cast<int>(lResult);
}

float ResearchDataPayload::NormalizedCurrentValue() const {
  return std::clamp(static_cast<float>(CurrentValue()) / static_cast<float>(kTarget), 0.0f, 1.0f);
}
