// The league standings on the whole game's road, on the embedded backend: twelve other players and
// the player on a league with a next reset, opened from the park's "LeagueButton": ranks, names and
// scores, the promotion arrow once the worst player's id is known, the player's own row, another
// player's name with its control characters shown as codes, a foreign avatar address shown as the
// default portrait without a fetch and the league's info popup; a fetch error while the network is off shown once, and the next
// show online fetching the rows again.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/playerdata/PersistentGameData.h"
#include "backend/Admin.h"
#include "backend/store/Store.h"
#include "engine/Scene.h"
#include "engine/StoredSettings.h"
#include "liveops/PlayFabLeaderboard.h"
#include "online/PlayFabManager.h"
#include "player/SceneRegistry.h"
#include "player/TerminalView.h"
#include "player/UiButtons.h"
#include "services/BackendClient.h"
#include "support/LiveEventRoad.h"
#include "support/ParkRoad.h"
#include "support/TestWorld.h"

namespace {

constexpr const char* kStat = "League_rank_0";

class LeagueStandingsRoad : public LiveEventRoadFixture {
 protected:
  void StartToThePark() {
    ASSERT_TRUE(WalkToThePark(World(), 10));
    ClaimTheDailyReward();
    CloseTheEventPopups();
  }
  // The popups of the events at park start (closing one acknowledges it).
  void CloseTheEventPopups() {
    for (int i = 0; i < 3 && Ui().find("[EventPopup]") != std::string::npos; ++i) Press("CloseButton");
  }
  // A player past the park's lessons, on a backend whose clock is the test's, with twelve other
  // players on the league and the feed on; a new start, whose login reads the feed, to the park.
  // Without aWorstPlayerKnown the title data has no "worstPlayerId" (a new process knows none).
  void EnterTheParkWithTheLeague(bool aWorstPlayerKnown = true) {
    Admin().SetClock("2026-12-26T12:00:00Z");
    StartToThePark();
    PastTheParkLessons();
    mMe = PlayFabManager::Instance()->CurrentUser().ID();
    for (int i = 1; i <= 12; ++i) {
      const std::string lId = Admin().SeedAccount("rival-" + std::to_string(i), "Rival " + std::to_string(i));
      mRivals.push_back(lId);
      Admin().SetScore(lId, kStat, 10 * i);
    }
    Admin().SetScore(mMe, kStat, 55);
    // Names the backend's own rename refuses, as another server or older data may hold them: one with
    // a terminal's control sequence, one with none at all.
    Sql("UPDATE players SET display_name = $2 WHERE player_id = $1", {mRivals[2], std::string("Eve\x1b[2J")});
    Sql("UPDATE players SET display_name = NULL WHERE player_id = $1", {mRivals[3]});
    // The best rival wears a portrait; the next one a social picture at an address of elsewhere.
    Sql("INSERT INTO player_tags (player_id, tag) VALUES ($1, 'portrait_goldie')", {mRivals[11]});
    Sql("INSERT INTO player_tags (player_id, tag) VALUES ($1, 'portrait_social')", {mRivals[10]});
    Sql("UPDATE players SET avatar_url = 'http://elsewhere.example/rival.png' WHERE player_id = $1", {mRivals[10]});
    PutTheFeed({"league"});
    mWorst = Sql("SELECT value FROM title_data WHERE data_key = 'worstPlayerId'");
    if (!aWorstPlayerKnown) {
      Admin().SetTitleData("worstPlayerId", std::nullopt);
      PlayFabLeaderboard::WORST_PLAYER_ID = PlayFabLeaderboard::NO_ID;
    }
    Restart();
  }
  void Restart() {
    World().Restart();
    RegisterPlayerScenes();
    StartToThePark();
  }
  // Opens the standings and waits for their rows.
  std::string OpenTheStandings() {
    Press("LeagueButton");
    EXPECT_TRUE(StepUntil(60, [&] { return Ui().find(" 120 ") != std::string::npos; })) << Ui();
    return Ui();
  }
  int LogLines(std::string_view aFragment) {
    int lCount = 0;
    for (const LogLine& lLine : Log().Lines()) lCount += lLine.text.find(aFragment) != std::string::npos ? 1 : 0;
    return lCount;
  }

  std::string mMe, mWorst;
  std::vector<std::string> mRivals;
};

// Without the worst player's id nobody's rank shows an arrow; with it the top tenth goes up a tier.
TEST_F(LeagueStandingsRoad, TheStandingsShowRanksNamesAndScoresAroundThePlayer) {
  EnterTheParkWithTheLeague(false);
  ASSERT_EQ(PlayFabLeaderboard::WORST_PLAYER_ID, PlayFabLeaderboard::NO_ID);
  ASSERT_NE(Ui().find("<League> LeagueButton"), std::string::npos) << Ui();
  std::string lShown = OpenTheStandings();
  EXPECT_NE(lShown.find("[League]\n  Weekly League\n  Your league: Bronze League\n  Ends in 2 d, "), std::string::npos) << lShown;
  EXPECT_NE(lShown.find("  1 Rival 12 120 Portrait_Goldie Bronze League\n"
                        "  2 Rival 11 110 Portrait_Sam Bronze League\n"
                        "  3 Rival 10 100 Portrait_Sam Bronze League\n"),
            std::string::npos)
      << lShown;
  EXPECT_NE(lShown.find("  8 Robin 55 Portrait_Sam Bronze League (you)\n"), std::string::npos) << lShown;
  EXPECT_NE(lShown.find("  10 Guest_" + mRivals[3] + " 40 Portrait_Sam Bronze League\n"), std::string::npos) << lShown;
  // Another player's name reaches the terminal with its control characters as codes.
  EXPECT_NE(lShown.find("  11 Eve\\x1B[2J 30 Portrait_Sam Bronze League\n"), std::string::npos) << lShown;
  EXPECT_EQ(lShown.find('\x1b'), std::string::npos);
  // The foreign avatar address was not fetched: the default portrait, and the line that says so.
  EXPECT_GE(LogLines("the avatar address of a row is not one of the backend's pictures"), 1);
  EXPECT_NE(lShown.find("  13 Rival 1 10 Portrait_Sam Bronze League\n  <Info> LeagueInfo"), std::string::npos)
      << "the worst player's row of no score is left out\n" << lShown;

  // The worst player's id in the title data: the next start reads it, and the top tenth goes up.
  ASSERT_FALSE(mWorst.empty());
  Admin().SetTitleData("worstPlayerId", mWorst);
  Restart();
  EXPECT_EQ(PlayFabLeaderboard::WORST_PLAYER_ID, mWorst);
  lShown = OpenTheStandings();
  EXPECT_NE(lShown.find("  1 Rival 12 120 Portrait_Goldie ▲ up to Silver League\n"
                        "  2 Rival 11 110 Portrait_Sam Bronze League\n"),
            std::string::npos)
      << lShown;
  // The info button: the league's event popup with its title, description and end, over the standings.
  Press("LeagueInfo");
  lShown = Ui();
  EXPECT_NE(lShown.find("[EventPopup]\n  Weekly League\n  Score points with every level you finish and climb the weekly league.\n"),
            std::string::npos)
      << lShown;
  EXPECT_NE(lShown.find("  Ends in 2 d, "), std::string::npos) << lShown;
  Press("CloseButton");
  EXPECT_NE(Ui().find("[League]"), std::string::npos);
  Press("CloseButton");
  EXPECT_NE(Ui().find("[ParkUI]"), std::string::npos);
}

// With the network off the park start's fetch fails: the next show closes "League" and says so once;
// back online, the show after that opens the standings and fetches their rows.
TEST_F(LeagueStandingsRoad, AFetchErrorShowsOnceAndTheNextShowOnlineFetchesAgain) {
  EnterTheParkWithTheLeague();
  BackendClient::Current().SetNetworkOff(true);
  ASSERT_TRUE(SceneManager::LoadSceneNow("Park"));
  Step(20);
  CloseTheEventPopups();
  Press("LeagueButton");
  std::string lShown = Ui();
  EXPECT_NE(lShown.find("  Unable to fetch leaderboard."), std::string::npos) << lShown;
  EXPECT_NE(lShown.find("  Error Code: 1123 (ServiceUnavailable)"), std::string::npos) << lShown;
  EXPECT_EQ(lShown.find("[League]"), std::string::npos) << "the show that reports the error closes the standings";
  Press("PopupOk");
  BackendClient::Current().SetNetworkOff(false);
  lShown = OpenTheStandings();
  EXPECT_NE(lShown.find("[League]"), std::string::npos) << lShown;
  EXPECT_NE(lShown.find("  1 Rival 12 120 "), std::string::npos) << lShown;
  EXPECT_EQ(lShown.find("Unable to fetch leaderboard"), std::string::npos) << lShown;
}

}  // namespace
