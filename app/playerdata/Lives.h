#pragma once
// Lives: a currency that regenerates one at a time on a timer below its maximum, whose maximum owned
// items and totems can raise, and which is free to spend while infinite-lives time runs.
#include <string>

#include "app/playerdata/VirtualCurrency.h"

class Lives : public VirtualCurrency {
 public:
  Lives() = default;
  using VirtualCurrency::VirtualCurrency;

  // maxValue + capModifierValue, kept within [maxValue, maxValue + capModifierMax].
  int Max() const override;
  // Free (true, nothing spent) while infinite-lives time runs; otherwise the base.
  bool SubtractValue(int aAmount, bool aForceClamp) override;

  // Advances the timers by aTime seconds (negative taken as 0): below the maximum the countdown runs
  // and adds at most one life per call; at the maximum it rests full. Infinite time counts down.
  void UpdateTime(float aTime);
  // Raises the maximum by aAmount (the raise kept within [0, capModifierMax]); always true.
  bool AdjustCap(int aAmount);
  // "2h", "30m", "1h, 30m" with minutes; prefix + hours + suffix without.
  std::string DisplayInfiniteTime(float aHours, bool aDisplayMinutes) const;

  int LifeCapModifier() const { return capModifierValue; }
  float TimeTillLifeUp() const { return timeTillLifeUp; }
  float LifeUpTime() const { return lifeUpTime; }
  void SetLifeUpTime(float aSeconds) { lifeUpTime = aSeconds; }
  float InfiniteLivesTime() const { return infiniteLivesTime; }
  // Stores the seconds and raises OnInfiniteTimeAdded, on every set.
  void SetInfiniteLivesTime(float aSeconds);
  const CurrencyDisplayData& InfiniteLivesDisplayData() const { return infiniteLivesDisplayData; }
  Event<>& OnInfiniteTimeAdded() { return onInfiniteTimeAdded; }

 protected:
  int capModifierMax = 0;            // largest raise of the maximum
  int capModifierValue = 0;          // current raise, 0 .. capModifierMax
  float timeTillLifeUp = 1800;       // seconds per regenerated life
  float lifeUpTime = 1800;           // seconds until the next life
  float infiniteLivesTime = 0;       // seconds of infinite lives left
  CurrencyDisplayData infiniteLivesDisplayData;  // icon, prefix and suffix of infinite-lives rewards
  Event<> onInfiniteTimeAdded;       // raised by SetInfiniteLivesTime

  JR_JSON_RECORD_FRIEND(Lives, currencyId, maxValue, minValue, value, displayData, capModifierMax, capModifierValue,
                        timeTillLifeUp, lifeUpTime, infiniteLivesTime, infiniteLivesDisplayData)
};
