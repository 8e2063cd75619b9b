#pragma once
// What the player data uses of neighbours that are not here yet: the live-event manager's active
// daily-login calendars, the menu manager's daily-login menu and the localization manager's current
// language. Each is absent ("no manager") until its subsystem, or a test, installs it.
#include <functional>
#include <memory>
#include <vector>

#include "framework/SystemLanguage.h"

class DailyLogin;

struct PlayerNeighbours {
  // LiveEventManager.dailyLoginEvents.activeEvents, as calendars in map order.
  std::function<std::vector<DailyLogin>()> activeDailyLoginEvents;
  // Opens the menu "DailyLoginMenu" for a calendar through the menu manager.
  std::function<void(const std::shared_ptr<DailyLogin>&)> showDailyLoginMenu;
  // LocalizationManager.CurrentLanguage := a language.
  std::function<void(SystemLanguage)> setCurrentLanguage;

  static PlayerNeighbours& Current() {
    static PlayerNeighbours sNeighbours;
    return sNeighbours;
  }
  static void Reset() { Current() = PlayerNeighbours{}; }
};
