#pragma once
// One day of a daily-login calendar: the day it pays, its rewards and optional infinite-lives hours.
#include <string>
#include <vector>

#include "app/playerdata/InAppPurchaseReward.h"
#include "engine/Json.h"

struct DailyLoginBonus {
  std::string id;                            // reward id (analytics)
  int rewardDay = 1;                         // the day it pays
  std::vector<InAppPurchaseReward> rewards;  // paid in order
  float infiniteLifeHours = 0;               // hours of infinite lives; 0 for none
};
JR_JSON_RECORD(DailyLoginBonus, id, rewardDay, rewards, infiniteLifeHours)
