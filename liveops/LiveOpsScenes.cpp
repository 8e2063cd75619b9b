/*
 * Connects the park, the level and the online layer to the purchase, ad and live-event managers.
 * Register installs the two seam adapters and the menus once per process, while EnsureManagers
 * creates the managers that do not exist yet and fills the hooks through which login, title data
 * and catalogue answers reach them. The hooks and adapter members look a manager up at the moment
 * of the call and keep no pointer to it. Special offers are read from the saved player data, and
 * their terms from the purchase controller.
 */
#include "liveops/LiveOpsScenes.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/SpecialOfferData.h"
#include "engine/GameObject.h"
#include "liveops/BankMenus.h"
#include "liveops/EventList.h"
#include "liveops/EventPopup.h"
#include "liveops/FyberManager.h"
#include "liveops/IAPController.h"
#include "liveops/LeagueStandingsScenes.h"
#include "liveops/LevelPlayLiveOps.h"
#include "liveops/LiveEventManager.h"
#include "liveops/RankChangeMenu.h"
#include "liveops/SideLevelButton.h"
#include "liveops/SideLevelMap.h"
#include "app/playerdata/PlayerNeighbours.h"
#include "app/playerdata/DailyLogin.h"
#include "liveops/ParkLiveOps.h"
#include "liveops/SpecialOfferMenu.h"
#include "liveops/StoreMenus.h"
#include "match3/play/Match3Base.h"
#include "online/LoginNeighbours.h"
#include "online/OnlineNeighbours.h"
#include "online/PlayFabManager.h"
#include "park/strength/StrengthNeighbours.h"
#include "services/InstallAttribution.h"

void ParkLiveOps::GetUserInventory() {
  if (IAPController* lController = IAPController::Instance()) lController->RequestParkInventory();
}

// Empty without player data, without offer data or with no saved offer, so the park handles these
// three cases alike. Only the activation flag, the start date and the id are handed over.
std::optional<ParkControllerNeighbours::SpecialOfferEntry> ParkLiveOps::FirstSpecialOffer() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || !lData->SpecialOfferData()) return std::nullopt;
  const auto lFirst = lData->SpecialOfferData()->First();
  if (!lFirst) return std::nullopt;
  return SpecialOfferEntry{lFirst->offerActivated, lFirst->startDate, lFirst->specialOfferId};
}

// Empty means the duration is unknown, because there is no controller or its dictionary lacks the
// id; this keeps an unknown offer apart from one configured with 0 days.
std::optional<double> ParkLiveOps::OfferDaysActive(const std::string& aId) {
  const IAPController* lController = IAPController::Instance();
  if (!lController) return std::nullopt;
  auto lIt = lController->OfferDictionary().find(aId);
  if (lIt == lController->OfferDictionary().end()) return std::nullopt;
  return lIt->second.daysActive;
}

// The change is announced after the removal, so listeners that read the offers again no longer
// find this one.
void ParkLiveOps::RemoveSpecialOffer(const std::string& aId) {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || !lData->SpecialOfferData()) return;
  lData->SpecialOfferData()->Remove(aId);
  lData->SpecialOfferData()->OnDataChanged().Invoke();
}

void ParkLiveOps::InitializeFyber(bool aConsent) {
  (void)aConsent;  // the manager reads the saved choice itself
  if (FyberManager* lManager = FyberManager::Instance()) lManager->InitializeFyber();
}

void LevelPlayLiveOps::IncrementLevelFail() {
  if (IAPController* lController = IAPController::Instance()) lController->IncrementLevelFail();
}

void LevelPlayLiveOps::CheckForOffers() {
  if (IAPController* lController = IAPController::Instance()) lController->CheckForOffers();
}

// True means the offer menu was opened and the caller has to wait for it; false means nothing was
// shown. Only the first saved offer is considered, and it must be activated and not yet shown. The
// closing listener is added only while the menu has none, since the menu component outlives one
// showing and a second listener would finish the same give-up twice.
bool LevelPlayLiveOps::ShowPendingSpecialOffer() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData || !lData->SpecialOfferData()) return false;
  const auto lFirst = lData->SpecialOfferData()->First();
  if (!lFirst || !lFirst->offerActivated || lFirst->shownToPlayer) return false;
  MenuManager* lMenus = MenuManager::Instance();
  BaseShowable* lMenu = nullptr;
  if (!lMenus || !lMenus->TryGetShowable(SpecialOfferMenuController::kMenu, lMenu) || !lMenu) return false;
  // Closed without buying, the give-up goes on to the level's retry screen (the offer is shown by then,
  // so it does not open again); a purchase or its failure goes back to the park.
  if (SpecialOfferMenuController* lOffer = lMenu->GetComponent<SpecialOfferMenuController>();
      lOffer && lOffer->OnMenuClosed().ListenerCount() == 0)
    lOffer->OnMenuClosed().AddListener([] {
      // The level is searched for when the menu closes and not captured beforehand, as it may be
      // gone by then. The state test keeps a closing at any other time from ending a level that is
      // not being given up.
      Match3Base* lLevel = GameObject::FindObjectOfType<Match3Base>();
      if (lLevel && lLevel->CurrentState() == GameState::GivingUp) lLevel->FinishGivingUp();
    });
  lMenus->ShowMenu(SpecialOfferMenuController::kMenu);
  return true;
}

namespace LiveOpsScenes {

void Register() {
  // A second call must do nothing, because Set would replace the installed adapters and the menus
  // would be registered again.
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  ParkControllerNeighbours::Set(std::make_shared<ParkLiveOps>());
  LevelPlayNeighbours::Set(std::make_shared<LevelPlayLiveOps>());
  StoreMenus::Register();
  BankMenus::Register();
  SpecialOfferMenu::Register();
  FyberMenus::Register();
  RankChangeMenu::Register();
  EventPopup::Register();
  EventList::Register();
  LeagueStandings::Register();
  LiveEventTemplates::Register();
  SideLevelButton::Register();
  SideLevelMap::Register();
  // The test of strength's bonus attempt plays its video through the ad manager.
  StrengthNeighbours::Current().playRewardedVideo = [](const std::string& aPlacement, std::function<void()> aOnStart,
                                                       std::function<void()> aOnWatched, std::function<void()> aOnFailed) {
    // The callbacks are moved on to the ad manager, which from then on decides which of them runs.
    if (FyberManager* lManager = FyberManager::Instance())
      lManager->ShowAd(aPlacement, std::move(aOnStart), std::move(aOnWatched), std::move(aOnFailed));
  };
}

// A repeated call creates no second manager, and the hooks are assigned and not appended, so they
// are replaced and do not pile up.
void EnsureManagers() {
  if (!IAPController::Instance()) GameObject::Create("IAPController").AddComponent<IAPController>();
  if (!FyberManager::Instance()) GameObject::Create("FyberManager").AddComponent<FyberManager>();
  if (!LiveEventManager::Instance()) GameObject::Create("LiveEventManager").AddComponent<LiveEventManager>();
  // Set from outside because the manager itself does not know the popup; until this line has run,
  // an event's popup request only logs a line.
  if (LiveEventManager* lManager = LiveEventManager::Instance()) lManager->showEventPopup = EventPopup::Show;
  SideLevelMap::Install();
  OnlineNeighbours::Current().liveEventTitleData = [](const nlohmann::json& aTitleData) {
    if (LiveEventManager* lManager = LiveEventManager::Instance()) lManager->OnTitleDataSuccess(aTitleData);
  };
  // Tells the manager that this run has no feed, which matters because the removal pass runs only
  // after a feed was read.
  LoginNeighbours::Current().liveEventNoFeed = [] {
    if (LiveEventManager* lManager = LiveEventManager::Instance()) lManager->OnNoFeed();
  };
  // The id is held by a static function of the class, so it can be stored even before a manager
  // object exists.
  LoginNeighbours::Current().setWorstPlayerId = [](const std::string& aId) { LiveEventManager::WorstPlayerId() = aId; };
  // Returns copies of the calendars, so the caller's list stays valid when the active set changes.
  // The pointer is dereferenced without a test because the content reader requires a "dailyLogin"
  // for this kind of event.
  PlayerNeighbours::Current().activeDailyLoginEvents = [] {
    std::vector<DailyLogin> lCalendars;
    if (LiveEventManager* lManager = LiveEventManager::Instance())
      for (const auto& [lId, lEvent] : lManager->DailyLoginEvents().activeEvents) lCalendars.push_back(*lEvent->dailyLogin);
    return lCalendars;
  };
  OnlineNeighbours::Current().adUserLogin = [](const std::string& aPlayerId) {
    if (FyberManager* lManager = FyberManager::Instance()) lManager->OnUserLogin(aPlayerId);
  };
  OnlineNeighbours::Current().attributionUninstallToken = [](const std::string& aToken) {
    InstallAttribution::Current().UpdateServerUninstallToken(aToken);
  };
  // Purchasing starts only here, since it needs the catalogue's items; creating the controller
  // alone does not start it.
  OnlineNeighbours::Current().catalogArrived = [](const std::vector<nlohmann::json>& aItems) {
    if (IAPController* lController = IAPController::Instance()) lController->InitializePurchasing(aItems);
  };
}

}  // namespace LiveOpsScenes
