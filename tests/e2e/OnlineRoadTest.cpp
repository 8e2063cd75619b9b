// The online half through the program's scripts: the device login of the start road on the embedded
// backend, the save's private cloud copy, the push switch's registrations, the player events of a run
// and the developer panel's coin key.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScriptRun.h"

#include "app/playerdata/DeviceId.h"
#include "backend/Admin.h"
#include "backend/store/Store.h"
#include "support/StoreRows.h"
#include "support/TestWorld.h"
#include "engine/Json.h"
#include "player/Program.h"
#include "services/BackendClient.h"

namespace {

using nlohmann::json;

// The road to the park of a first run: splash, start, consent, the login, the loading screen.
constexpr const char* kToThePark = "wait 2.2\nframes 3\npress ConsentAgree\nframes 8\npress Continue\nwait 2.1\nframes 6\n";
// A later run: no consent panel.
constexpr const char* kBackToThePark = "wait 2.2\nframes 3\nframes 8\npress Continue\nwait 2.1\nframes 6\n";

// Each test plays whole runs of the program from script text, and the runs of one test share mDir.
// What a run leaves in backend.sqlite, settings.json and savefile.gls is the starting state of the
// next, so the order of runs, file edits and queries inside a test matters. Helpers without a
// folder argument work on "data".
class OnlineRoad : public ScriptRun {
 protected:
  // Keeps the two streams apart, so a test can search the output loosely and still compare the
  // error stream word for word.
  struct Result {
    int status = 0;
    std::string out, err;
  };
  // Runs a script with extra options on the test's data folder.
  Result RunWith(const std::string& aScript, std::vector<std::string> aExtra = {}, const std::string& aData = "data") {
    // Rewritten by each call. The temporary stream below is destroyed at the end of its statement,
    // which flushes and closes the file before the program opens it.
    const auto lScript = mDir / "play.txt";
    std::ofstream(lScript) << aScript;
    std::ostringstream lOut, lErr;
    Program lProgram(lOut, lErr);
    std::vector<std::string> lArgs{"joyridge", "--content", JOYRIDGE_SOURCE_CONTENT, "--data", (mDir / aData).string(),
                                   "--seed", "7", "--script", lScript.string()};
    // Extras such as "--dev" go after the fixed arguments. The exit status is returned unchecked,
    // so each caller must test it before relying on the output.
    lArgs.insert(lArgs.end(), aExtra.begin(), aExtra.end());
    const int lStatus = lProgram.Run(lArgs);
    return {lStatus, lOut.str(), lErr.str()};
  }
  // The social network's development account a data folder's runs log in as (seeded on its backend).
  void UseSocialAccount(const std::string& aData) {
    // Read, change, write back: the other settings, such as the messaging token, survive. The
    // folder needs a settings.json from an earlier run, because parsing the empty text of a
    // missing file throws.
    json lSettings = Settings(aData);
    lSettings["SocialDevUserId"] = "ann-social";
    lSettings["SocialDevPassword"] = "secret";
    std::ofstream(mDir / aData / "settings.json") << lSettings.dump();
  }
  // The id and password must equal those UseSocialAccount writes. The account goes into the
  // backend of "data"; another folder gets it by copying that database.
  void SeedSocialAccount() {
    backend::Admin(backend::Store::Open("sqlite:" + (mDir / "data" / "backend.sqlite").string()))
        .SeedSocialAccount("ann-social", "Ann", "secret");
  }
  // Opens the database file anew on each call, so it sees what finished runs have stored. aParams
  // fill $1 and onwards.
  std::vector<std::vector<std::string>> Rows(const std::string& aSql, const std::vector<backend::SqlValue>& aParams = {}) {
    auto lStore = backend::Store::Open("sqlite:" + (mDir / "data" / "backend.sqlite").string());
    return StoreRows(*lStore, aSql, aParams);
  }
  std::vector<std::string> PlayerIds() {
    std::vector<std::string> lIds;
    // COALESCE matters for players without a name: NULL <> 'Worst Player' is NULL, not true, and
    // would drop them from the list. The order makes lists taken after different runs comparable
    // with ==.
    for (const auto& lRow : Rows("SELECT player_id FROM players WHERE COALESCE(display_name, '') <> 'Worst Player' ORDER BY player_id"))
      lIds.push_back(lRow[0]);
    return lIds;
  }
  json Settings(const std::string& aData = "data") {
    std::ifstream lIn(mDir / aData / "settings.json");
    std::stringstream lText;
    lText << lIn.rdbuf();
    return json::parse(lText.str());
  }
};

TEST_F(OnlineRoad, TheFirstRunMakesTheAccountAndTheNextFindsIt) {
  Run(std::string(kToThePark) + "show\n");
  const std::vector<std::string> lFirst = PlayerIds();
  ASSERT_EQ(lFirst.size(), 1u);
  const std::string lOut = Run(std::string(kBackToThePark) + "show\n");
  // Reaching the park is checked as well, since a second run that failed early would also leave
  // the list of players unchanged.
  EXPECT_NE(lOut.find("[ParkUI]"), std::string::npos) << lOut;
  EXPECT_EQ(PlayerIds(), lFirst) << "the same device, the same account";
}

TEST_F(OnlineRoad, TheSaveMadeInTheParkIsThePlayersOwnAndTheLevelIsPublic) {
  Run(std::string(kToThePark) + "show\n");
  // Sorting by key fixes the indexes used below: "Level" is row 0 and "Save" is row 1. The count
  // of two also fails the test if any further record is stored.
  const auto lRecords = Rows("SELECT data_key, permission, value FROM user_data ORDER BY data_key");
  ASSERT_EQ(lRecords.size(), 2u);
  EXPECT_EQ(lRecords[0][0], "Level");
  EXPECT_EQ(lRecords[0][1], "Public");
  EXPECT_EQ(lRecords[0][2], "0");
  EXPECT_EQ(lRecords[1][0], "Save");
  EXPECT_EQ(lRecords[1][1], "Private");
  // The value column holds the save as JSON text, so it is parsed before a field is compared.
  const json lSave = json::parse(lRecords[1][2]);
  EXPECT_EQ(lSave["coins"], 500) << "the save file's record";

  // Its owner, the same device on the same data folder, reads it back; another player is refused.
  const std::vector<std::string> lIds = PlayerIds();
  ASSERT_EQ(lIds.size(), 1u);
  TestWorld::Options lOptions;
  lOptions.dataDir = mDir / "data";
  TestWorld lWorld(lOptions);
  BackendClientOptions lOther;
  // The stranger's client is pointed at the same database file, so the refusal below concerns a
  // player who does exist there.
  lOther.databaseFile = mDir / "data" / "backend.sqlite";
  BackendClient lStranger(lWorld.GetEngine(), lOther);
  std::vector<std::string> lSeen;
  // Builds a callback that notes who asked, the operation and the outcome, such as "stranger
  // GetUserData NotAuthorized". aWho is captured by value because the callback runs after lSay has
  // returned; lSeen is captured by reference and must outlive the steps below.
  auto lSay = [&](const std::string& aWho) {
    return [&lSeen, aWho](const BackendAnswer& aAnswer) {
      lSeen.push_back(aWho + " " + aAnswer.operation + " " + (aAnswer.ok ? "ok" : aAnswer.error.name));
    };
  };
  // With createAccount false this login has to find the account made by the script run. The
  // stranger's device id is new to the backend, so its login creates one.
  BackendClient::Current().Call("LoginWithAndroidDeviceID",
                                {{"androidDeviceId", DeviceId::DeviceUniqueIdentifier()}, {"createAccount", false}},
                                lSay("owner"));
  lStranger.Call("LoginWithAndroidDeviceID", {{"androidDeviceId", "a-stranger's-phone"}, {"createAccount", true}},
                 lSay("stranger"));
  // Lets both logins be answered before the reads are sent.
  lWorld.Step(2);
  std::string lOwnersSave;
  // The owner names no playerId and so asks for its own data; the stranger passes the owner's id.
  BackendClient::Current().Call("GetUserData", {{"keys", {"Save"}}}, [&](const BackendAnswer& aAnswer) {
    lSeen.push_back(std::string("owner read ") + (aAnswer.ok ? "ok" : aAnswer.error.name));
    // On a refusal the string stays empty, and the comparison at the end of the test fails instead
    // of this lookup.
    if (aAnswer.ok) lOwnersSave = aAnswer.result["data"]["Save"]["value"].get<std::string>();
  });
  lStranger.Call("GetUserData", {{"keys", {"Save"}}, {"playerId", lIds[0]}}, lSay("stranger"));
  lWorld.Step(2);
  std::sort(lSeen.begin(), lSeen.end());  // two clients: their answers come in either order
  // The expected entries stand in byte order, where capitals sort before small letters: "owner
  // Login..." comes before "owner read ok".
  EXPECT_EQ(lSeen, (std::vector<std::string>{"owner LoginWithAndroidDeviceID ok", "owner read ok",
                                             "stranger GetUserData NotAuthorized", "stranger LoginWithAndroidDeviceID ok"}));
  EXPECT_EQ(lOwnersSave, lRecords[1][2]);
}

TEST_F(OnlineRoad, ThePushSwitchRegistersTheDevicesTokenAndNoTokenWhenOff) {
  const std::string lSettings = "press GearButton\npress MoreSettingsButton\n";
  // Push starts on; off, then on again.
  Run(std::string(kToThePark) + lSettings + "press PushButton\npress PushButton\nshow\n");
  // The default makes a missing key an empty string, which then fails the length check below
  // instead of throwing.
  const std::string lToken = Settings().value("AppServicesMessagingToken", "");
  ASSERT_EQ(lToken.size(), 32u);
  const std::vector<std::string> lIds = PlayerIds();
  ASSERT_EQ(lIds.size(), 1u);
  // Comparing the whole result also proves that switching off and on again leaves one
  // registration, not two.
  EXPECT_EQ(Rows("SELECT device_token FROM push_registrations WHERE player_id = $1", {lIds[0]}),
            std::vector<std::vector<std::string>>{{lToken}});
  // Off: "NO_TOKEN" takes the registration away.
  const std::string lOut = Run(std::string(kBackToThePark) + lSettings + "press PushButton\nshow\n");
  // The switch was left on by the first run, so this run's single press turns it off.
  EXPECT_NE(lOut.find("<Notifications: off> PushButton"), std::string::npos) << lOut;
  EXPECT_TRUE(Rows("SELECT device_token FROM push_registrations WHERE player_id = $1", {lIds[0]}).empty());
}

TEST_F(OnlineRoad, TheCoinKeyActsOnlyInADevelopmentRunAndItsEventsReachTheBackendInOrder) {
  // Without "--dev" the key must change nothing: the coins stay at the 500 of a new save.
  const Result lPlayer = RunWith(std::string(kToThePark) + "key F3\nshow\n");
  ASSERT_EQ(lPlayer.status, Program::kExitOk) << lPlayer.err;
  EXPECT_NE(lPlayer.out.find("  Coins 500\n"), std::string::npos) << lPlayer.out;

  const Result lDeveloper = RunWith(std::string(kBackToThePark) + "key F3\nkey F3\nshow\n", {"--dev"});
  ASSERT_EQ(lDeveloper.status, Program::kExitOk) << lDeveloper.err;
  // The second run continues the same save, and each press adds 1500: 500 + 2 x 1500 = 3500.
  EXPECT_NE(lDeveloper.out.find("  Coins 3500\n"), std::string::npos) << lDeveloper.out;
  const std::vector<std::string> lIds = PlayerIds();
  ASSERT_EQ(lIds.size(), 1u);
  // rowid follows the order of insertion here, so the events are read in the order they arrived.
  // The query covers both runs, so an event from the player's run would show up as a third entry.
  const auto lEvents = Rows("SELECT event_name, body FROM player_events WHERE player_id = $1 ORDER BY rowid", {lIds[0]});
  std::vector<std::string> lCoins;
  for (const auto& lEvent : lEvents)
    if (lEvent[0] == "coins_earned") lCoins.push_back(lEvent[1]);
  EXPECT_EQ(lCoins, (std::vector<std::string>{R"({"value":1500})", R"({"value":1500})"}));
}

// Lines of the error stream that end with aTail.
std::vector<std::string> LinesEndingWith(const std::string& aText, const std::string& aTail) {
  std::vector<std::string> lLines;
  std::istringstream lIn(aText);
  for (std::string lLine; std::getline(lIn, lLine);)
    if (lLine.ends_with(aTail)) lLines.push_back(lLine);
  return lLines;
}

TEST_F(OnlineRoad, WithTheNetworkOffTheRoadReachesTheParkOnTheLocalSaveAfterOneLine) {
  // The network goes off in the script's first line, before the waits that lead to the login.
  const Result lRun = RunWith("backend network off\n" + std::string(kToThePark) + "show\n", {"--dev"});
  ASSERT_EQ(lRun.status, Program::kExitOk) << lRun.err;
  EXPECT_NE(lRun.out.find("[ParkUI]"), std::string::npos) << lRun.out;
  // Comparing with a list of one makes a repeated warning fail, while unrelated lines on the error
  // stream are tolerated.
  EXPECT_EQ(LinesEndingWith(lRun.err, "1123 (ServiceUnavailable)"),
            std::vector<std::string>{"warning: Playing offline on this device's save: the login failed. Error Code: 1123 "
                                     "(ServiceUnavailable)"})
      << lRun.err;
  // No account was made, so the park was reached without the backend.
  EXPECT_TRUE(PlayerIds().empty());
}

TEST_F(OnlineRoad, ALoginThatNeverAnswersHoldsTheLoginScreenOnlyAWhile) {
  // The first show catches the login still waiting, "wait 15" carries the run past the time limit,
  // and Continue is pressed after that.
  const Result lRun = RunWith(
      "backend silence LoginWithAndroidDeviceID\nwait 2.2\nframes 3\npress ConsentAgree\nframes 8\nshow\n"
      "wait 15\nshow\npress Continue\nwait 2.1\nframes 6\nshow\n",
      {"--dev"});
  ASSERT_EQ(lRun.status, Program::kExitOk) << lRun.err;
  const size_t lWaiting = lRun.out.find("Logging in...");
  ASSERT_NE(lWaiting, std::string::npos) << lRun.out;
  // The search starts at the waiting message, so a park drawn before it would not count.
  EXPECT_NE(lRun.out.find("[ParkUI]", lWaiting), std::string::npos) << lRun.out;
  // The whole stream is compared, so the warning must come once and with nothing beside it.
  EXPECT_EQ(lRun.err, "warning: Playing offline on this device's save: the login did not answer within 15 seconds.\n");
}

TEST_F(OnlineRoad, ANewPlayerLogsInWithTheDeviceIsAskedTheNameInTheParkAndTheBackendKeepsIt) {
  // One frame after the consent the login is still under way; eight frames later the same screen
  // must offer the Play button.
  const std::string lFirst = Run("wait 2.2\nframes 3\npress ConsentAgree\nframes 1\nshow\nframes 8\nshow\n"
                                 "press Continue\nwait 2.1\nframes 6\n");
  const size_t lLogging = lFirst.find("Logging in...");
  ASSERT_NE(lLogging, std::string::npos) << lFirst;
  EXPECT_NE(lFirst.find("<Play> Continue\n", lLogging), std::string::npos) << lFirst;
  const std::vector<std::string> lIds = PlayerIds();
  ASSERT_EQ(lIds.size(), 1u);
  std::stringstream lSave;
  lSave << std::ifstream(mDir / "data" / "savefile.gls").rdbuf();
  // The closing quote is part of the searched text, so a longer name that merely begins this way
  // does not match.
  EXPECT_NE(lSave.str().find("\"playerName\":\"Guest_" + lIds[0] + "\""), std::string::npos) << lSave.str();

  // Past the first level the park asks the name of a player who has none yet.
  SetSaveNumber("level", 2);
  SetSaveNumber("lastTutorialCompleted", 2);
  // The value is given as JSON text, so the two quote characters stand for an empty string. This
  // replaces the guest name, and with it the reason the park would not ask.
  SetSaveValue("playerName", "\"\"");
  const std::string lOut = Run(std::string(kBackToThePark) + "wait 3\nshow\ntype Robin_Hood\nshow\npress ConfirmName\nframes 5\nshow\n");
  const size_t lAsked = lOut.find("What is your name?");
  ASSERT_NE(lAsked, std::string::npos) << lOut;
  // Of "Robin_Hood" the part before the underscore stays. The line break in the searched text
  // proves that nothing follows "Robin".
  EXPECT_NE(lOut.find("Robin\n", lAsked), std::string::npos) << "the field cut at the first character not allowed";
  // Takes the last drawing of the park, since the earlier output rightly contains the question.
  const size_t lDone = lOut.rfind("[ParkUI]");
  ASSERT_NE(lDone, std::string::npos) << lOut;
  EXPECT_EQ(lOut.find("What is your name?", lDone), std::string::npos) << lOut;
  EXPECT_EQ(Rows("SELECT display_name FROM players WHERE player_id = $1", {lIds[0]}),
            (std::vector<std::vector<std::string>>{{"Robin"}}));
}

TEST_F(OnlineRoad, BelowTheMinimumVersionTheLoginStopsAtTheUpdateScreen) {
  Run(kToThePark);
  // Set after a normal first run, which created the database and gave the consent; the next script
  // therefore has no consent to press.
  backend::Admin(backend::Store::Open("sqlite:" + (mDir / "data" / "backend.sqlite").string())).SetTitleData("minVersion", "99.0");
  const Result lRun = RunWith("wait 2.2\nframes 3\nframes 8\nwait 5\nshow\npress StorePage\n");
  ASSERT_EQ(lRun.status, Program::kExitOk) << lRun.err;
  // The error is printed although the exit status is still kExitOk, so checking the status alone
  // would not reveal it.
  EXPECT_EQ(lRun.err, "error: Error: Version of Joyridge is no longer supported! Update to the latest version.\n");
  const std::string& lOut = lRun.out;
  EXPECT_NE(lOut.find("This version of Joyridge is no longer supported. Please update to the latest version."),
            std::string::npos) << lOut;
  EXPECT_NE(lOut.find("<Update> StorePage\n"), std::string::npos) << lOut;
  // Continue stays on screen but is marked as not usable, which closes the way to the park.
  EXPECT_NE(lOut.find("<Play> Continue (not usable)\n"), std::string::npos) << lOut;
  EXPECT_NE(lOut.find("Opening web address: "), std::string::npos) << lOut;
  EXPECT_EQ(lOut.find("[ParkUI]"), std::string::npos) << lOut;
}

TEST_F(OnlineRoad, TheLoginScreensConnectLinksTheSocialAccountAndASecondPressUnlinksIt) {
  Run(kToThePark);
  const std::vector<std::string> lIds = PlayerIds();
  ASSERT_EQ(lIds.size(), 1u);
  // Both calls build on the run above: the link must join an existing device account, and
  // UseSocialAccount needs that run's settings.json.
  SeedSocialAccount();
  UseSocialAccount("data");
  // The device row has no platform id; COALESCE turns the NULL into the empty string the expected
  // rows contain. Sorting by kind puts "android" before "facebook".
  const std::string kIdentities = "SELECT kind, COALESCE(platform_user_id, '') FROM identities WHERE player_id = $1 ORDER BY kind";

  // The login screen is enough here, so the script never presses Continue. The closing frames give
  // the link time to be stored before the run ends.
  const Result lLink = RunWith("wait 2.2\nframes 3\nframes 8\npress Connect\nframes 2\nshow\npress FacebookButton\nframes 10\n",
                               {"--dev"});
  ASSERT_EQ(lLink.status, Program::kExitOk) << lLink.err;
  EXPECT_NE(lLink.out.find("[SocialLogin]"), std::string::npos) << lLink.out;
  EXPECT_EQ(Rows(kIdentities, {lIds[0]}), (std::vector<std::vector<std::string>>{{"android", ""}, {"facebook", "ann-social"}}));
  EXPECT_NE(Settings().value("FacebookUserId", ""), "") << "the token is kept for the next start";

  // The next start logs in with the social token; the menu's button now disconnects.
  const Result lUnlink = RunWith("wait 2.2\nframes 3\nframes 8\npress Connect\nframes 2\nshow\npress FacebookButton\nframes 10\n",
                                 {"--dev"});
  ASSERT_EQ(lUnlink.status, Program::kExitOk) << lUnlink.err;
  // Had the social login not led to the linked account, a second player id would be listed here.
  EXPECT_EQ(PlayerIds(), lIds) << "the same account";
  // The device identity remains after unlinking, so the account can still be found by the device.
  EXPECT_EQ(Rows(kIdentities, {lIds[0]}), (std::vector<std::vector<std::string>>{{"android", ""}}));
  EXPECT_EQ(Settings().value("FacebookUserId", ""), "");
}

// Two devices (data folders on one backend) linked to one social account: the second's link finds
// the first's account, whose save came from another device, so "SaveSync" offers both; choosing the
// cloud loads the first's level and coins, and nothing uploads before the choice.
TEST_F(OnlineRoad, ASecondDeviceLinkedToTheSameSocialAccountOffersSaveSyncAndLoadsTheCloudSave) {
  const std::string kConnect = "press Connect\nframes 2\npress FacebookButton\nframes 12\n";
  const std::string kCloudSave = "SELECT value FROM user_data WHERE data_key = 'Save' AND player_id = $1";
  // The first device: its player reaches level 5 with 1234 coins and links the social account.
  Run(kToThePark);
  SeedSocialAccount();
  UseSocialAccount("data");
  SetSaveNumber("level", 5);
  SetSaveNumber("coins", 1234);
  // Puts the connecting steps just before "press Continue", so the account is linked on the login
  // screen and the run then goes on to the park.
  ASSERT_EQ(RunWith(std::string(kBackToThePark).insert(std::string(kBackToThePark).find("press Continue"), kConnect), {"--dev"}).status,
            Program::kExitOk);
  const std::vector<std::string> lFirst = PlayerIds();
  ASSERT_EQ(lFirst.size(), 1u);
  // Makes sure the edited save really reached the cloud, as the later offer depends on it. at()
  // throws if there is no row, where [] would be undefined.
  ASSERT_EQ(json::parse(Rows(kCloudSave, {lFirst[0]}).at(0).at(0))["coins"], 1234);

  // The second device plays on its own account first (on the same backend), then connects.
  std::filesystem::create_directories(mDir / "data2");
  // Each folder has its own database file, so one shared backend is imitated by copying the file
  // to the device that plays next. Copy between runs, and in the right direction: the target is
  // overwritten, and whatever it alone held is lost.
  auto lShareBackend = [&](const std::string& aFrom, const std::string& aTo) {
    std::filesystem::copy_file(mDir / aFrom / "backend.sqlite", mDir / aTo / "backend.sqlite",
                               std::filesystem::copy_options::overwrite_existing);
  };
  lShareBackend("data", "data2");
  ASSERT_EQ(RunWith(kToThePark, {}, "data2").status, Program::kExitOk);
  // Has to follow the run above, which writes the settings.json of "data2".
  UseSocialAccount("data2");
  const Result lOffer = RunWith("wait 2.2\nframes 3\nframes 8\n" + kConnect + "show\n", {"--dev"}, "data2");
  ASSERT_EQ(lOffer.status, Program::kExitOk) << lOffer.err;
  const size_t lMenu = lOffer.out.rfind("[SaveSync]");
  ASSERT_NE(lMenu, std::string::npos) << lOffer.out;
  // The menu shows the saved level plus one: the new save's 0 reads "Level:1" and the first
  // device's 5 reads "Level:6". Both pairs must appear, this device's and the cloud's.
  for (const char* lLabel : {"Level:1", "Coins:500", "Level:6", "Coins:1234"})
    EXPECT_NE(lOffer.out.find(lLabel, lMenu), std::string::npos) << lLabel << "\n" << lOffer.out.substr(lMenu);
  // Rows reads the database of "data", so the second device's copy is brought back before the
  // query.
  lShareBackend("data2", "data");
  EXPECT_EQ(json::parse(Rows(kCloudSave, {lFirst[0]}).at(0).at(0))["coins"], 1234) << "nothing uploaded before the choice";

  lShareBackend("data", "data2");
  // The next start logs in with the social token, so the offer comes by itself.
  const Result lChosen = RunWith("wait 2.2\nframes 3\nframes 8\nshow\npress LoadCloud\nframes 3\nshow\n"
                                 "press Continue\nwait 2.1\nframes 6\nshow\n", {"--dev"}, "data2");
  ASSERT_EQ(lChosen.status, Program::kExitOk) << lChosen.err;
  const size_t lPark = lChosen.out.rfind("[ParkUI]");
  ASSERT_NE(lPark, std::string::npos) << lChosen.out;
  EXPECT_NE(lChosen.out.find("Coins 1234", lPark), std::string::npos) << lChosen.out.substr(lPark);
  std::stringstream lSave;
  lSave << std::ifstream(mDir / "data2" / "savefile.gls").rdbuf();
  // The file holds the level itself, 5, not the 6 shown in the menu.
  EXPECT_EQ(json::parse(lSave.str())["level"], 5) << lSave.str();
  EXPECT_EQ(json::parse(lSave.str())["coins"], 1234) << lSave.str();
}

// The profile's portrait switch: the backend holds the chosen portrait as the player's tag and as the
// "Portrait" entry of its data (which other players' caches read), and the save keeps it.
TEST_F(OnlineRoad, APortraitChosenInTheProfileIsThePlayersTagOnTheBackend) {
  ReturningPlayer();
  const std::vector<std::string> lIds = PlayerIds();
  ASSERT_EQ(lIds.size(), 1u);
  // The first press picks a portrait, and SwitchPortrait then applies it. The six frames let the
  // change reach the backend before the script ends.
  const std::string lOut = Run(std::string(kBackToThePark) +
                               "press GearButton\nframes 2\npress MoreSettingsButton\nframes 3\npress ProfileButton\nframes 2\nshow\n"
                               "press Portrait_portrait_goldie\nframes 2\npress SwitchPortrait\nframes 6\nshow\n");
  ASSERT_NE(lOut.find("[ProfileChange]"), std::string::npos) << lOut;
  // The filter leaves the player's other tags aside. A single row also shows that no earlier
  // portrait tag remains beside the new one.
  EXPECT_EQ(Rows("SELECT tag FROM player_tags WHERE player_id = $1 AND tag LIKE 'portrait%'", {lIds[0]}),
            (std::vector<std::vector<std::string>>{{"portrait_goldie"}}));
  EXPECT_EQ(Rows("SELECT value FROM user_data WHERE data_key = 'Portrait' AND player_id = $1", {lIds[0]}),
            (std::vector<std::vector<std::string>>{{"portrait_goldie"}}));
  std::stringstream lSave;
  lSave << std::ifstream(mDir / "data" / "savefile.gls").rdbuf();
  EXPECT_NE(lSave.str().find("portrait_goldie"), std::string::npos) << lSave.str();
}

}  // namespace
