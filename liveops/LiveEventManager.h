#pragma once
// The hub of the live events: the configured events of every kind (content "LiveEvents/LiveEvents"),
// the feed that switches them on (the title data's "activeEvents"), the park-start passes that drop
// ended progress and initialise, activate and announce the current events, the five level hooks the
// level raises, and the handlers content binds to the events' hooks.
//
// Choices:
// - The removal pass runs only in a run whose feed was read: a run in which no feed arrived (offline,
//   a title-data error) removes no saved progress and settles no league. Title data without an
//   "activeEvents" key is an empty feed (read, nothing on).
// - A feed that is not a list of entries is one logged line and changes nothing.
// - A second configured event with an id its kind already has is one line; the first is kept.
// - A league entry is settled before it leaves the saved data (LeagueEvent::Settle).
// - A handler bound to an event that is not active, or a league tracker with no saved entry, is one
//   line and does nothing.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/Singleton.h"
#include "liveops/LiveEvent.h"
#include "liveops/LiveEventCollection.h"

class ParkController;

class LiveEventManager : public Brassfern::Utilities::Singleton<LiveEventManager> {
  JR_COMPONENT(LiveEventManager)
 public:
  static constexpr const char* kContentPath = "LiveEvents/LiveEvents";
  static constexpr double kEndShiftHours = 5.0;
  static constexpr float kQuickMatchSeconds = 90.0f;

  LiveEventManager();

  // Content (read by LoadContent before registration).
  std::vector<std::shared_ptr<LiveEvent>> simpleEventArray;
  std::vector<std::shared_ptr<SpecialEvent>> specialEventArray;
  std::vector<std::shared_ptr<LeagueEvent>> leagueEventArray;
  std::vector<std::shared_ptr<DiscountEvent>> discountEventArray;
  std::vector<std::shared_ptr<DailyLoginEvent>> dailyLoginEventArray;
  std::vector<std::shared_ptr<SideLevelEvent>> sideLevelEventArray;

  // The configured events of a content text, kind by kind.
  struct Content {
    std::vector<std::shared_ptr<LiveEvent>> simple;
    std::vector<std::shared_ptr<SpecialEvent>> special;
    std::vector<std::shared_ptr<LeagueEvent>> league;
    std::vector<std::shared_ptr<DiscountEvent>> discount;
    std::vector<std::shared_ptr<DailyLoginEvent>> dailyLogin;
    std::vector<std::shared_ptr<SideLevelEvent>> sideLevel;
  };
  // Reads a content text through the content reader: each kind's list, each event's shared fields (a
  // non-empty "eventId", hooks naming handlers), then its kind's own (a daily login's required
  // "dailyLogin", a side level's non-empty "levelRewards"). False, aOut unchanged and aError
  // "<place>: <what>", at the first fault.
  static bool ReadContent(std::string_view aText, Content& aOut, std::string& aError);
  // Reads a content text into the arrays above; false with one line "Live events <file>: <place>:
  // <what>" when it is broken (the arrays stay as they were then).
  bool LoadContent(const std::string& aText, const std::string& aFile);
  // Replaces the configured events with those of a content text and registers them anew (the feed
  // and the active sets start empty); false, with the events unchanged, when the text is broken.
  // For tests and tools that play other content than the game's.
  bool Configure(const std::string& aText, const std::string& aFile);

  LiveEventCollection<LiveEvent, LiveEventEntry>& SimpleEvents() { return simpleEvents; }
  LiveEventCollection<SpecialEvent, SpecialEventEntry>& SpecialEvents() { return specialEvents; }
  LiveEventCollection<LeagueEvent, LeagueEventEntry>& LeagueEvents() { return leagueEvents; }
  LiveEventCollection<DiscountEvent, LiveEventEntry>& DiscountEvents() { return discountEvents; }
  LiveEventCollection<DailyLoginEvent, LiveEventEntry>& DailyLoginEvents() { return dailyLoginEvents; }
  LiveEventCollection<SideLevelEvent, SideLevelEventEntry>& SideLevelEvents() { return sideLevelEvents; }
  const std::vector<ILiveEventCollection*>& LiveEventCollections() const { return liveEventCollections; }
  bool InitializedLiveEvents() const { return initializedLiveEvents; }
  ParkController* GetParkController() const;
  // The player data's saved live-event data; null without player data.
  static LiveEventData* EventData();
  // The translator of the event popups and list entries: a text of the live events' table
  // ("Localization/Text/LiveEvents") in the player's language (English without a language manager);
  // the key itself when the table has no such text, and "" for an empty key.
  static std::string Translate(const std::string& aKey);
  // PlayFabLeaderboard.WORST_PLAYER_ID: the title data's "worstPlayerId"; "no_id" until it arrives.
  static std::string& WorstPlayerId();

  // The feed's text (a JSON list of {id, startTime, endTime}) as entries; none, with aError set, when
  // it is not such a list.
  static std::optional<std::vector<ActiveEvent>> ParseFeed(std::string_view aText, std::string* aError);
  // The title data's answer (its "data" object, or the key-to-text map itself).
  void OnTitleDataSuccess(const nlohmann::json& aTitleData);
  // The login could not read the title data: this run has no feed.
  void OnNoFeed();
  bool FeedRead() const { return feedRead; }
  // The park start: removal and activation passes per collection.
  void OnLoad(ParkController* aPark);
  // The handler of the per-player data "Leagues" (nothing asks for it).
  void OnGetLeagueDataSuccess(const nlohmann::json& aResult);

  // Level hooks and the park start.
  Event<> OnParkEnter, OnLevelBegin, OnLevelWin, OnLevelKeepTrying, OnLevelLose, OnLevelFinished, OnInitialized;
  Event<LiveEvent*> OnEventActivated;

  // Content-bound handlers by name (each gets the event id); false for an unknown name.
  static bool HasHandler(const std::string& aName);
  void CallHandler(const std::string& aName, const std::string& aEventId);

  void ShowSimpleEventPopupDaily(const std::string& aId);
  void ShowDiscountEventPopupDaily(const std::string& aId);
  void GrantBoostersOnLevelBegin(const std::string& aId);
  void GrantCoinBonus(const std::string& aId);
  float GetEventMultiplier(const std::string& aId);
  void ApplyIconText(const std::string& aId);
  void TrackBoosters(const std::string& aId);
  void TrackQuickMatches(const std::string& aId);
  void TrackSpeedPass(const std::string& aId);
  void PlayLevel(const std::string& aId);
  void PlaySideLevel(const std::string& aId);
  void OpenStore(const std::string& aId);
  void OpenFyberOfferwall(const std::string& aId);
  void OpenSideLevelMap(const std::string& aId);

  // The event popup and the side-level map, filled by their screens when the managers are made
  // (EventPopup::Show, SideLevelMap::Install). Empty (a manager made alone): the popup is not shown and
  // the map does not open (a line says so each time). openSideLevelMap answers whether the map opened:
  // a refused one (a park lesson holds the menus) is asked again at the next park start.
  std::function<void(LiveEvent&, LiveEventEntry&)> showEventPopup;
  std::function<bool(SideLevelEvent&, SideLevelEventEntry&, ParkController*)> openSideLevelMap;

  // League entries whose settling answers are awaited in this run (asked once).
  std::set<std::string> settling;

  // The first active side-level event; null for none.
  SideLevelEvent* FirstActiveSideLevel() const;
  // Some active win-streak event has a reward tier above 0.
  bool HasSpecialEventRewardTier() const;

 protected:
  void Awake() override;

 private:
  void Register();
  LeagueEventEntry* LeagueEntryFor(const std::string& aId, const char* aHandler);

  LiveEventCollection<LiveEvent, LiveEventEntry> simpleEvents{"simple"};
  LiveEventCollection<SpecialEvent, SpecialEventEntry> specialEvents{"special"};
  LiveEventCollection<LeagueEvent, LeagueEventEntry> leagueEvents{"league"};
  LiveEventCollection<DiscountEvent, LiveEventEntry> discountEvents{"discount"};
  LiveEventCollection<DailyLoginEvent, LiveEventEntry> dailyLoginEvents{"daily login"};
  LiveEventCollection<SideLevelEvent, SideLevelEventEntry> sideLevelEvents{"side level"};
  std::vector<ILiveEventCollection*> liveEventCollections;
  bool initializedLiveEvents = false;
  bool feedRead = false;
  Handle<ParkController> parkController;
};
