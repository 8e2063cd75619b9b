#pragma once
// One entry of the reward popup: an icon and the amount text, fixed when made.
#include <string>

class RewardPopup {
 public:
  RewardPopup(std::string aReward, std::string aText) : rewardIcon(std::move(aReward)), rewardText(std::move(aText)) {}

  const std::string& RewardIcon() const { return rewardIcon; }
  const std::string& RewardText() const { return rewardText; }

 private:
  std::string rewardIcon;  // sprite name
  std::string rewardText;  // amount text
};
