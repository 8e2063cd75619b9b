#pragma once
// The saved progress of one daily-login calendar: the day on offer and whether it was claimed today.
#include <string>

#include "engine/Event.h"

class DailyLoginEntry {
 public:
  DailyLoginEntry() = default;
  explicit DailyLoginEntry(std::string aLoginId) : loginId(std::move(aLoginId)) {}
  DailyLoginEntry(std::string aLoginId, int aCurrentRewardDay, bool aRewardClaimedToday)
      : loginId(std::move(aLoginId)), currentRewardDay(aCurrentRewardDay), rewardClaimedToday(aRewardClaimedToday) {}

  const std::string& LoginId() const { return loginId; }
  int CurrentRewardDay() const { return currentRewardDay; }
  // Raise OnDataChanged when the value changes.
  void SetCurrentRewardDay(int aDay);
  bool RewardClaimedToday() const { return rewardClaimedToday; }
  void SetRewardClaimedToday(bool aClaimed);
  Event<>& OnDataChanged() { return onDataChanged; }

 private:
  std::string loginId;              // calendar id
  int currentRewardDay = 1;         // the day whose reward is offered
  bool rewardClaimedToday = false;  // today's reward was claimed
  Event<> onDataChanged;
};
