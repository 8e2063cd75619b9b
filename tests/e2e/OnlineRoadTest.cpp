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

#include "app/playerdata/detail/DeviceId.h"
#include "backend/store/Store.h"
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

class OnlineRoad : public ScriptRun {
 protected:
  struct Result {
    int status = 0;
    std::string out, err;
  };
  // Runs a script with extra options on the test's data folder.
  Result RunWith(const std::string& aScript, std::vector<std::string> aExtra = {}) {
    const auto lScript = mDir / "play.txt";
    std::ofstream(lScript) << aScript;
    std::ostringstream lOut, lErr;
    Program lProgram(lOut, lErr);
    std::vector<std::string> lArgs{"joyridge", "--content", JOYRIDGE_SOURCE_CONTENT, "--data", (mDir / "data").string(),
                                   "--seed", "7", "--script", lScript.string()};
    lArgs.insert(lArgs.end(), aExtra.begin(), aExtra.end());
    const int lStatus = lProgram.Run(lArgs);
    return {lStatus, lOut.str(), lErr.str()};
  }
  std::vector<std::vector<std::string>> Rows(const std::string& aSql, const std::vector<backend::SqlValue>& aParams = {}) {
    auto lStore = backend::Store::Open("sqlite:" + (mDir / "data" / "backend.sqlite").string());
    std::vector<std::vector<std::string>> lRows;
    lStore->Transaction([&](backend::Connection& aDb) {
      const backend::SqlResult lResult = aDb.Query(aSql, aParams);
      for (size_t r = 0; r < lResult.rows.size(); ++r) {
        std::vector<std::string> lRow;
        for (size_t c = 0; c < lResult.rows[r].size(); ++c) lRow.push_back(lResult.Text(r, c));
        lRows.push_back(std::move(lRow));
      }
    });
    return lRows;
  }
  std::vector<std::string> PlayerIds() {
    std::vector<std::string> lIds;
    for (const auto& lRow : Rows("SELECT player_id FROM players WHERE COALESCE(display_name, '') <> 'Worst Player' ORDER BY player_id"))
      lIds.push_back(lRow[0]);
    return lIds;
  }
  json Settings() {
    std::ifstream lIn(mDir / "data" / "settings.json");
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
  EXPECT_NE(lOut.find("[ParkUI]"), std::string::npos) << lOut;
  EXPECT_EQ(PlayerIds(), lFirst) << "the same device, the same account";
}

TEST_F(OnlineRoad, TheSaveMadeInTheParkIsThePlayersOwnAndTheLevelIsPublic) {
  Run(std::string(kToThePark) + "show\n");
  const auto lRecords = Rows("SELECT data_key, permission, value FROM user_data ORDER BY data_key");
  ASSERT_EQ(lRecords.size(), 2u);
  EXPECT_EQ(lRecords[0][0], "Level");
  EXPECT_EQ(lRecords[0][1], "Public");
  EXPECT_EQ(lRecords[0][2], "0");
  EXPECT_EQ(lRecords[1][0], "Save");
  EXPECT_EQ(lRecords[1][1], "Private");
  const json lSave = json::parse(lRecords[1][2]);
  EXPECT_EQ(lSave["coins"], 500) << "the save file's record";

  // Its owner, the same device on the same data folder, reads it back; another player is refused.
  const std::vector<std::string> lIds = PlayerIds();
  ASSERT_EQ(lIds.size(), 1u);
  TestWorld::Options lOptions;
  lOptions.dataDir = mDir / "data";
  TestWorld lWorld(lOptions);
  BackendClientOptions lOther;
  lOther.databaseFile = mDir / "data" / "backend.sqlite";
  BackendClient lStranger(lWorld.GetEngine(), lOther);
  std::vector<std::string> lSeen;
  auto lSay = [&](const std::string& aWho) {
    return [&lSeen, aWho](const BackendAnswer& aAnswer) {
      lSeen.push_back(aWho + " " + aAnswer.operation + " " + (aAnswer.ok ? "ok" : aAnswer.error.name));
    };
  };
  BackendClient::Current().Call("LoginWithAndroidDeviceID",
                                {{"androidDeviceId", DeviceId::DeviceUniqueIdentifier()}, {"createAccount", false}},
                                lSay("owner"));
  lStranger.Call("LoginWithAndroidDeviceID", {{"androidDeviceId", "a-stranger's-phone"}, {"createAccount", true}},
                 lSay("stranger"));
  lWorld.Step(2);
  std::string lOwnersSave;
  BackendClient::Current().Call("GetUserData", {{"keys", {"Save"}}}, [&](const BackendAnswer& aAnswer) {
    lSeen.push_back(std::string("owner read ") + (aAnswer.ok ? "ok" : aAnswer.error.name));
    if (aAnswer.ok) lOwnersSave = aAnswer.result["data"]["Save"]["value"].get<std::string>();
  });
  lStranger.Call("GetUserData", {{"keys", {"Save"}}, {"playerId", lIds[0]}}, lSay("stranger"));
  lWorld.Step(2);
  std::sort(lSeen.begin(), lSeen.end());  // two clients: their answers come in either order
  EXPECT_EQ(lSeen, (std::vector<std::string>{"owner LoginWithAndroidDeviceID ok", "owner read ok",
                                             "stranger GetUserData NotAuthorized", "stranger LoginWithAndroidDeviceID ok"}));
  EXPECT_EQ(lOwnersSave, lRecords[1][2]);
}

TEST_F(OnlineRoad, ThePushSwitchRegistersTheDevicesTokenAndNoTokenWhenOff) {
  const std::string lSettings = "press GearButton\npress MoreSettingsButton\n";
  // Push starts on; off, then on again.
  Run(std::string(kToThePark) + lSettings + "press PushButton\npress PushButton\nshow\n");
  const std::string lToken = Settings().value("AppServicesMessagingToken", "");
  ASSERT_EQ(lToken.size(), 32u);
  const std::vector<std::string> lIds = PlayerIds();
  ASSERT_EQ(lIds.size(), 1u);
  EXPECT_EQ(Rows("SELECT device_token FROM push_registrations WHERE player_id = $1", {lIds[0]}),
            std::vector<std::vector<std::string>>{{lToken}});
  // Off: "NO_TOKEN" takes the registration away.
  const std::string lOut = Run(std::string(kBackToThePark) + lSettings + "press PushButton\nshow\n");
  EXPECT_NE(lOut.find("<Notifications: off> PushButton"), std::string::npos) << lOut;
  EXPECT_TRUE(Rows("SELECT device_token FROM push_registrations WHERE player_id = $1", {lIds[0]}).empty());
}

TEST_F(OnlineRoad, TheCoinKeyActsOnlyInADevelopmentRunAndItsEventsReachTheBackendInOrder) {
  const Result lPlayer = RunWith(std::string(kToThePark) + "key F3\nshow\n");
  ASSERT_EQ(lPlayer.status, Program::kExitOk) << lPlayer.err;
  EXPECT_NE(lPlayer.out.find("  Coins 500\n"), std::string::npos) << lPlayer.out;

  const Result lDeveloper = RunWith(std::string(kBackToThePark) + "key F3\nkey F3\nshow\n", {"--dev"});
  ASSERT_EQ(lDeveloper.status, Program::kExitOk) << lDeveloper.err;
  EXPECT_NE(lDeveloper.out.find("  Coins 3500\n"), std::string::npos) << lDeveloper.out;
  const std::vector<std::string> lIds = PlayerIds();
  ASSERT_EQ(lIds.size(), 1u);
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
  const Result lRun = RunWith("backend network off\n" + std::string(kToThePark) + "show\n", {"--dev"});
  ASSERT_EQ(lRun.status, Program::kExitOk) << lRun.err;
  EXPECT_NE(lRun.out.find("[ParkUI]"), std::string::npos) << lRun.out;
  EXPECT_EQ(LinesEndingWith(lRun.err, "1123 (ServiceUnavailable)"),
            std::vector<std::string>{"warning: Playing offline on this device's save: the login failed. Error Code: 1123 "
                                     "(ServiceUnavailable)"})
      << lRun.err;
  EXPECT_TRUE(PlayerIds().empty());
}

TEST_F(OnlineRoad, ALoginThatNeverAnswersHoldsNothingUp) {
  const Result lRun = RunWith("backend silence LoginWithAndroidDeviceID\n" + std::string(kToThePark) + "show\n", {"--dev"});
  ASSERT_EQ(lRun.status, Program::kExitOk) << lRun.err;
  EXPECT_NE(lRun.out.find("[ParkUI]"), std::string::npos) << lRun.out;
  EXPECT_EQ(lRun.err, "") << "nothing to report: the answer is simply not there yet";
}

}  // namespace
