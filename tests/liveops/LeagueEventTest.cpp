// The league: the trackers' score and its post after each finished level, the prize bands with
// promotion and relegation, and a season settled and paid once across restarts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LiveEventFixture.h"
#include "liveops/RankChangeMenu.h"
#include "match3/board/data/TileDataList.h"
#include "online/PlayFabManager.h"

namespace {
const char* kStart = "2026-12-26T12:00:00Z";
const DateTime kSeasonEnd{2026, 12, 27, 19, 0, 0, DateTimeKind::Utc};  // +5 h: Monday 00:00
const char* kAfterTheSeason = "2026-12-29T12:00:00Z";
}  // namespace

class LeagueEventTest : public LiveEventFixture {
 protected:
  void SetUp() override {
    LiveEventFixture::SetUp();
    Admin().SetClock(kStart);
  }
  // A logged-in run that has read the feed and passed the park start.
  void EnterThePark() {
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(ServeFeed(FeedOf("league", kSeasonEnd)));
    SetLevel(20);
    ParkStart();
  }
  LeagueEvent& League() { return *Events().LeagueEvents().events.Find("weekly_league")->get(); }
  LeagueEventEntry* Entry() { return League().LeagueData(); }
  std::string PlayerId() { return Manager().CurrentUser().ID(); }
  std::vector<std::vector<std::string>> Score(const std::string& aStat) {
    return Rows("SELECT value FROM statistics WHERE player_id = $1 AND name = $2", {PlayerId(), aStat});
  }
};

// The trackers add the level's share to the season's score; the finished level posts the whole score
// to the tier's statistic; a score of 0 or a season past its end posts nothing and says why; a tracker
// with no saved entry is one line.
TEST_F(LeagueEventTest, AFinishedLevelPostsTheRaisedLeagueScore) {
  EnterThePark();
  ASSERT_NE(Entry(), nullptr);
  Data().gameStats.turnsRemaining = 12;
  Data().gameStats.matchTime = 90.0f;  // a quick match, inclusive
  Events().OnLevelFinished.Invoke();
  EXPECT_EQ(Entry()->currentStatValue, 13);
  ASSERT_TRUE(StepUntil(20, [&] { return !Score("League_rank_0").empty(); }));
  EXPECT_EQ(Score("League_rank_0")[0][0], "13");
  Data().gameStats.turnsRemaining = 5;
  Data().gameStats.matchTime = 91.0f;
  Events().OnLevelFinished.Invoke();
  ASSERT_TRUE(StepUntil(20, [&] { return Score("League_rank_0")[0][0] == "18"; }));

  Entry()->currentStatValue = 0;
  Data().gameStats = {};
  Data().gameStats.matchTime = 200;
  Events().OnLevelFinished.Invoke();
  EXPECT_EQ(Lines("Leaderboard is in the process of resetting. No update can occur."), 1);

  // The booster tracker counts the pops of booster tiles only.
  const auto lTiles = TileDataList::Load(Data().TileListDataPath());
  ASSERT_TRUE(lTiles && !lTiles->BoosterTileData().empty());
  const int32_t lBooster = lTiles->BoosterTileData().front()->id;
  Entry()->currentStatValue = 0;
  Data().gameStats.tileStats = {{lBooster, 3}, {1, 10}};
  Events().TrackBoosters("weekly_league");
  EXPECT_EQ(Entry()->currentStatValue, 3);

  Events().TrackSpeedPass("no_such_league");
  EXPECT_EQ(Lines("TrackSpeedPass: the league no_such_league has no saved entry; nothing is tracked"), 1);
}

// The bands, in single precision, with promotion and relegation.
TEST_F(LeagueEventTest, TheFinalRankPicksThePrizeTableAndTheTierChange) {
  EnterThePark();
  struct Case {
    int pos, size, tier;
    const char* prize;
    int target;  // -1: unchanged
  };
  const Case kCases[] = {
      {0, 2, 0, "prizetable1", 1},   // rank 1 of 3: the size counts as 10
      {19, 200, 0, "prizetable1", 1}, {20, 200, 0, "prizetable2", -1},
      {2, 10, 1, "prizetable3", -1},  {3, 10, 1, "prizetable4", -1}, {4, 10, 1, "", -1},
      {6, 10, 1, "", 0},              {6, 10, 0, "", -1},            {0, 10, 2, "prizetable1", -1},
      {9, 10, 2, "", 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.pos + 1 << "/" << c.size << " tier " << c.tier);
    Saved().leagueTierData.Set("weekly_league", std::make_shared<LeagueTierEntry>("weekly_league", c.tier));
    LeagueEventEntry lEntry;
    lEntry.eventId = "weekly_league";
    lEntry.currentPos = c.pos;
    lEntry.leaderboardSize = c.size;
    lEntry.leaderboardVersion = 0;
    League().CalculateReward(lEntry);
    EXPECT_TRUE(lEntry.settled);
    EXPECT_EQ(lEntry.prizeItem, c.prize);
    EXPECT_EQ(lEntry.targetTier, c.target);
  }
  // An entry that never learned its position and version: no prize, no promotion.
  LeagueEventEntry lNever;
  lNever.eventId = "weekly_league";
  League().CalculateReward(lNever);
  EXPECT_EQ(lNever.prizeItem, "");
  EXPECT_EQ(lNever.targetTier, -1);
}

// At the season's end (the backend's clock moved) the prize and the promotion come once, with
// "RankChange" once; a restart after the position answered and before the size answered pays once,
// and a further restart nothing.
TEST_F(LeagueEventTest, ASeasonIsSettledAndPaidOnceAcrossRestarts) {
  for (int i = 0; i < 2; ++i) Admin().SetScore(Admin().SeedAccount("rival-" + std::to_string(i), "Rival"), "League_rank_0", 3 + i);
  EnterThePark();
  ASSERT_TRUE(StepUntil(30, [&] { return Entry() && Entry()->leaderboardVersion == 0 && Entry()->leaderboardSize > 0; }));
  Data().gameStats.turnsRemaining = 40;
  Events().OnLevelFinished.Invoke();
  ASSERT_TRUE(StepUntil(20, [&] { return !Score("League_rank_0").empty(); }));
  Data().SaveData(nullptr);

  Admin().SetClock(kAfterTheSeason);
  RestartGame();
  ASSERT_TRUE(LogIn());
  ASSERT_TRUE(ServeFeed("[]"));
  const int lCoins = Data().Coins().Value();
  const size_t lAsked = Sent("GetLeaderboardAroundPlayer").size();
  ParkStart();
  // The position answers; the size is asked; the program quits before that answer.
  ASSERT_TRUE(StepUntil(30, [&] { return Sent("GetLeaderboardAroundPlayer").size() == lAsked + 2; }));
  EXPECT_EQ(Data().Coins().Value(), lCoins);
  RestartGame();
  ASSERT_TRUE(LogIn());
  ASSERT_TRUE(ServeFeed("[]"));
  ASSERT_NE(Entry(), nullptr) << "the season is still to be settled";
  ParkStart();
  ASSERT_TRUE(StepUntil(30, [&] { return Entry() == nullptr; }));
  EXPECT_EQ(Data().Coins().Value(), lCoins + 2000);
  EXPECT_EQ((*Saved().leagueTierData.Find("weekly_league"))->leagueTier, 1);
  EXPECT_EQ(Lines("Calculating Rewards for Event: weekly_league"), 1);

  RestartGame();
  ASSERT_TRUE(LogIn());
  ASSERT_TRUE(ServeFeed("[]"));
  ParkStart();
  Step(30);
  EXPECT_EQ(Data().Coins().Value(), lCoins + 2000);
  EXPECT_EQ((*Saved().leagueTierData.Find("weekly_league"))->leagueTier, 1);
}

// A tier read from the save outside 0..2 is read as the nearest tier before it names a statistic.
TEST_F(LeagueEventTest, ASavedTierOutsideTheTiersIsReadAsTheNearest) {
  SavedRecord::Notes lNotes;
  auto lData = LiveEventData::FromJson(R"({"leagueTierList":[{"eventId":"weekly_league","leagueTier":7}]})", nullptr, &lNotes);
  ASSERT_TRUE(lData);
  EXPECT_EQ((*lData->leagueTierData.Find("weekly_league"))->leagueTier, 2);
  ASSERT_EQ(lNotes.size(), 1u);
  EXPECT_NE(lNotes[0].find("\"leagueTier\": above 2; read as 2"), std::string::npos);
}

// A league whose end does not read schedules no reminder and takes no day from the earliest date.
TEST_F(LeagueEventTest, AnEndThatDoesNotReadHasNoReminder) {
  ASSERT_TRUE(LogIn());
  League().endTime = "soon";
  League().InitializeEvent();
  EXPECT_EQ(Lines("League weekly_league: its end \"soon\" is not a date-time; no reminder"), 1);
  League().endTime = DateTime(2026, 12, 29, 12, 0, 0, DateTimeKind::Utc).ToString();
  League().InitializeEvent();
  EXPECT_NEAR(static_cast<double>(League().lastReminderSeconds), 2 * 86400.0, 60.0);
}
