// The login road on the embedded backend: the version gate, the login screen's steps and its bounded
// retry, the title data's order and its failure, the new account's guest name, the social link's
// conflict road and its end without a link, and the post-login step's order.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OnlineFixture.h"
#include "app/playerdata/ItemManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/PlayerConfig.h"
#include "app/playerdata/SaveFile.h"
#include "app/playerdata/DeviceId.h"
#include "engine/GameObject.h"
#include "engine/StoredSettings.h"
#include "online/Login.h"
#include "online/LoginController.h"
#include "online/LoginNeighbours.h"
#include "online/OnlineNeighbours.h"
#include "online/PlayerCache.h"
#include "online/PlayerPortraitManager.h"
#include "online/ProfileChangeScript.h"
#include "services/FacebookSdk.h"

namespace {

using nlohmann::json;

// Runs the login code against an embedded backend and checks which requests go out, which
// callbacks are heard and in what order; the version comparison is tested alone first. Most screen
// tests seed or script the backend, install recording hooks, add the login screen and step the
// world until it is ready. Tests that need existing backend tables log in once, change the title
// data and restart the world, so that the login under test starts afresh. The hooks, the
// linked-account flags, the social login state and the client options outlive a test, so the
// fixture clears them.
TEST(VersionGate, PartsCompareAsNumbersAndABadPartPassesWithAWarning) {
  struct Case {
    const char* min;
    const char* current;
    bool passes;
    const char* warning;  // "" for none
  };
  // Parts compare as numbers, from left to right: "1.2" against "1.10" passes because 2 is below
  // 10, and "1.02" equals "1.2". A part that is no number, or that overflows like 99999999999,
  // lets the player through with a warning. So does a minimum with more parts than the current
  // version once the shared parts are equal.
  const std::vector<Case> kCases{
      {"1.2", "1.10", true, ""},
      {"2.0", "1.9.9", false, ""},
      {"1.02", "1.2", true, ""},
      {"1.2", "1.2", true, ""},
      {"1.3", "1.2", false, ""},
      {"1.0.5", "1.0.5.1", true, ""},
      {"1.2.3", "1.2", true, "[PLAYFAB] - Minimum supported version is longer than current version!"},
      {"1.a", "1.2", true, "[PLAYFAB] - Minimum supported version contains unparsable value!"},
      {"1.2", "1.b", true, "[PLAYFAB] - Current version contains unparsable value!"},
      {"1.99999999999", "1.2", true, "[PLAYFAB] - Minimum supported version contains unparsable value!"},
  };
  for (const Case& c : kCases) {
    // A new capture for each case, so one case's warning cannot count for the next.
    LogCapture lLog;
    EXPECT_EQ(LoginController::ProcessMinVersion(c.min, c.current), c.passes) << c.min << " against " << c.current;
    const std::vector<std::string> lWarnings = lLog.Texts(LogLevel::Warning);
    EXPECT_EQ(lWarnings, std::string(c.warning).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning})
        << c.min << " against " << c.current;
  }
}

class LoginRoad : public OnlineFixture {
 protected:
  void SetUp() override {
    BackendClientOptions lOptions;
    lOptions.development = true;  // scripted failures and the social login's account pick
    // Set before the base fixture starts, so that what it brings up already runs under these
    // options.
    BackendClient::Configure(lOptions);
    OnlineFixture::SetUp();
    FacebookSdk::ResetForTests();
    PlayFabManager::LinkedAccounts() = {};
    // Called for its effect, not its result: it brings the manager up. Tests that restart the
    // world call it again.
    Manager();
  }
  void TearDown() override {
    // The hooks hold references to locals of the test body, which are gone by now. They are
    // dropped before the base fixture takes the world down, so nothing can call into them during
    // that work.
    LoginNeighbours::Reset();
    OnlineNeighbours::Reset();
    FacebookSdk::ResetForTests();
    PlayFabManager::LinkedAccounts() = {};
    OnlineFixture::TearDown();
    BackendClient::ResetConfiguration();
  }
  PersistentGameData& AddPlayerData() {
    auto lConfig = PlayerConfig::Load();
    EXPECT_TRUE(lConfig);
    GameObject& lObject = GameObject::Create("PlayerData");
    lObject.AddComponent<ItemManager>(lConfig->lifeCapItems, lConfig->miscCatalogue);
    return lObject.AddComponent<PersistentGameData>(*lConfig);
  }
  LoginController& AddLoginScreen() { return GameObject::Create("Login").AddComponent<LoginController>(); }
  // The social network's development account this process logs in as.
  void UseSocialAccount(const std::string& aId) {
    // The backend account and the stored development login must carry the same id and password, or
    // the social login would not match the seeded account.
    Admin().SeedSocialAccount(aId, "Ann", "secret");
    StoredSettings::SetString(FacebookSdk::kDevUserSetting, aId);
    StoredSettings::SetString(FacebookSdk::kDevPasswordSetting, "secret");
  }
  // The logins and links sent, in order ("forced" when the force-link flag was set).
  std::vector<std::string> Road() const {
    std::vector<std::string> lOut;
    for (const auto& [lOperation, lRequest] : mRequests)
      if (lOperation.find("Login") != std::string::npos || lOperation.find("Link") != std::string::npos)
        lOut.push_back(lOperation + (lRequest.value("forceLink", false) ? " forced" : ""));
    return lOut;
  }
  static std::string Named(const std::string& aWhat, const backend::Error& aError) {
    return aWhat + " " + std::to_string(aError.code);
  }
};

TEST_F(LoginRoad, TheScreenLogsInReadsTheTitleDataInOrderResetsTheLapsedStatisticAndOffersItsButtons) {
  ASSERT_TRUE(LogIn());  // the backend's tables exist
  Admin().SetTitleData("minVersion", "1.0");
  Admin().SetTitleData("activeEvents", "[]");
  Admin().SetTitleData("worstPlayerId", "W-1");
  Admin().SetTitleData("hotfix", "{}");
  World().Restart();
  // Drops the requests of the preparing login, so the counts below cover only the login screen's
  // own run.
  mRequests.clear();
  PersistentGameData& lData = AddPlayerData();
  std::vector<std::string> lOrder;
  // The three hooks write into one list, which turns the order of separate systems into a single
  // comparison.
  lData.ListenForHotfix([&](const HotfixGameData&) { lOrder.push_back("hotfix"); });
  OnlineNeighbours::Current().liveEventTitleData = [&](const json&) { lOrder.push_back("activeEvents"); };
  LoginNeighbours::Current().setWorstPlayerId = [&](const std::string& aId) { lOrder.push_back("worst " + aId); };
  LoginNeighbours::Current().liveEventNoFeed = [&] { lOrder.push_back("no feed"); };
  Manager();
  LoginController& lScreen = AddLoginScreen();
  Step();
  // One step is enough to send the login but not to finish it, so the first progress text is still
  // showing.
  EXPECT_EQ(lScreen.ProgressText(), "Logging in...");
  ASSERT_TRUE(StepUntil(60, [&] { return lScreen.IsReady(); }));
  // The absence of "no feed" matters too: that hook is for a feed that could not be read, and here
  // it was.
  EXPECT_EQ(lOrder, (std::vector<std::string>{"hotfix", "activeEvents", "worst W-1"}));
  ASSERT_EQ(Sent("UpdatePlayerStatistics").size(), 1u);
  EXPECT_EQ(Sent("UpdatePlayerStatistics")[0]["statistics"][0]["statisticName"], "Lapsed_Player_Value");
  EXPECT_EQ(Sent("UpdatePlayerStatistics")[0]["statistics"][0]["value"], 0);
  EXPECT_EQ(LoginNeighbours::WorstPlayerId(), "W-1");
  EXPECT_TRUE(Login::IsLoggedIn());
}

// Title data without "activeEvents" still reaches the live events: an empty feed, which was read.
TEST_F(LoginRoad, TitleDataWithoutTheFeedKeyIsHandedToTheLiveEventsAsAnEmptyFeed) {
  ASSERT_TRUE(LogIn());
  // An empty optional takes the key out of the title data, which is different from storing an
  // empty list.
  Admin().SetTitleData("activeEvents", std::nullopt);
  World().Restart();
  std::vector<std::string> lSeen;
  OnlineNeighbours::Current().liveEventTitleData = [&](const json& aAnswer) {
    // The hook is handed the answer as it came, with the key absent, and the receiver has to treat
    // that as an empty feed.
    lSeen.push_back(aAnswer["data"].contains("activeEvents") ? "feed" : "no key");
  };
  LoginNeighbours::Current().liveEventNoFeed = [&] { lSeen.push_back("no feed"); };
  Manager();
  LoginController& lScreen = AddLoginScreen();
  ASSERT_TRUE(StepUntil(60, [&] { return lScreen.IsReady(); }));
  EXPECT_EQ(lSeen, std::vector<std::string>{"no key"});
}

TEST_F(LoginRoad, BelowTheMinimumVersionTheScreenStopsBeforeTheRestOfTheTitleData) {
  ASSERT_TRUE(LogIn());
  // Far above the running version, so the gate has to close.
  Admin().SetTitleData("minVersion", "99.0");
  Admin().SetTitleData("worstPlayerId", "W-1");
  World().Restart();
  mRequests.clear();
  std::vector<std::string> lOrder;
  LoginNeighbours::Current().setWorstPlayerId = [&](const std::string& aId) { lOrder.push_back("worst " + aId); };
  Manager();
  GameObject& lCanvas = GameObject::Create("UnsupportedVersion");
  // Starts hidden, so finding it active later proves that the screen switched it on.
  lCanvas.SetActive(false);
  LoginController& lScreen = AddLoginScreen();
  lScreen.UnsupportedVersionCanvas = &lCanvas;
  // The screen never becomes ready here, so there is no condition to wait for and the test runs a
  // fixed time instead.
  StepSeconds(2);
  EXPECT_TRUE(lCanvas.ActiveSelf());
  EXPECT_FALSE(lScreen.IsReady()) << "the continue button stays unusable";
  EXPECT_EQ(lScreen.ProgressText(), "Fetching data...");
  // The gate comes before the other title data is used, so neither the worst player's id nor the
  // statistic reset may get through, although the login itself worked.
  EXPECT_TRUE(lOrder.empty());
  EXPECT_TRUE(Sent("UpdatePlayerStatistics").empty());
  EXPECT_TRUE(Log().Contains("Error: Version of Joyridge is no longer supported! Update to the latest version."));
}

// Mend: the device login that follows 1001 is tried a few times, then the screen goes offline.
TEST_F(LoginRoad, TheDeviceLoginRetryIsBoundedThenTheScreenGoesOffline) {
  // Ten scripted refusals cover the whole retry limit. With fewer than the limit, a later attempt
  // would succeed and the screen would end up online.
  BackendClient::Current().ScriptError("LoginWithAndroidDeviceID", backend::kAccountNotFound, 10);
  LoginController& lScreen = AddLoginScreen();
  ASSERT_TRUE(StepUntil(120, [&] { return lScreen.IsReady(); }));
  // Keeps running after the screen is ready, so an attempt beyond the limit would still be
  // counted.
  StepSeconds(1);
  EXPECT_EQ(Sent("LoginWithAndroidDeviceID").size(), static_cast<size_t>(LoginController::kMaxDeviceLogins));
  // Ready means that the player can continue, not that there is a login.
  EXPECT_FALSE(Login::IsLoggedIn());
  EXPECT_TRUE(Log().ContainsPart("Playing offline on this device's save: the login failed."));
}

// Mend: a title-data error tells the live events there is no feed this run, never an empty feed.
TEST_F(LoginRoad, ATitleDataErrorIsNoFeedThisRunAndThePlayerStaysLoggedIn) {
  std::vector<std::string> lSeen;
  OnlineNeighbours::Current().liveEventTitleData = [&](const json&) { lSeen.push_back("feed"); };
  LoginNeighbours::Current().liveEventNoFeed = [&] { lSeen.push_back("no feed"); };
  // Only the title data request fails; the login before it succeeds, which is why the player is
  // still logged in at the end.
  BackendClient::Current().ScriptError("GetTitleData", backend::kServiceUnavailable);
  LoginController& lScreen = AddLoginScreen();
  ASSERT_TRUE(StepUntil(120, [&] { return lScreen.IsReady(); }));
  EXPECT_EQ(lSeen, std::vector<std::string>{"no feed"});
  EXPECT_TRUE(Login::IsLoggedIn());
  // The statistic reset follows a successful read of the title data, so a failed read must not
  // send it.
  EXPECT_TRUE(Sent("UpdatePlayerStatistics").empty());
}

TEST_F(LoginRoad, ANewAccountIsNamedGuestAndItsIdAndALaterLoginKeepsTheName) {
  PersistentGameData& lData = AddPlayerData();
  LoginController& lScreen = AddLoginScreen();
  ASSERT_TRUE(StepUntil(120, [&] { return lScreen.IsReady(); }));
  const std::string lId = Manager().CurrentUser().ID();
  // "NO_ID" is the id of a user who is not logged in. Without this check, "Guest_NO_ID" would
  // satisfy the next comparison.
  ASSERT_NE(lId, "NO_ID");
  EXPECT_EQ(lData.PlayerName(), "Guest_" + lId);
  lData.SetPlayerName("Robin");
  // A later login of the same account: the name the player chose stays.
  lScreen.LoginSuccess(json{{"playerId", lId}, {"newlyCreated", false}});
  EXPECT_EQ(lData.PlayerName(), "Robin") << "only a newly created account is named";
}

// Connecting the social network when its identity belongs to another account (1011, 1012): the road
// logs in with the social token and links this device to that account. 1184 is no such conflict.
TEST_F(LoginRoad, ALinkConflictOn1011Or1012TakesTheSocialAccountsRoadAnd1184TakesNone) {
  struct Case {
    int code;
    bool scripted;  // 1012 is the backend's own answer for a claimed identity
    std::vector<std::string> road;
    std::vector<std::string> heard;
  };
  // The device logs in and its plain link is refused. The social token then logs in to the account
  // that owns the identity, and both the social identity and this device are linked there by
  // force, since the device still belongs to the first account.
  const std::vector<std::string> kConflictRoad{"LoginWithAndroidDeviceID", "LinkFacebookAccount", "LoginWithFacebook",
                                               "LinkFacebookAccount forced", "LinkAndroidDeviceID forced"};
  // For 1012 nothing is scripted: the owner account seeded below already holds the identity, so
  // the backend refuses the link by itself. In the other two cases the scripted code is returned
  // instead.
  const std::vector<Case> kCases{
      {1011, true, kConflictRoad, {"link error 1011", "login ok"}},
      {1012, false, kConflictRoad, {"link error 1012", "login ok"}},
      {1184, true, {"LoginWithAndroidDeviceID", "LinkFacebookAccount"}, {"link error 1184"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.code);
    // Must come before the restart, so that the restarted run makes a new id. With the old one,
    // the device would log in to the account that an earlier case had linked it to.
    std::filesystem::remove(World().DataDir() / DeviceId::kFileName);  // each case a new device
    World().Restart();
    FacebookSdk::ResetForTests();
    FacebookSdk::LogOut();
    PlayFabManager::LinkedAccounts() = {};
    const std::string lSocialId = "social-" + std::to_string(c.code);
    UseSocialAccount(lSocialId);
    // This account holds the social identity, which creates the conflict, and its id tells below
    // which account the player ended on.
    const std::string lOwner = Admin().SeedAccount("", "Owner", lSocialId);
    Manager();
    mRequests.clear();
    if (c.scripted) BackendClient::Current().ScriptError("LinkFacebookAccount", c.code);
    std::vector<std::string> lHeard;
    Login lLogin;
    // The callbacks come in pairs of success and error, for the link, the social login and the
    // forced link in turn.
    lLogin.FacebookLogin([&](const json&) { lHeard.push_back("link ok"); },
                         [&](const backend::Error& e) { lHeard.push_back(Named("link error", e)); },
                         [&](const json&) { lHeard.push_back("login ok"); },
                         [&](const backend::Error& e) { lHeard.push_back(Named("login error", e)); },
                         [&](const json&) { lHeard.push_back("force ok"); },
                         [&](const backend::Error& e) { lHeard.push_back(Named("force error", e)); });
    // A fixed time rather than a wait for the expected end, so that surplus requests or callbacks
    // would show up in the comparisons.
    StepSeconds(2);
    EXPECT_EQ(Road(), c.road);
    // The last pair stays silent even when forced links were sent; on the conflict road the caller
    // hears the refused link and then the login.
    EXPECT_EQ(lHeard, c.heard);
    // 1184 ends the attempt at the refused link, so the player stays on the device's own account.
    if (c.code == 1184)
      EXPECT_NE(Manager().CurrentUser().ID(), lOwner);
    else
      EXPECT_EQ(Manager().CurrentUser().ID(), lOwner) << "the player goes on with the social identity's account";
  }
}

// Mend: the recovery road that ends without a force link calls its caller back with the error it got.
TEST_F(LoginRoad, TheRecoveryRoadThatEndsWithoutALinkNamesItsError) {
  UseSocialAccount("social-nobody");  // no backend account holds it
  // The plain link fails with 1011, which opens the recovery road, and the social login on that
  // road then fails with 1013. The force link is never reached, yet its error callback must still
  // be called, or the caller would wait forever.
  BackendClient::Current().ScriptError("LinkFacebookAccount", Login::kAccountAlreadyLinked);
  BackendClient::Current().ScriptError("LoginWithFacebook", Login::kInvalidFacebookToken);
  std::vector<std::string> lHeard;
  Login lLogin;
  lLogin.FacebookLogin({}, [&](const backend::Error& e) { lHeard.push_back(Named("link error", e)); }, {},
                       [&](const backend::Error& e) { lHeard.push_back(Named("login error", e)); },
                       [&](const json&) { lHeard.push_back("force ok"); },
                       [&](const backend::Error& e) { lHeard.push_back(Named("force error", e)); });
  StepSeconds(2);
  // 1013 drops the token; the unlink of this account's social identity answers 1014 (it has none).
  EXPECT_EQ(lHeard, (std::vector<std::string>{"link error 1011", "login error 1013", "force error 1014"}));
  EXPECT_FALSE(FacebookSdk::CurrentAccessToken());
}

TEST_F(LoginRoad, ThePostLoginStepRunsInItsOrder) {
  PersistentGameData& lData = AddPlayerData();
  bool lSaved = false;
  // Gives the login a local save to load; the check after it confirms that saving alone does not
  // fill LocalFile().
  lData.SaveData([&](PersistentGameData::VoidAsyncOp&) { lSaved = true; });  // a save on this device
  ASSERT_TRUE(StepUntil(60, [&] { return lSaved; }));
  ASSERT_FALSE(lData.LocalFile()) << "read at the login";
  std::vector<std::string> lSteps;
  // The hook writes no log line of its own, so it records how many lines existed when it was
  // called. That count places the call among the logged steps.
  OnlineNeighbours::Current().adUserLogin = [&](const std::string& aId) {
    lSteps.push_back("ad login " + aId + " after " + std::to_string(Log().Lines().size()) + " lines");
  };
  auto lCloud = std::make_shared<PersistentGameData::SaveFile>();
  lCloud->deviceId = "another-device";
  lCloud->level = 7;
  // A login answer made by hand and passed straight to the success handler, so no request is
  // needed. Platform 9 is logged below as Facebook and platform 11 as AndroidDevice.
  const json lResult{{"playerId", "P-1"},
                     {"infoResultPayload",
                      {{"playerProfile", {{"tags", {"portrait_sam"}}, {"linkedAccounts", {{{"platform", 9}}, {{"platform", 11}}}}}},
                       {"userData", {{"Save", {{"value", lCloud->ToJson()}}}}}}}};
  // The checks below address the first lines by index, so earlier lines have to go.
  Log().Clear();
  Login::PFLoginSuccess(lResult);
  std::vector<std::string> lLines;
  for (const LogLine& lLine : Log().Lines()) lLines.push_back(lLine.text);
  // Fatal, because the next checks index into the list.
  ASSERT_GE(lLines.size(), 7u);
  EXPECT_TRUE(lLines[0].starts_with("Login time: "));
  EXPECT_EQ(lLines[1], "Logged in with ID: P-1");
  // Returns the index of the first line that equals the text. A missing line is reported by name
  // and gives -1, which cannot pass as a later step.
  auto At = [&](const std::string& aText) {
    for (size_t i = 0; i < lLines.size(); ++i)
      if (lLines[i] == aText) return static_cast<int>(i);
    ADD_FAILURE() << "missing: " << aText;
    return -1;
  };
  const int lLoad = At("We started the load local save routine!");
  const int lTags = At("Player Tags: | portrait_sam | ");
  const int lLinks = At("Linked Accounts: | Facebook | | AndroidDevice | ");
  const int lFlags = At("Facebook Linked: True , Apple Linked: False");
  const int lCloudSet = At("setting cloud save");
  EXPECT_LT(1, lLoad);
  ASSERT_EQ(lSteps.size(), 1u);
  // The ad login comes directly after the load line: if that line has index 2, three lines exist
  // at the call.
  EXPECT_EQ(lSteps[0], "ad login P-1 after " + std::to_string(lLoad + 1) + " lines");
  // The comparisons form a chain, local load, tags, links, flags and cloud save, so a step that
  // moves breaks the pair it belongs to. Other lines may come between them.
  EXPECT_LT(lLoad, lTags);
  EXPECT_LT(lTags, lLinks);
  EXPECT_LT(lLinks, lFlags);
  EXPECT_LT(lFlags, lCloudSet);
  EXPECT_TRUE(PlayFabManager::LinkedAccounts().facebook);
  EXPECT_TRUE(PlayFabManager::LinkedAccounts().androidDevice);
  EXPECT_TRUE(lData.MergedAccounts()) << "decided inside the hand-over, before the save-sync offer";
}

// Mend: a confirmed portrait switch publishes the portrait id as text, and a player cache reads it.
TEST_F(LoginRoad, AConfirmedPortraitSwitchIsPublishedAsItsIdAndAPlayersCacheReadsIt) {
  PersistentGameData& lData = AddPlayerData();
  // The switch is sent to the backend, so the player has to be logged in before confirming;
  // offline nothing is switched.
  ASSERT_TRUE(LogIn());
  ASSERT_TRUE(GameObject::Create("Portraits").AddComponent<PlayerPortraitManager>().LoadCatalogue());
  GameObject& lRoot = GameObject::Create("ProfileChange");
  ProfileChangeScript& lMenu = lRoot.AddComponent<ProfileChangeScript>();
  UIProfilePicButton& lGoldie = GameObject::Create("Portrait_goldie", &lRoot.GetTransform()).AddComponent<UIProfilePicButton>();
  lGoldie.portraitId = "portrait_goldie";
  lGoldie.profileScript = &lMenu;
  Step();
  lGoldie.reportPressed();
  lMenu.ReportConfirmButtonPressed();
  // The saved id changes only some steps after confirming, so the test waits for it and then gives
  // the remaining work a few more steps.
  ASSERT_TRUE(StepUntil(30, [&] { return lData.PlayerPortraitId() == "portrait_goldie"; }));
  Step(3);
  const std::string lId = Manager().CurrentUser().ID();
  // Read from the table itself, to prove that the stored value is the bare id and not JSON or an
  // image.
  EXPECT_EQ(Rows("SELECT value FROM user_data WHERE player_id = $1 AND data_key = 'Portrait'", {lId}),
            (std::vector<std::vector<std::string>>{{"portrait_goldie"}}));
  EXPECT_EQ(lMenu.Confirmed(), &lGoldie);
  // Emptied so that the lookup cannot be answered from memory and has to read the published value.
  PlayerCacheCollection::Current().Clear();
  PlayerCacheCollection::PlayerPtr lPlayer;
  std::string lSeen;
  // False means that the player was not cached and the answer will come through a callback, so
  // lPlayer is not used here.
  EXPECT_FALSE(PlayerCacheCollection::Current().GetOrQueryPlayer(
      lId, lPlayer, [&](PlayerCacheCollection::PlayerPtr aPlayer) { lSeen = aPlayer->playerPortrait; },
      [&](const backend::Error& e) { lSeen = Named("error", e); }));
  // An error fills lSeen as well, so a failed query ends the wait at once and its code appears in
  // the comparison.
  ASSERT_TRUE(StepUntil(30, [&] { return !lSeen.empty(); }));
  EXPECT_EQ(lSeen, "portrait_goldie");
  // The collection outlives this test, so the fetched player is removed for the tests that follow.
  PlayerCacheCollection::Current().Clear();
}

}  // namespace
