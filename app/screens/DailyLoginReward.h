#pragma once
// Claiming the reward of a daily-login day: what the claim button of the daily-login menu does to the
// player data, and the reward entries its popup shows.
#include <string>
#include <vector>

#include "app/playerdata/DailyLogin.h"

namespace DailyLoginReward {
// One entry of the reward popup.
struct Entry {
  std::string icon;  // sprite name
  std::string text;  // amount as shown
};

// The day's reward can be claimed: it is the calendar's current day and today's reward is unclaimed.
bool IsClaimable(const DailyLogin& aDailyLogin, const DailyLoginBonus& aBonus);
// Marks today claimed, logs the reward and "daily_login_claimed", pays each reward into its currency
// and adds the infinite-lives hours. Returns the popup's entries (the infinite lives last); nothing
// when the day is not claimable.
std::vector<Entry> Claim(DailyLogin& aDailyLogin, const DailyLoginBonus& aBonus);
// "Day <n> Login Reward!"
std::string PopupTitle(const DailyLoginBonus& aBonus);
}  // namespace DailyLoginReward
