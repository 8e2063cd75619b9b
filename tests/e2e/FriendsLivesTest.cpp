// Lives between social friends, played by the real programs: one joyridge-backend server and a joyridge
// process per player (each with its own data folder, run one after the other on its command script
// over HTTP). Ann and Bea are friends; Cal is Bea's friend but not Ann's. Ann asks Bea for a life, Bea
// sees the ask in her friends list and sends one, Ann claims it and her lives rise by one; a restart
// finds nothing to claim again; Cal sees no request and the backend refuses him Ann's.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/Crypto.h"
#include "engine/Json.h"
#include "joyridge/SourcePaths.h"
#include "services/BackendClient.h"
#include "support/BackendProcess.h"
#include "support/ParkRoadScript.h"
#include "support/ShownPanels.h"
#include "support/StoreRows.h"
#include "support/TestWorld.h"
#include "backend/store/Store.h"

namespace {

using backend_test::BackendProcess;
using nlohmann::json;

constexpr double kNetworkWait = 30.0;  // the most a direct call waits for its loopback answer
// The road to the park of a first run that links the social account on the login screen.
const std::string kFirstRun = std::string(ParkRoad::kToStart) + ParkRoad::kConsent +
                              "frames 8\npress Connect\nframes 2\npress FacebookButton\nframes 12\npress Continue\n" +
                              ParkRoad::ThroughLoading(6);
constexpr const char* kOpenFriends = "press FriendsButton\nframes 30\nshow\n";
constexpr const char* kEscape = "\x1b";

class FriendsLives : public ::testing::Test {
 protected:
  void SetUp() override {
    mDir = std::filesystem::temp_directory_path() / ("joyridge-friends-" + backend::crypto::RandomHex(6));
    std::filesystem::create_directories(mDir);
    mDb = "sqlite:" + (mDir / "backend.sqlite").string();
    mServer = std::make_unique<BackendProcess>(mDb);
    ASSERT_TRUE(mServer->Started());
    Admin({"seed-social", "ann-social", "Ann", "--password", "secret-ann"});
    // Bea's name carries an escape sequence: it reaches Ann's terminal as text, never obeyed.
    Admin({"seed-social", "bea-social", std::string("Bea") + kEscape + "[31m", "--password", "secret-bea"});
    Admin({"seed-social", "cal-social", "Cal", "--password", "secret-cal"});
    Admin({"befriend", "ann-social", "bea-social"});
    Admin({"befriend", "bea-social", "cal-social"});
    for (const char* lWho : {"ann", "bea", "cal"}) NewPlayer(lWho);
  }
  void TearDown() override {
    mServer.reset();
    std::error_code lEc;
    std::filesystem::remove_all(mDir, lEc);
  }

  void Admin(const std::vector<std::string>& aCommand) {
    std::vector<std::string> lArgs{"--db", mDb};
    lArgs.insert(lArgs.end(), aCommand.begin(), aCommand.end());
    std::string lOut, lErr;
    ASSERT_EQ(BackendProcess::Run(lArgs, &lOut, &lErr), 0) << lErr;
  }
  // A player's first run links its social account on the login screen; then its save is that of a
  // player past the first levels with lives below the maximum, which the next run uploads.
  void NewPlayer(const std::string& aWho) {
    std::filesystem::create_directories(mDir / aWho);
    std::ofstream(mDir / aWho / "settings.json")
        << json{{"SocialDevUserId", aWho + "-social"}, {"SocialDevPassword", "secret-" + aWho}}.dump();
    Play(aWho, kFirstRun);
    SetSave(aWho, "level", "2");
    SetSave(aWho, "lastTutorialCompleted", "2");
    SetSave(aWho, "playerName", "\"" + aWho + "\"");
    Play(aWho, ParkRoad::BackToThePark(6));  // the backend's public "Level" is the new level
    SetSave(aWho, "lives", "3");
    // The next life well away (a reset time of a whole half hour reads as 0 when the load falls in the
    // second the save was written).
    SetSave(aWho, "livesResetTime", "1700.0");
    ShareSave(aWho);
  }
  // One run of the game program on a player's data folder; its standard output (its error stream is
  // aExpectedErrors).
  std::string Play(const std::string& aWho, const std::string& aScript, const std::string& aExpectedErrors = "") {
    const auto lScript = mDir / (aWho + "-play.txt");
    std::ofstream(lScript) << aScript;
    std::string lOut, lErr;
    const int lStatus = backend_test::RunProgram(
        JOYRIDGE_GAME_PROGRAM, {"--content", JOYRIDGE_SOURCE_CONTENT, "--data", (mDir / aWho).string(), "--seed", "7",
                                "--dev", "--backend", mServer->Url(), "--script", lScript.string()},
        &lOut, &lErr);
    EXPECT_EQ(lStatus, 0) << aWho << ": " << lErr;
    EXPECT_EQ(lErr, aExpectedErrors) << aWho;
    return lOut;
  }
  json Save(const std::string& aWho) {
    std::stringstream lText;
    lText << std::ifstream(mDir / aWho / "savefile.gls").rdbuf();
    return json::parse(lText.str());
  }
  void SetSave(const std::string& aWho, const std::string& aMember, const std::string& aValue) {
    const auto lPath = mDir / aWho / "savefile.gls";
    std::stringstream lText;
    lText << std::ifstream(lPath).rdbuf();
    std::string lSave = lText.str();
    const std::string lKey = "\"" + aMember + "\":";
    const size_t lAt = lSave.find(lKey);
    ASSERT_NE(lAt, std::string::npos) << aMember << " is not in " << aWho << "'s save";
    lSave.replace(lAt, lSave.find_first_of(",}", lAt) - lAt, lKey + aValue);
    std::ofstream(lPath) << lSave;
  }
  // The backend's copy of the save becomes the local one, as if the game had uploaded the edit.
  void ShareSave(const std::string& aWho) {
    std::stringstream lText;
    lText << std::ifstream(mDir / aWho / "savefile.gls").rdbuf();
    auto lStore = backend::Store::Open(mDb);
    StoreRows(*lStore,
              "UPDATE user_data SET value = $1 WHERE data_key = 'Save' AND player_id = "
              "(SELECT player_id FROM identities WHERE kind = 'facebook' AND platform_user_id = $2)",
              {lText.str(), aWho + "-social"});
  }
  std::vector<std::vector<std::string>> Rows(const std::string& aSql) {
    auto lStore = backend::Store::Open(mDb);
    return StoreRows(*lStore, aSql, {});
  }
  // The last friends-list panel a run showed.
  static std::string LastFriendList(const std::string& aOut) { return LastPanel(aOut, "FriendList").Text(); }
  static std::string LivesLine(const std::string& aOut, size_t aFrom = 0) {
    const size_t lAt = aOut.find("  Lives ", aFrom);
    return lAt == std::string::npos ? std::string() : aOut.substr(lAt, aOut.find('\n', lAt) - lAt);
  }

  std::filesystem::path mDir;
  std::string mDb;
  std::unique_ptr<BackendProcess> mServer;
};

TEST_F(FriendsLives, AnAskedLifeIsSentClaimedOnceAndSeenByNoOneElse) {
  // Ann asks Bea, her one friend, for a life.
  const std::string lAsk = Play("ann", ParkRoad::BackToThePark(6) + kOpenFriends + "press Friend1\nframes 2\npress AskFriends\nframes 10\nshow\n");
  const std::string lAnnsList = LastFriendList(lAsk);
  EXPECT_NE(lAnnsList.find("1 Bea\\x1B[31m Level 3 [picture] asked for a life> Friend1"), std::string::npos) << lAsk;
  EXPECT_EQ(lAsk.find(kEscape), std::string::npos) << "the name's escape reaches the terminal as text";
  EXPECT_EQ(Rows("SELECT from_id, to_id, data FROM social_requests"),
            (std::vector<std::vector<std::string>>{{"ann-social", "bea-social", "ASK_FRIEND"}}));

  // Bea sees the ask and sends a life, which answers it. Her lives are full, so her tap selects.
  SetSave("bea", "lives", "5");
  const std::string lSend = Play("bea", ParkRoad::BackToThePark(6) + kOpenFriends + "press Friend1\nframes 2\nshow\npress SendLives\nframes 10\nshow\n");
  const size_t lSeen = lSend.find("[FriendList]");
  ASSERT_NE(lSeen, std::string::npos) << lSend;
  EXPECT_NE(lSend.find("1 Ann Level 3 [picture] asks you for a life> Friend1", lSeen), std::string::npos) << lSend;
  EXPECT_NE(lSend.find("asks you for a life: selected> Friend1", lSeen), std::string::npos) << lSend;
  EXPECT_NE(LastFriendList(lSend).find("Level 3 [picture] life sent> Friend1"), std::string::npos) << lSend;
  EXPECT_EQ(Rows("SELECT from_id, to_id, data FROM social_requests"),
            (std::vector<std::vector<std::string>>{{"bea-social", "ann-social", "SEND_LIFE"}}))
      << "the ask is deleted by the answer";
  EXPECT_EQ(Rows("SELECT subject FROM pushes ORDER BY sent, push_id").size(), 2u) << "one push for the ask, one for the life";

  // Cal, Bea's friend but not Ann's, sees Bea and no request; the backend refuses him Ann's life.
  const std::string lCal = LastFriendList(Play("cal", ParkRoad::BackToThePark(6) + kOpenFriends));
  EXPECT_NE(lCal.find("> Friend1"), std::string::npos) << lCal;
  EXPECT_EQ(lCal.find("tap to claim"), std::string::npos) << lCal;
  EXPECT_EQ(lCal.find("asks you"), std::string::npos) << lCal;
  EXPECT_EQ(lCal.find("Friend2"), std::string::npos) << lCal;
  const std::string lRequest = Rows("SELECT request_id FROM social_requests").at(0).at(0);
  {
    TestWorld lWorld;
    BackendClientOptions lHttp;
    lHttp.backendUrl = mServer->Url();
    BackendClient lClient(lWorld.GetEngine(), lHttp);
    std::string lToken;
    std::vector<std::string> lHeard;
    lClient.Call("social.Login", {{"userId", "cal-social"}, {"password", "secret-cal"}},
                 [&](const BackendAnswer& aAnswer) { lToken = aAnswer.result.value("accessToken", ""); });
    ASSERT_TRUE(lClient.WaitForAnswers(kNetworkWait));
    lWorld.Step(2);
    ASSERT_FALSE(lToken.empty());
    auto lSay = [&](const BackendAnswer& aAnswer) { lHeard.push_back(aAnswer.ok ? "ok" : aAnswer.error.name); };
    lClient.Call("social.GraphDelete", {{"accessToken", lToken}, {"path", lRequest}}, lSay);
    ASSERT_TRUE(lClient.WaitForAnswers(kNetworkWait));
    lWorld.Step(2);
    lClient.Call("social.GraphGet", {{"accessToken", lToken}, {"path", "ann-social/apprequests/"}}, lSay);
    ASSERT_TRUE(lClient.WaitForAnswers(kNetworkWait));
    lWorld.Step(2);
    EXPECT_EQ(lHeard, (std::vector<std::string>{"RequestNotFound", "NotAuthorized"}));
  }
  EXPECT_EQ(Rows("SELECT to_id FROM social_requests"), (std::vector<std::vector<std::string>>{{"ann-social"}}));

  // Ann claims the life: her lives rise by one, and the request is gone.
  const std::string lClaim = Play("ann", ParkRoad::BackToThePark(6) + "show\n" + kOpenFriends +
                                           "press Friend1\nframes 10\nshow\npress ContinueButton\nframes 2\nshow\npress CloseButton\nframes 2\nshow\n");
  const size_t lOpened = lClaim.find("[FriendList]");
  ASSERT_NE(lOpened, std::string::npos) << lClaim;
  EXPECT_NE(lClaim.find("sent you a life: tap to claim> Friend1", lOpened), std::string::npos) << lClaim;
  EXPECT_EQ(LivesLine(lClaim), "  Lives 3") << lClaim;
  EXPECT_EQ(LivesLine(lClaim, lClaim.rfind("[ParkUI]")), "  Lives 4") << lClaim;
  EXPECT_EQ(LastFriendList(lClaim).find("tap to claim"), std::string::npos) << lClaim;
  EXPECT_NE(lClaim.find("[RewardPopup]"), std::string::npos) << lClaim;
  EXPECT_EQ(Save("ann")["lives"], 4);
  EXPECT_TRUE(Rows("SELECT request_id FROM social_requests").empty());

  // A restart finds nothing to claim: the tap selects Bea, the lives stay.
  const std::string lAgain = Play("ann", ParkRoad::BackToThePark(6) + kOpenFriends + "press Friend1\nframes 10\nshow\n");
  EXPECT_EQ(lAgain.find("tap to claim"), std::string::npos) << lAgain;
  EXPECT_NE(LastFriendList(lAgain).find(": selected> Friend1"), std::string::npos) << lAgain;
  EXPECT_EQ(Save("ann")["lives"], 4);
}

// A claim whose delete does not go through still grants its life once: the claim was recorded first,
// so the request that stays on the backend is never claimable again (and is deleted at the next look).
TEST_F(FriendsLives, ALifeWhoseRequestCouldNotBeDeletedIsNotClaimedTwice) {
  Play("bea", ParkRoad::BackToThePark(6) + kOpenFriends + "press Friend1\nframes 2\npress SendLives\nframes 10\n");
  ASSERT_EQ(Rows("SELECT to_id FROM social_requests"), (std::vector<std::vector<std::string>>{{"ann-social"}}));
  const std::string lClaim =
      Play("ann", ParkRoad::BackToThePark(6) + kOpenFriends + "backend fail social.GraphDelete 1123\npress Friend1\nframes 10\nshow\n");
  EXPECT_NE(lClaim.find("sent you a life: tap to claim> Friend1"), std::string::npos) << lClaim;
  EXPECT_EQ(Save("ann")["lives"], 4);
  EXPECT_EQ(Rows("SELECT to_id FROM social_requests").size(), 1u) << "the delete failed";
  EXPECT_NE(Save("ann")["requestDataJson"].get<std::string>().find("\"livesClaimed\":[{\"id\":"), std::string::npos);

  const std::string lAgain = Play("ann", ParkRoad::BackToThePark(6) + kOpenFriends + "press Friend1\nframes 10\nshow\n");
  EXPECT_EQ(lAgain.find("tap to claim"), std::string::npos) << lAgain;
  EXPECT_EQ(Save("ann")["lives"], 4);
  EXPECT_TRUE(Rows("SELECT to_id FROM social_requests").empty()) << "deleted again at the next look";
}

}  // namespace

namespace {

// The friends list's connect panel on a second device: the social account's own account takes over;
// "SaveSync" opens only when that account's save came from another device (Dan's account has none).
TEST_F(FriendsLives, ConnectingOnAnotherDeviceOffersSaveSyncOnlyForAnotherDevicesSave) {
  Admin({"seed-social", "dan-social", "Dan", "--password", "secret-dan"});
  Admin({"befriend", "dan-social", "bea-social"});
  Admin({"seed-account", "--name", "Dan", "--social", "dan-social"});
  struct Case {
    const char* folder;
    const char* social;
    bool offered;
  };
  for (const Case& c : {Case{"ann2", "ann", true}, Case{"dan2", "dan", false}}) {
    SCOPED_TRACE(c.folder);
    std::filesystem::create_directories(mDir / c.folder);
    std::ofstream(mDir / c.folder / "settings.json")
        << json{{"SocialDevUserId", std::string(c.social) + "-social"}, {"SocialDevPassword", std::string("secret-") + c.social}}.dump();
    Play(c.folder, ParkRoad::FirstVisit(6));
    SetSave(c.folder, "level", "2");
    SetSave(c.folder, "lastTutorialCompleted", "2");
    SetSave(c.folder, "playerName", "\"Robin\"");
    const std::string lOut =
        Play(c.folder, ParkRoad::BackToThePark(6) + "press FriendsButton\nframes 2\nshow\npress ConnectFacebook\nframes 30\nshow\n",
             "warning: [PlayFab Manager] - Error Code: LinkedAccountAlreadyClaimed - 1012 LinkedAccountAlreadyClaimed: "
             "this identity is linked to another account\n");
    const size_t lPanel = lOut.find("<Connect> ConnectFacebook");
    ASSERT_NE(lPanel, std::string::npos) << lOut;
    const std::string lAfter = lOut.substr(lOut.rfind("[Park map]"));
    EXPECT_EQ(lAfter.find("[FriendList]"), std::string::npos) << "the social login closes the friends list\n" << lAfter;
    EXPECT_EQ(lAfter.find("[SaveSync]") != std::string::npos, c.offered) << lAfter;
  }
}

}  // namespace

namespace {

// The friends list's failures shown to the player: the friends list that does not arrive, and a link
// that fails for another reason than an identity claimed elsewhere.
TEST_F(FriendsLives, AFriendsListOrLinkThatFailsSaysSoInTheErrorPopup) {
  const std::string lList = Play("cal", ParkRoad::BackToThePark(6) + "backend fail GetFriends 1123\npress FriendsButton\nframes 10\nshow\n",
                                 "warning: [PlayFab Manager] - Error Code: ServiceUnavailable - 1123 ServiceUnavailable: "
                                 "scripted failure (development option)\n");
  EXPECT_NE(lList.find("Unable to fetch friends list."), std::string::npos) << lList;
  EXPECT_NE(lList.find("Error Code: 1123 (ServiceUnavailable)"), std::string::npos) << lList;

  // Eve's device has no social link yet; the link itself fails.
  Admin({"seed-social", "eve-social", "Eve", "--password", "secret-eve"});
  std::filesystem::create_directories(mDir / "eve");
  std::ofstream(mDir / "eve" / "settings.json") << json{{"SocialDevUserId", "eve-social"}, {"SocialDevPassword", "secret-eve"}}.dump();
  Play("eve", ParkRoad::FirstVisit(6));
  SetSave("eve", "level", "2");
  SetSave("eve", "lastTutorialCompleted", "2");
  SetSave("eve", "playerName", "\"Eve\"");
  const std::string lLink = Play("eve",
                                 ParkRoad::BackToThePark(6) + "press FriendsButton\nframes 2\nbackend fail LinkFacebookAccount 1123\n"
                                 "press ConnectFacebook\nframes 10\nshow\n",
                                 "warning: [PlayFab Manager] - Error Code: ServiceUnavailable - 1123 ServiceUnavailable: "
                                 "scripted failure (development option)\n");
  EXPECT_NE(lLink.find("Unable to login to facebook account. Please try again later."), std::string::npos) << lLink;
  EXPECT_NE(lLink.find("Error Code: 1123 (ServiceUnavailable)"), std::string::npos) << lLink;
}

}  // namespace
