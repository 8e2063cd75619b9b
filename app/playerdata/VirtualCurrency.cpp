/*
 * Keeps an amount between Min and Max and raises the change event. SubtractValue goes through
 * AddValue, so earning and spending share one range check and one analytics path, while SetValue
 * stores directly and logs nothing.
 */
#include "app/playerdata/VirtualCurrency.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "app/playerdata/NumberText.h"
#include "online/AnalyticsManager.h"

VirtualCurrency::VirtualCurrency(std::string aCurrencyId, int aValue, int aMinValue, int aMaxValue)
    : currencyId(std::move(aCurrencyId)), maxValue(aMaxValue), minValue(aMinValue), value(aValue) {}

bool VirtualCurrency::SetValue(int aAmount) {
  const int lMin = Min();
  const int lMax = Max();
  const bool lInRange = lMin <= aAmount && aAmount <= lMax;
  const int lBefore = value;
  // The inner max keeps the clamp valid if the bounds cross: with Min 5 and Max 3 the amount
  // becomes 5.
  value = std::clamp(aAmount, lMin, std::max(lMin, lMax));
  if (aAmount != lBefore) onValueChanged.Invoke();
  return lInRange;
}

bool VirtualCurrency::AddValue(int aAmount, bool aForceClamp) {
  // Summed in 64 bits, since 2147483647 + 1 would overflow an int before the range check could
  // refuse it.
  const int64_t lNew = static_cast<int64_t>(value) + aAmount;
  const int lMin = Min();
  const int lMax = Max();
  if (!aForceClamp && (lNew > lMax || lNew < lMin)) return false;
  value = static_cast<int>(std::clamp<int64_t>(lNew, lMin, std::max(lMin, lMax)));
  // Adding 0 succeeds without an event or an analytics entry.
  if (aAmount == 0) return true;
  onValueChanged.Invoke();
  if (AnalyticsManager::Instance()) {
    const int64_t lMagnitude = std::llabs(static_cast<int64_t>(aAmount));
    AnalyticsManager::LogEvent(currencyId + (aAmount > 0 ? "_earned" : "_spent"), AnalyticsParameter("value", lMagnitude));
  }
  return true;
}

bool VirtualCurrency::SubtractValue(int aAmount, bool aForceClamp) {
  // Negating the smallest int would overflow; it is no amount anyone pays, so it is refused.
  if (aAmount == INT32_MIN) return false;
  return AddValue(-aAmount, aForceClamp);
}

std::string VirtualCurrency::Display(int aAmount, bool aSeperateWithCommas) const {
  const std::string lAmount = aSeperateWithCommas ? NumberText::Grouped(aAmount) : std::to_string(aAmount);
  return displayData.displayPrefix + lAmount + displayData.displaySuffix;
}

std::string VirtualCurrency::Display(bool aSeperateWithCommas) const { return Display(value, aSeperateWithCommas); }
