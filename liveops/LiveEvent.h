#pragma once
// A live event as the designer configures it (content of the live-event manager, "LiveEvents/
// LiveEvents"), with the hooks the manager drives: initialisation (first time for the id),
// activation (once per run), deactivation and the five level hooks. The feed writes its window.
//
// A content hook (onLevelWin, ...) is a list of handler names of the live-event manager (Part of its
// table: "GrantCoinBonus", "TrackBoosters", ...); raising it calls each with the event's id, in order.
// An unknown name is a load error of the content file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/playerdata/InAppPurchaseReward.h"
#include "app/playerdata/LiveEventData.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/Json.h"
#include "liveops/PurchaseRecords.h"

class DailyLogin;
class GameObject;
class LiveEventManager;
class LiveEventMenuListController;
class OutOfMovesMenuController;

// Handler names bound to one hook of an event; each gets the event id.
using StringWirlHook = std::vector<std::string>;

struct LiveEventFields {
  std::string eventId;                     // identity; key of the saved entry
  std::vector<std::string> triggeringIds;  // feed ids that switch the event on
  int unlockLevel = 0;                     // next main level (from 1) at which it initialises
  std::vector<float> titleTextColor{1, 1, 1, 1};
  std::string popupSkin, innerBoxBackground, innerBoxSprite, innerBoxContent;  // sprites, a template
  StringWirlHook onEventButtonPressed;     // the popup's play button
  std::string eventButtonText;             // text keys
  std::string ribbonSprite;
  std::string eventTitle, eventDescription;
  std::string menuEntryPrefab;             // the event list's entry template; "" for none
  StringWirlHook onEventInitialize, onEventActivate;
  StringWirlHook onLevelBegin, onLevelWin, onLevelKeepTrying, onLevelLose, onLevelFinished;
};
JR_JSON_RECORD(LiveEventFields, eventId, triggeringIds, unlockLevel, titleTextColor, popupSkin, innerBoxBackground,
               innerBoxSprite, innerBoxContent, onEventButtonPressed, eventButtonText, ribbonSprite, eventTitle,
               eventDescription, menuEntryPrefab, onEventInitialize, onEventActivate, onLevelBegin, onLevelWin,
               onLevelKeepTrying, onLevelLose, onLevelFinished)

class LiveEvent : public LiveEventFields, public std::enable_shared_from_this<LiveEvent> {
 public:
  LiveEvent() = default;
  LiveEvent(const LiveEvent&) = delete;
  LiveEvent& operator=(const LiveEvent&) = delete;
  virtual ~LiveEvent() = default;

  // Written by the feed: the start verbatim, the end shifted by 5 hours as time-stamp text.
  std::string startTime, endTime;
  // ActivateEvent ran in this run (not saved; deactivation leaves it).
  bool Activated = false;

  const std::string& EventId() const { return eventId; }
  // "GENERIC", "SPECIAL", ...: the kind's word in the log lines.
  virtual const char* KindName() const { return "GENERIC"; }

  virtual void InitializeEvent();
  virtual void ActivateEvent();
  virtual void DeactivateEvent();
  virtual void OnLevelBegin();
  virtual void OnLevelWin();
  virtual void OnLevelKeepTrying();
  virtual void OnLevelLose();
  virtual void OnLevelFinished();

  // The popup of the event at park start, until acknowledged (through LiveEventManager::showEventPopup,
  // which the event popup fills: liveops/EventPopup.h).
  void ShowEventPopup(LiveEventEntry& aEntry);
  // Adds the event's entry to the event list, from its entry template; nothing without one.
  void SpawnMenuEntry(LiveEventMenuListController& aList);

  // The feed's end, parsed; the earliest date-time when it does not parse.
  DateTime EndTime() const { return DateTime::Parse(endTime); }

 protected:
  void Raise(const StringWirlHook& aHook) const;

 private:
  std::vector<EventConnection> levelHooks;
};

// The win-streak event.
struct SpecialEventRewardTier {
  int gameStreakRequired = 0;
  std::string rewardPrefab;  // the tier marker of the event list
};
JR_JSON_RECORD(SpecialEventRewardTier, gameStreakRequired, rewardPrefab)

struct SpecialEventFields {
  std::vector<SpecialEventRewardTier> rewardTiers;  // ascending requirements
  std::string bonusIcon;                            // the give-up warning icon's template
};
JR_JSON_RECORD(SpecialEventFields, rewardTiers, bonusIcon)

class SpecialEvent : public LiveEvent, public SpecialEventFields {
 public:
  static constexpr int GAME_STREAK_MAX = LiveEventData::kMaxStreak;
  const char* KindName() const override { return "SPECIAL"; }
  void InitializeEvent() override;
  void ActivateEvent() override;
  void OnLevelWin() override;
  void OnLevelKeepTrying() override;
  void OnLevelLose() override;

  // The saved streak; 0 (and setting does nothing) without a saved entry.
  int GameStreak() const;
  void SetGameStreak(int aStreak);
  // Leading tiers whose requirement the streak meets; 0 for none.
  int CurrentRewardTier() const;

  // The panel the keep-trying warning goes in (the level's out-of-moves or end-game panel).
  Handle<OutOfMovesMenuController> keepTryingPanel;
  // The icon made by the last warning (its "x N" text).
  Handle<GameObject> iconInstance;

 private:
  SpecialEventEntry* Entry() const;
};

// The side-level event.
struct SideLevelRewards {
  int level = 0;  // side levels won at which it pays
  std::vector<InAppPurchaseReward> rewards;
  float infiniteLifeHours = 0;
  std::string rewardIcon;
};
JR_JSON_RECORD(SideLevelRewards, level, rewards, infiniteLifeHours, rewardIcon)

struct SideLevelDisplayData {
  std::string mapA, mapB, mapC, smallLevelIcon, bigLevelIcon;
};
JR_JSON_RECORD(SideLevelDisplayData, mapA, mapB, mapC, smallLevelIcon, bigLevelIcon)

struct SideLevelEventFields {
  std::string levelSequence;                 // resource path of its level sequence
  std::string tileData;                      // tile-data overlay of its levels
  std::vector<std::string> boosterChanges;   // booster icons by position
  std::vector<SideLevelRewards> levelRewards;  // ascending levels; the last ends the event
  std::string sideLevelIcon;
  SideLevelDisplayData displayData;
};
JR_JSON_RECORD(SideLevelEventFields, levelSequence, tileData, boosterChanges, levelRewards, sideLevelIcon, displayData)

class SideLevelEvent : public LiveEvent, public SideLevelEventFields {
 public:
  const char* KindName() const override { return "SIDE LEVEL"; }
  void InitializeEvent() override;
  void ActivateEvent() override;
  void DeactivateEvent() override;

  SideLevelEventEntry* Entry() const;
  // The park's side-level button shows this event (at every park start while activated).
  void ActivateSideLevel();
  // The side level's win handler: counts the win and asks for the map at the next park start.
  void OnSideLevelWin();
  // Opens "SideLevelsMap" for this event (the map's screen fills LiveEventManager::openSideLevelMap).
  void OpenSideLevelMap();
  // Pays the rewards of the level count reached, once per win (advanceNode).
  void DispenseReward();
  // The last reward's level; 0 without rewards.
  int LastRewardLevel() const { return levelRewards.empty() ? 0 : levelRewards.back().level; }

 private:
  EventConnection parkEnter;
  EventConnection mapOnParkEnter;
};

// The discount event.
struct DiscountEventFields {
  std::vector<PurchaseId> purchaseIds;
  std::vector<InAppPurchaseData> iapData;
  std::string storeMenuSkin, discountSkin, buySectionSkin, storeHangSkin, storeTopSkin;
  std::vector<float> discountFontColor{1, 1, 1, 1};
  std::string discountTitle;
};
JR_JSON_RECORD(DiscountEventFields, purchaseIds, iapData, storeMenuSkin, discountSkin, buySectionSkin, storeHangSkin,
               storeTopSkin, discountFontColor, discountTitle)

class DiscountEvent : public LiveEvent, public DiscountEventFields {
 public:
  const char* KindName() const override { return "DISCOUNT"; }
  void InitializeEvent() override;
  void ActivateEvent() override;
};

// The daily-login event: its calendar runs beside the base one while the event is active.
class DailyLoginEvent : public LiveEvent {
 public:
  DailyLoginEvent();
  const char* KindName() const override { return "DAILY LOGIN"; }
  void InitializeEvent() override;
  void ActivateEvent() override;
  std::shared_ptr<DailyLogin> dailyLogin;
  const DailyLogin& GetDailyLogin() const { return *dailyLogin; }
};

// The league: a season's score posted to the tier's statistic, settled into a prize and a tier change.
struct LeagueEventFields {
  std::string leaderboardName;  // base name of the tier statistics
  std::string pushMessage;      // the reminder a day before the end
};
JR_JSON_RECORD(LeagueEventFields, leaderboardName, pushMessage)

class LeagueEvent : public LiveEvent, public LeagueEventFields {
 public:
  const char* KindName() const override { return "LEAGUE"; }
  void InitializeEvent() override;
  void ActivateEvent() override;
  void OnLevelFinished() override;

  // leaderboardName + "_rank_" + the tier (0 without a tier record).
  std::string LeaderboardName() const;
  // The tier record's tier, checked: 0 without a record.
  int Tier() const;
  LeagueEventEntry* LeagueData() const;
  Event<>& OnLeaderboardSizeCached() { return onLeaderboardSizeCached; }

  // The cache of position, version and size (two chained backend queries).
  void RefreshLeaderboardCache();
  // The settling of an ended season's entry: position and size from its version, then the result,
  // saved in the entry, then paid once, and the entry goes (all in the step of the last answer).
  void Settle(const std::string& aEntryId);
  // The result of a season from the entry's position and size, saved in the entry (settled, prizeItem,
  // targetTier): an entry that never learned its board version gets no prize and no tier change.
  void CalculateReward(LeagueEventEntry& aEntry) const;

  // The seconds of the reminder and its text (the notification manager keeps nothing of it).
  int64_t lastReminderSeconds = 0;

 private:
  Event<> onLeaderboardSizeCached;
};
