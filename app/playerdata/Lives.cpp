/*
 * Works out the maximum from the base and the bounded raise, and runs two countdowns from
 * UpdateTime: the next life and the infinite time. AdjustCap changes the raise that Max() reads,
 * and Max() decides whether the life countdown runs.
 */
#include "app/playerdata/Lives.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/playerdata/NumberText.h"

int Lives::Max() const {
  // The sums are 64-bit so that a large base plus raise cannot overflow before the final clamp.
  // Base 5, largest raise 3 and current raise 4 give 8.
  const int64_t lBase = maxValue;
  const int64_t lRaised = lBase + capModifierValue;
  const int64_t lTop = lBase + std::max(0, capModifierMax);
  return static_cast<int>(std::clamp<int64_t>(std::clamp(lRaised, lBase, lTop), INT32_MIN, INT32_MAX));
}

bool Lives::SubtractValue(int aAmount, bool aForceClamp) {
  if (infiniteLivesTime > 0) return true;
  return VirtualCurrency::SubtractValue(aAmount, aForceClamp);
}

void Lives::UpdateTime(float aTime) {
  const float lTime = std::max(0.0f, aTime);
  if (value < Max()) {
    lifeUpTime -= lTime;
    if (lifeUpTime <= 0) {
      AddValue(1, false);
      // Adding the period keeps the overshoot: with 2 s left, a 5 s step gives -3, then 1797 at
      // the default 1800.
      lifeUpTime += timeTillLifeUp;
    }
  } else {
    lifeUpTime = timeTillLifeUp;
  }
  infiniteLivesTime = std::max(0.0f, infiniteLivesTime - lTime);
}

void Lives::SetInfiniteLivesTime(float aSeconds) {
  infiniteLivesTime = aSeconds;
  onInfiniteTimeAdded.Invoke();
}

bool Lives::AdjustCap(int aAmount) {
  const int64_t lRaised = static_cast<int64_t>(capModifierValue) + aAmount;
  capModifierValue = static_cast<int>(std::clamp<int64_t>(lRaised, 0, std::max(0, capModifierMax)));
  if (aAmount != 0) onValueChanged.Invoke();
  return true;
}

std::string Lives::DisplayInfiniteTime(float aHours, bool aDisplayMinutes) const {
  if (!aDisplayMinutes) {
    return infiniteLivesDisplayData.displayPrefix + NumberText::Shortest(aHours) + infiniteLivesDisplayData.displaySuffix;
  }
  std::string lText;
  if (aHours >= 1) lText = NumberText::Shortest(std::floor(aHours)) + "h";
  const float lFraction = std::fmod(aHours, 1.0f);
  // Whole hours end here, so 2 gives "2h" and 0 an empty text; 1.5 goes on to "1h, 30m".
  if (!(lFraction > 0)) return lText;
  if (!lText.empty()) lText += ", ";
  return lText + NumberText::Shortest(lFraction * 60.0f) + "m";
}
