/*
 * Holds the level to be played and subscribes one win handler at construction: the caller's, or
 * OnMainLevelWin, which updates the shared player data and then reports the win to analytics.
 */
#include "app/playerdata/LevelInfo.h"

#include "app/playerdata/PersistentGameData.h"
#include "online/AnalyticsManager.h"
#include "engine/Log.h"

LevelInfo::LevelInfo(std::string aSequence, int aLevel, LevelType aType, std::string aTileModifierData,
                     std::function<void()> aOnLevelWin)
    : levelSequence(std::move(aSequence)), level(aLevel), tileModifierData(std::move(aTileModifierData)), levelType(aType) {
  // The fallback handler captures this, which stays valid because the event is a member of the
  // same object and copying is deleted.
  if (aOnLevelWin)
    onLevelWin.AddListener(std::move(aOnLevelWin));
  else
    onLevelWin.AddListener([this] { OnMainLevelWin(); });
}

void LevelInfo::OnMainLevelWin() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) {
    Log::Error("LevelInfo.OnMainLevelWin: no player data");
    return;
  }
  lData->currentLevelNumber += 1;
  lData->tickets.AddValue(1, false);
  lData->isSkippingTicketAnimation = false;
  if (AnalyticsManager::Instance()) {
    // Reports this object's own level, not currentLevelNumber, which was already advanced above.
    AnalyticsManager::LogEvent("complete_level",
                               {AnalyticsParameter("level", std::to_string(level)),
                                AnalyticsParameter("swaps_remaining", static_cast<int64_t>(lData->gameStats.turnsRemaining)),
                                AnalyticsParameter("playtime", static_cast<double>(lData->gameStats.matchTime))});
  }
}
