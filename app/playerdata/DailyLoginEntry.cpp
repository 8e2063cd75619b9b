/*
 * Both setters store the value before raising the event, so listeners read the new state; equal
 * values raise nothing.
 */
#include "app/playerdata/DailyLoginEntry.h"

void DailyLoginEntry::SetCurrentRewardDay(int aDay) {
  if (aDay == currentRewardDay) return;
  currentRewardDay = aDay;
  onDataChanged.Invoke();
}

void DailyLoginEntry::SetRewardClaimedToday(bool aClaimed) {
  if (aClaimed == rewardClaimedToday) return;
  rewardClaimedToday = aClaimed;
  onDataChanged.Invoke();
}
