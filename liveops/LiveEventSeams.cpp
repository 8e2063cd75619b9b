// The live events' members of the park's and the level's seam adapters (ParkLiveOps, LevelPlayLiveOps,
// made by LiveOpsScenes::Register).
#include "app/playerdata/PersistentGameData.h"
#include "liveops/LeagueStandingsScenes.h"
#include "liveops/LevelPlayLiveOps.h"
#include "liveops/LiveEventManager.h"
#include "liveops/ParkLiveOps.h"
#include "match3/play/panels/OutOfMovesMenuController.h"

namespace {
// This id is matched against the saved win-streak data in IsSpecialCoinEventActive, so it has to
// equal the event's id exactly.
constexpr const char* kSpecialCoinEvent = "special_coin_event";
// Null while no manager exists, so the members below test the result and otherwise do nothing or
// give a neutral answer such as false, an empty list, 0 or 1.0.
LiveEventManager* Events() { return LiveEventManager::Instance(); }
}  // namespace

bool ParkLiveOps::InitializedLiveEvents() { return Events() && Events()->InitializedLiveEvents(); }

void ParkLiveOps::LiveEventsOnLoad(ParkController& aPark) {
  if (LiveEventManager* lManager = Events()) lManager->OnLoad(&aPark);
}

void ParkLiveOps::RaiseOnParkEnter() {
  if (LiveEventManager* lManager = Events()) lManager->OnParkEnter.Invoke();
}

// These ids come from the saved data, so a league whose event is no longer active is still listed
// while its entry remains; LeagueActiveEventIds reads the manager's active set instead.
std::vector<std::string> ParkLiveOps::LeagueSavedEventIds() {
  std::vector<std::string> lIds;
  if (LiveEventData* lData = LiveEventManager::EventData())
    for (const auto& [lId, lEntry] : lData->leagueEventData) lIds.push_back(lId);
  return lIds;
}

std::vector<std::string> ParkLiveOps::LeagueActiveEventIds() {
  return Events() ? Events()->LeagueEvents().activeEventIds : std::vector<std::string>{};
}

bool ParkLiveOps::HasLeagueEvent(const std::string& aId) { return Events() && Events()->LeagueEvents().Active(aId); }

void ParkLiveOps::InitializeLeaderboard(const std::string& aId) { LeagueStandings::Bind(aId); }

void ParkLiveOps::GetLeaderBoard(int aFrom, int aTo) { LeagueStandings::Refetch(aFrom, aTo); }

// The returned key is what RemoveLeaderboardSizeListener needs later. An inactive league gives 0,
// and the listener is then dropped without being called.
uint64_t ParkLiveOps::AddLeaderboardSizeListener(const std::string& aId, std::function<void()> aListener) {
  LeagueEvent* lLeague = Events() ? Events()->LeagueEvents().Active(aId) : nullptr;
  return lLeague ? lLeague->OnLeaderboardSizeCached().AddListener(std::move(aListener)) : 0;
}

// The league is looked up again by its id, so when it has left the active set in the meantime
// nothing is removed.
void ParkLiveOps::RemoveLeaderboardSizeListener(const std::string& aId, uint64_t aKey) {
  if (LeagueEvent* lLeague = Events() ? Events()->LeagueEvents().Active(aId) : nullptr)
    lLeague->OnLeaderboardSizeCached().RemoveListener(aKey);
}

// Counts saved entries and not active events, so it can answer without a manager as long as there
// is player data.
bool ParkLiveOps::HasSpecialOrSideLevelEntries() {
  LiveEventData* lData = LiveEventManager::EventData();
  return lData && (!lData->specialEventData.Empty() || !lData->sideLevelEventData.Empty());
}

void LevelPlayLiveOps::OnLevelBegin(const std::string&) {
  if (LiveEventManager* lManager = Events()) lManager->OnLevelBegin.Invoke();
}
void LevelPlayLiveOps::OnLevelWin() {
  if (LiveEventManager* lManager = Events()) lManager->OnLevelWin.Invoke();
}
void LevelPlayLiveOps::OnLevelFinished() {
  if (LiveEventManager* lManager = Events()) lManager->OnLevelFinished.Invoke();
}
void LevelPlayLiveOps::OnLevelLose() {
  if (LiveEventManager* lManager = Events()) lManager->OnLevelLose.Invoke();
}

// Decided by a saved entry under the id; the manager's active set is not consulted.
bool LevelPlayLiveOps::IsSpecialCoinEventActive() {
  LiveEventData* lData = LiveEventManager::EventData();
  return lData && lData->specialEventData.Contains(kSpecialCoinEvent);
}

// Without a manager the factor is 1.0, which leaves a multiplied amount unchanged.
float LevelPlayLiveOps::GetEventMultiplier(const std::string& aEventId) {
  return Events() ? Events()->GetEventMultiplier(aEventId) : 1.0f;
}

bool LevelPlayLiveOps::HasSpecialEventRewardTier() { return Events() && Events()->HasSpecialEventRewardTier(); }

// The panel is stored in the active win-streak events before the hook is raised, because the hook
// carries no arguments and its listeners can reach the panel only through the event.
void LevelPlayLiveOps::OnKeepTrying(OutOfMovesMenuController* aPanel) {
  LiveEventManager* lManager = Events();
  if (!lManager) return;
  for (const std::string& lId : lManager->SpecialEvents().activeEventIds)
    if (SpecialEvent* lEvent = lManager->SpecialEvents().Active(lId)) lEvent->keepTryingPanel = Handle<OutOfMovesMenuController>(aPanel);
  lManager->OnLevelKeepTrying.Invoke();
}

bool LevelPlayLiveOps::HasActiveSideLevelEvent() { return Events() && Events()->FirstActiveSideLevel(); }

// The inner box sprite is passed on only when the event also names a background for it; otherwise
// that field is empty while the skin and booster changes still apply. No active side level gives a
// default look.
LevelPlayNeighbours::SideLevelLook LevelPlayLiveOps::FirstSideLevelLook() {
  const SideLevelEvent* lEvent = Events() ? Events()->FirstActiveSideLevel() : nullptr;
  if (!lEvent) return {};
  return {lEvent->innerBoxBackground.empty() ? std::string() : lEvent->innerBoxSprite, lEvent->popupSkin,
          lEvent->boosterChanges};
}
