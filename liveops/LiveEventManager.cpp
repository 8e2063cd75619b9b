/*
 * Turns live events configured as JSON into running events and lets them act on the player's saved
 * data. Content is read strictly into one array per kind and registered in six collections; the
 * title data feed then switches events on, and loading the park drops ended progress before
 * activating what is on. The feed has to arrive before the park load for its events to start in
 * that load. Once running, an event's hooks name handlers, which are looked up by text and called
 * with the event's id. The collections hold the run's state, while progress sits in the player's
 * saved entries.
 */
#include "liveops/LiveEventManager.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "app/localization/LocalizationManager.h"
#include "app/localization/TranslationContainer.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/DailyLogin.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/ContentReader.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "liveops/EventPopup.h"
#include "liveops/PlayFabLeaderboard.h"
#include "liveops/FyberManager.h"
#include "liveops/SideLevelButton.h"
#include "match3/board/data/TileDataList.h"
#include "online/PlayFabManager.h"
#include "park/controller/ParkController.h"

// ---- collections ----

template <typename TEvent, typename TEntry>
bool LiveEventCollection<TEvent, TEntry>::Register(std::shared_ptr<TEvent> aEvent) {
  // A null event is refused without a log line; a repeated id is logged, and the event registered
  // first stays in place.
  if (!aEvent) return false;
  if (!events.TryAdd(aEvent->eventId, aEvent)) {
    Log::Error(fmt::format("Live events: a second {} event with the id \"{}\"; the first is kept", name, aEvent->eventId));
    return false;
  }
  return true;
}

template <typename TEvent, typename TEntry>
LiveEventData::Map<TEntry>* LiveEventCollection<TEvent, TEntry>::ActiveData() const {
  // The saved map is chosen by entry type alone, not by event type. Simple, discount and daily
  // login events all use LiveEventEntry, so their three collections work on one shared map, and
  // their ids must differ across those kinds to keep separate progress.
  LiveEventData* lData = LiveEventManager::EventData();
  return lData ? &lData->GetEventData<TEntry>() : nullptr;
}

template <typename TEvent, typename TEntry>
bool LiveEventCollection<TEvent, TEntry>::AddEvent(const ActiveEvent& aEntry) {
  // One feed entry can switch on several events, because it is matched against the triggering ids
  // and not against the event's own id. The result is true when at least one event went on.
  bool lActivated = false;
  for (auto& [lId, lEvent] : events) {
    for (const std::string& lTrigger : lEvent->triggeringIds) {
      if (lTrigger != aEntry.id) continue;
      // The first live feed entry for an event wins. Later entries, or the same trigger listed
      // twice, neither add the id again nor overwrite its times.
      if (activeEvents.Contains(lEvent->eventId)) continue;
      // The shift can move the end into the next day: a feed end of 20:00 becomes 01:00 on the
      // following day.
      const DateTime lEnd = DateTime::Parse(aEntry.endTime).AddHours(LiveEventManager::kEndShiftHours);
      Log::Info("Converted end event time: " + lEnd.ToString());
      // The times are written before the check against server time, so an event that has already
      // ended still carries the feed's times although it is not switched on.
      lEvent->startTime = aEntry.startTime;
      lEvent->endTime = lEnd.ToString();
      // The end must lie strictly after the server time. The event goes into the map and the id
      // list together, since lookups use the map and iteration uses the list.
      if (lEnd > PlayFabManager::ServerTime()) {
        activeEvents.Set(lEvent->eventId, lEvent);
        activeEventIds.push_back(lEvent->eventId);
        lActivated = true;
      }
    }
  }
  return lActivated;
}

template <typename TEvent, typename TEntry>
void LiveEventCollection<TEvent, TEntry>::RemoveOldData() {
  LiveEventData::Map<TEntry>* lSaved = ActiveData();
  LiveEventData* lData = LiveEventManager::EventData();
  // Without player data there is nothing to clean up, and running events are left on as well.
  if (!lSaved || !lData) return;
  std::vector<std::string> lOld;
  const DateTime lNow = PlayFabManager::ServerTime();
  for (auto& [lId, lEntry] : *lSaved) {
    const auto* lEvent = events.Find(lId);
    // The saved map may hold entries of another kind that shares the entry type, or of events no
    // longer configured. Such ids are unknown here and their entries are kept.
    if (!lEvent) continue;
    if (lNow > (*lEvent)->EndTime()) {
      Log::Info("Found old live event data!");
      // Ids are only gathered in this loop and removed in the next, so the saved map is not
      // changed while it is being walked.
      lOld.push_back(lId);
    }
  }
  for (const std::string& lId : lOld) {
    // An ended event that is still on is deactivated first and then leaves both the map and the id
    // list, which have to stay in step. The pointer remains valid after the erase because the
    // configured events also own the object.
    if (TEvent* lActive = Active(lId)) {
      lActive->DeactivateEvent();
      activeEvents.Erase(lId);
      std::erase(activeEventIds, lId);
    }
    // For a league, inserting the id into the settling set succeeds only the first time, so a
    // second park load does not call Settle again while the id is still in the set. Other kinds
    // lose their saved entry at once.
    if constexpr (std::is_same_v<TEntry, LeagueEventEntry>) {
      // A league is settled first; its entry goes when it is paid.
      if (LiveEventManager* lManager = LiveEventManager::Instance(); lManager && lManager->settling.insert(lId).second)
        (*events.Find(lId))->Settle(lId);
    } else {
      lSaved->Erase(lId);
    }
  }
  // Listeners are told once after the whole pass, even when no entry was removed.
  lData->OnDataChanged().Invoke();
}

template <typename TEvent, typename TEntry>
void LiveEventCollection<TEvent, TEntry>::ActivateEvent() {
  LiveEventData::Map<TEntry>* lSaved = ActiveData();
  LiveEventData* lData = LiveEventManager::EventData();
  PersistentGameData* lPlayer = PersistentGameData::Instance();
  if (!lSaved || !lData || !lPlayer) return;
  // The ids are copied because the event calls below can run handlers, and a change to the active
  // list must not disturb this loop. An id that has gone off in the meantime is skipped by the
  // lookup.
  const std::vector<std::string> lIds = activeEventIds;
  for (const std::string& lId : lIds) {
    TEvent* lEvent = Active(lId);
    if (!lEvent) continue;
    Log::Info("Activating " + lId);
    // The saved level number is raised by one before the comparison. With unlockLevel 10, a
    // currentLevelNumber of 8 gives 9 and the event waits; 9 gives 10 and it goes on. A waiting
    // event stays in the active list and is tried again at the next park load.
    if (lPlayer->currentLevelNumber + 1 < lEvent->unlockLevel) continue;
    if (!lSaved->Contains(lId)) {
      auto lEntry = std::make_shared<TEntry>();
      lEntry->eventId = lId;
      // The entry is stored before InitializeEvent runs, so code called from there can already
      // find it. The map shares the object, so the time written through lEntry afterwards reaches
      // the saved entry too.
      lSaved->Set(lId, lEntry);
      lEvent->InitializeEvent();
      lEntry->initializeTime = PlayFabManager::ServerTime().ToString();
      lData->OnDataChanged().Invoke();
    }
    if (!lEvent->Activated) {
      lEvent->ActivateEvent();
      // The time is written only after ActivateEvent has returned, which lets a handler on the
      // activation hook still read the previous activation time; the daily popup depends on this
      // order. The entry is looked up anew because the call before may have changed the map.
      if (auto* lEntry = lSaved->Find(lId)) (*lEntry)->activateTime = PlayFabManager::ServerTime().ToString();
      lData->OnDataChanged().Invoke();
    }
    // This check stands outside the activation step, so a popup not yet marked as shown is offered
    // again on a later park load even if the event is already activated.
    if (auto* lEntry = lSaved->Find(lId); lEntry && !(*lEntry)->shownMenu) lEvent->ShowEventPopup(**lEntry);
  }
}

// The member templates are defined in this source file, so other translation units can link only
// against the combinations instantiated here. A new kind of event needs its own line.
template class LiveEventCollection<LiveEvent, LiveEventEntry>;
template class LiveEventCollection<SpecialEvent, SpecialEventEntry>;
template class LiveEventCollection<LeagueEvent, LeagueEventEntry>;
template class LiveEventCollection<DiscountEvent, LiveEventEntry>;
template class LiveEventCollection<DailyLoginEvent, LiveEventEntry>;
template class LiveEventCollection<SideLevelEvent, SideLevelEventEntry>;

// ---- the manager ----

namespace {

// The hooks of an event by member name, for the check that each names a handler.
constexpr std::array<std::pair<std::string_view, StringWirlHook LiveEventFields::*>, 8> kHooks{{
    {"onEventButtonPressed", &LiveEventFields::onEventButtonPressed},
    {"onEventInitialize", &LiveEventFields::onEventInitialize},
    {"onEventActivate", &LiveEventFields::onEventActivate},
    {"onLevelBegin", &LiveEventFields::onLevelBegin},
    {"onLevelWin", &LiveEventFields::onLevelWin},
    {"onLevelKeepTrying", &LiveEventFields::onLevelKeepTrying},
    {"onLevelLose", &LiveEventFields::onLevelLose},
    {"onLevelFinished", &LiveEventFields::onLevelFinished},
}};

// The fields every kind shares: a record read strictly, a non-empty id, and hooks that name handlers.
void ReadSharedFields(ContentReader& aReader, const OrderedJson& aValue, const std::string& aWhere,
                      LiveEventFields& aOut) {
  // The steps build on each other: the hook lists are filled by the strict read and only then
  // checked. The check stops at the first failure, so an unknown handler name makes loading fail
  // instead of surfacing when the hook fires.
  aReader.ReadStrictValue(aValue, aWhere, aOut);
  aReader.ReadName(aValue, "eventId", aWhere, aOut.eventId);
  for (const auto& [lMember, lHook] : kHooks) {
    const StringWirlHook& lNames = aOut.*lHook;
    for (size_t i = 0; i < lNames.size() && aReader.Ok(); ++i)
      if (!LiveEventManager::HasHandler(lNames[i]))
        aReader.Fail(ContentReader::Index(ContentReader::Member(aWhere, lMember), i),
                     "no handler named " + ContentReader::Quoted(lNames[i]));
  }
}

// What a kind reads beyond the shared fields.
template <typename T>
void ReadKindFields(ContentReader& aReader, const OrderedJson& aValue, const std::string& aWhere, T& aOut) {
  // The same JSON object is read again into the kind's own field struct, chosen at compile time. A
  // simple event matches no branch and has nothing more to read.
  if constexpr (std::is_same_v<T, SpecialEvent>) {
    aReader.ReadStrictValue(aValue, aWhere, static_cast<SpecialEventFields&>(aOut));
  } else if constexpr (std::is_same_v<T, LeagueEvent>) {
    aReader.ReadStrictValue(aValue, aWhere, static_cast<LeagueEventFields&>(aOut));
  } else if constexpr (std::is_same_v<T, DiscountEvent>) {
    aReader.ReadStrictValue(aValue, aWhere, static_cast<DiscountEventFields&>(aOut));
  } else if constexpr (std::is_same_v<T, DailyLoginEvent>) {
    // The daily login record is a nested object read in place, so the event must already own a
    // dailyLogin object when it is constructed.
    aReader.ReadStrict(aValue, "dailyLogin", aWhere, *aOut.dailyLogin, true);
  } else if constexpr (std::is_same_v<T, SideLevelEvent>) {
    aReader.ReadStrictValue(aValue, aWhere, static_cast<SideLevelEventFields&>(aOut));
    // The last reward ends the event: without one it has no end.
    if (aReader.Find(aValue, "levelRewards", aWhere, true) && aOut.levelRewards.empty())
      aReader.Fail(ContentReader::Member(aWhere, "levelRewards"), "is empty");
  }
}

// One kind's list: each element an object of the shared and the kind's fields.
template <typename T>
void ReadKind(ContentReader& aReader, const OrderedJson& aJson, std::string_view aMember,
              std::vector<std::shared_ptr<T>>& aOut) {
  aReader.ForEach(aJson, aMember, "", false, [&](const OrderedJson& aValue, const std::string& aWhere) {
    if (!aReader.RequireObject(aValue, aWhere)) return;
    auto lEvent = std::make_shared<T>();
    ReadSharedFields(aReader, aValue, aWhere, *lEvent);
    ReadKindFields(aReader, aValue, aWhere, *lEvent);
    // An event joins the list only while the reader has no failure. One bad element therefore also
    // keeps later ones out, and ReadContent then rejects the whole text.
    if (aReader.Ok()) aOut.push_back(std::move(lEvent));
  });
}

}  // namespace

LiveEventManager::LiveEventManager() = default;

ParkController* LiveEventManager::GetParkController() const { return parkController.Get(); }

// The result is null until player data exists, so callers check it. The pointer is borrowed from
// the player data and is fetched afresh for each use.
LiveEventData* LiveEventManager::EventData() {
  PersistentGameData* lData = PersistentGameData::Instance();
  return lData ? lData->EventData().get() : nullptr;
}

std::string LiveEventManager::Translate(const std::string& aKey) {
  // An empty key gives an empty text, and a key missing from the table comes back unchanged, so an
  // untranslated text shows as its key. Without a current language the English table is used.
  if (aKey.empty()) return {};
  const LocalizationManager* lLocalization = LocalizationManager::Instance();
  const std::string lLanguage =
      lLocalization && !lLocalization->CurrentLanguageAbbreviation.empty() ? lLocalization->CurrentLanguageAbbreviation : "en";
  // The table is read once per language.
  static std::string sLanguage;
  static std::optional<TranslationContainer> sTable;
  // The table is rebuilt when the language differs from the one it was read for, so a language
  // change takes effect at the next call.
  if (!sTable || sLanguage != lLanguage) {
    sTable.emplace("LiveEvents.xml", std::string_view(lLanguage));
    sLanguage = lLanguage;
  }
  return sTable->Contains(aKey) ? sTable->Item(aKey) : aKey;
}

std::string& LiveEventManager::WorstPlayerId() { return PlayFabLeaderboard::WORST_PLAYER_ID; }

bool LiveEventManager::ReadContent(std::string_view aText, Content& aOut, std::string& aError) {
  std::string lError;
  const std::optional<OrderedJson> lJson = Json::Parse(aText, &lError);
  if (!lJson) {
    aError = lError.empty() ? "is not JSON" : lError;
    return false;
  }
  ContentReader lReader;
  // Everything is read into a local first and moved out only after the reader has passed all six
  // lists. On failure aOut keeps its old value and aError holds the reason.
  Content lRead;
  if (lReader.RequireObject(*lJson, "")) {
    ReadKind(lReader, *lJson, "simpleEventArray", lRead.simple);
    ReadKind(lReader, *lJson, "specialEventArray", lRead.special);
    ReadKind(lReader, *lJson, "leagueEventArray", lRead.league);
    ReadKind(lReader, *lJson, "discountEventArray", lRead.discount);
    ReadKind(lReader, *lJson, "dailyLoginEventArray", lRead.dailyLogin);
    ReadKind(lReader, *lJson, "sideLevelEventArray", lRead.sideLevel);
  }
  if (lReader.Failed()) {
    aError = lReader.Error();
    return false;
  }
  aOut = std::move(lRead);
  return true;
}

bool LiveEventManager::LoadContent(const std::string& aText, const std::string& aFile) {
  Content lContent;
  std::string lError;
  // A failed read leaves the six arrays as they were. A successful one replaces the arrays only;
  // the collections follow when Register runs.
  if (!ReadContent(aText, lContent, lError)) {
    Log::Error("Live events " + ContentReader::Line(aFile, lError));
    return false;
  }
  simpleEventArray = std::move(lContent.simple);
  specialEventArray = std::move(lContent.special);
  leagueEventArray = std::move(lContent.league);
  discountEventArray = std::move(lContent.discount);
  dailyLoginEventArray = std::move(lContent.dailyLogin);
  sideLevelEventArray = std::move(lContent.sideLevel);
  return true;
}

void LiveEventManager::Awake() {
  InitializeSingleton(true, nullptr);
  // A further instance stops here, before it loads or registers anything.
  if (Instance() != this) return;
  // The content file is read only when no array holds an event, so events already placed in the
  // arrays take precedence over it.
  if (simpleEventArray.empty() && specialEventArray.empty() && leagueEventArray.empty() && discountEventArray.empty() &&
      dailyLoginEventArray.empty() && sideLevelEventArray.empty()) {
    if (auto lText = Resources::LoadText(kContentPath))
      LoadContent(lText->text, std::string(kContentPath) + ".json");
    else
      Log::Warning(fmt::format("Live events: no content at {}", kContentPath));
  }
  // Registration runs even when loading failed or found nothing, so the list holds six
  // collections, possibly empty, and later loops over it need no special case.
  Register();
}

bool LiveEventManager::Configure(const std::string& aText, const std::string& aFile) {
  // Loading comes first, so bad text returns before any running event is touched. The old events
  // outlive the replaced arrays because the collections still share ownership, and they can
  // therefore be deactivated next.
  if (!LoadContent(aText, aFile)) return false;
  for (ILiveEventCollection* lCollection : liveEventCollections)
    for (const std::string& lId : std::vector<std::string>(lCollection->ActiveEventIds()))
      if (LiveEvent* lEvent = lCollection->GetBaseEvent(lId)) lEvent->DeactivateEvent();
  // The collections are replaced only after their events were deactivated. Fresh ones are needed
  // because registering into the old ones would refuse events whose ids are already there.
  simpleEvents = decltype(simpleEvents)("simple");
  specialEvents = decltype(specialEvents)("special");
  leagueEvents = decltype(leagueEvents)("league");
  discountEvents = decltype(discountEvents)("discount");
  dailyLoginEvents = decltype(dailyLoginEvents)("daily login");
  sideLevelEvents = decltype(sideLevelEvents)("side level");
  // With new content no feed has been applied, so saved progress is not cleaned up until one is
  // read again. The new events also stay off until then.
  feedRead = false;
  settling.clear();
  Register();
  return true;
}

void LiveEventManager::Register() {
  // The list holds pointers to member objects and is rebuilt from scratch, so a second call does
  // not double it. Its order is also the order in which kinds receive feed entries and are
  // activated.
  liveEventCollections.clear();
  for (auto& e : simpleEventArray) simpleEvents.Register(e);
  liveEventCollections.push_back(&simpleEvents);
  for (auto& e : specialEventArray) specialEvents.Register(e);
  liveEventCollections.push_back(&specialEvents);
  for (auto& e : leagueEventArray) leagueEvents.Register(e);
  liveEventCollections.push_back(&leagueEvents);
  for (auto& e : discountEventArray) discountEvents.Register(e);
  liveEventCollections.push_back(&discountEvents);
  for (auto& e : dailyLoginEventArray) dailyLoginEvents.Register(e);
  liveEventCollections.push_back(&dailyLoginEvents);
  for (auto& e : sideLevelEventArray) sideLevelEvents.Register(e);
  liveEventCollections.push_back(&sideLevelEvents);
}

std::optional<std::vector<ActiveEvent>> LiveEventManager::ParseFeed(std::string_view aText, std::string* aError) {
  std::string lError;
  std::optional<OrderedJson> lJson = Json::Parse(aText, &lError);
  if (!lJson) {
    if (aError) *aError = lError.empty() ? "is not JSON" : lError;
    return std::nullopt;
  }
  ContentReader lReader;
  std::vector<ActiveEvent> lFeed;
  // An empty list is a valid feed and returns an empty vector; only text that cannot be read as a
  // list of events returns nullopt. The error text is optional for the caller.
  if (!lJson->is_array())
    lReader.Fail("activeEvents", "is not a list");
  else
    lReader.ReadStrictValue(*lJson, "activeEvents", lFeed);
  if (lReader.Failed()) {
    if (aError) *aError = lReader.Error();
    return std::nullopt;
  }
  return lFeed;
}

void LiveEventManager::OnTitleDataSuccess(const nlohmann::json& aTitleData) {
  const nlohmann::json* lData = &aTitleData;
  // Both shapes are accepted: the keys wrapped in a "data" object, or the keys directly at the top
  // level.
  if (auto lIt = aTitleData.find("data"); aTitleData.is_object() && lIt != aTitleData.end() && lIt->is_object())
    lData = &*lIt;
  if (!lData->is_object()) {
    Log::Error("Live events: the title data is not a map of keys; no feed this run");
    return;
  }
  auto lIt = lData->find("activeEvents");
  if (lIt == lData->end()) {
    // Read, and nothing is on: an empty feed.
    feedRead = true;
    Log::Info("Live events: the title data has no \"activeEvents\"; no event is on");
    return;
  }
  // The value is a text that itself contains JSON, so it is parsed a second time by ParseFeed.
  if (!lIt->is_string()) {
    Log::Error("Live events: the title data's \"activeEvents\" is not a text; no change");
    return;
  }
  std::string lError;
  const std::optional<std::vector<ActiveEvent>> lFeed = ParseFeed(lIt->get<std::string>(), &lError);
  if (!lFeed) {
    Log::Error("Live events: the feed \"activeEvents\" is not a list of events (" + lError + "); no change");
    return;
  }
  // The flag is set only after the feed has parsed. A broken feed leaves it as it was, so it
  // cannot by itself cause saved progress to be removed.
  feedRead = true;
  for (const ActiveEvent& lEntry : *lFeed)
    for (ILiveEventCollection* lCollection : liveEventCollections) lCollection->AddEvent(lEntry);
}

// Only a log line: feedRead is not touched, and OnLoad uses that flag to decide whether old
// progress may go.
void LiveEventManager::OnNoFeed() { Log::Info("Live events: no feed this run; saved progress is kept"); }

void LiveEventManager::OnLoad(ParkController* aPark) {
  parkController = Handle<ParkController>(aPark);
  Log::Info("Checking for active events...");
  for (ILiveEventCollection* lCollection : liveEventCollections) {
    // Ended events are removed before activation, so an event that ran out since the feed was read
    // is not activated once more. Without a feed the end times are not up to date, and the cleanup
    // is skipped.
    if (feedRead) lCollection->RemoveOldData();
    lCollection->ActivateEvent();
  }
}

void LiveEventManager::OnGetLeagueDataSuccess(const nlohmann::json& aResult) {
  (void)aResult;
  // Nothing asks for the per-player data "Leagues": the handler stays without a caller.
  OnInitialized.Invoke();
  // The flag goes up after the listeners have run, so a listener that reads it still sees the
  // earlier value.
  initializedLiveEvents = true;
}

// ---- handlers ----

namespace {
using Handler = void (LiveEventManager::*)(const std::string&);
// Names mapped to null are valid in content but have no member of the Handler type: the test names
// only log, and GetEventMultiplier returns a float. CallHandler deals with these by name, so a new
// null entry needs a branch there.
const std::map<std::string, Handler>& Handlers() {
  static const std::map<std::string, Handler> sHandlers{
      {"ShowSimpleEventPopupDaily", &LiveEventManager::ShowSimpleEventPopupDaily},
      {"ShowDiscountEventPopupDaily", &LiveEventManager::ShowDiscountEventPopupDaily},
      {"GrantBoostersOnLevelBegin", &LiveEventManager::GrantBoostersOnLevelBegin},
      {"GrantCoinBonus", &LiveEventManager::GrantCoinBonus},
      {"GetEventMultiplier", nullptr},
      {"ApplyIconText", &LiveEventManager::ApplyIconText},
      {"TrackBoosters", &LiveEventManager::TrackBoosters},
      {"TrackQuickMatches", &LiveEventManager::TrackQuickMatches},
      {"TrackSpeedPass", &LiveEventManager::TrackSpeedPass},
      {"PlayLevel", &LiveEventManager::PlayLevel},
      {"PlaySideLevel", &LiveEventManager::PlaySideLevel},
      {"OpenStore", &LiveEventManager::OpenStore},
      {"OpenFyberOfferwall", &LiveEventManager::OpenFyberOfferwall},
      {"OpenSideLevelMap", &LiveEventManager::OpenSideLevelMap},
      {"OnLevelBeginTest", nullptr},
      {"OnLevelWinTest", nullptr},
      {"OnLevelLoseTest", nullptr},
  };
  return sHandlers;
}
}  // namespace

bool LiveEventManager::HasHandler(const std::string& aName) { return Handlers().contains(aName); }

void LiveEventManager::CallHandler(const std::string& aName, const std::string& aEventId) {
  auto lIt = Handlers().find(aName);
  if (lIt == Handlers().end()) {
    Log::Warning("Live events: no handler named " + aName);
    return;
  }
  if (aName == "OnLevelBeginTest") Log::Info("OnLevelBegin has been invoked!");
  if (aName == "OnLevelWinTest") Log::Info("OnLevelWin has been invoked!");
  if (aName == "OnLevelLoseTest") Log::Info("OnLevelLose has been invoked!");
  if (aName == "GetEventMultiplier") GetEventMultiplier(aEventId);
  if (lIt->second) (this->*(lIt->second))(aEventId);
}

// The multiplier is one more than the tier for tiers 1 to 3, and a neutral 1 for other tiers or an
// event that is not on.
float LiveEventManager::GetEventMultiplier(const std::string& aId) {
  const SpecialEvent* lEvent = specialEvents.Active(aId);
  if (!lEvent) return 1.0f;
  switch (lEvent->CurrentRewardTier()) {
    case 1: return 2.0f;
    case 2: return 3.0f;
    case 3: return 4.0f;
    default: return 1.0f;
  }
}

void LiveEventManager::GrantCoinBonus(const std::string& aId) {
  const SpecialEvent* lEvent = specialEvents.Active(aId);
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lEvent) {
    Log::Warning("GrantCoinBonus: the win-streak event " + aId + " is not active; no bonus");
    return;
  }
  if (!lData) return;
  const int lCoins = lData->gameStats.coinsCollected;
  Log::Info(fmt::format("Granting coin bonus: {} x {}", lCoins, static_cast<int>(GetEventMultiplier(aId))));
  const int lTier = lEvent->CurrentRewardTier();
  // The bonus is the tier times the coins collected, added on its own. With 50 coins at tier 2 it
  // adds 100, while the log line shows the multiplier 3. Tiers outside 1 to 3 add nothing.
  if (lTier >= 1 && lTier <= 3) lData->Coins().AddValue(lTier * lCoins, false);
}

void LiveEventManager::GrantBoostersOnLevelBegin(const std::string& aId) {
  const SpecialEvent* lEvent = specialEvents.Active(aId);
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lEvent) {
    Log::Warning("GrantBoostersOnLevelBegin: the win-streak event " + aId + " is not active; no booster");
    return;
  }
  if (!lData) return;
  // Higher tiers are capped at 3 and the tier is turned into a zero-based slot: tier 1 raises slot
  // 0, tier 5 raises slot 2. Tier 0 grants nothing.
  const int lTier = std::min(lEvent->CurrentRewardTier(), 3);
  if (lTier > 0) ++lData->bonusBoosters[static_cast<size_t>(lTier - 1)];
}

void LiveEventManager::ApplyIconText(const std::string& aId) {
  SpecialEvent* lEvent = specialEvents.Active(aId);
  if (!lEvent) {
    Log::Warning("ApplyIconText: the win-streak event " + aId + " is not active");
    return;
  }
  GameObject* lIcon = lEvent->iconInstance.Get();
  Text* lText = lIcon ? lIcon->GetComponentInChildren<Text>(true) : nullptr;
  const int lTier = lEvent->CurrentRewardTier();
  // The icon text is left unchanged when there is no icon, no text in it, or no tier from 1 to 3.
  // Tier 1 shows x2.
  if (!lText || lTier < 1 || lTier > 3) return;
  lText->SetText(fmt::format("x{}", static_cast<int>(GetEventMultiplier(aId))));
}

LeagueEventEntry* LiveEventManager::LeagueEntryFor(const std::string& aId, const char* aHandler) {
  // This looks in the saved entries, not among the active events. The result may be null, which is
  // logged under the calling handler's name, and callers must check it.
  LeagueEventEntry* lEntry = leagueEvents.Entry(aId);
  if (!lEntry) Log::Warning(fmt::format("{}: the league {} has no saved entry; nothing is tracked", aHandler, aId));
  return lEntry;
}

void LiveEventManager::TrackBoosters(const std::string& aId) {
  LeagueEventEntry* lEntry = LeagueEntryFor(aId, "TrackBoosters");
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lEntry || !lData) return;
  const std::shared_ptr<TileDataList> lTiles = TileDataList::Load(lData->TileListDataPath());
  if (!lTiles) return;
  // Adds the match's count for each booster tile in the player's tile list. Counts of 3 and 2 for
  // two boosters raise the league value by 5; a booster without a count adds nothing.
  for (const auto& lBooster : lTiles->BoosterTileData()) {
    if (!lBooster) continue;
    auto lIt = lData->gameStats.tileStats.find(lBooster->id);
    if (lIt != lData->gameStats.tileStats.end()) lEntry->currentStatValue += lIt->second;
  }
}

void LiveEventManager::TrackQuickMatches(const std::string& aId) {
  LeagueEventEntry* lEntry = LeagueEntryFor(aId, "TrackQuickMatches");
  PersistentGameData* lData = PersistentGameData::Instance();
  // The limit is inclusive: a match of exactly kQuickMatchSeconds still counts as one.
  if (lEntry && lData && lData->gameStats.matchTime <= kQuickMatchSeconds) lEntry->currentStatValue += 1;
}

void LiveEventManager::TrackSpeedPass(const std::string& aId) {
  LeagueEventEntry* lEntry = LeagueEntryFor(aId, "TrackSpeedPass");
  PersistentGameData* lData = PersistentGameData::Instance();
  // The score is the number of turns left, so finishing with 7 turns remaining adds 7.
  if (lEntry && lData) lEntry->currentStatValue += lData->gameStats.turnsRemaining;
}

namespace {
// The popup again on a later day: bound to the activation hook, which runs before the new activation
// time is written, it opens at the first activation on each day after the event's first day.
template <typename TEvent>
void ShowDailyPopup(LiveEventCollection<TEvent, LiveEventEntry>& aCollection, const std::string& aId) {
  // Compares calendar days of server time, not elapsed hours. An event initialised and last
  // activated on Monday opens its popup at Tuesday's first activation; a second one on Tuesday
  // finds Tuesday's date already stored and stays quiet.
  LiveEventData* lData = LiveEventManager::EventData();
  // Discount events are looked up in simpleEventData too, as they use the same entry type.
  const auto* lSaved = lData ? lData->simpleEventData.Find(aId) : nullptr;
  if (!lSaved) return;
  const std::optional<DateTime> lInitialized = DateTime::TryParse((*lSaved)->initializeTime);
  const std::optional<DateTime> lActivated = DateTime::TryParse((*lSaved)->activateTime);
  // A missing, unreadable or minimum activation time means there was no earlier activation to
  // compare with, so no popup opens.
  if (!lInitialized || !lActivated || *lActivated == DateTime::MinValue()) return;
  const DateTime lToday = PlayFabManager::ServerTime().Date();
  if (lInitialized->Date() >= lToday || lActivated->Date() >= lToday) return;
  if (TEvent* lEvent = aCollection.Active(aId))
    EventMenuController::ShowFor(*lEvent, *lSaved);
  else
    Log::Info("Daily popup: the event " + aId + " is not active");
}
}  // namespace

void LiveEventManager::ShowSimpleEventPopupDaily(const std::string& aId) { ShowDailyPopup(simpleEvents, aId); }
void LiveEventManager::ShowDiscountEventPopupDaily(const std::string& aId) { ShowDailyPopup(discountEvents, aId); }

void LiveEventManager::PlayLevel(const std::string&) {
  MenuManager* lMenus = MenuManager::Instance();
  if (lMenus) lMenus->CloseMenuByKey("League");
  // The panel is filled for the player's next main level first: it may still hold a side level.
  if (ParkController* lPark = parkController.Get())
    lPark->OpenMainPuzzleSetup();
  else if (lMenus)
    lMenus->ShowMenu("PuzzleSetup");
}
void LiveEventManager::PlaySideLevel(const std::string&) {
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenuByKey("League");
  // Opening the side level needs both a live park and its button; without either, only the league
  // menu is closed.
  if (ParkController* lPark = parkController.Get())
    if (SideLevelButtonController* lButton = lPark->sideLevelButton.Get()) lButton->OpenSidePuzzleSetup();
}
void LiveEventManager::OpenStore(const std::string&) {
  if (MenuManager* lMenus = MenuManager::Instance()) {
    lMenus->CloseMenuByKey("League");
    lMenus->ShowMenu("Store");
  }
}
void LiveEventManager::OpenFyberOfferwall(const std::string&) {
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenuByKey("League");
  if (FyberManager* lAds = FyberManager::Instance()) lAds->GetOfferWall();
}
void LiveEventManager::OpenSideLevelMap(const std::string& aId) {
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenuByKey("League");
  if (SideLevelEvent* lEvent = sideLevelEvents.Active(aId)) lEvent->OpenSideLevelMap();
}

SideLevelEvent* LiveEventManager::FirstActiveSideLevel() const {
  // First means the earliest switched on by the feed; events set on by the same feed entry follow
  // configuration order.
  return sideLevelEvents.activeEventIds.empty() ? nullptr : sideLevelEvents.Active(sideLevelEvents.activeEventIds.front());
}

bool LiveEventManager::HasSpecialEventRewardTier() const {
  // One active special event with a tier above zero is enough; configured events that are not on
  // do not count.
  for (const std::string& lId : specialEvents.activeEventIds)
    if (const SpecialEvent* lEvent = specialEvents.Active(lId); lEvent && lEvent->CurrentRewardTier() > 0) return true;
  return false;
}
