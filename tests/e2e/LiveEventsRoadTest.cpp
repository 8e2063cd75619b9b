// The live events on the whole game's road, the login screen reading the embedded backend's feed: a win streak
// paying its multiplier and reset by a give-up, a side-level event advanced by its wins (a stand-in
// of the side-level map shows the reward due), the discount's store tile, and a league season posted
// and settled once across restarts.
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "backend/Admin.h"
#include "backend/store/Store.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/StoredSettings.h"
#include "engine/Time.h"
#include "liveops/LiveEventManager.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/play/Match3Base.h"
#include "online/PlayFabManager.h"
#include "player/CommandRunner.h"
#include "player/SceneRegistry.h"
#include "player/TerminalView.h"
#include "player/UiButtons.h"
#include "services/BackendClient.h"
#include "support/BoardInput.h"
#include "support/LiveEventRoad.h"
#include "support/ParkRoad.h"
#include "support/TestWorld.h"

namespace {

class LiveEventsRoad : public LiveEventRoadFixture {
 protected:
  void TearDown() override {
    mRunner.reset();
    LiveEventRoadFixture::TearDown();
  }

  LiveEventManager& Events() { return *LiveEventManager::Instance(); }
  // A quit and a new start on the same data folder, to the park.
  void RestartToThePark() {
    mRunner.reset();
    World().Restart();
    RegisterPlayerScenes();
    StartToThePark();
  }

  // From the splash through the login screen (which reads the title data) to the park.
  void StartToThePark() {
    ASSERT_TRUE(WalkToThePark(World(), 10));
    ReadTheEventPopups();
    ClaimTheDailyReward();
  }
  // The popups of the events not yet acknowledged, closed (which acknowledges them) one by one.
  void ReadTheEventPopups() {
    for (int i = 0; i < 8 && Ui().find("[EventPopup]") != std::string::npos; ++i) {
      std::string lError;
      EXPECT_TRUE(UiButtons::Press("CloseButton", lError)) << lError;
      Step(2);
      ++mPopupsRead;
    }
  }
  // A player at level 10 (the park's lessons seen) on a backend whose clock is the test's; the feed
  // on the backend once it has started; a new start, whose login reads the feed before the park.
  void EnterTheParkWithTheFeed(const std::vector<std::string>& aIds, const std::function<void()>& aOnTheBackend = {}) {
    Admin().SetClock("2026-12-26T12:00:00Z");
    StartToThePark();
    PastTheParkLessons();
    PutTheFeed(aIds);
    if (aOnTheBackend) aOnTheBackend();
    RestartToThePark();
  }
  void ReenterThePark() {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Park"));
    Step(10);
    ReadTheEventPopups();
    ClaimTheDailyReward();
  }
  Match3Base* Level() const { return GameObject::FindObjectOfType<Match3Base>(); }
  void Drag(Vector2Int aFrom, Vector2Int aTo) { DragBetweenCells(World(), *Level()->gameBoard.Get(), aFrom, aTo); }
  // A terminal command, as a player types it.
  void Command(const std::string& aLine) {
    if (!mRunner) mRunner = std::make_unique<CommandRunner>(World().GetEngine(), mView, mOut, [this] { Step(); });
    EXPECT_EQ(mRunner->Run(aLine).kind, CommandRunner::Outcome::Kind::Done) << aLine << "\n" << mOut.str();
  }
  void Tap(Vector2 aAt) {
    World().Input().PointerDown(aAt);
    Step();
    World().Input().PointerUp(aAt);
    Step();
  }
  // The next side level from the park's side-level button, won with the trail's one drag; back in
  // the park. Returns the coins the level paid (its coins and any bonus) and the win text it showed.
  struct Won {
    int coins = 0;
    int collected = 0;
    std::string winText;
  };
  Won WinTheNextSideLevel() {
    Won lWon;
    Press("SideLevelButton");
    EXPECT_TRUE(MenuManager::Instance()->IsMenuCurrent("PuzzleSetup")) << Ui();
    const int lBefore = Data().Coins().Value();
    Press("PuzzlePlay");
    EXPECT_TRUE(StepUntil(900, [&] { return Level() && Level()->LevelLoaded(); }));
    Step(5);
    Press("IntroPlay");
    EXPECT_TRUE(StepUntil(600, [&] { return Level()->CurrentState() == GameState::Standard; }));
    Command("frames 60");
    Command("drag cell:0,4 cell:0,3");
    EXPECT_TRUE(StepUntil(60 * 40, [&] { return Level()->CurrentState() == GameState::Won; }));
    Step(30);
    lWon.winText = Ui();
    lWon.coins = Data().Coins().Value() - lBefore;
    lWon.collected = Data().gameStats.coinsCollected;
    // Leaving the won level: taps until the park shows.
    EXPECT_TRUE(StepUntil(60 * 60, [&] {
      if (!InThePark() && Time::FrameCount() % 30 == 0) {
        World().Input().PointerDown({540, 960});
        World().Input().PointerUp({540, 960});
      }
      return InThePark();
    }));
    Step(10);
    return lWon;
  }

  std::ostringstream mOut;
  std::unique_ptr<CommandRunner> mRunner;
  int mPopupsRead = 0;  // event popups closed on the way into the park
};

// With tiers 3/6/10 the fourth win pays twice the level's coins and shows "x 2"; one give-up sets the
// saved streak to 0. Each side-level win advances the trail: at the next park start the map's
// stand-in is offered the walk and pays the reward due (1 and 3 wins pay; the popup shows it).
TEST_F(LiveEventsRoad, TheStreakPaysItsMultiplierAndAGiveUpResetsIt) {
  std::vector<std::pair<int, int>> lRewardsDue;  // (level count, advanceNode) when the map was offered
  EnterTheParkWithTheFeed({"win_streak", "lantern_trail"});
  Events().openSideLevelMap = [&](SideLevelEvent& aEvent, SideLevelEventEntry& aEntry, ParkController*) {
    lRewardsDue.emplace_back(aEntry.currentLevel, aEntry.advanceNode ? 1 : 0);
    aEvent.DispenseReward();  // the stand-in's walk arrives at once
    return true;
  };
  ASSERT_NE(Events().SpecialEvents().Active("special_coin_event"), nullptr);
  ASSERT_NE(Ui().find("SideLevelButton"), std::string::npos) << Ui();

  std::vector<Won> lWins;
  std::vector<std::string> lRewardPopups;  // the park's reward popup after each win ("" for none)
  for (int i = 0; i < 4; ++i) {
    lWins.push_back(WinTheNextSideLevel());
    const std::string lPark = Ui();
    const size_t lAt = lPark.find("Completion Reward!");
    lRewardPopups.push_back(lAt == std::string::npos ? "" : lPark.substr(lPark.rfind('\n', lAt) + 1));
    if (lAt != std::string::npos) Press("ContinueButton");
  }
  ASSERT_EQ(lRewardPopups.size(), 4u);
  EXPECT_NE(lRewardPopups[0].find("Level 1 Completion Reward!"), std::string::npos) << lRewardPopups[0];
  EXPECT_NE(lRewardPopups[0].find("200"), std::string::npos) << lRewardPopups[0];
  EXPECT_EQ(lRewardPopups[1], "") << "nothing at 2";
  EXPECT_NE(lRewardPopups[2].find("Level 3 Completion Reward!"), std::string::npos) << lRewardPopups[2];
  EXPECT_NE(lRewardPopups[2].find("500"), std::string::npos) << lRewardPopups[2];
  ASSERT_EQ(lWins.size(), 4u);
  EXPECT_EQ(lWins[1].coins, lWins[1].collected) << "the second win: no tier yet";
  EXPECT_EQ(lWins[3].coins, 2 * lWins[3].collected) << "the fourth win: tier 1 pays twice";
  EXPECT_NE(lWins[3].winText.find("x 2"), std::string::npos) << lWins[3].winText;
  EXPECT_EQ((*Data().EventData()->specialEventData.Find("special_coin_event"))->gameStreak, 4);
  EXPECT_EQ((*Data().EventData()->sideLevelEventData.Find("lantern_trail"))->currentLevel, 4);
  ASSERT_EQ(lRewardsDue.size(), 4u);
  EXPECT_EQ(lRewardsDue[0], std::make_pair(1, 1));
  EXPECT_EQ(lRewardsDue[3], std::make_pair(4, 1));
  EXPECT_FALSE((*Data().EventData()->sideLevelEventData.Find("lantern_trail"))->advanceNode) << "paid";

  // A give-up: the end-game panel warns once (the streak is worth x2), then gives up.
  Press("SideLevelButton");
  Press("PuzzlePlay");
  ASSERT_TRUE(StepUntil(900, [&] { return Level() && Level()->LevelLoaded(); }));
  Step(5);
  Press("IntroPlay");
  ASSERT_TRUE(StepUntil(600, [&] { return Level()->CurrentState() == GameState::Standard; }));
  Level()->OpenEndGamePanel();
  Step(2);
  Press("EndGameQuit");
  EXPECT_NE(Ui().find("x2"), std::string::npos) << "the warning's multiplier\n" << Ui();
  EXPECT_EQ((*Data().EventData()->specialEventData.Find("special_coin_event"))->gameStreak, 4);
  Press("EndGameQuit");
  Step(5);
  EXPECT_EQ((*Data().EventData()->specialEventData.Find("special_coin_event"))->gameStreak, 0);
}

// The park's event list, from its button: the win streak's entry counts the saved streak against its
// last tier, with the tiers' multipliers along the bar; its info opens the event's popup again.
TEST_F(LiveEventsRoad, TheEventListShowsTheStreakAgainstItsLastTier) {
  EnterTheParkWithTheFeed({"win_streak"});
  const std::string lPark = Ui();
  EXPECT_EQ(mPopupsRead, 1) << "the streak's popup, at the park start after the feed";
  EXPECT_EQ(lPark.find("[EventPopup]"), std::string::npos) << lPark;
  EXPECT_TRUE((*Data().EventData()->specialEventData.Find("special_coin_event"))->shownMenu);
  (*Data().EventData()->specialEventData.Find("special_coin_event"))->gameStreak = 4;

  Command("press EventListButton");
  const std::string lList = Ui();
  const size_t lAt = lList.find("[EventList]");
  ASSERT_NE(lAt, std::string::npos) << lList;
  const std::string lShown = lList.substr(lAt);
  EXPECT_NE(lShown.find("  Win Streak\n  Ends in 2 d, "), std::string::npos) << lShown;
  EXPECT_NE(lShown.find("  Wins in a row 4/10\n"), std::string::npos) << lShown;
  EXPECT_NE(lShown.find("  x2\n  x3\n  x4\n"), std::string::npos) << "a marker per tier\n" << lShown;

  Command("press special_coin_event/EventInfo");
  const std::string lPopup = Ui();
  ASSERT_NE(lPopup.find("[EventPopup]"), std::string::npos) << lPopup;
  EXPECT_NE(lPopup.find("3 wins double your coins"), std::string::npos) << lPopup;
  EXPECT_EQ(lPopup.find("EventPlay"), std::string::npos) << "the streak binds no play button\n" << lPopup;
  Command("press CloseButton");
  EXPECT_NE(Ui().find("Wins in a row 4/10"), std::string::npos) << "back on the list\n" << Ui();
}

// A finished level posts the raised league score; at the league's end (the backend's clock moved)
// the prize and the promotion come once with "RankChange" once, also when the program quits after the
// position answered and before the size did; a further start pays nothing.
TEST_F(LiveEventsRoad, ALeagueSeasonPostsItsScoreAndIsSettledOnce) {
  EnterTheParkWithTheFeed({"league", "lantern_trail"}, [&] {
    for (int i = 0; i < 3; ++i)
      Admin().SetScore(Admin().SeedAccount("rival-" + std::to_string(i), "Rival " + std::to_string(i)), "League_rank_0", 1 + i);
  });
  Events().openSideLevelMap = [](SideLevelEvent&, SideLevelEventEntry&, ParkController*) { return true; };
  const std::string lPlayer = PlayFabManager::Instance()->CurrentUser().ID();
  ASSERT_NE(Data().EventData()->leagueEventData.Find("weekly_league"), nullptr);
  WinTheNextSideLevel();
  const int lScore = (*Data().EventData()->leagueEventData.Find("weekly_league"))->currentStatValue;
  EXPECT_GT(lScore, 0);
  EXPECT_EQ(Sql("SELECT value FROM statistics WHERE player_id = $1 AND name = 'League_rank_0'", {lPlayer}),
            std::to_string(lScore));

  // The season is over; the next start asks for the position, which answers, and the size, which
  // does not before the program quits (the size's request is silenced as it goes).
  Admin().SetClock("2026-12-29T12:00:00Z");
  const int lBefore = Data().Coins().Value();
  int lAsked = 0;
  EventConnection lSent = PlayFabManager::OnRequestSent().Connect([&](const std::string& aOperation, const nlohmann::json&) {
    if (aOperation == "GetLeaderboardAroundPlayer" && ++lAsked == 2)
      BackendClient::Current().ScriptNoAnswer("GetLeaderboardAroundPlayer", 1);
  });
  RestartToThePark();
  ASSERT_TRUE(StepUntil(120, [&] { return lAsked == 2; }));
  Step(30);
  lSent.Disconnect();
  EXPECT_EQ(Data().Coins().Value(), lBefore) << "nothing paid before the answers";
  EXPECT_EQ(Ui().find("[RankChange]"), std::string::npos);
  ASSERT_NE(Data().EventData()->leagueEventData.Find("weekly_league"), nullptr) << "still to be settled";

  RestartToThePark();
  ASSERT_TRUE(StepUntil(120, [&] { return Data().EventData()->leagueEventData.Find("weekly_league") == nullptr; }));
  Step(5);
  const std::string lShown = Ui();
  EXPECT_NE(lShown.find("[RankChange]"), std::string::npos) << lShown;
  EXPECT_NE(lShown.find("You have been promoted!"), std::string::npos) << lShown;
  EXPECT_NE(lShown.find("Silver League"), std::string::npos) << lShown;
  EXPECT_EQ(Data().Coins().Value(), lBefore + 2000) << "prize table 1";
  EXPECT_EQ((*Data().EventData()->leagueTierData.Find("weekly_league"))->leagueTier, 1);

  RestartToThePark();
  Step(60);
  EXPECT_EQ(Ui().find("[RankChange]"), std::string::npos) << Ui();
  EXPECT_EQ(Data().Coins().Value(), lBefore + 2000);
}

}  // namespace
