#pragma once
// Checks every daily-login calendar (the game's own, those of running events, those of the remote
// override) when the park starts, and offers the reward of the day of each one not yet claimed.
#include <memory>
#include <string>

#include "app/playerdata/DailyLogin.h"
#include "app/playerdata/HotfixGameData.h"
#include "app/playerdata/InsertionOrderedMap.h"
#include "engine/Component.h"

class DailyLoginController : public Component {
  JR_COMPONENT(DailyLoginController)

 public:
  DailyLoginController() = default;
  explicit DailyLoginController(DailyLogin aBaseDailyLogin) : baseDailyLogin(std::move(aBaseDailyLogin)) {}

  // Gathers the calendars, applies the remote override, checks each one, drops the saved progress of
  // calendars that are gone and stamps the check with the server time. Called by the park from level 11 on.
  void Initialize();
  // Replaces the days of calendars the override names and adds the others.
  void ApplyHotfix(const HotfixGameData& aData);

  const DailyLogin& BaseDailyLogin() const { return baseDailyLogin; }
  const InsertionOrderedMap<std::string, std::shared_ptr<DailyLogin>>& DailyLogins() const { return dailyLogins; }

 private:
  DailyLogin baseDailyLogin;                                              // from scene data
  InsertionOrderedMap<std::string, std::shared_ptr<DailyLogin>> dailyLogins;  // by calendar id
};
