#pragma once
// A daily-login calendar: a reward for each day the player opens the park, starting over after the
// last day, and back to the first day after a whole day missed. Its progress is the saved entry of
// its id in the player data's DailyLoginData.
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "app/playerdata/DailyLoginBonus.h"
#include "app/playerdata/DailyLoginEntry.h"
#include "engine/DateTime.h"
#include "engine/Json.h"

class DailyLogin : public std::enable_shared_from_this<DailyLogin> {
 public:
  DailyLogin() = default;
  DailyLogin(std::string aId, std::vector<DailyLoginBonus> aBonuses)
      : loginId(std::move(aId)), loginBonuses(std::move(aBonuses)) {}
  DailyLogin(const DailyLogin& aOther)
      : std::enable_shared_from_this<DailyLogin>(), loginId(aOther.loginId), loginBonuses(aOther.loginBonuses) {}
  DailyLogin& operator=(const DailyLogin& aOther) {
    loginId = aOther.loginId;
    loginBonuses = aOther.loginBonuses;
    return *this;
  }

  const std::string& LoginId() const { return loginId; }
  const std::vector<DailyLoginBonus>& LoginBonuses() const { return loginBonuses; }
  // The saved entry of this calendar, created (day 1, not claimed) when missing.
  std::shared_ptr<DailyLoginEntry> Data() const;
  int CurrentRewardDay() const { return Data()->CurrentRewardDay(); }
  void SetCurrentRewardDay(int aDay) { Data()->SetCurrentRewardDay(aDay); }
  bool RewardClaimedToday() const { return Data()->RewardClaimedToday(); }
  void SetRewardClaimedToday(bool aClaimed) { Data()->SetRewardClaimedToday(aClaimed); }
  // The time of the previous check, shared by all calendars.
  DateTime DailyLoginTimestamp() const;
  // The smallest and largest reward day (INT_MAX and INT_MIN without bonuses).
  int MinRewardDay() const;
  int MaxRewardDay() const;
  // Decides today's day and claim against the server day; true when today's reward is still to be
  // claimed, in which case the calendar's menu is opened (when a menu manager exists).
  bool CheckDailyLogin();
  void UpdateBonusValues(std::vector<DailyLoginBonus> aNewBonuses) { loginBonuses = std::move(aNewBonuses); }

 private:
  std::string loginId;                        // unique calendar id
  std::vector<DailyLoginBonus> loginBonuses;  // the days

  JR_JSON_RECORD_FRIEND(DailyLogin, loginId, loginBonuses)
};
