#include "app/playerdata/Bank.h"

#include <algorithm>
#include <cstdint>

#include "app/playerdata/PersistentGameData.h"

bool Bank::AddValue(int aAmount, bool aForceClamp) {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || lData->currentLevelNumber <= kLevelsBeforeBank) return false;
  // The multiplied amount saturates rather than wrapping; clamping then applies as usual.
  const int64_t lMultiplied = static_cast<int64_t>(aAmount) * bankMultiplier;
  const int lAmount = static_cast<int>(std::clamp<int64_t>(lMultiplied, INT32_MIN + 1, INT32_MAX));
  return VirtualCurrency::AddValue(lAmount, aForceClamp);
}
