#pragma once
// One reward of the content records (purchases, daily-login days, side-level rewards): a currency and
// an amount. The store content, the hotfix and the daily-login calendars share it.
#include "app/playerdata/Currencies.h"
#include "engine/Json.h"

struct InAppPurchaseReward {
  Currencies rewardType = Currencies::COINS;  // the currency paid
  int value = 0;                              // amount
};
JR_JSON_RECORD(InAppPurchaseReward, rewardType, value)
