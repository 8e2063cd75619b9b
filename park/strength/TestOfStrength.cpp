/*
 * Answers the daily mini-game's timing questions from the server day's reset time and guards
 * writes to the bonus flag.
 */
#include "park/strength/TestOfStrength.h"

#include "app/playerdata/PersistentGameData.h"
#include "online/PlayerOnline.h"

namespace TestOfStrength {
bool FreePlayAvailable(const PersistentGameData& aData) {
  return aData.TestOfStrengthTimestamp() < PersistentGameData::DailyResetTime();
}

void SetBonusAvailable(PersistentGameData& aData, bool aAvailable) {
  if (aData.bonusTestOfStrengthAvailable == aAvailable) return;
  aData.bonusTestOfStrengthAvailable = aAvailable;
  aData.HandleSubDataChanged();
}

int SecondsToNextDay() {
  // Six hours into the server day this gives 18 * 3600 = 64800; the cast drops fractions.
  const DateTime lNext = PersistentGameData::DailyResetTime().AddDays(1);
  return static_cast<int>((lNext - PlayerOnline::ServerTime()).TotalSeconds());
}
}  // namespace TestOfStrength
