/*
 * Collects the calendars into one map by id, lets a remote override change that map, then runs the
 * login check on each and prunes saved progress. The map holds shared pointers, so a calendar
 * handed out elsewhere stays the same object.
 */
#include "app/screens/DailyLoginController.h"

#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/PlayerNeighbours.h"
#include "online/PlayerOnline.h"
#include "app/playerdata/DailyLoginData.h"

void DailyLoginController::Initialize() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || !lData->DailyLoginData()) {
    Log::Error("DailyLoginController.Initialize: the player data is not loaded");
    return;
  }
  dailyLogins.Set(baseDailyLogin.LoginId(), std::make_shared<DailyLogin>(baseDailyLogin));
  if (const auto& lEvents = PlayerNeighbours::Current().activeDailyLoginEvents)
    for (const DailyLogin& lEvent : lEvents()) dailyLogins.Set(lEvent.LoginId(), std::make_shared<DailyLogin>(lEvent));

  // The listener stays with the player data for later overrides; it does nothing once this is gone.
  Handle<DailyLoginController> lSelf(this);
  // Registered before the checks, so an override that arrives during this call already counts in
  // them.
  lData->ListenForHotfix([lSelf](const HotfixGameData& aHotfix) {
    if (DailyLoginController* lController = lSelf.Get()) lController->ApplyHotfix(aHotfix);
  });

  std::vector<std::string> lIds;
  for (auto& [lId, lCalendar] : dailyLogins) {
    lCalendar->CheckDailyLogin();
    lIds.push_back(lId);
  }
  // Runs after the map is complete, because progress of a calendar whose id is not in the list is
  // dropped.
  lData->DailyLoginData()->ClearOldEntries(lIds);
  lData->DailyLoginData()->SetDailyLoginTimestamp(PlayerOnline::ServerTime());
}

void DailyLoginController::ApplyHotfix(const HotfixGameData& aData) {
  if (!aData.dailyLogins) return;
  for (const DailyLogin& lCalendar : *aData.dailyLogins) {
    // A known calendar is updated in place, so whoever shares it sees the new days.
    if (auto* lKnown = dailyLogins.Find(lCalendar.LoginId()))
      (*lKnown)->UpdateBonusValues(lCalendar.LoginBonuses());
    else
      dailyLogins.Set(lCalendar.LoginId(), std::make_shared<DailyLogin>(lCalendar));
  }
}
