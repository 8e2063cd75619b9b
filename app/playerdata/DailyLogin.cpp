/*
 * Works out which day of a calendar is on offer and whether its menu should open. CheckDailyLogin
 * changes the saved entry that Data() returns, so each step is stored through the entry's own
 * change event. The time of the last check is only read here: it is shared, and moving it to today
 * before the last calendar is checked would make a claimed calendar return early instead of
 * stepping on.
 */
#include "app/playerdata/DailyLogin.h"

#include <algorithm>

#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/PlayerNeighbours.h"
#include "engine/Log.h"
#include "app/playerdata/DailyLoginData.h"

std::shared_ptr<DailyLoginEntry> DailyLogin::Data() const {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || !lData->DailyLoginData()) {
    // Progress cannot be kept before the player data is loaded: a detached entry keeps callers going.
    Log::Error("DailyLogin " + loginId + ": the player data is not loaded");
    return std::make_shared<DailyLoginEntry>(loginId);
  }
  if (auto lEntry = lData->DailyLoginData()->GetDailyLoginEntry(loginId)) return lEntry;
  return lData->DailyLoginData()->AddOrUpdateDailyLoginEntry(std::make_shared<DailyLoginEntry>(loginId));
}

DateTime DailyLogin::DailyLoginTimestamp() const {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || !lData->DailyLoginData()) return DateTime::SpecifyKind(DateTime::MinValue(), DateTimeKind::Utc);
  return lData->DailyLoginData()->DailyLoginTimestamp();
}

int DailyLogin::MinRewardDay() const {
  int lMin = INT_MAX;
  for (const DailyLoginBonus& lBonus : loginBonuses) lMin = std::min(lMin, lBonus.rewardDay);
  return lMin;
}

int DailyLogin::MaxRewardDay() const {
  int lMax = INT_MIN;
  for (const DailyLoginBonus& lBonus : loginBonuses) lMax = std::max(lMax, lBonus.rewardDay);
  return lMax;
}

bool DailyLogin::CheckDailyLogin() {
  // Without days the limits below would be INT_MAX and INT_MIN, and std::clamp needs its low limit
  // not above its high one.
  if (loginBonuses.empty()) {
    Log::Error("DailyLogin " + loginId + ": the calendar has no days");
    return false;
  }
  // Held for the whole check, because without player data each Data() call makes a new entry and
  // loses the earlier changes.
  std::shared_ptr<DailyLoginEntry> lEntry = Data();
  const DateTime lLast = DailyLoginTimestamp();
  const DateTime lToday = PersistentGameData::DailyResetTime();
  const int lMinDay = MinRewardDay();
  const int lMaxDay = MaxRewardDay();

  // A calendar can be replaced by a shorter one: saved day 9 in a calendar of days 1 to 7 becomes
  // 7.
  lEntry->SetCurrentRewardDay(std::clamp(lEntry->CurrentRewardDay(), lMinDay, lMaxDay));
  // The previous check was before yesterday began: a whole day was missed.
  const bool lReset = lLast.AddDays(1) < lToday;
  // With resets at 00:00, a check on Monday 23:00 followed by one on Wednesday resets; Tuesday
  // 00:00 does not.
  if (lReset) lEntry->SetCurrentRewardDay(lMinDay);
  if (lLast >= lToday && lEntry->RewardClaimedToday()) return false;
  // A claim from an earlier day moves the calendar on; an unclaimed day stays on offer.
  if (lEntry->RewardClaimedToday()) {
    if (!lReset) lEntry->SetCurrentRewardDay(lEntry->CurrentRewardDay() + 1);
    lEntry->SetRewardClaimedToday(false);
  }
  // Day 7 of 7, claimed yesterday, has become 8 and goes back to day 1.
  if (lEntry->CurrentRewardDay() > lMaxDay) lEntry->SetCurrentRewardDay(lMinDay);

  if (const auto& lShow = PlayerNeighbours::Current().showDailyLoginMenu) {
    // A calendar not owned by a shared_ptr locks to null; its copy has the same id and so reaches
    // the same saved entry.
    std::shared_ptr<DailyLogin> lSelf = weak_from_this().lock();
    lShow(lSelf ? lSelf : std::make_shared<DailyLogin>(*this));
  }
  return true;
}
