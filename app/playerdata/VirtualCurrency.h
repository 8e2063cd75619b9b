#pragma once
// A bounded counter the player owns (coins, the bank, tickets, lives, boosters): the amount, its
// bounds, a change event, a display form and the "<id>_earned" / "<id>_spent" analytics trail.
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

class VirtualCurrency {
 public:
  // How a currency is shown.
  struct CurrencyDisplayData {
    std::string currencyIcon;   // sprite name
    std::string displayPrefix;  // text before the amount
    std::string displaySuffix;  // text after the amount

    const std::string& CurrencyIcon() const { return currencyIcon; }
    const std::string& DisplayPrefix() const { return displayPrefix; }
    const std::string& DisplaySuffix() const { return displaySuffix; }

    JR_JSON_RECORD_FRIEND(CurrencyDisplayData, currencyIcon, displayPrefix, displaySuffix)
  };

  VirtualCurrency() = default;
  VirtualCurrency(std::string aCurrencyId, int aValue, int aMinValue = 0, int aMaxValue = 2147483647);
  virtual ~VirtualCurrency() = default;
  VirtualCurrency(const VirtualCurrency&) = default;
  VirtualCurrency& operator=(const VirtualCurrency&) = default;

  const std::string& CurrencyId() const { return currencyId; }
  int Value() const { return value; }
  virtual int Max() const { return maxValue; }
  virtual int Min() const { return minValue; }
  const CurrencyDisplayData& DisplayData() const { return displayData; }
  Event<>& OnValueChanged() { return onValueChanged; }

  // Stores aAmount clamped to [Min, Max]; true when it was within them. Raises OnValueChanged when
  // aAmount differs from the amount held before (even when clamping leaves the amount as it was).
  virtual bool SetValue(int aAmount);
  // Adds aAmount. Without aForceClamp a result outside [Min, Max] is refused (false, nothing
  // changes); with it the result is clamped. A change raises OnValueChanged and logs the analytics
  // event "<currencyId>_earned" or "_spent" with "value" = |aAmount|.
  virtual bool AddValue(int aAmount, bool aForceClamp);
  // AddValue of -aAmount; false when the player cannot pay.
  virtual bool SubtractValue(int aAmount, bool aForceClamp);
  // Prefix + amount + suffix; the amount with group separators ("3,000") when asked.
  virtual std::string Display(int aAmount, bool aSeperateWithCommas) const;
  virtual std::string Display(bool aSeperateWithCommas) const;

 protected:
  std::string currencyId;             // name used in analytics event names
  int maxValue = 2147483647;          // upper bound
  int minValue = 0;                   // lower bound
  int value = 0;                      // current amount
  CurrencyDisplayData displayData;    // how the currency is shown
  Event<> onValueChanged;             // raised after changes of the amount

  JR_JSON_RECORD_FRIEND(VirtualCurrency, currencyId, maxValue, minValue, value, displayData)
};
