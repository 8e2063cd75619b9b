/*
 * Runs a league season against online leaderboards and turns its outcome into a prize and a tier
 * change. Activation caches the player's position, the board version and the board size in the
 * saved entry; finished levels post the score; Settle reads the ended season's standing and pays
 * it. The size has no query of its own: it is the position at which the player named by
 * WorstPlayerId stands. Backend answers arrive through callbacks, which carry the event id and
 * look the entry up again, since paying erases it. The tier record is shared state as well: it
 * picks the board's name, and paying a result can change it.
 */
#include <cmath>

#include <fmt/format.h>

#include "app/playerdata/PersistentGameData.h"
#include "engine/Log.h"
#include "liveops/IAPController.h"
#include "liveops/LiveEvent.h"
#include "liveops/LiveEventManager.h"
#include "liveops/RankChangeMenu.h"
#include "online/NotificationManager.h"
#include "online/PlayFabManager.h"

namespace {
// Floor for the divisor in CalculateReward. It rules out a division by zero and keeps small boards
// generous: first of three players counts as 1/10, not 1/3, and so reaches the best prize.
constexpr int kMinLeaderboardSize = 10;

// The first row's position of a leaderboard answer; none for an answer without rows.
std::optional<int> FirstPosition(const nlohmann::json& aAnswer) {
  const auto lRows = aAnswer.find("leaderboard");
  if (lRows == aAnswer.end() || !lRows->is_array() || lRows->empty()) return std::nullopt;
  const auto& lRow = (*lRows)[0];
  const auto lPos = lRow.find("position");
  if (lPos == lRow.end() || !lPos->is_number_integer()) return std::nullopt;
  // The clamp works in 64 bits before the value is narrowed, so 3000000000 becomes 2147483647 and
  // -5 becomes 0 instead of wrapping.
  return static_cast<int>(std::clamp<int64_t>(lPos->get<int64_t>(), 0, std::numeric_limits<int32_t>::max()));
}
// Gives none when the answer has no integer version, so callers keep the version they have. The
// clamp at 0 matters because a negative version means "never learned" to CalculateReward.
std::optional<int> Version(const nlohmann::json& aAnswer) {
  const auto lV = aAnswer.find("version");
  if (lV == aAnswer.end() || !lV->is_number_integer()) return std::nullopt;
  return static_cast<int>(std::clamp<int64_t>(lV->get<int64_t>(), 0, std::numeric_limits<int32_t>::max()));
}

// Returns a borrowed pointer into the saved data, or null without data, without a slot or with an
// empty slot. Look it up anew in every callback instead of capturing it: Pay may have erased the
// entry in the meantime.
LeagueEventEntry* EntryOf(const std::string& aId) {
  LiveEventData* lData = LiveEventManager::EventData();
  auto* lEntry = lData ? lData->leagueEventData.Find(aId) : nullptr;
  return lEntry ? lEntry->get() : nullptr;
}
}  // namespace

LeagueEventEntry* LeagueEvent::LeagueData() const { return EntryOf(eventId); }

// Gives 0 both for a missing record and for a saved tier 0; callers that must tell these apart
// also ask Contains. An out-of-range tier is clamped for the reader, while the saved value stays
// as it is.
int LeagueEvent::Tier() const {
  LiveEventData* lData = LiveEventManager::EventData();
  const auto* lTier = lData ? lData->leagueTierData.Find(eventId) : nullptr;
  if (!lTier || !*lTier) return 0;
  const int lValue = (*lTier)->leagueTier;
  if (lValue < 0 || lValue > LiveEventData::kMaxTier) {
    Log::Warning(fmt::format("League {}: a saved tier of {} is not a tier; read as {}", eventId, lValue,
                             std::clamp(lValue, 0, LiveEventData::kMaxTier)));
    return std::clamp(lValue, 0, LiveEventData::kMaxTier);
  }
  return lValue;
}

// A base name "cup" at tier 2 gives "cup_rank_2". The name follows the current tier, so code that
// chains requests takes it once and reuses it; otherwise a tier change in between would mix two
// boards.
std::string LeagueEvent::LeaderboardName() const {
  LiveEventData* lData = LiveEventManager::EventData();
  const bool lHasTier = lData && lData->leagueTierData.Contains(eventId);
  return leaderboardName + "_rank_" + std::to_string(lHasTier ? Tier() : 0);
}

void LeagueEvent::InitializeEvent() {
  LiveEvent::InitializeEvent();
  // Set only when absent, so that initialising again does not throw away a tier already earned.
  if (LiveEventData* lData = LiveEventManager::EventData(); lData && !lData->leagueTierData.Contains(eventId))
    lData->leagueTierData.Set(eventId, std::make_shared<LeagueTierEntry>(eventId, 0));
  // The reminder a day before the end; an end that does not read has none.
  if (const auto lEnd = DateTime::TryParse(endTime)) {
    // An end 36 hours away gives 12 hours, which is 43200 seconds. The delay is measured against
    // the server's clock, and it turns negative once that moment has passed.
    const TimeSpan lDelay = lEnd->AddDays(-1) - PlayFabManager::ServerTime();
    lastReminderSeconds = static_cast<int64_t>(std::trunc(lDelay.TotalSeconds()));
    Log::Info(fmt::format("Live Event push in {} seconds", lastReminderSeconds));
    Log::Info("Live Event push date: " + DateTime::Now().AddSeconds(static_cast<double>(lastReminderSeconds)).ToString());
    if (NotificationManager* lNotes = NotificationManager::Instance())
      lNotes->ScheduleLocalNotification(pushMessage, static_cast<int>(std::clamp<int64_t>(
                                                         lastReminderSeconds, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max())));
  } else {
    Log::Warning("League " + eventId + ": its end \"" + endTime + "\" is not a date-time; no reminder");
  }
  Log::Info("Initializing LEAGUE event: " + eventId);
}

void LeagueEvent::ActivateEvent() {
  LiveEvent::ActivateEvent();
  RefreshLeaderboardCache();
  Log::Info("Activating LEAGUE event: " + eventId);
}

// Two chained requests: the player's own row gives position and version, then the worst player's
// row gives the size. An answer without a usable row ends the chain and leaves the cached values
// as they were. The callbacks hold the event weakly, so a pending request does not keep it alive.
void LeagueEvent::RefreshLeaderboardCache() {
  PlayFabManager* lManager = PlayFabManager::Instance();
  LeagueEventEntry* lEntry = LeagueData();
  if (!lManager || !lEntry) return;
  const std::string lId = eventId;
  const std::string lName = LeaderboardName();
  std::weak_ptr<LiveEvent> lSelf = weak_from_this();
  lManager->GetLeaderboardAroundPlayer(
      lName, lManager->CurrentUser().ID(), 1, lEntry->leaderboardVersion, std::nullopt,
      [lSelf, lId, lName](const nlohmann::json& aAnswer) {
        LeagueEventEntry* lE = EntryOf(lId);
        const auto lPos = FirstPosition(aAnswer);
        if (!lE || !lPos || lSelf.expired()) return;
        lE->currentPos = *lPos;
        Log::Info(fmt::format("caching position: {}", *lPos));
        // Stored before the second request, which passes it on, so that the size comes from the
        // same board version as the position.
        if (const auto lVersion = Version(aAnswer)) lE->leaderboardVersion = *lVersion;
        Log::Info(fmt::format("caching version: {}", lE->leaderboardVersion));
        PlayFabManager* lM = PlayFabManager::Instance();
        if (!lM) return;
        lM->GetLeaderboardAroundPlayer(
            lName, LiveEventManager::WorstPlayerId(), 1, lE->leaderboardVersion, std::nullopt,
            [lSelf, lId](const nlohmann::json& aSize) {
              LeagueEventEntry* lE2 = EntryOf(lId);
              const auto lSize = FirstPosition(aSize);
              // The locked pointer keeps the event alive while its listeners run below. The static
              // cast holds because the weak pointer was taken from a LeagueEvent.
              auto lEvent = std::static_pointer_cast<LeagueEvent>(lSelf.lock());
              if (!lE2 || !lSize || !lEvent) return;
              lE2->leaderboardSize = *lSize;
              Log::Info(fmt::format("caching leaderboard size: {}", *lSize));
              if (LiveEventData* lData = LiveEventManager::EventData()) lData->OnDataChanged().Invoke();
              lEvent->OnLeaderboardSizeCached().Invoke();
            });
      });
}

// The base call runs the configured handlers first, so the score is read after anything they do to
// it. A score is posted when it is above 0 and the end is still ahead of server time; the log line
// in the other branch stands for a missing entry and a zero score too.
void LeagueEvent::OnLevelFinished() {
  LiveEvent::OnLevelFinished();
  const auto lEnd = DateTime::TryParse(endTime);
  if (!lEnd) return;
  LeagueEventEntry* lEntry = LeagueData();
  PlayFabManager* lManager = PlayFabManager::Instance();
  if (lEntry && lEntry->currentStatValue > 0 && *lEnd > PlayFabManager::ServerTime()) {
    if (lManager) lManager->UpdatePlayerStatistics(LeaderboardName(), lEntry->currentStatValue);
  } else {
    Log::Info("Leaderboard is in the process of resetting. No update can occur.");
  }
}

// ---- settling ----

namespace LeagueSettling {

}  // namespace LeagueSettling

// Ranks by the share of the board at or above the player; the + 1 turns the zero-based position
// into a count. On a board of 50, positions 0 to 4 get prizetable1 and a promotion, 5 to 9
// prizetable2, 10 to 14 prizetable3, 15 to 19 prizetable4, 20 to 33 nothing, and 34 onwards (35/50
// = 0.7) a demotion.
void LeagueEvent::CalculateReward(LeagueEventEntry& aEntry) const {
  const LeagueEvent& aLeague = *this;
  std::string lText = fmt::format("Calculating Rewards for Event: {}...\n {{\nPlayer position: {}\nLeaderboard size: {}\n",
                                  aLeague.eventId, aEntry.currentPos, aEntry.leaderboardSize);
  // Marked settled before the early return below, so an entry without a standing is also finished
  // and Settle does not query for it again. An empty prize and a target of -1 are what Pay reads
  // as "nothing to give" and "no tier change".
  aEntry.settled = true;
  aEntry.prizeItem.clear();
  aEntry.targetTier = -1;
  if (aEntry.leaderboardVersion < 0) {
    Log::Info(lText + "(The league never learned its position: no prize and no tier change)\n}");
    return;
  }
  if (aEntry.leaderboardSize < kMinLeaderboardSize) {
    // The raised size is written back, so the entry is saved with 10 as well.
    aEntry.leaderboardSize = kMinLeaderboardSize;
    lText += "(Leaderboard size is below the minimum amount. Setting to 10)\n";
  }
  const float lRatio = static_cast<float>(aEntry.currentPos + 1) / static_cast<float>(aEntry.leaderboardSize);
  lText += fmt::format("Reward percentage: {}\n", lRatio * 100.0f);
  Log::Info(lText);
  LiveEventData* lData = LiveEventManager::EventData();
  const bool lHasTier = lData && lData->leagueTierData.Contains(aLeague.eventId);
  const int lTier = aLeague.Tier();
  if (lRatio <= 0.1f) {
    aEntry.prizeItem = "prizetable1";
    // At the highest tier the target stays -1: the prize is paid, but no tier change or popup
    // follows.
    if (lTier < LiveEventData::kMaxTier) aEntry.targetTier = lTier + 1;
  } else if (lRatio <= 0.2f) {
    aEntry.prizeItem = "prizetable2";
  } else if (lRatio <= 0.3f) {
    aEntry.prizeItem = "prizetable3";
  } else if (lRatio <= 0.4f) {
    aEntry.prizeItem = "prizetable4";
  } else if (lRatio >= 0.7f && lHasTier && lTier > 0) {
    // The conditions on the record and on a tier above 0 keep the target from going below 0, which
    // Pay would read as no change.
    aEntry.targetTier = lTier - 1;
  }
}

namespace LeagueSettling {

// Pays a settled entry once: the prize, the tier (stored at once) and the popup, then the entry goes
// and the save is written in the same step.
void Pay(LeagueEvent& aLeague, const std::string& aId) {
  LiveEventData* lData = LiveEventManager::EventData();
  auto* lSlot = lData ? lData->leagueEventData.Find(aId) : nullptr;
  if (!lSlot || !*lSlot) return;
  // A copy, so the result stays readable whatever the grant and the popup below set off in the
  // saved entries.
  const LeagueEventEntry lEntry = **lSlot;
  if (!lEntry.prizeItem.empty()) {
    if (IAPController* lController = IAPController::Instance())
      lController->ConsumeItem(lEntry.prizeItem, RankChangeMenu::Text("IAP_POPUP_CONGRATULATIONS"));
    else
      Log::Error("League " + aId + ": no purchase controller to grant " + lEntry.prizeItem);
  }
  // Read before the record is changed, because the popup needs the old tier as well as the new
  // one.
  const int lFrom = aLeague.Tier();
  if (lEntry.targetTier >= 0 && lEntry.targetTier != lFrom) {
    // A league without a record counts as tier 0 and can still be promoted; the record has to
    // exist before the next line dereferences it.
    if (!lData->leagueTierData.Contains(aId)) lData->leagueTierData.Set(aId, std::make_shared<LeagueTierEntry>(aId, 0));
    (*lData->leagueTierData.Find(aId))->leagueTier = lEntry.targetTier;
    RankChangeMenu::Show(aId, lFrom, lEntry.targetTier);
  }
  // Erasing the entry is what makes the payment happen once: a later SettleAndPay for this id
  // finds no entry and returns. It comes before the save, so the prize and the missing entry are
  // stored together.
  lData->leagueEventData.Erase(aId);
  if (LiveEventManager* lManager = LiveEventManager::Instance()) lManager->settling.erase(aId);
  lData->OnDataChanged().Invoke();
  if (PersistentGameData* lPlayer = PersistentGameData::Instance()) lPlayer->SaveData(nullptr);
}

// The common last step of the paths through Settle. It takes an id because league and entry may be
// gone by the time an answer arrives; then nothing is paid. The league is looked up among all
// events rather than the active ones, as its season is normally over by now.
void SettleAndPay(const std::string& aId) {
  LiveEventManager* lManager = LiveEventManager::Instance();
  LeagueEvent* lLeague = nullptr;
  if (lManager)
    if (auto* lFound = lManager->LeagueEvents().events.Find(aId)) lLeague = lFound->get();
  LeagueEventEntry* lEntry = EntryOf(aId);
  if (!lLeague || !lEntry) return;
  // A stored result is paid as it stands; working it out again could give a different prize.
  if (!lEntry->settled) {
    lLeague->CalculateReward(*lEntry);
    if (LiveEventData* lData = LiveEventManager::EventData()) lData->OnDataChanged().Invoke();
  }
  Pay(*lLeague, aId);
}

}  // namespace LeagueSettling

// Asks for the player's position and then the board size in the entry's season, and pays from the
// answers. When a request fails or there is no backend manager, the values cached during the
// season decide instead.
void LeagueEvent::Settle(const std::string& aEntryId) {
  LeagueEventEntry* lEntry = EntryOf(aEntryId);
  if (!lEntry) return;
  // A result worked out before a quit is paid without asking again.
  if (lEntry->settled) {
    LeagueSettling::SettleAndPay(aEntryId);
    return;
  }
  PlayFabManager* lManager = PlayFabManager::Instance();
  if (!lManager) {
    LeagueSettling::SettleAndPay(aEntryId);
    return;
  }
  // Fixed here for both requests, so they read the same season even if the entry's cached version
  // changes before the second one.
  const int lVersion = lEntry->leaderboardVersion;
  const std::string lName = LeaderboardName();
  // Shared by both requests: a failure of the first settles on the cached position and size, a
  // failure of the second on the fresh position and the cached size.
  auto lFail = [aEntryId, lVersion](const backend::Error&) {
    Log::Info(fmt::format("Leaderboard version: {} is no longer accessible accessible!", lVersion));
    LeagueSettling::SettleAndPay(aEntryId);
  };
  lManager->GetLeaderboardAroundPlayer(
      lName, lManager->CurrentUser().ID(), 1, lVersion, std::nullopt,
      [aEntryId, lName, lVersion, lFail](const nlohmann::json& aAnswer) {
        LeagueEventEntry* lE = EntryOf(aEntryId);
        if (!lE) return;
        // An answer without a row keeps the cached position, and the chain goes on to ask for the
        // size.
        if (const auto lPos = FirstPosition(aAnswer)) lE->currentPos = *lPos;
        // The position is saved at once: a restart before the size answers asks again from here.
        if (LiveEventData* lData = LiveEventManager::EventData()) lData->OnDataChanged().Invoke();
        if (PersistentGameData* lPlayer = PersistentGameData::Instance()) lPlayer->SaveData(nullptr);
        PlayFabManager* lM = PlayFabManager::Instance();
        if (!lM) {
          LeagueSettling::SettleAndPay(aEntryId);
          return;
        }
        lM->GetLeaderboardAroundPlayer(
            lName, LiveEventManager::WorstPlayerId(), 1, lVersion, std::nullopt,
            [aEntryId, lVersion](const nlohmann::json& aSize) {
              LeagueEventEntry* lE2 = EntryOf(aEntryId);
              if (!lE2) return;
              if (const auto lSize = FirstPosition(aSize)) lE2->leaderboardSize = *lSize;
              Log::Info(fmt::format("Leaderboard version: {} is still accessible!", lVersion));
              LeagueSettling::SettleAndPay(aEntryId);
            },
            lFail);
      },
      lFail);
}
