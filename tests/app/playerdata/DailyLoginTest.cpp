/*
 * Login calendars are driven through simulated days: a test starts the park, claims what was
 * offered, moves the clock and starts the park again. A start checks the calendars against the
 * saved entries and reports those to offer through the showDailyLoginMenu hook, which the fixture
 * records. The calendar holds the rewards, while the saved entry holds the day number and whether
 * it was claimed. Later tests cover saving, event calendars, hotfixes and the JSON form.
 */
#include "app/screens/DailyLoginController.h"
#include "app/screens/DailyLoginReward.h"
#include "tests/app/PlayerDataFixture.h"
#include "app/playerdata/DailyLoginData.h"

namespace {

// The id under which the base calendar from the config is shown and saved.
const char* const kBase = "daily_login_base";

class DailyLoginTest : public PlayerDataTest {
 protected:
  // The hook is in place before any park start, so no offered calendar is missed, and the save is
  // loaded because Entry reads from the player data.
  void SetUp() override {
    PlayerDataTest::SetUp();
    PlayerNeighbours::Current().showDailyLoginMenu = [this](const std::shared_ptr<DailyLogin>& aCalendar) {
      mShown.push_back(aCalendar);
    };
    Data().LoadLocalSave();
  }
  // A park start: a new controller checks the calendars.
  DailyLoginController& ParkStart() {
    // Emptied first, so that mShown holds just what this start offered.
    mShown.clear();
    auto& lController = GameObject::Create("Park").AddComponent<DailyLoginController>(mConfig.baseDailyLogin);
    lController.Initialize();
    return lController;
  }
  // Gives an empty pointer when the player data has no entry with this id.
  std::shared_ptr<DailyLoginEntry> Entry(const std::string& aId = kBase) {
    return Data().DailyLoginData()->GetDailyLoginEntry(aId);
  }
  // Moves the clock and nothing else. The day number changes when the next park start compares the
  // dates.
  void NextDay(int aDays = 1) { World().Clock().Advance(TimeSpan::FromDays(aDays)); }
  // Claims from the calendar shown last, taking just the bonuses that IsClaimable accepts. With
  // nothing shown, the assertion ends this helper but not the calling test.
  void ClaimShown() {
    ASSERT_FALSE(mShown.empty());
    DailyLogin& lCalendar = *mShown.back();
    for (const DailyLoginBonus& lBonus : lCalendar.LoginBonuses())
      if (DailyLoginReward::IsClaimable(lCalendar, lBonus)) DailyLoginReward::Claim(lCalendar, lBonus);
  }
  // Shared pointers, so a calendar can still be claimed after the park start that offered it.
  std::vector<std::shared_ptr<DailyLogin>> mShown;
};

TEST_F(DailyLoginTest, FirstStartOffersTheFirstDay) {
  ParkStart();
  ASSERT_EQ(mShown.size(), 1u);
  EXPECT_EQ(mShown[0]->LoginId(), kBase);
  EXPECT_EQ(Entry()->CurrentRewardDay(), 1);
  EXPECT_FALSE(Entry()->RewardClaimedToday());
  // The clock does not move between the start and this line, so the saved time can be compared
  // exactly.
  EXPECT_EQ(Data().DailyLoginData()->DailyLoginTimestamp(), World().Clock().UtcNow());
}

TEST_F(DailyLoginTest, AStreakAdvancesOneDayPerClaimedDayAndStartsOver) {
  ParkStart();
  // Each round begins with the menu already offered by the last park start. It claims, starts
  // again on the same day to see no menu, then moves on a day. Round 7 ends with an eighth start,
  // which must be back at day 1.
  for (int lDay = 1; lDay <= 7; ++lDay) {
    ASSERT_EQ(mShown.size(), 1u) << "day " << lDay;
    EXPECT_EQ(Entry()->CurrentRewardDay(), lDay);
    ClaimShown();
    ParkStart();
    EXPECT_TRUE(mShown.empty()) << "claimed today: no menu on day " << lDay;
    NextDay();
    ParkStart();
  }
  EXPECT_EQ(Entry()->CurrentRewardDay(), 1);  // after the last day the calendar starts over
}

TEST_F(DailyLoginTest, AnUnclaimedDayIsOfferedAgainAndAMissedDayResets) {
  ParkStart();
  ClaimShown();
  NextDay();
  ParkStart();  // day 2 shown, not claimed
  EXPECT_EQ(Entry()->CurrentRewardDay(), 2);
  ParkStart();
  EXPECT_EQ(mShown.size(), 1u);  // shown again the same day
  // One day passes with day 2 still unclaimed. The streak neither advances nor breaks: the same
  // number is offered again.
  NextDay();
  ParkStart();
  EXPECT_EQ(Entry()->CurrentRewardDay(), 2);  // kept its day number
  ClaimShown();
  // Claimed on one day and back two days later, so the day between has no claim and the streak
  // falls from 2 to 1.
  NextDay(2);  // a whole day missed
  ParkStart();
  EXPECT_EQ(Entry()->CurrentRewardDay(), 1);
  EXPECT_FALSE(Entry()->RewardClaimedToday());
}

TEST_F(DailyLoginTest, ProgressSurvivesARestart) {
  ParkStart();
  ClaimShown();
  ASSERT_TRUE(Data().SaveData(nullptr)->Success());
  Restart();
  // The hook is set again before loading, in the same order as in SetUp, so that mShown also
  // records the starts after the restart.
  PlayerNeighbours::Current().showDailyLoginMenu = [this](const std::shared_ptr<DailyLogin>& aCalendar) {
    mShown.push_back(aCalendar);
  };
  Data().LoadLocalSave();
  ParkStart();
  EXPECT_TRUE(mShown.empty());
  NextDay();
  ParkStart();
  EXPECT_EQ(Entry()->CurrentRewardDay(), 2);
}

// A calendar entry read back from the save, claimed when its coins cannot be added (the purse is
// full): the claim alone is saved, and the day is not offered again after a restart.
TEST_F(DailyLoginTest, AClaimThatChangesNoCurrencyIsStillSaved) {
  auto lRestart = [this] {
    Restart();
    PlayerNeighbours::Current().showDailyLoginMenu = [this](const std::shared_ptr<DailyLogin>& aCalendar) {
      mShown.push_back(aCalendar);
    };
    Data().LoadLocalSave();
  };
  // The first day is claimed and saved just to have an entry that comes from the save when day 2
  // is claimed.
  ParkStart();
  ClaimShown();
  Step();  // saved
  lRestart();
  NextDay();
  ParkStart();
  ASSERT_EQ(Entry()->CurrentRewardDay(), 2);  // day 2 pays coins
  // Leaves room for 10 coins. A reward that does not fit is refused as a whole, not paid in part,
  // so the purse stays at Max() - 10.
  Data().coins.SetValue(Data().coins.Max() - 10);
  Step();  // saved
  // Everything is saved at this point, so the dirty flag checked after the claim can come from
  // nothing but the claim.
  ASSERT_FALSE(Data().IsDirty());
  ClaimShown();
  EXPECT_EQ(Data().coins.Value(), Data().coins.Max() - 10);  // the add was refused
  EXPECT_TRUE(Data().IsDirty());
  Step();
  lRestart();
  ParkStart();
  EXPECT_TRUE(mShown.empty());
  EXPECT_TRUE(Entry()->RewardClaimedToday());
}

TEST_F(DailyLoginTest, ClaimingPaysTheRewardsAndInfiniteLivesLast) {
  AddAnalytics();
  // Two currency rewards and 24 hours of infinite lives. Claim returns one display entry for each
  // currency and one more for the lives, hence three.
  DailyLoginBonus lBonus{"day_7", 7, {{Currencies::COINS, 500}, {Currencies::BOOST_RAINBOW, 1}}, 24};
  DailyLogin lCalendar("event_calendar", {lBonus});
  // The calendar must stand on the bonus's own day, 7, for this claim.
  lCalendar.SetCurrentRewardDay(7);
  const int lCoins = Data().coins.Value();
  const auto lEntries = DailyLoginReward::Claim(lCalendar, lBonus);
  ASSERT_EQ(lEntries.size(), 3u);
  EXPECT_EQ(lEntries[0].text, "500");
  EXPECT_EQ(lEntries[1].text, "x1");
  EXPECT_EQ(lEntries[2].icon, "icon_life_infinite");
  EXPECT_EQ(lEntries[2].text, "24h");
  EXPECT_EQ(DailyLoginReward::PopupTitle(lBonus), "Day 7 Login Reward!");
  EXPECT_EQ(Data().coins.Value(), lCoins + 500);
  // Hours are turned into seconds: 24 * 3600 = 86400.
  EXPECT_FLOAT_EQ(Data().lives.InfiniteLivesTime(), 24 * 3600);
  EXPECT_TRUE(lCalendar.RewardClaimedToday());
  const auto lClaims = EventsNamed("daily_login_claimed");
  ASSERT_EQ(lClaims.size(), 1u);
  EXPECT_EQ(lClaims[0].eventParams[0].paramString, "event_calendar");
  EXPECT_EQ(lClaims[0].eventParams[1].paramString, "day_7");
  EXPECT_TRUE(Log().Contains("Dispensing reward for Daily Login Reward: day_7 - { \nCOINS: 500\nBOOST_RAINBOW: 1\n }"));
  // A second claim the same day pays nothing.
  EXPECT_TRUE(DailyLoginReward::Claim(lCalendar, lBonus).empty());
  EXPECT_EQ(Data().coins.Value(), lCoins + 500);
}

TEST_F(DailyLoginTest, EventCalendarsAndHotfixes) {
  DailyLogin lEvent("spring_event", {{"s1", 1, {{Currencies::COINS, 5}}, 0}, {"s2", 2, {{Currencies::COINS, 9}}, 0}});
  // The hook refers to the local lEvent, so it must not be called after this test ends. It is
  // cleared further down.
  PlayerNeighbours::Current().activeDailyLoginEvents = [&] { return std::vector<DailyLogin>{lEvent}; };
  ParkStart();
  // Two calendars were offered, the base one and the event. Claiming the last one leaves the base
  // calendar unclaimed.
  ClaimShown();  // claims the event's day (shown last)
  EXPECT_EQ(mShown.size(), 2u);
  EXPECT_TRUE(Entry("spring_event")->RewardClaimedToday());

  // A hotfix with the base calendar's id replaces its days only; the progress stays.
  Entry()->SetCurrentRewardDay(3);
  HotfixGameData lHotfix;
  // The first calendar reuses the base id and so replaces its bonuses; the second has a new id and
  // is added next to it. Progress lives in the saved entry, which is why day 3 survives.
  lHotfix.dailyLogins = std::vector<DailyLogin>{DailyLogin(kBase, {{"h1", 1, {}, 0}, {"h2", 2, {}, 0}, {"h3", 3, {}, 0}}),
                                               DailyLogin("hotfix_only", {{"x", 1, {}, 0}})};
  Data().ApplyHotfix(lHotfix);
  auto& lController = ParkStart();
  EXPECT_EQ(lController.DailyLogins().Find(kBase)->get()->LoginBonuses()[0].id, "h1");
  EXPECT_EQ(Entry()->CurrentRewardDay(), 3);
  EXPECT_TRUE(lController.DailyLogins().Contains("hotfix_only"));

  // The event ended: its saved entry goes at the next park start.
  PlayerNeighbours::Current().activeDailyLoginEvents = nullptr;
  // With no events hook the event counts as over. Its entry is dropped, and the base calendar's
  // entry stays.
  NextDay();
  ParkStart();
  EXPECT_FALSE(Entry("spring_event"));
  EXPECT_TRUE(Entry());
}

TEST_F(DailyLoginTest, TheTimestampTakesOnlyUtc) {
  // A local time is refused with a log line and the stored value stays at MinValue.
  Data().DailyLoginData()->SetDailyLoginTimestamp(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Local));
  EXPECT_TRUE(Log().Contains("Only UTC timestamps are acceptable for DailyLogin"));
  EXPECT_EQ(Data().DailyLoginData()->DailyLoginTimestamp(), DateTime::MinValue());
}

TEST_F(DailyLoginTest, SavedTextRoundTripsInOrder) {
  // "b" comes before "a" on purpose: the writer must keep the saved order and not sort by id. The
  // time must come back in the same format too.
  const char* lText =
      R"({"dailyLoginList":[{"loginId":"b","currentRewardDay":4,"rewardClaimedToday":true},)"
      R"({"loginId":"a","currentRewardDay":1,"rewardClaimedToday":false}],"dailyLoginTimestamp":"12/25/2026 8:00:00 AM"})";
  auto lData = DailyLoginData::FromJson(lText);
  ASSERT_TRUE(lData);
  EXPECT_EQ(lData->GetDailyLoginEntry("b")->CurrentRewardDay(), 4);
  EXPECT_EQ(lData->ToJson(), lText);
  lData->ClearOldEntries({"a"});
  EXPECT_EQ(lData->EntryCount(), 1u);
  // The list has to be an array; an object in its place refuses the whole text.
  EXPECT_FALSE(DailyLoginData::FromJson(R"({"dailyLoginList":{}})"));
}

}  // namespace
