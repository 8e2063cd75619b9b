/*
 * Keeps the live player state in step with its listeners, the save and the clock. Awake fills
 * pointer tables over the currency members, and DoInitialize subscribes through those tables, so
 * the tables must come first. A change in a currency or a listened sub-record reaches
 * HandleSubDataChanged, which raises the change event and sets isDirty; LateUpdate turns that flag
 * into a save unless saves are held or a retry is waiting. The setters here raise the event
 * without setting the flag. Pausing stores the server time, and resuming raises onMinimize with
 * the seconds away, which advances the lives timer.
 */
#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/PurchaseGrants.h"

#include <algorithm>
#include <cfloat>

#include "app/playerdata/DailyLoginData.h"
#include "online/LocalPushData.h"
#include "park/totems/TotemObjectData.h"
#include "story/StoryProgressData.h"
#include "story/TaskObjectData.h"
#include "app/playerdata/PlayerConfig.h"
#include "app/screens/AppLinks.h"
#include "app/playerdata/SaveFile.h"
#include "online/PlayerOnline.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Time.h"
#include "services/CustomerSupport.h"

// The grant list belongs to the process, not to the object, so both constructors defined here
// empty it. The defaulted copy constructor leaves it as it is.
PersistentGameData::PersistentGameData() { PurchaseGrants::Recorded().clear(); }

PersistentGameData::PersistentGameData(const PlayerConfig& aConfig) {
  PurchaseGrants::Recorded().clear();
  ApplyConfig(aConfig);
}

// The function-local static is built on the first call, so the list is usable whatever order the
// program's globals are initialized in.
std::vector<std::string>& PurchaseGrants::Recorded() {
  static std::vector<std::string> sRecorded;
  return sRecorded;
}

PersistentGameData::~PersistentGameData() = default;

void PersistentGameData::ApplyConfig(const PlayerConfig& aConfig) {
  coins = aConfig.coins;
  tickets = aConfig.tickets;
  bank = aConfig.bank;
  lives = aConfig.lives;
  jackhammers = aConfig.jackhammers;
  balloons = aConfig.balloons;
  fireworks = aConfig.fireworks;
  barrels = aConfig.barrels;
  rainbows = aConfig.rainbows;
  eliteEagles = aConfig.eliteEagles;
  eliteFreefalls = aConfig.eliteFreefalls;
  eliteBrooms = aConfig.eliteBrooms;
  currentLevelNumber = aConfig.currentLevelNumber;
  tileDataListPath = aConfig.tileDataListPath;
  playerName = aConfig.playerName;
  parkName = aConfig.parkName;
  petName = aConfig.petName;
  samPosition = {aConfig.samPosition.x, aConfig.samPosition.y, aConfig.samPosition.z};
  samWorldPosition = {aConfig.samWorldPosition.x, aConfig.samWorldPosition.y, aConfig.samWorldPosition.z};
  lastTutorialCompletedID = aConfig.lastTutorialCompletedID;
  tutorialFinishedParkTestOfStrength = aConfig.tutorialFinishedParkTestOfStrength;
  tutorialFinishedVideosForCoins = aConfig.tutorialFinishedVideosForCoins;
  tutorialFinishedEventStPatsIntro = aConfig.tutorialFinishedEventStPatsIntro;
  tutorialFinishedBoosterBank = aConfig.tutorialFinishedBoosterBank;
  tutorialFinishedCoinCollector = aConfig.tutorialFinishedCoinCollector;
  tutorialFinishedLivesExtension = aConfig.tutorialFinishedLivesExtension;
  secondsPlayed = aConfig.secondsPlayed;
  versionId = aConfig.versionId;
  hasReceivedFreeBoosters = aConfig.hasReceivedFreeBoosters;
  hasBeenGivenNewRailsPrompt = aConfig.hasBeenGivenNewRailsPrompt;
  hasUserConsented = aConfig.hasUserConsented;
}

std::filesystem::path PersistentGameData::SavePath() {
  std::filesystem::path lPath = Application::PersistentDataPath();
  // += appends plain text without adding a separator, so the slash has to be added by hand.
  lPath += "/";
  lPath += FILE_NAME;
  return lPath;
}

void PersistentGameData::BuildCurrencyTables() {
  // These pointers lead into this very object. A copied object holds pointers to the original's
  // counters until this runs on the copy, so it must run before the tables are used. The slot
  // order is fixed too: the dictionary below picks boosters by index.
  boosters = {&jackhammers, &balloons, &fireworks, &barrels, &rainbows};
  eliteBoosters = {&eliteEagles, &eliteFreefalls, &eliteBrooms};
  currencyDictionary = {
      {Currencies::COINS, &coins},
      {Currencies::BANK, &bank},
      {Currencies::TICKETS, &tickets},
      {Currencies::LIVES, &lives},
      {Currencies::BOOST_JACKHAMMER, boosters[0]},
      {Currencies::BOOST_BALLOON, boosters[1]},
      {Currencies::BOOST_FIREWORK, boosters[2]},
      {Currencies::BOOST_BARREL, boosters[3]},
      {Currencies::BOOST_RAINBOW, boosters[4]},
      {Currencies::BOOST_ELITE_EAGLE, eliteBoosters[0]},
      {Currencies::BOOST_ELITE_FREEFALL, eliteBoosters[1]},
      {Currencies::BOOST_ELITE_BROOM, eliteBoosters[2]},
  };
}

VirtualCurrency* PersistentGameData::FindCurrency(Currencies aCurrency) {
  // find is used because operator[] would insert a null entry for an unknown currency.
  auto lIt = currencyDictionary.find(aCurrency);
  if (lIt == currencyDictionary.end()) {
    Log::Error(std::string("PersistentGameData: no currency ") + CurrencyName(aCurrency));
    return nullptr;
  }
  return lIt->second;
}

void PersistentGameData::Awake() {
  BuildCurrencyTables();
  // Lives catch up on background time through the object's own event, with the seconds that
  // RaiseMinimize passes.
  mMinimizeListener = onMinimize.Connect([this](float aSeconds) { lives.UpdateTime(aSeconds); });
  InitializeSingleton(true, nullptr);
}

Routine PersistentGameData::DoInitialize() {
  // Coins, bank, tickets and lives are subscribed by name and the boosters through the tables,
  // whose entries are null until BuildCurrencyTables has run.
  auto lListen = [this](VirtualCurrency& aCurrency) {
    Subscribe(aCurrency.OnValueChanged(), [this] { HandleSubDataChanged(); });
  };
  lListen(coins);
  lListen(bank);
  lListen(tickets);
  lListen(lives);
  for (VirtualCurrency* lElite : eliteBoosters) lListen(*lElite);
  for (VirtualCurrency* lBooster : boosters) lListen(*lBooster);
  StartRoutine(PlayTimeRoutine(kPlayTimeInterval));
  co_await NextFrame();
}

Routine PersistentGameData::PlayTimeRoutine(float aInterval) {
  for (;;) {
    co_await WaitForSecondsRealtime(aInterval);
    // The cast drops fractions: an interval of 15 adds 15, but one below 1 would add nothing. Time
    // since the last full interval is not counted.
    secondsPlayed += static_cast<uint64_t>(aInterval);
  }
}

void PersistentGameData::Start() {
  CustomerSupport::Install(AppLinks::Get(AppLinks::kSupportApiKey), AppLinks::Get(AppLinks::kSupportDomain),
                           AppLinks::Get(AppLinks::kSupportAppId));
}

void PersistentGameData::Update() { lives.UpdateTime(Time::DeltaTime()); }

void PersistentGameData::LateUpdate() {
  // While saves are held the dirty flag stays set, but nothing is written.
  if (!isDirty || mSavesHeld) return;
  // A data folder that cannot be written is tried again at most once a second, not every frame.
  if (Time::UnscaledTimeAsDouble() < mNextAutosaveTime) return;
  // The op is complete when SaveData returns, so the flag is settled within this frame. It is
  // cleared on success only; a failure at 100.0 s leaves it set and allows the next try from 101.0
  // s.
  SaveData([this](VoidAsyncOp& aOp) {
    if (aOp.Success()) {
      Log::Info("Autosave complete");
      isDirty = false;
      mNextAutosaveTime = 0;
    } else {
      Log::Error("Autosave failed");
      mNextAutosaveTime = Time::UnscaledTimeAsDouble() + kAutosaveRetryInterval;
    }
  });
}

void PersistentGameData::OnDestroy() {
  // The base drops the claim and the currency listeners.
  Singleton::OnDestroy();
  mMinimizeListener.Disconnect();
}

void PersistentGameData::HandleSubDataChanged() {
  // Listeners run before the flag is set, so one that reads IsDirty can still see false for this
  // change.
  onDataChanged.Invoke();
  isDirty = true;
}

void PersistentGameData::SetUtc(DateTime& aMember, DateTime aTime, const char* aName) {
  if (aTime.Kind() != DateTimeKind::Utc) {
    Log::Error(std::string("Only UTC timestamps are acceptable for ") + aName);
    return;
  }
  // The kind is compared as well because the time members are public and may have been given
  // another kind directly; an equal time then still gets stored as UTC.
  if (aMember == aTime && aMember.Kind() == aTime.Kind()) return;
  aMember = aTime;
  onDataChanged.Invoke();
}

template <typename R>
void PersistentGameData::SetSubRecord(std::shared_ptr<R>& aMember, std::shared_ptr<R> aRecord,
                                      ScopedConnection& aConnection, bool aListen) {
  // Compared before the move below, which leaves aRecord empty.
  const bool lDifferent = aMember != aRecord;
  // The old record may live on through other owners, so its connection is cut first; otherwise its
  // changes would still mark this state dirty. A null record simply ends up with no connection.
  aConnection.Disconnect();
  aMember = std::move(aRecord);
  if (aMember) {
    Event<>* lEvent = nullptr;
    // Record types name their change event differently. The choice is made at compile time, and
    // OnChanged wins when a type has both.
    if constexpr (requires { aMember->OnChanged(); })
      lEvent = &aMember->OnChanged();
    else
      lEvent = &aMember->OnDataChanged();
    aConnection = lEvent->Connect(
        [this, aListen] {
          if (aListen) HandleSubDataChanged();
        },
        Handle<Object>(this));
  }
  // Setting the same record again renews the connection but raises nothing. A different record
  // raises the event without marking the state dirty.
  if (lDifferent) onDataChanged.Invoke();
}

void PersistentGameData::SetStoryProgress(std::shared_ptr<::StoryProgressData> aRecord) {
  SetSubRecord(storyProgress, std::move(aRecord), storyProgressListener, true);
}
void PersistentGameData::SetTaskObjectData(std::shared_ptr<::TaskObjectData> aRecord) {
  SetSubRecord(taskObjectData, std::move(aRecord), taskObjectListener, true);
}
void PersistentGameData::SetEventData(std::shared_ptr<::LiveEventData> aRecord) {
  SetSubRecord(eventData, std::move(aRecord), eventListener, true);
}
void PersistentGameData::SetPushData(std::shared_ptr<::LocalPushData> aRecord) {
  // Changes inside the notification records do not mark the state dirty.
  SetSubRecord(pushData, std::move(aRecord), pushListener, false);
}
void PersistentGameData::SetRequestData(std::shared_ptr<::FriendSaveData> aRecord) {
  SetSubRecord(requestData, std::move(aRecord), requestListener, true);
}
void PersistentGameData::SetSpecialOfferData(std::shared_ptr<::SpecialOfferData> aRecord) {
  SetSubRecord(specialOfferData, std::move(aRecord), specialOfferListener, true);
}
void PersistentGameData::SetDailyLoginData(std::shared_ptr<::DailyLoginData> aRecord) {
  SetSubRecord(dailyLoginData, std::move(aRecord), dailyLoginListener, true);
}
void PersistentGameData::SetInventoryData(std::shared_ptr<ItemInventoryData> aRecord) {
  SetSubRecord(inventoryData, std::move(aRecord), inventoryListener, true);
}
void PersistentGameData::SetBoosterBankData(std::shared_ptr<::BoosterBankData> aRecord) {
  SetSubRecord(boosterBankData, std::move(aRecord), boosterBankListener, true);
}
void PersistentGameData::SetTotemData(std::shared_ptr<TotemObjectData> aRecord) {
  SetSubRecord(totemData, std::move(aRecord), totemListener, true);
}

DateTime PersistentGameData::DailyResetTime() {
  // Date cuts the time of day, and SpecifyKind only labels the result as UTC without shifting it:
  // a server clock of 17:40 gives 00:00 of the same day.
  return DateTime::SpecifyKind(PlayerOnline::ServerTime().Date(), DateTimeKind::Utc);
}

void PersistentGameData::ApplyHotfix(const HotfixGameData& aData) {
  // Stored before the event, so a listener that calls ListenForHotfix from inside it is served at
  // once.
  hotfix = aData;
  onHotfix.Invoke(*hotfix);
}

void PersistentGameData::ListenForHotfix(std::function<void(const HotfixGameData&)> aListener) {
  if (!aListener) return;
  if (hotfix) {
    // A listener served here is not registered, so a later ApplyHotfix does not reach it.
    aListener(*hotfix);
    return;
  }
  onHotfix.AddListener(std::move(aListener));
}

void PersistentGameData::OnApplicationPause(bool aPaused) {
  if (aPaused) {
    pausedTime = PlayerOnline::ServerTime();
    return;
  }
  if (PlayerOnline::Backend* lBackend = PlayerOnline::BackendInstance()) {
    // The reply may come after this object is gone, so the callbacks hold a handle and check it
    // instead of capturing this. A failed request falls back to the device clock, so the event is
    // raised either way.
    Handle<PersistentGameData> lSelf(this);
    lBackend->GetServerTime(
        [lSelf](DateTime aServerTime) {
          if (PersistentGameData* lData = lSelf.Get()) lData->RaiseMinimize(aServerTime);
        },
        [lSelf](const std::string&) {
          if (PersistentGameData* lData = lSelf.Get()) lData->RaiseMinimize(DateTime::UtcNow());
        });
    return;
  }
  RaiseMinimize(DateTime::UtcNow());
}

void PersistentGameData::RaiseMinimize(DateTime aNow) {
  // A clock that reads earlier than the pause gives 0 instead of negative time, and the upper
  // bound keeps the cast to float in range. Paused at 12:00:00 and resumed at 12:01:30, listeners
  // get 90.
  const double lSeconds = std::clamp((aNow - pausedTime).TotalSeconds(), 0.0, static_cast<double>(FLT_MAX));
  onMinimize.Invoke(static_cast<float>(lSeconds));
}
