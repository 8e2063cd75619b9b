/*
 * Pays out one calendar day in a fixed order: check, mark as claimed, log, pay. The returned
 * entries describe what was actually paid, so the caller can show them without reading the player
 * data again.
 */
#include "app/screens/DailyLoginReward.h"

#include "app/playerdata/PersistentGameData.h"
#include "online/AnalyticsManager.h"
#include "engine/Log.h"

namespace DailyLoginReward {

bool IsClaimable(const DailyLogin& aDailyLogin, const DailyLoginBonus& aBonus) {
  return aDailyLogin.CurrentRewardDay() == aBonus.rewardDay && !aDailyLogin.RewardClaimedToday();
}

std::vector<Entry> Claim(DailyLogin& aDailyLogin, const DailyLoginBonus& aBonus) {
  std::vector<Entry> lEntries;
  if (!IsClaimable(aDailyLogin, aBonus)) return lEntries;
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) {
    Log::Error("DailyLoginReward.Claim: no player data");
    return lEntries;
  }
  // Marked before anything is paid, so code that reacts to a currency change and asks again finds
  // the day already claimed.
  aDailyLogin.SetRewardClaimedToday(true);

  std::string lLine = "Dispensing reward for Daily Login Reward: " + aBonus.id + " - { ";
  for (const InAppPurchaseReward& lReward : aBonus.rewards)
    lLine += "\n" + std::string(CurrencyName(lReward.rewardType)) + ": " + std::to_string(lReward.value);
  lLine += "\n }";
  Log::Info(lLine);

  // Analytics is optional; without a manager the reward is still paid.
  if (AnalyticsManager::Instance())
    AnalyticsManager::LogEvent("daily_login_claimed", {AnalyticsParameter("daily_login_id", aDailyLogin.LoginId()),
                                                       AnalyticsParameter("reward_id", aBonus.id)});

  for (const InAppPurchaseReward& lReward : aBonus.rewards) {
    VirtualCurrency* lCurrency = lData->FindCurrency(lReward.rewardType);
    // A reward without a matching currency is skipped and gets no popup entry, though the log line
    // above still names it.
    if (!lCurrency) continue;
    lCurrency->AddValue(lReward.value, false);
    lEntries.push_back({lCurrency->DisplayData().CurrencyIcon(), lCurrency->Display(lReward.value, true)});
  }
  if (aBonus.infiniteLifeHours > 0) {
    Lives& lLives = lData->lives;
    // Added to the time left, not put in its place: 1800 s left plus 2 hours gives 9000 s.
    lLives.SetInfiniteLivesTime(lLives.InfiniteLivesTime() + aBonus.infiniteLifeHours * 3600.0f);
    lEntries.push_back({lLives.InfiniteLivesDisplayData().CurrencyIcon(),
                        lLives.DisplayInfiniteTime(aBonus.infiniteLifeHours, true)});
  }
  return lEntries;
}

std::string PopupTitle(const DailyLoginBonus& aBonus) {
  return "Day " + std::to_string(aBonus.rewardDay) + " Login Reward!";
}

}  // namespace DailyLoginReward
