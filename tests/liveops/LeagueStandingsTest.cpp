// The league standings: the rows of an answer (only with a next reset, scores of 0 left out but
// counted for the player's scroll offset, "Guest_" names, the portrait of the first tag, arrows and
// medals by tier and the worst player), the fetch and its errors shown once, a fetch while logged out
// that is not left running, and avatar pictures fetched only from the backend's own picture store.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LiveEventFixture.h"
#include "app/localization/LocalizationManager.h"
#include "app/menus/ErrorPopupController.h"
#include "app/menus/MenuBuilder.h"
#include "app/menus/MenuManager.h"
#include "app/menus/MenuStack.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"
#include "liveops/LeagueStandingsScenes.h"
#include "liveops/PlayFabLeaderboard.h"
#include "online/LoginScenes.h"
#include "online/PlayerPortraitManager.h"
#include "engine/StoredSettings.h"
#include "framework/Utilities.h"
#include "services/BackendClient.h"
#include "services/FacebookSdk.h"

namespace {
using nlohmann::json;

const DateTime kStandingsSeasonEnd{2026, 12, 28, 12, 0, 0, DateTimeKind::Utc};
constexpr const char* kTestPopup = "Test/Popup";

// A row of an answer as the backend writes it.
json Row(const std::string& aId, int aPosition, int64_t aScore, const std::string& aName = "",
         const std::string& aTag = "", const std::string& aAvatar = "") {
  json lRow = {{"playerId", aId}, {"position", aPosition}, {"statValue", aScore}};
  if (!aName.empty()) lRow["displayName"] = aName;
  json lProfile = {{"playerId", aId}, {"tags", json::array()}};
  if (!aTag.empty()) lProfile["tags"].push_back(aTag);
  if (!aAvatar.empty()) lProfile["avatarUrl"] = aAvatar;
  lRow["profile"] = lProfile;
  return lRow;
}
json Answer(std::vector<json> aRows, bool aWithReset = true) {
  json lAnswer = {{"leaderboard", aRows}, {"version", 0}};
  if (aWithReset) lAnswer["nextReset"] = "2027-01-04T00:00:00Z";
  return lAnswer;
}
}  // namespace

class LeagueStandingsTest : public LiveEventFixture {
 protected:
  void SetUp() override {
    LiveEventFixture::SetUp();
    FacebookSdk::ResetForTests();
    Admin().SetClock("2026-12-26T12:00:00Z");
    LiveOpsScenes::Register();
    LoginScenes::EnsurePortraitManager();
    GameObject::Create("Localization").AddComponent<LocalizationManager>();
    Resources::RegisterTemplate(kTestPopup, [](GameObject& aRoot) {
      MenuBuilder::Panel(aRoot, "PopupMenu.xml", 40);
      auto& lPopup = aRoot.AddComponent<ErrorPopupController>();
      lPopup.title = &MenuBuilder::Label("Title", aRoot.GetTransform(), {0, 100}, nullptr, "");
      lPopup.description = &MenuBuilder::Label("Message", aRoot.GetTransform(), {0, 0}, nullptr, "");
      MenuBuilder::CloseButton(aRoot.GetTransform(), {0, -100}, nullptr);
    });
    GameObject& lMenus = GameObject::Create("Menus");
    lMenus.SetActive(false);
    lMenus.AddComponent<MenuStack>();
    auto& lManager = lMenus.AddComponent<MenuManager>();
    lManager.AddMenu(PlayFabLeaderboard::kMenu, "Menus/Events/League");
    lManager.AddMenu(std::string(MenuManager::kPopupMenuKey), kTestPopup);
    lMenus.SetActive(true);
    Step(2);
  }
  void TearDown() override {
    PlayFabLeaderboard::WORST_PLAYER_ID = PlayFabLeaderboard::NO_ID;
    FacebookSdk::ResetForTests();
    LiveEventFixture::TearDown();
  }

  // Logged in, the league on from the feed and the park start passed (its cache asked for).
  void StartTheLeague() {
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(ServeFeed(FeedOf("league", kStandingsSeasonEnd)));
    SetLevel(20);
    ParkStart();
    Step(10);
  }
  PlayFabLeaderboard& Panel() { return *LeagueStandings::Panel(); }
  LeagueEventEntry& Entry() { return *Events().LeagueEvents().Entry("weekly_league"); }
  void SetTier(int aTier) {
    Saved().leagueTierData.Set("weekly_league", std::make_shared<LeagueTierEntry>("weekly_league", aTier));
  }
  bool Bind() { return LeagueStandings::Bind("weekly_league"); }
  // The rows of the panel as the terminal reads each: its texts that show, joined.
  std::vector<std::string> Rows() {
    std::vector<std::string> lOut;
    for (const Handle<LeaderboardEntry>& lRow : Panel().leaderboard) {
      const LeaderboardEntry* lEntry = lRow.Get();
      if (!lEntry) continue;
      std::string lLine;
      for (const Text* lText : lEntry->GetGameObject().GetComponents<Text>())
        if (lText->IsEnabled() && !lText->GetText().empty()) lLine += (lLine.empty() ? "" : " ") + lText->GetText();
      lOut.push_back(lLine);
    }
    return lOut;
  }
  LeaderboardEntry& RowAt(size_t aIndex) { return *Panel().leaderboard.at(aIndex).Get(); }
  bool Current(const char* aMenu) { return MenuManager::Instance()->IsMenuCurrent(aMenu); }
  BaseShowable* LeagueMenu() {
    BaseShowable* lMenu = nullptr;
    MenuManager::Instance()->TryGetShowable(PlayFabLeaderboard::kMenu, lMenu);
    return lMenu;
  }
  // Rows made by hand go at once, as a fetch would take them away.
  void ClearRows() {
    for (const Handle<LeaderboardEntry>& lRow : Panel().leaderboard)
      if (LeaderboardEntry* lLive = lRow.Get()) GameObject::DestroyImmediate(&lLive->GetGameObject());
    Panel().leaderboard.clear();
  }
  // The local player's social login, as the login screen's connect leaves it.
  void LogInToTheSocialNetwork(const std::string& aUser) {
    Admin().SeedSocialAccount(aUser, "Robin", "secret-robin");
    std::string lToken;
    BackendClient::Current().Call("social.Login", {{"userId", aUser}, {"password", "secret-robin"}},
                                  [&](const json& aAnswer) { lToken = aAnswer["accessToken"]; }, {});
    ASSERT_TRUE(StepUntil(10, [&] { return !lToken.empty(); }));
    StoredSettings::SetString(FacebookSdk::kTokenSetting, lToken);
    StoredSettings::SetString(FacebookSdk::kUserSetting, aUser);
  }
  std::string PopupMessage() {
    auto* lPopup = GameObject::FindObjectOfType<ErrorPopupController>();
    return lPopup && Current("PopupMenu") ? lPopup->description.Get()->GetText() : std::string();
  }
  size_t Fetches() { return Sent("GetLeaderboardAroundPlayer").size(); }
  // The standings' own fetches (around the logged-in player, with a profile).
  size_t StandingsFetches() {
    size_t lCount = 0;
    for (const json& lRequest : Sent("GetLeaderboardAroundPlayer")) lCount += lRequest.contains("profileConstraints") ? 1 : 0;
    return lCount;
  }
};

// The rows: none without a next reset, scores of 0 left out while the player's scroll offset still
// counts them, an empty name shown as "Guest_" + the id, the player's own row marked.
TEST_F(LeagueStandingsTest, RowsComeOnlyWithANextResetAndLeaveOutScoresOfZero) {
  StartTheLeague();
  ASSERT_TRUE(Bind());
  ASSERT_TRUE(StepUntil(30, [&] { return !Panel().leaderboardInProgress; }));
  const std::string lMe = Manager().CurrentUser().ID();
  const std::vector<json> lRows = {Row("A", 0, 50, "Ann"), Row("B", 1, 0, "Bob"), Row("C", 2, -3, "Cy"),
                                   Row(lMe, 3, 20, "Robin"), Row("D", 4, 10)};

  Panel().GetLeaderboardSuccess(Answer(lRows, false));
  EXPECT_TRUE(Rows().empty()) << "no next reset: no rows, whatever the answer holds";

  Panel().GetLeaderboardSuccess(Answer(lRows));
  Step();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1 Ann 50 Portrait_Sam ▲ up to Silver League", "4 Robin 20 Portrait_Sam Bronze League (you)",
                                              "5 Guest_D 10 Portrait_Sam Bronze League"}));
  EXPECT_FLOAT_EQ(Panel().contentPosYStart, 3 * Panel().rowHeight) << "the rows left out count for the offset";
  EXPECT_EQ(RowAt(1).background.Get()->GetSprite(), "LeagueRow_Player");
  EXPECT_EQ(Lines("Leaderboard: League_rank_0 returned with 5 entries."), 2);

  // A fetch replaces every row with the backend's: the player's own score.
  Admin().SetScore(lMe, "League_rank_0", 7);
  Panel().GetLeaderBoard(0, 100);
  ASSERT_TRUE(StepUntil(30, [&] { return !Panel().leaderboardInProgress; }));
  Step();
  EXPECT_EQ(Rows(), std::vector<std::string>{"1 Guest_" + lMe + " 7 Portrait_Sam ▲ up to Silver League (you)"});
}

// The arrow and the medal of each rank: the top tenth goes up a tier and the ranks from 70% down go
// down, by the cached size (at least 10), never above tier 2 or below tier 0, and neither while the
// worst player's id is unknown.
TEST_F(LeagueStandingsTest, ArrowsAndMedalsFollowTheTierBoundsOfTheCachedSize) {
  struct Case {
    const char* name;
    int position, size, tier;
    bool worstKnown;
    const char* shown;  // the row's tier words
    const char* medal;
  };
  const Case kCases[] = {
      {"rank 1 of a board of 5 counts as of 10: up", 0, 5, 0, true, "▲ up to Silver League", "Medal_Silver"},
      {"rank 2 of 5 (of 10): 0.2, stays", 1, 5, 0, true, "Bronze League", "Medal_Bronze"},
      {"rank 3 of 30: 0.1, up", 2, 30, 1, true, "▲ up to Gold League", "Medal_Gold"},
      {"rank 4 of 30: stays", 3, 30, 1, true, "Silver League", "Medal_Silver"},
      {"rank 1 at tier 2: no higher tier", 0, 10, 2, true, "Gold League", "Medal_Gold"},
      {"rank 7 of 10 at tier 1: down", 6, 10, 1, true, "▼ down to Bronze League", "Medal_Bronze"},
      {"rank 10 of 10 at tier 0: no lower tier", 9, 10, 0, true, "Bronze League", "Medal_Bronze"},
      {"rank 1 while the worst player is unknown", 0, 10, 0, false, "Bronze League", "Medal_Bronze"},
      {"rank 10 at tier 2 while unknown", 9, 10, 2, false, "Gold League", "Medal_Gold"},
  };
  StartTheLeague();
  ASSERT_TRUE(Bind());
  ASSERT_TRUE(StepUntil(30, [&] { return !Panel().leaderboardInProgress; }));
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    SetTier(c.tier);
    Entry().leaderboardSize = c.size;
    PlayFabLeaderboard::WORST_PLAYER_ID = c.worstKnown ? "W-1" : PlayFabLeaderboard::NO_ID;
    Panel().GetLeaderboardSuccess(Answer({Row("A", c.position, 10, "Ann")}));
    ASSERT_EQ(Panel().leaderboard.size(), 1u);
    EXPECT_EQ(Rows()[0], "" + std::to_string(c.position + 1) + " Ann 10 Portrait_Sam " + c.shown);
    EXPECT_EQ(RowAt(0).targetTier.Get()->GetSprite(), c.medal);
    const bool lArrow = std::string(c.shown).starts_with("▲") || std::string(c.shown).starts_with("▼");
    EXPECT_EQ(RowAt(0).arrowIcon.Get()->IsEnabled(), lArrow);
    if (lArrow) {
      EXPECT_EQ(RowAt(0).arrowIcon.Get()->GetSprite(), std::string(c.shown).starts_with("▲") ? "League_ArrowUp" : "League_ArrowDown");
    }
    ClearRows();
  }
  EXPECT_EQ(PlayFabLeaderboard::DivisorOf(0), 10);
  EXPECT_EQ(PlayFabLeaderboard::DivisorOf(10), 10);
  EXPECT_EQ(PlayFabLeaderboard::DivisorOf(11), 11);
}

// The portrait id is the piece of the first tag after the last title id + "."; a tag without it is
// the id as it stands; no tag is the default portrait; an unknown id shows the default portrait.
TEST(LeagueStandingsPortraits, TheFirstTagNamesThePortrait) {
  struct Case {
    const char* tag;
    const char* id;
  };
  for (const Case& c : {Case{"title.JR001.portrait_goldie", "portrait_goldie"}, Case{"portrait_maggie", "portrait_maggie"},
                        Case{"title.JR002.portrait_goldie", "title.JR002.portrait_goldie"},
                        Case{"title.JR001.x.title.JR001.portrait_sam", "portrait_sam"}, Case{"title.JR001.", ""},
                        Case{"", "portrait_default"}}) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(PlayFabLeaderboard::PortraitIdOf(c.tag, "JR001", "portrait_default"), c.id);
  }
}

// A fetch asks around the logged-in player for up to 100 rows with names, tags and avatars; while
// logged out nothing goes out and the fetch is not left running, so the next one online goes out.
TEST_F(LeagueStandingsTest, AFetchWhileLoggedOutIsNotLeftRunning) {
  // The league on from a feed read before any login.
  Events().OnTitleDataSuccess(json{{"data", {{"activeEvents", FeedOf("league", kStandingsSeasonEnd)}}}});
  SetLevel(20);
  ParkStart();
  ASSERT_FALSE(Manager().IsLoggedIn());
  ASSERT_TRUE(Bind());
  EXPECT_FALSE(Panel().leaderboardInProgress);
  EXPECT_EQ(Lines("Leaderboard: League_rank_0 cannot be fetched while offline; the rows stay as they are."), 1);
  EXPECT_EQ(Fetches(), 0u);

  ASSERT_TRUE(LogIn());
  Panel().GetLeaderBoard(0, 100);
  EXPECT_TRUE(Panel().leaderboardInProgress);
  ASSERT_EQ(Fetches(), 1u);
  const json lRequest = Sent("GetLeaderboardAroundPlayer")[0];
  EXPECT_EQ(lRequest, (json{{"statisticName", "League_rank_0"},
                            {"maxResultsCount", 100},
                            {"profileConstraints",
                             {{"showDisplayName", true}, {"showAvatarUrl", true}, {"showTags", true}, {"showLinkedAccounts", false}}}}));
  EXPECT_TRUE(StepUntil(30, [&] { return !Panel().leaderboardInProgress; }));
}

// A fetch error while "League" is open is shown at once; one that comes while it is closed waits for
// the next show, which closes "League" and shows it once: the show after that opens the standings and
// fetches again.
TEST_F(LeagueStandingsTest, AFetchErrorIsShownOnceAndTheNextShowFetchesAgain) {
  StartTheLeague();
  Admin().SetScore(Manager().CurrentUser().ID(), "League_rank_0", 7);
  BackendClient::Current().ScriptError("GetLeaderboardAroundPlayer", backend::kServiceUnavailable, 1);
  ASSERT_TRUE(Bind());
  ASSERT_TRUE(StepUntil(30, [&] { return !Panel().leaderboardInProgress; }));
  ASSERT_TRUE(Panel().error.has_value());
  const std::string kMessage = "Unable to fetch leaderboard. \n \n Error Code: 1123 (ServiceUnavailable)";

  const size_t lBefore = StandingsFetches();
  MenuManager::Instance()->ShowMenu(PlayFabLeaderboard::kMenu);
  Step();
  EXPECT_EQ(PopupMessage(), kMessage);
  EXPECT_FALSE(MenuManager::Instance()->menuStack.Get()->Contains(LeagueMenu()));
  EXPECT_EQ(StandingsFetches(), lBefore) << "the show that reports the error fetches nothing";
  MenuManager::Instance()->CloseMenu();

  MenuManager::Instance()->ShowMenu(PlayFabLeaderboard::kMenu);
  Step();
  EXPECT_TRUE(Current(PlayFabLeaderboard::kMenu)) << "the error was reported: the standings open";
  EXPECT_EQ(StandingsFetches(), lBefore + 1);
  ASSERT_TRUE(StepUntil(30, [&] { return !Panel().leaderboardInProgress; }));
  EXPECT_FALSE(Panel().leaderboard.empty());

  // An error while the standings are open: at once, and nothing is stored for later.
  BackendClient::Current().ScriptError("GetLeaderboardAroundPlayer", backend::kServiceUnavailable, 1);
  Panel().GetLeaderBoard(0, 100);
  ASSERT_TRUE(StepUntil(30, [&] { return !Panel().leaderboardInProgress; }));
  EXPECT_EQ(PopupMessage(), kMessage);
  EXPECT_FALSE(Panel().error.has_value());
  // Back from the popup the standings stay open without another fetch.
  const size_t lOpen = StandingsFetches();
  MenuManager::Instance()->CloseMenu();
  Step(3);
  EXPECT_TRUE(Current(PlayFabLeaderboard::kMenu));
  EXPECT_EQ(StandingsFetches(), lOpen);
}

// A social-picture portrait's avatar is fetched only from the backend's own picture store; any other
// address shows the default portrait with no fetch; the local player's own social picture never
// stands in for another player's.
TEST_F(LeagueStandingsTest, AvatarsComeOnlyFromTheBackendsPictureStore) {
  Admin().SeedSocialAccount("fb-ann", "Ann", "secret-ann");
  StartTheLeague();
  LogInToTheSocialNetwork("fb-robin");
  ASSERT_TRUE(Bind());
  ASSERT_TRUE(StepUntil(30, [&] { return !Panel().leaderboardInProgress; }));
  PlayerPortraitManager::Instance()->SetFacebookImage("social://pictures/me");
  const std::string kTag = "title.JR001.portrait_social";
  struct Case {
    const char* name;
    const char* avatar;
    bool fetched;
  };
  for (const Case& c : {Case{"a web address", "http://pictures.example/ann.png", false},
                        Case{"a path behind the store's prefix", "social://pictures/fb-ann/../x", false},
                        Case{"no address", "", false}}) {
    SCOPED_TRACE(c.name);
    const size_t lPending = BackendClient::Current().PendingCount();
    Panel().GetLeaderboardSuccess(Answer({Row("A", 0, 10, "Ann", kTag, c.avatar)}));
    EXPECT_EQ(BackendClient::Current().PendingCount(), lPending) << "no fetch";
    EXPECT_EQ(RowAt(0).portraitImage.Get()->GetSprite(), "Portrait_Sam");
    ClearRows();
    Step();
  }
  // The backend's own picture arrives and replaces the default portrait.
  Panel().GetLeaderboardSuccess(Answer({Row("A", 0, 10, "Ann", kTag, "social://pictures/fb-ann")}));
  EXPECT_EQ(RowAt(0).portraitImage.Get()->GetSprite(), "Portrait_Sam");
  ASSERT_TRUE(StepUntil(30, [&] { return RowAt(0).portraitImage.Get()->GetSprite() == "social://pictures/fb-ann"; }));
  EXPECT_EQ(Rows()[0], "1 Ann 10 Photo ▲ up to Silver League");
  // A picture the store does not have keeps the default portrait.
  ClearRows();
  Panel().GetLeaderboardSuccess(Answer({Row("B", 0, 10, "Bo", kTag, "social://pictures/nobody")}));
  Step(10);
  EXPECT_EQ(RowAt(0).portraitImage.Get()->GetSprite(), "Portrait_Sam");
  EXPECT_EQ(Lines("Leaderboard: no avatar picture ("), 1);
}

// A panel that lacks a part says which and never fetches; its title, medal and ribbon are still set.
TEST_F(LeagueStandingsTest, AnIncompletePanelSaysWhatIsMissingAndNeverFetches) {
  StartTheLeague();
  SetTier(1);
  PlayFabLeaderboard& lPanel = Panel();
  lPanel.leaderboardEntryObj = {};
  lPanel.timeTillResetTexts.clear();
  const size_t lBefore = StandingsFetches();
  EXPECT_FALSE(Bind());
  EXPECT_EQ(Lines("No entry object was assigned to the League_rank_1 leaderboard!"), 1);
  EXPECT_EQ(Lines("No reset text object was assigned to the League_rank_1 leaderboard!"), 1);
  EXPECT_FALSE(lPanel.isInitialized);
  lPanel.GetLeaderBoard(0, 100);
  EXPECT_EQ(StandingsFetches(), lBefore);
  EXPECT_EQ(lPanel.tierTitle.Get()->GetText(), "Silver League");
  EXPECT_EQ(lPanel.tierIcon.Get()->GetSprite(), "Medal_Silver");
  EXPECT_EQ(lPanel.leaderboardTitle.Get()->GetText(), "Weekly League");
}

// The countdown follows the server clock to the league's end every frame.
TEST_F(LeagueStandingsTest, TheCountdownRunsToTheLeaguesEnd) {
  StartTheLeague();
  ASSERT_TRUE(Bind());
  MenuManager::Instance()->ShowMenu(PlayFabLeaderboard::kMenu);
  Step();
  const std::string lFirst = Panel().timeTillResetTexts[0].Get()->GetText();
  EXPECT_EQ(lFirst, Utilities::GetTimeDifference(DateTime::Parse(Events().LeagueEvents().Active("weekly_league")->endTime)));
  EXPECT_TRUE(lFirst.starts_with("2 d, ")) << lFirst;
}
