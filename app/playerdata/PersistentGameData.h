#pragma once
// The one owner of the player's state: currencies, lives, boosters, names, level number, tutorial
// flags, time stamps, the sub-records of the other modules, and the local save file with its cloud
// copy. It survives scene changes, saves late in every frame in which it is dirty, keeps the lives
// timer running, counts play time, reports time spent in the background and hands the remote
// override data ("hotfix") to its listeners.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/playerdata/Bank.h"
#include "app/playerdata/BoosterBankData.h"
#include "app/playerdata/Currencies.h"
#include "app/playerdata/ItemInventoryData.h"
#include "app/playerdata/LevelInfo.h"
#include "app/playerdata/Lives.h"
#include "app/playerdata/VirtualCurrency.h"
#include "app/playerdata/detail/EmbeddedRecord.h"
#include "online/FriendSaveData.h"
#include "app/playerdata/HotfixGameData.h"
#include "framework/SystemLanguage.h"
#include "match3/play/Match3Stats.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "framework/Singleton.h"
#include "framework/VoidAsyncOp.h"

struct PlayerConfig;
// The save's records that the player data holds by pointer only: a file that reads one includes its
// header, so a change to a record does not recompile every reader of the player data.
class DailyLoginData;
class LocalPushData;
class StoryProgressData;
class TaskObjectData;
class TotemObjectData;

class PersistentGameData : public Brassfern::Utilities::Singleton<PersistentGameData> {
  JR_COMPONENT(PersistentGameData)

 public:
  struct SaveFile;  // the saved record (app/SaveFile.h)
  using VoidAsyncOp = Brassfern::Utilities::VoidAsyncOp;
  using OpPtr = std::shared_ptr<VoidAsyncOp>;
  using OpCallback = VoidAsyncOp::Callback;

  static constexpr std::string_view FILE_NAME = "savefile.gls";
  static constexpr std::string_view PLAYFAB_SAVE_KEY = "Save";
  static constexpr std::string_view PLAYFAB_LEVEL_KEY = "Level";
  static constexpr std::string_view PLAYFAB_PORTRAIT_KEY = "Portrait";
  static constexpr std::string_view MAIN_LEVEL_SEQUENCE = "LevelSequence";
  static constexpr float kPlayTimeInterval = 15;      // seconds of real time per play-time step
  static constexpr float kCloudSaveCooldown = 15;     // seconds of game time between uploads
  static constexpr float kAutosaveRetryInterval = 1;  // real seconds between autosaves after a failed one

  // Starting values from the built-in defaults, or from the player configuration.
  PersistentGameData();
  explicit PersistentGameData(const PlayerConfig& aConfig);
  // A copy takes the original's values; its currency tables are rebuilt in its creation step.
  PersistentGameData(const PersistentGameData&) = default;
  ~PersistentGameData() override;

  // The save path: the persistent data folder + "/savefile.gls".
  static std::filesystem::path SavePath();

  // Saves now: writes the save file and, when allowed, uploads the same text. The op is complete
  // when the call returns: success when the file was written.
  // While saves are held (see HoldSaves) nothing is written or uploaded and the op fails.
  OpPtr SaveData(OpCallback aCallback);
  // Keeps the save file as it is for the rest of the run: the player data runs on content that did
  // not load (a broken player configuration), and saving it would overwrite the player's progress
  // with defaults. The caller logs why, once.
  void HoldSaves() { mSavesHeld = true; }
  bool SavesHeld() const { return mSavesHeld; }
  // One line of the last load: a part recovered or an entry left out or a value put right.
  struct LoadLine {
    std::string part;  // the save key ("storyProgressJson"); empty for a member of the save itself
    std::string text;  // what was wrong and what became of it
    bool wholePart = false;  // the part could not be read at all (taken from the last good save, or new)
  };
  using LoadLines = std::vector<LoadLine>;
  // What the last load left out, recovered or put right (empty when it read every part whole).
  const LoadLines& LastLoadLines() const { return mLastLoadLines; }
  void MarkDirty() { isDirty = true; }
  bool IsDirty() const { return isDirty; }
  // Loads the local save file (when there is one) over a snapshot of the live state; see LoadData for
  // the parts. A save that is not a save is moved aside (savefile.gls.corrupt, or .corrupt.1, ...) and
  // the last good save is loaded in its place, when there is one. A save of which a part was recovered
  // or an entry left out is copied aside the same way, so the text as read is kept whatever the game
  // saves next; one that read every part whole is copied to the last good save (savefile.gls.lastgood).
  // Then the quit lock is checked and OnLoad raised, whatever was recovered.
  void LoadLocalSave();
  // Applies a saved record to the live state; complete, with success, when the call returns: every
  // part gets a record. A list or map part reads entry by entry (app/playerdata/SavedRecordReader.h):
  // an entry that cannot be read is left out with one warning line naming the source (aSource), the
  // part, the entry and the member. A part that cannot be read at all is taken from the last good save,
  // or starts as a new record, with one error line naming the source and the part and saying which.
  // Values out of range (the level past the main sequence) read as the nearest valid one, with a line.
  // After any such line the state is saved in the same frame, so the next start reads it whole.
  OpPtr LoadData(const SaveFile& aFile, OpCallback aCallback, std::string_view aSource = "Save record");
  // The copy of the last save that read every part whole, beside the save.
  static std::filesystem::path LastGoodPath();
  static constexpr std::string_view kLastGoodSuffix = ".lastgood";
  // The cloud-copy hand-over; the op completes with true when the cloud copy was loaded (one frame
  // later), false when the local state stays.
  OpPtr SetCloudSave(std::shared_ptr<SaveFile> aFile, OpCallback aCallback);
  // Deletes the save file.
  static void EraseData();
  void ApplyHotfix(const HotfixGameData& aData);
  // Calls aListener at once when the hotfix is here; otherwise on every later ApplyHotfix.
  void ListenForHotfix(std::function<void(const HotfixGameData&)> aListener);
  // An empty text gives a new record and true; a text that yields no record logs an error and gives
  // false.
  template <typename T>
  static bool TryParseJson(std::string_view aRawJson, std::shared_ptr<T>& aParsed);
  // The date part (midnight, UTC) of the server clock.
  static DateTime DailyResetTime();
  // The listener of every currency and sub-record: raises OnDataChanged and marks dirty.
  void HandleSubDataChanged();

  // Read access.
  const std::shared_ptr<SaveFile>& LocalFile() const { return localFile; }
  const std::shared_ptr<SaveFile>& CloudFile() const { return cloudFile; }
  // The counter of a currency; null (with an error) for RESEARCH or a value outside the list.
  VirtualCurrency* FindCurrency(Currencies aCurrency);
  const std::map<Currencies, VirtualCurrency*>& CurrencyDictionary() const { return currencyDictionary; }
  VirtualCurrency& Coins() { return coins; }
  VirtualCurrency& Tickets() { return tickets; }
  ::Bank& GetBank() { return bank; }
  ::Lives& GetLives() { return lives; }
  VirtualCurrency& Jackhammers() { return jackhammers; }
  VirtualCurrency& Balloons() { return balloons; }
  VirtualCurrency& Fireworks() { return fireworks; }
  VirtualCurrency& Barrels() { return barrels; }
  VirtualCurrency& EliteEagles() { return eliteEagles; }
  VirtualCurrency& EliteFreefalls() { return eliteFreefalls; }
  VirtualCurrency& EliteBrooms() { return eliteBrooms; }
  const std::optional<HotfixGameData>& Hotfix() const { return hotfix; }
  const std::string& TileListDataPath() const { return tileDataListPath; }
  Event<>& OnDataChanged() { return onDataChanged; }
  Event<>& OnLoad() { return onLoad; }
  Event<float>& OnMinimize() { return onMinimize; }
  Event<const HotfixGameData&>& OnHotfix() { return onHotfix; }
  bool IsDataLoaded() const { return isDataLoaded; }
  void SetIsDataLoaded(bool aLoaded) { isDataLoaded = aLoaded; }
  bool MergedAccounts() const { return mergedAccounts; }
  void SetMergedAccounts(bool aMerged) { mergedAccounts = aMerged; }
  bool IsCloudSavingAvailable() const { return isCloudSavingAvailable; }

  // Plain properties.
  uint64_t SecondsPlayed() const { return secondsPlayed; }
  void SetSecondsPlayed(uint64_t aSeconds) { secondsPlayed = aSeconds; }
  const std::shared_ptr<LevelInfo>& CurrentLevelInfo() const { return currentLevelInfo; }
  void SetCurrentLevelInfo(std::shared_ptr<LevelInfo> aInfo) { currentLevelInfo = std::move(aInfo); }

  // Value properties: store, and raise OnDataChanged when the value differs (no dirty mark).
  const std::string& PlayerName() const { return playerName; }
  void SetPlayerName(const std::string& aValue) { SetValue(playerName, aValue); }
  const std::string& ParkName() const { return parkName; }
  void SetParkName(const std::string& aValue) { SetValue(parkName, aValue); }
  const std::string& PetName() const { return petName; }
  void SetPetName(const std::string& aValue) { SetValue(petName, aValue); }
  bool PromptedNewLevels() const { return promptedNewLevels; }
  void SetPromptedNewLevels(bool aValue) { SetValue(promptedNewLevels, aValue); }
  bool FacebookLinkBonus() const { return facebookLinkBonus; }
  void SetFacebookLinkBonus(bool aValue) { SetValue(facebookLinkBonus, aValue); }
  bool AppleLinkBonues() const { return appleLinkBonus; }
  void SetAppleLinkBonues(bool aValue) { SetValue(appleLinkBonus, aValue); }
  bool PushEnabled() const { return pushEnabled; }
  void SetPushEnabled(bool aValue) { SetValue(pushEnabled, aValue); }
  bool GDPRConsent() const { return gdprConsent; }
  void SetGDPRConsent(bool aValue) { SetValue(gdprConsent, aValue); }
  int DailyAdViews() const { return dailyAdViews; }
  void SetDailyAdViews(int aValue) { SetValue(dailyAdViews, aValue); }
  Vector3Int SamPosition() const { return samPosition; }
  void SetSamPosition(Vector3Int aValue) { SetValue(samPosition, aValue); }
  Vector3 SamWorldPosition() const { return samWorldPosition; }
  void SetSamWorldPosition(Vector3 aValue) { SetValue(samWorldPosition, aValue); }
  // Value and dirty properties.
  const std::string& PlayerPortraitId() const { return playerPortraitId; }
  void SetPlayerPortraitId(const std::string& aValue) {
    if (SetValue(playerPortraitId, aValue)) isDirty = true;
  }
  bool DontPromptRatingAgain() const { return dontPromptRatingAgain; }
  void SetDontPromptRatingAgain(bool aValue) {
    if (SetValue(dontPromptRatingAgain, aValue)) isDirty = true;
  }
  // UTC time properties: a time of another kind logs an error and changes nothing.
  DateTime TestOfStrengthTimestamp() const { return testOfStrengthTimestamp; }
  void SetTestOfStrengthTimestamp(DateTime aTime) { SetUtc(testOfStrengthTimestamp, aTime, "TestOfStrength"); }
  DateTime LifeAdTimestamp() const { return lifeAdTimestamp; }
  void SetLifeAdTimestamp(DateTime aTime) { SetUtc(lifeAdTimestamp, aTime, "LifeAd"); }
  DateTime VideoAdResetTimestamp() const { return videoAdResetTimestamp; }
  void SetVideoAdResetTimestamp(DateTime aTime) { SetUtc(videoAdResetTimestamp, aTime, "VideoAdReset"); }

  // Sub-record properties: the setter moves the dirty listener from the old record to the new one and
  // raises OnDataChanged when the record is another object.
  const std::shared_ptr<::StoryProgressData>& StoryProgress() const { return storyProgress; }
  void SetStoryProgress(std::shared_ptr<::StoryProgressData> aRecord);
  const std::shared_ptr<::TaskObjectData>& TaskObjectData() const { return taskObjectData; }
  void SetTaskObjectData(std::shared_ptr<::TaskObjectData> aRecord);
  const std::shared_ptr<::LiveEventData>& EventData() const { return eventData; }
  void SetEventData(std::shared_ptr<::LiveEventData> aRecord);
  const std::shared_ptr<::LocalPushData>& PushData() const { return pushData; }
  void SetPushData(std::shared_ptr<::LocalPushData> aRecord);
  const std::shared_ptr<::FriendSaveData>& RequestData() const { return requestData; }
  void SetRequestData(std::shared_ptr<::FriendSaveData> aRecord);
  const std::shared_ptr<::SpecialOfferData>& SpecialOfferData() const { return specialOfferData; }
  void SetSpecialOfferData(std::shared_ptr<::SpecialOfferData> aRecord);
  const std::shared_ptr<::DailyLoginData>& DailyLoginData() const { return dailyLoginData; }
  void SetDailyLoginData(std::shared_ptr<::DailyLoginData> aRecord);
  const std::shared_ptr<ItemInventoryData>& InventoryData() const { return inventoryData; }
  void SetInventoryData(std::shared_ptr<ItemInventoryData> aRecord);
  const std::shared_ptr<::BoosterBankData>& BoosterBankData() const { return boosterBankData; }
  void SetBoosterBankData(std::shared_ptr<::BoosterBankData> aRecord);
  const std::shared_ptr<TotemObjectData>& TotemData() const { return totemData; }
  void SetTotemData(std::shared_ptr<TotemObjectData> aRecord);

  // --- The player state. Other modules read and change these directly. ---
  VirtualCurrency coins{"coins", 0};     // soft currency
  VirtualCurrency tickets{"tickets", 0};  // story tickets
  ::Bank bank{"bank", 0};                 // coin bank
  ::Lives lives{"lives", 5, 0, 5};        // lives with regeneration
  VirtualCurrency jackhammers{"jackhammer", 0};
  VirtualCurrency balloons{"balloon", 0};
  VirtualCurrency fireworks{"firework", 0};
  VirtualCurrency barrels{"barrel", 0};
  VirtualCurrency rainbows{"rainbow", 0};
  VirtualCurrency eliteEagles{"elite_eagle", 0};
  VirtualCurrency eliteFreefalls{"elite_freefall", 0};
  VirtualCurrency eliteBrooms{"elite_broom", 0};
  std::array<VirtualCurrency*, 5> boosters{};     // jackhammers, balloons, fireworks, barrels, rainbows
  std::array<VirtualCurrency*, 3> eliteBoosters{};  // eliteEagles, eliteFreefalls, eliteBrooms

  int currentLevelNumber = 0;                  // main levels won: the index of the next main level
  std::shared_ptr<LevelInfo> currentLevelInfo;  // the level about to be played
  Match3Stats gameStats;                       // statistics of the current level
  std::array<bool, 5> selectedBoosters{};      // boosters chosen for the next level
  std::array<int, 5> bonusBoosters{};          // extra boosters granted for the next level
  std::string testLevel;                       // level-name override of the debug level loader
  std::string tileDataListPath;                // resource path of the tile data list
  bool hasFailedMatch3Game = false;
  bool isSkippingTicketAnimation = false;
  std::string currentStoryChapterName;         // kept for analytics
  std::string playerName;
  std::string parkName;
  std::string petName;
  std::string playerPortraitId;
  bool facebookLinkBonus = false;
  bool appleLinkBonus = false;
  Vector3Int samPosition{27, 19, 0};           // the lead character's saved park cell
  Vector3 samWorldPosition{-1, -1, -1};        // saved world position; -1s mean unset
  bool bonusTestOfStrengthAvailable = true;
  DateTime testOfStrengthTimestamp = DateTime::SpecifyKind(DateTime::MinValue(), DateTimeKind::Utc);
  DateTime lifeAdTimestamp = DateTime::SpecifyKind(DateTime::MinValue(), DateTimeKind::Utc);
  DateTime videoAdResetTimestamp = DateTime::SpecifyKind(DateTime::MinValue(), DateTimeKind::Utc);
  int dailyAdViews = 0;                        // coin videos watched in the current window
  bool gdprConsent = true;
  bool pushEnabled = true;
  bool isHintSystemEnabled = true;
  bool promptedNewLevels = false;
  bool hasReceivedFreeBoosters = false;
  bool dontPromptRatingAgain = false;
  bool hasUserConsented = false;
  bool hasBeenGivenNewRailsPrompt = false;
  int lastTutorialCompletedID = 0;
  bool tutorialFinishedParkTestOfStrength = false;
  bool tutorialFinishedVideosForCoins = false;
  bool tutorialFinishedEventStPatsIntro = false;
  bool tutorialFinishedBoosterBank = false;
  bool tutorialFinishedCoinCollector = false;
  bool tutorialFinishedLivesExtension = false;
  SystemLanguage selectedLanguage = SystemLanguage::Unknown;  // Unknown: none chosen
  uint64_t secondsPlayed = 0;                  // play time in seconds
  std::string versionId;                       // build version written into every save

 protected:
  // Creation step: currency tables, the lives' background catch-up, then the singleton claim.
  void Awake() override;
  Routine DoInitialize() override;
  // Before the first frame: installs the customer-support client (key, domain and application id
  // are settings), so Help opens its FAQ.
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnApplicationPause(bool aPaused) override;

 private:
  template <typename V>
  bool SetValue(V& aMember, const V& aValue) {
    if (aMember == aValue) return false;
    aMember = aValue;
    onDataChanged.Invoke();
    return true;
  }
  void SetUtc(DateTime& aMember, DateTime aTime, const char* aName);
  template <typename R>
  void SetSubRecord(std::shared_ptr<R>& aMember, std::shared_ptr<R> aRecord, ScopedConnection& aConnection,
                    bool aListen);
  void BuildCurrencyTables();
  void ApplyConfig(const PlayerConfig& aConfig);
  void QuitLockCheck();
  LoadLines LoadParts(const SaveFile& aFile, std::shared_ptr<SaveFile> aLastGood);
  template <typename R>
  void LoadPart(const char* aKey, std::string SaveFile::*aMember, const SaveFile& aFile,
                const std::function<const SaveFile*()>& aLastGood, void (PersistentGameData::*aSet)(std::shared_ptr<R>),
                LoadLines& aLines);
  void LogLoadLines(const LoadLines& aLines, const std::string& aSource, const std::string& aSuffix);
  OpPtr FinishLoad(OpCallback aCallback);
  // The last good save, or null (a line when it is there but is not a save).
  static std::shared_ptr<SaveFile> ReadLastGood();
  void RaiseMinimize(DateTime aNow);
  Routine PlayTimeRoutine(float aInterval);
  Routine CloudSaveCooldown();
  Routine CloudSaveRoutine(std::shared_ptr<SaveFile> aFile, OpPtr aOp, OpCallback aCallback);

  std::shared_ptr<::StoryProgressData> storyProgress;
  std::shared_ptr<::TaskObjectData> taskObjectData;
  std::shared_ptr<::LiveEventData> eventData;
  std::shared_ptr<::LocalPushData> pushData;
  std::shared_ptr<::FriendSaveData> requestData;
  std::shared_ptr<::SpecialOfferData> specialOfferData;
  std::shared_ptr<::DailyLoginData> dailyLoginData;
  std::shared_ptr<ItemInventoryData> inventoryData;
  std::shared_ptr<::BoosterBankData> boosterBankData;
  std::shared_ptr<TotemObjectData> totemData;
  // The dirty listener on each sub-record's change event.
  ScopedConnection storyProgressListener, taskObjectListener, eventListener, requestListener, specialOfferListener,
      dailyLoginListener, inventoryListener, boosterBankListener, totemListener, pushListener;
  LoadLines mLastLoadLines;  // see LastLoadLines
  bool mSavesHeld = false;       // see HoldSaves
  double mNextAutosaveTime = 0;  // unscaled seconds; no autosave before it after a failed one

  std::optional<HotfixGameData> hotfix;  // remote override data, absent until the backend sends it
  bool isDirty = false;                  // a save is due late in this frame
  bool isCloudSavingAvailable = true;    // false during the cloud-save cooldown
  std::shared_ptr<SaveFile> localFile;   // the record read from the local file
  std::shared_ptr<SaveFile> cloudFile;   // the last cloud copy handed over
  DateTime pausedTime;                   // server time when the app went to the background
  bool isDataLoaded = false;
  bool mergedAccounts = false;

  std::map<Currencies, VirtualCurrency*> currencyDictionary;  // every currency but RESEARCH
  Event<> onDataChanged;
  Event<> onLoad;
  Event<float> onMinimize;
  Event<const HotfixGameData&> onHotfix;
  ScopedConnection mMinimizeListener;
};

template <typename T>
bool PersistentGameData::TryParseJson(std::string_view aRawJson, std::shared_ptr<T>& aParsed) {
  std::string lError;
  std::shared_ptr<T> lRecord = T::FromJson(aRawJson, &lError);
  if (!lRecord) {
    Log::Error("PersistentGameData.TryParseJson: not a record: " + lError);
    return false;
  }
  aParsed = std::move(lRecord);
  return true;
}
