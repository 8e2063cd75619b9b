#pragma once
// The coin bank: fills with coins won in levels (multiplied) once the player is past the first main
// levels, and is bought for real money from a minimum amount on.
#include "app/playerdata/VirtualCurrency.h"

class Bank : public VirtualCurrency {
 public:
  // Main levels that must be won before the bank takes coins.
  static constexpr int kLevelsBeforeBank = 23;

  Bank() = default;
  using VirtualCurrency::VirtualCurrency;

  // Past level kLevelsBeforeBank: the base AddValue of aAmount x bankMultiplier; otherwise false and
  // nothing changes. SubtractValue goes through here too.
  bool AddValue(int aAmount, bool aForceClamp) override;
  int MinimumPurchasableAmount() const { return minimumPurchasableAmount; }
  int BankMultiplier() const { return bankMultiplier; }

 protected:
  int bankMultiplier = 4;               // coins banked per coin won
  int minimumPurchasableAmount = 3000;  // the bank can be bought from this amount on

  JR_JSON_RECORD_FRIEND(Bank, currencyId, maxValue, minValue, value, displayData, bankMultiplier,
                        minimumPurchasableAmount)
};
