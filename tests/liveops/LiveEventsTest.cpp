// The live-event manager: the feed, the park-start passes, the win streak, the side levels, the
// discount and daily-login events, and the league's trackers and settling.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LiveEventFixture.h"
#include "app/playerdata/PlayerNeighbours.h"
#include "app/playerdata/DailyLogin.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Xml.h"
#include "liveops/IAPController.h"
#include "liveops/SideLevelButton.h"
#include "match3/board/data/LevelData.h"
#include "online/PlayFabManager.h"

namespace {

const char* kTwoStreaks = R"({"specialEventArray": [
  {"eventId": "special_coin_event", "triggeringIds": ["win_streak"], "unlockLevel": 1,
   "rewardTiers": [{"gameStreakRequired": 3}, {"gameStreakRequired": 6}, {"gameStreakRequired": 10},
                   {"gameStreakRequired": 15}]},
  {"eventId": "special_coin_event", "triggeringIds": ["other"], "unlockLevel": 1}],
 "simpleEventArray": [{"eventId": "fair", "triggeringIds": ["fair"], "unlockLevel": 5}]})";

}  // namespace

class LiveEventsTest : public LiveEventFixture {
 protected:
  void SetUp() override {
    LiveEventFixture::SetUp();
    ASSERT_TRUE(LogIn());
  }
};

// The feed: an event is on from the feed's arrival until 5 hours after its end, strictly; the start
// takes no part; a text that is not a date-time never switches it on.
TEST_F(LiveEventsTest, AnEventIsOnUntilFiveHoursPastTheFeedsEndStrictly) {
  struct Case {
    const char* name;
    double endHoursFromNow;  // NaN: the end does not parse
    bool startInTheFuture;
    bool active;
  };
  const Case kCases[] = {
      {"ends now", 0, false, true},          {"ended 4h59m ago", -4.98, false, true},
      {"ended 5h ago", -5, false, false},    {"ended a day ago", -24, false, false},
      {"starts next week", 48, true, true},  {"end not a date", std::nan(""), false, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Events().Configure(R"({"simpleEventArray": [{"eventId": "fair", "triggeringIds": ["fair"]}]})", "test"));
    // Whole seconds: the server time moves with the frames, the feed's text has seconds.
    const DateTime lNow = Now();
    const DateTime lEnd = std::isnan(c.endHoursFromNow) ? lNow : lNow.AddHours(c.endHoursFromNow).AddSeconds(c.endHoursFromNow == -5 ? 0 : 2);
    nlohmann::json lFeed = nlohmann::json::array(
        {{{"id", "fair"},
          {"startTime", (c.startInTheFuture ? lNow.AddDays(3) : lNow.AddDays(-3)).ToString()},
          {"endTime", std::isnan(c.endHoursFromNow) ? std::string("next Tuesday") : lEnd.ToString()}}});
    if (c.endHoursFromNow == -5) lFeed[0]["endTime"] = lNow.AddHours(-5).AddSeconds(-1).ToString();
    ASSERT_TRUE(ServeFeed(lFeed.dump()));
    EXPECT_EQ(Events().SimpleEvents().activeEventIds.size(), c.active ? 1u : 0u);
    EXPECT_EQ(Events().SimpleEvents().events.Find("fair")->get()->startTime, lFeed[0]["startTime"].get<std::string>());
  }
}

// Malformed feeds are one line and change nothing; a second event with one id in a kind is one line
// and the first is kept.
TEST_F(LiveEventsTest, AMalformedFeedOrADuplicateIdIsOneLineAndNoChange) {
  ASSERT_TRUE(Events().Configure(kTwoStreaks, "test"));
  EXPECT_EQ(Lines("a second special event with the id \"special_coin_event\"; the first is kept"), 1);
  EXPECT_EQ(Events().SpecialEvents().events.Find("special_coin_event")->get()->rewardTiers.size(), 4u);
  for (const char* lFeed : {"not json", "{\"id\":\"fair\"}", "[{\"id\":5}]", "[1,2]"}) {
    SCOPED_TRACE(lFeed);
    Log().Clear();
    ASSERT_TRUE(ServeFeed(lFeed));
    EXPECT_EQ(Lines("is not a list of events"), 1);
    EXPECT_FALSE(Events().FeedRead());
    EXPECT_TRUE(Events().SimpleEvents().activeEventIds.empty());
  }
}

// A run without a feed removes no saved progress; title data without "activeEvents" is an empty feed,
// which does; an entry whose id no configured event has stays either way.
TEST_F(LiveEventsTest, OnlyAFeedThatWasReadRemovesProgress) {
  SetLevel(20);
  auto lSeed = [&] {
    Saved().specialEventData.Set("special_coin_event", std::make_shared<SpecialEventEntry>());
    (*Saved().specialEventData.Find("special_coin_event"))->eventId = "special_coin_event";
    (*Saved().specialEventData.Find("special_coin_event"))->gameStreak = 7;
    auto lStranger = std::make_shared<LiveEventEntry>();
    lStranger->eventId = "retired_event";
    Saved().simpleEventData.Set("retired_event", lStranger);
  };
  lSeed();
  // No feed this run (the title data did not arrive).
  Events().OnNoFeed();
  ParkStart();
  EXPECT_TRUE(Saved().specialEventData.Contains("special_coin_event"));
  // A feed read with no "activeEvents" key: empty, and ended progress goes.
  Events().OnTitleDataSuccess({{"data", nlohmann::json::object()}});
  EXPECT_TRUE(Events().FeedRead());
  ParkStart();
  EXPECT_FALSE(Saved().specialEventData.Contains("special_coin_event"));
  EXPECT_TRUE(Saved().simpleEventData.Contains("retired_event"));
}

// The park start's passes per collection: ended progress goes, the events on are initialised at their
// unlock level, activated once per run, and get their stamps.
TEST_F(LiveEventsTest, TheParkStartInitialisesAtTheUnlockLevelAndActivatesOncePerRun) {
  ASSERT_TRUE(Events().Configure(kTwoStreaks, "test"));
  ASSERT_TRUE(ServeFeed(FeedOf("fair", Now().AddDays(2))));
  SetLevel(3);  // next level 4 < 5
  ParkStart();
  EXPECT_FALSE(Saved().simpleEventData.Contains("fair"));
  SetLevel(4);
  ParkStart();
  ASSERT_TRUE(Saved().simpleEventData.Contains("fair"));
  const LiveEventEntry lEntry = **Saved().simpleEventData.Find("fair");
  EXPECT_NE(lEntry.initializeTime, kNeverTimeStamp);
  EXPECT_EQ(lEntry.initializeTime, lEntry.activateTime);
  EXPECT_EQ(Lines("Initializing GENERIC event: fair"), 1);
  ParkStart();
  EXPECT_EQ(Lines("Activating GENERIC event: fair"), 1);
  EXPECT_EQ(Lines("Initializing GENERIC event: fair"), 1);
}

// The streak: +1 a win up to 999, 0 on a loss; tiers 1/2/3 multiply by 2/3/4 and a fourth falls back.
TEST_F(LiveEventsTest, TheStreakCountsWinsAndItsTiersMultiply) {
  ASSERT_TRUE(Events().Configure(kTwoStreaks, "test"));
  ASSERT_TRUE(ServeFeed(FeedOf("win_streak", Now().AddDays(2))));
  ParkStart();
  SpecialEvent& lStreak = *Events().SpecialEvents().Active("special_coin_event");
  struct Case {
    int streak;
    int tier;
    float multiplier;
  };
  for (const Case& c : {Case{0, 0, 1}, Case{2, 0, 1}, Case{3, 1, 2}, Case{5, 1, 2}, Case{6, 2, 3}, Case{10, 3, 4},
                        Case{15, 4, 1}}) {
    lStreak.SetGameStreak(c.streak);
    EXPECT_EQ(lStreak.CurrentRewardTier(), c.tier) << c.streak;
    EXPECT_EQ(Events().GetEventMultiplier("special_coin_event"), c.multiplier) << c.streak;
  }
  lStreak.SetGameStreak(2);
  Events().OnLevelWin.Invoke();
  EXPECT_EQ(lStreak.GameStreak(), 3);
  lStreak.SetGameStreak(999);
  Events().OnLevelWin.Invoke();
  EXPECT_EQ(lStreak.GameStreak(), 999);
  Events().OnLevelLose.Invoke();
  EXPECT_EQ(lStreak.GameStreak(), 0);
  EXPECT_EQ(Events().GetEventMultiplier("not_on"), 1.0f);
}

// The coin bonus pays (multiplier - 1) x the level's coins; bound to an event that is not on, it is
// one line and pays nothing.
TEST_F(LiveEventsTest, TheCoinBonusPaysTheTiersShareAndNothingForAnEventThatIsOff) {
  SetLevel(20);
  ASSERT_TRUE(ServeFeed(FeedOf("win_streak", Now().AddDays(2))));
  ParkStart();
  Events().SpecialEvents().Active("special_coin_event")->SetGameStreak(3);
  Data().gameStats.coinsCollected = 40;
  const int lBefore = Data().Coins().Value();
  Events().GrantCoinBonus("special_coin_event");
  EXPECT_EQ(Data().Coins().Value(), lBefore + 40);
  Events().GrantCoinBonus("summer_fair");
  EXPECT_EQ(Lines("GrantCoinBonus: the win-streak event summer_fair is not active; no bonus"), 1);
  EXPECT_EQ(Data().Coins().Value(), lBefore + 40);
  Events().GrantBoostersOnLevelBegin("special_coin_event");
  EXPECT_EQ(Data().bonusBoosters[0], 1);
}

// A side-level win counts the level and asks for the map; the map pays the rewards of the level count
// reached once, as the popup lists them (up to a currency's bound); a map that is refused is asked
// again at the next park start.
TEST_F(LiveEventsTest, ASideLevelWinAdvancesTheEventAndTheMapPaysItOnce) {
  SetLevel(20);
  ASSERT_TRUE(ServeFeed(FeedOf("lantern_trail", Now().AddDays(2))));
  ParkStart();
  SideLevelEvent& lEvent = *Events().SideLevelEvents().Active("lantern_trail");
  ASSERT_NE(lEvent.Entry(), nullptr);
  EXPECT_EQ(lEvent.Entry()->currentLevel, 0);
  EXPECT_TRUE(lEvent.Entry()->advanceNode);
  lEvent.Entry()->advanceNode = false;

  int lOffered = 0;
  bool lRefuse = true;
  Events().openSideLevelMap = [&](SideLevelEvent& aEvent, SideLevelEventEntry& aEntry, ParkController*) {
    ++lOffered;
    if (lRefuse) return false;
    aEvent.DispenseReward();  // the map's walk has arrived
    EXPECT_FALSE(aEntry.advanceNode);
    return true;
  };
  lEvent.OnSideLevelWin();
  EXPECT_EQ(lEvent.Entry()->currentLevel, 1);
  EXPECT_TRUE(lEvent.Entry()->advanceNode);
  EXPECT_TRUE(Data().isSkippingTicketAnimation);
  const int lCoins = Data().Coins().Value();
  Events().OnParkEnter.Invoke();
  EXPECT_EQ(lOffered, 1);
  EXPECT_EQ(Lines("the side-level map was refused; asked again at the next park start"), 1);
  lRefuse = false;
  Events().OnParkEnter.Invoke();
  EXPECT_EQ(lOffered, 2);
  EXPECT_EQ(Data().Coins().Value(), lCoins + 200);
  EXPECT_EQ(Lines("Dispensing reward for Side Level 1: lantern_trail"), 1);
  Events().OnParkEnter.Invoke();
  EXPECT_EQ(lOffered, 2) << "one map per win";
  lEvent.DispenseReward();
  EXPECT_EQ(Data().Coins().Value(), lCoins + 200) << "paid once";

  // Near the bound: granted up to it.
  lEvent.Entry()->currentLevel = 3;
  lEvent.Entry()->advanceNode = true;
  Data().Coins().SetValue(Data().Coins().Max() - 100);
  lEvent.DispenseReward();
  EXPECT_EQ(Data().Coins().Value(), Data().Coins().Max());
}

// The side-level button: the next level's number, hidden at or past the last reward level; an event
// with no rewards is refused at load.
TEST_F(LiveEventsTest, TheSideLevelButtonHidesPastTheLastRewardLevel) {
  SetLevel(20);
  ASSERT_TRUE(ServeFeed(FeedOf("lantern_trail", Now().AddDays(2))));
  ParkStart();
  SideLevelEvent& lEvent = *Events().SideLevelEvents().Active("lantern_trail");
  auto lShared = std::static_pointer_cast<SideLevelEvent>(lEvent.shared_from_this());
  GameObject& lObject = GameObject::Create("SideLevelButton");
  auto& lButton = lObject.AddComponent<SideLevelButtonController>();
  Text& lLabel = GameObject::Create("Number", &lObject.GetTransform()).AddComponent<Text>("");
  lButton.levelNumber = &lLabel;
  struct Case {
    int currentLevel;
    bool shown;
    const char* label;
  };
  for (const Case& c : {Case{0, true, "1"}, Case{4, true, "5"}, Case{5, false, ""}, Case{9, false, ""}}) {
    lEvent.Entry()->currentLevel = c.currentLevel;
    lLabel.SetText("");
    lButton.Initialize(lShared, nullptr);
    EXPECT_EQ(lObject.ActiveSelf(), c.shown) << c.currentLevel;
    EXPECT_EQ(lLabel.GetText(), c.label) << c.currentLevel;
  }
  EXPECT_FALSE(Events().Configure(R"({"sideLevelEventArray":[{"eventId":"s","levelRewards":[]}]})", "LiveEvents.json"));
  EXPECT_EQ(Lines("Live events LiveEvents.json: sideLevelEventArray[0].levelRewards: is empty"), 1);
}

// The discount takes the event's window when a product has only one end of its own, and hands its
// products to the purchase controller; the daily-login calendar of an active event applies even
// below the unlock level.
TEST_F(LiveEventsTest, TheDiscountAndTheCalendarReachTheirControllers) {
  SetLevel(0);
  nlohmann::json lFeed = nlohmann::json::parse(FeedOf("coin_sale", Now().AddDays(2)));
  lFeed.push_back(nlohmann::json::parse(FeedOf("harvest_calendar", Now().AddDays(2)))[0]);
  ASSERT_TRUE(ServeFeed(lFeed.dump()));
  ParkStart();
  const auto& lIds = Controller().PurchaseIdDictionary();
  ASSERT_TRUE(lIds.contains("coins_medium_sale"));
  DiscountEvent& lSale = *Events().DiscountEvents().Active("coin_sale");
  EXPECT_EQ(lIds.at("coins_medium_sale").discountTimeEnd, lSale.endTime);
  EXPECT_GT(lIds.at("coins_medium_sale").DiscountTimeEnd(), Now().AddDays(2).AddHours(4.99));
  const std::vector<DailyLogin> lCalendars = PlayerNeighbours::Current().activeDailyLoginEvents();
  ASSERT_EQ(lCalendars.size(), 1u);
  EXPECT_EQ(lCalendars[0].LoginId(), "daily_login_harvest");
  EXPECT_FALSE(Saved().simpleEventData.Contains("harvest_calendar")) << "below its unlock level";
}

// The saved record: every kind with its fields through a save and a load, in order; an id twice in
// a list is one line and the first kept, so the save still loads.
TEST_F(LiveEventsTest, TheSavedEventsRoundTripAndARepeatedIdIsLeftOut) {
  auto lData = LiveEventData::FromJson("");
  ASSERT_TRUE(lData);
  auto lStreak = std::make_shared<SpecialEventEntry>();
  lStreak->eventId = "special_coin_event";
  lStreak->gameStreak = 4;
  lData->specialEventData.Set(lStreak->eventId, lStreak);
  auto lLeague = std::make_shared<LeagueEventEntry>();
  lLeague->eventId = "weekly_league";
  lLeague->currentStatValue = 30;
  lLeague->leaderboardVersion = 2;
  lData->leagueEventData.Set(lLeague->eventId, lLeague);
  auto lSide = std::make_shared<SideLevelEventEntry>();
  lSide->eventId = "lantern_trail";
  lSide->currentLevel = 2;
  lSide->advanceNode = false;
  lData->sideLevelEventData.Set(lSide->eventId, lSide);
  lData->leagueTierData.Set("weekly_league", std::make_shared<LeagueTierEntry>("weekly_league", 1));
  const std::string lText = lData->ToJson();
  EXPECT_EQ(lText.find("{\"simpleEventList\":[],\"specialEventList\":[{\"eventId\":\"special_coin_event\",\"initializeTime\":"), 0u);
  auto lBack = LiveEventData::FromJson(lText);
  ASSERT_TRUE(lBack);
  EXPECT_EQ(lBack->ToJson(), lText);
  EXPECT_EQ((*lBack->sideLevelEventData.Find("lantern_trail"))->advanceNode, false);

  SavedRecord::Notes lNotes;
  auto lTwice = LiveEventData::FromJson(
      R"({"specialEventList":[{"eventId":"a","gameStreak":2},{"eventId":"a","gameStreak":9}]})", nullptr, &lNotes);
  ASSERT_TRUE(lTwice);
  EXPECT_EQ((*lTwice->specialEventData.Find("a"))->gameStreak, 2);
  ASSERT_EQ(lNotes.size(), 1u);
  EXPECT_NE(lNotes[0].find("repeats an earlier entry"), std::string::npos);
  std::string lError;
  EXPECT_FALSE(LiveEventData::FromJson(R"({"leagueEventList":{}})", &lError));
  EXPECT_NE(lError.find("leagueEventList"), std::string::npos);
}

// A broken configuration is one line naming the file, the place and what is wrong, and loads nothing:
// the events configured before stay, even those of a kind read before the fault.
TEST_F(LiveEventsTest, ABrokenConfigurationIsOneLineAndLoadsNothing) {
  ASSERT_TRUE(Events().Configure(kTwoStreaks, "test"));
  struct Case {
    const char* text;
    const char* line;
  };
  const Case kCases[] = {
      {"[1]", "broken.json: is not an object"},
      {R"({"simpleEventArray": {}})", "broken.json: simpleEventArray: is not a list"},
      {R"({"simpleEventArray": [{"eventId": "a"}, 3]})", "broken.json: simpleEventArray[1]: is not an object"},
      {R"({"simpleEventArray": [{"triggeringIds": ["a"]}]})", "broken.json: simpleEventArray[0].eventId: missing"},
      {R"({"leagueEventArray": [{"eventId": ""}]})", "broken.json: leagueEventArray[0].eventId: is empty"},
      {R"({"simpleEventArray": [{"eventId": "a", "unlockLevel": 3000000000}]})",
       "broken.json: simpleEventArray[0].unlockLevel: 3000000000 is out of the range of int"},
      {R"({"specialEventArray": [{"eventId": "s", "rewardTiers": [{"gameStreakRequired": 3}, {"gameStreakRequired": "six"}]}]})",
       "broken.json: specialEventArray[0].rewardTiers[1].gameStreakRequired: a whole number expected, found \"six\""},
      {R"({"discountEventArray": [{"eventId": "d", "onEventActivate": ["ShowDiscountEventPopupDaily", "Fly"]}]})",
       "broken.json: discountEventArray[0].onEventActivate[1]: no handler named \"Fly\""},
      {R"({"dailyLoginEventArray": [{"eventId": "c"}]})", "broken.json: dailyLoginEventArray[0].dailyLogin: missing"},
      {R"({"sideLevelEventArray": [{"eventId": "s"}]})", "broken.json: sideLevelEventArray[0].levelRewards: missing"},
      {R"({"simpleEventArray": [{"eventId": "a"}], "sideLevelEventArray": [{"eventId": "s", "levelRewards": []}]})",
       "broken.json: sideLevelEventArray[0].levelRewards: is empty"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    Log().Clear();
    EXPECT_FALSE(Events().Configure(c.text, "broken.json"));
    ASSERT_EQ(Lines("broken.json"), 1);
    EXPECT_EQ(Lines(std::string("Live events ") + c.line), 1) << Log().Lines().back().text;
    EXPECT_EQ(Events().SimpleEvents().events.Size(), 1u);
    EXPECT_TRUE(Events().SimpleEvents().events.Find("fair"));
    EXPECT_TRUE(Events().SpecialEvents().events.Find("special_coin_event"));
    EXPECT_TRUE(Events().SideLevelEvents().events.Size() == 0u && Events().DailyLoginEvents().events.Size() == 0u);
  }
}

// The game's own events load whole, name only handlers the manager has, and every level of the side
// trail loads.
TEST_F(LiveEventsTest, TheShippedEventsLoadAndTheirSideLevelsExist) {
  EXPECT_FALSE(Lines("LiveEvents/LiveEvents.json:"));
  EXPECT_EQ(Events().SimpleEvents().events.Size(), 1u);
  EXPECT_EQ(Events().SpecialEvents().events.Find("special_coin_event")->get()->rewardTiers.size(), 3u);
  EXPECT_EQ(Events().LeagueEvents().events.Size(), 1u);
  EXPECT_EQ(Events().DiscountEvents().events.Size(), 1u);
  EXPECT_EQ(Events().DailyLoginEvents().events.Find("harvest_calendar")->get()->dailyLogin->LoginBonuses().size(), 5u);
  const SideLevelEvent& lTrail = *Events().SideLevelEvents().events.Find("lantern_trail")->get();
  std::string lError;
  auto lSequence = Resources::LoadXml(lTrail.levelSequence, &lError);
  ASSERT_TRUE(lSequence) << lError;
  int lLevels = 0;
  for (Xml::Node lLevel = lSequence->document_element().first_child(); lLevel; lLevel = lLevel.next_sibling(), ++lLevels)
    EXPECT_TRUE(LevelData::Load(std::string("LevelData/") + lLevel.text().get())) << lLevel.name();
  EXPECT_EQ(lLevels, lTrail.LastRewardLevel()) << "one level per count the rewards reach";
}
