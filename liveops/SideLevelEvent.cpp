/*
 * Carries one side-level event from a win to its payment, working on the saved entry that Entry()
 * looks up. Activation subscribes to park entry to show the event's button. A win raises
 * currentLevel, sets advanceNode and adds a second park-entry subscription that offers the map
 * until one opens. DispenseReward then pays for the new count and clears advanceNode. That flag
 * links the steps: it marks a win whose walk and rewards are still due, and nothing is paid
 * without it.
 */
#include <fmt/format.h>

#include "app/playerdata/Currencies.h"
#include "app/playerdata/LevelInfo.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/Log.h"
#include "liveops/IAPController.h"
#include "liveops/LiveEvent.h"
#include "liveops/LiveEventManager.h"
#include "online/AnalyticsManager.h"
#include "park/controller/ParkController.h"

SideLevelEventEntry* SideLevelEvent::Entry() const {
  LiveEventManager* lManager = LiveEventManager::Instance();
  return lManager ? lManager->SideLevelEvents().Entry(eventId) : nullptr;
}

void SideLevelEvent::InitializeEvent() {
  LiveEvent::InitializeEvent();
  Log::Info("Initializing SIDE LEVEL event:" + eventId);
}

void SideLevelEvent::ActivateEvent() {
  LiveEvent::ActivateEvent();
  Log::Info("Activating SIDE LEVEL event:" + eventId);
  if (LiveEventManager* lManager = LiveEventManager::Instance())
    parkEnter = lManager->OnParkEnter.Connect([this] { ActivateSideLevel(); });
}

// Both park-entry handlers capture a raw this, so ending the event drops both, including one for a
// map that has not opened yet.
void SideLevelEvent::DeactivateEvent() {
  LiveEvent::DeactivateEvent();
  parkEnter.Disconnect();
  mapOnParkEnter.Disconnect();
}

void SideLevelEvent::ActivateSideLevel() {
  LiveEventManager* lManager = LiveEventManager::Instance();
  ParkController* lPark = lManager ? lManager->GetParkController() : nullptr;
  if (!lPark) {
    Log::Warning("Side-level event " + eventId + ": no park to show its button");
    return;
  }
  // shared_from_this needs the event to be owned by a shared_ptr. It yields the base type, hence
  // the cast.
  lPark->ActivateSideLevel(std::static_pointer_cast<SideLevelEvent>(shared_from_this()));
}

void SideLevelEvent::OnSideLevelWin() {
  SideLevelEventEntry* lEntry = Entry();
  PersistentGameData* lData = PersistentGameData::Instance();
  const Match3Stats lStats = lData ? lData->gameStats : Match3Stats();
  // Logged before the count goes up, so the level sent is the count before this win: a win that
  // takes it from 2 to 3 sends "2". Without a saved entry it sends "0".
  AnalyticsManager::LogEvent("complete_side_level",
                             std::vector<AnalyticsParameter>{
                                 {"level", std::to_string(lEntry ? lEntry->currentLevel : 0)},
                                 {"level_sequence", levelSequence},
                                 {"swaps_remaining", static_cast<int64_t>(lStats.turnsRemaining)},
                                 {"playtime", static_cast<double>(lStats.matchTime)}});
  if (lData) lData->isSkippingTicketAnimation = true;
  if (!lEntry) {
    Log::Warning("Side-level event " + eventId + ": a side level was won without a saved entry");
    return;
  }
  // The count is also the number of the level just won: going from 2 to 3 marks node 3 as won and
  // makes the reward with level 3 due.
  ++lEntry->currentLevel;
  lEntry->advanceNode = true;
  if (LiveEventData* lEvents = LiveEventManager::EventData()) lEvents->OnDataChanged().Invoke();
  if (LiveEventManager* lManager = LiveEventManager::Instance())
    mapOnParkEnter = lManager->OnParkEnter.Connect([this] { OpenSideLevelMap(); });
}

void SideLevelEvent::OpenSideLevelMap() {
  LiveEventManager* lManager = LiveEventManager::Instance();
  SideLevelEventEntry* lEntry = Entry();
  if (!lManager || !lEntry) {
    Log::Warning("Side-level event " + eventId + ": no saved entry, no map");
    return;
  }
  // Choices: a map that does not open (refused, or none in this game) keeps the subscription, so the
  // walk and its rewards are offered again at the next park start.
  if (!lManager->openSideLevelMap) {
    Log::Info("Side-level event " + eventId + ": no side-level map in this game yet; asked again at the next park start");
    return;
  }
  if (!lManager->openSideLevelMap(*this, *lEntry, lManager->GetParkController())) {
    Log::Info("Side-level event " + eventId + ": the side-level map was refused; asked again at the next park start");
    return;
  }
  mapOnParkEnter.Disconnect();
}

// Does nothing unless a win is pending, so a second call for the same win pays nothing. When the
// entry or the player data is absent it returns with the flag untouched, and the reward stays due.
void SideLevelEvent::DispenseReward() {
  SideLevelEventEntry* lEntry = Entry();
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lEntry || !lEntry->advanceNode || !lData) return;
  for (const SideLevelRewards& lReward : levelRewards) {
    // There is no break after a match: each reward entry naming this level is paid and gets a
    // popup of its own.
    if (lReward.level != lEntry->currentLevel) continue;
    std::string lLine = fmt::format("Dispensing reward for Side Level {}: {} - {{ ", lEntry->currentLevel, eventId);
    for (const InAppPurchaseReward& r : lReward.rewards) lLine += fmt::format("\n{}: {}", CurrencyName(r.rewardType), r.value);
    Log::Info(lLine + "\n }");
    std::vector<RewardPopup> lRows;
    for (const InAppPurchaseReward& r : lReward.rewards) {
      VirtualCurrency* lCurrency = lData->FindCurrency(r.rewardType);
      if (!lCurrency) {
        Log::Error(fmt::format("A side-level reward of {} has no counter: not granted", CurrencyName(r.rewardType)));
        continue;
      }
      // Past the bound: granted up to it, and the popup says what was granted.
      const int lBefore = lCurrency->Value();
      lCurrency->AddValue(r.value, true);
      // The row shows the difference in the counter, not r.value: with 95 held, a bound of 100 and
      // a reward of 10, it shows 5.
      lRows.emplace_back(lCurrency->DisplayData().CurrencyIcon(), lCurrency->Display(lCurrency->Value() - lBefore, true));
    }
    if (lReward.infiniteLifeHours > 0) {
      Lives& lLives = lData->GetLives();
      // Hours become seconds and extend the time still running: 2 hours add 7200 to what is left.
      lLives.SetInfiniteLivesTime(lLives.InfiniteLivesTime() + lReward.infiniteLifeHours * 3600.0f);
      lRows.emplace_back(lLives.InfiniteLivesDisplayData().CurrencyIcon(),
                         lLives.DisplayInfiniteTime(lReward.infiniteLifeHours, true));
    }
    IAPController::ShowRewardPopup(lRows, fmt::format("Level {} Completion Reward!", lEntry->currentLevel), {}, true);
  }
  // Cleared even when no reward names this level; otherwise the map would walk the same step again
  // at its next opening.
  lEntry->advanceNode = false;
  if (LiveEventData* lEvents = LiveEventManager::EventData()) lEvents->OnDataChanged().Invoke();
  // Saved last, so that the granted amounts and the cleared flag go into the same save.
  lData->SaveData(nullptr);
}
