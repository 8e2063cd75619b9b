#pragma once
// Stands in for the park controller's start until the park exists: once the player has won more than
// 10 main levels, the daily-login check runs when the park starts.
#include "engine/Component.h"

class ParkDailyLoginStart : public Component {
  JR_COMPONENT(ParkDailyLoginStart)
 public:
  static constexpr int kFirstLevelNumber = 11;  // currentLevelNumber from which the calendars show

  ParkDailyLoginStart() = default;

 protected:
  void Start() override;
};
