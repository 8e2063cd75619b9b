// The game's backend client in process: answers on a later frame, the login state, the data folder's
// identity, and the development option's scripted failures.
#include <fstream>

#include <gmock/gmock.h>

#include "app/playerdata/DeviceId.h"
#include "engine/Engine.h"
#include "services/BackendClient.h"
#include "support/TestWorld.h"

using nlohmann::json;

namespace {

// createAccount is true, so an unknown device gets a new player instead of AccountNotFound.
json DeviceLogin(const std::string& aDevice) {
  return {{"androidDeviceId", aDevice}, {"createAccount", true}, {"titleId", "JR001"}};
}

class BackendClientTest : public EngineFixture {
 protected:
  // The configuration is static and would carry over into the next test, for example the
  // development option that ScriptedFailures turns on.
  void TearDown() override {
    BackendClient::ResetConfiguration();
    EngineFixture::TearDown();
  }
  // The answer of one call, stepping frames until it comes (at most aFrames).
  BackendAnswer Answer(const std::string& aOperation, json aRequest, int aFrames = 3) {
    // Empty until the callback runs, which lets the wait tell "no answer yet" from a failed
    // answer. On a timeout the test is marked failed and a default answer is returned, so the
    // caller can go on.
    std::optional<BackendAnswer> lAnswer;
    BackendClient::Current().Call(aOperation, std::move(aRequest), [&](const BackendAnswer& a) { lAnswer = a; });
    EXPECT_TRUE(StepUntil(aFrames, [&] { return lAnswer.has_value(); })) << aOperation << " got no answer";
    return lAnswer.value_or(BackendAnswer{});
  }
};

TEST_F(BackendClientTest, AnAnswerArrivesOnALaterFrameNeverInsideTheCall) {
  BackendClient& lClient = BackendClient::Current();
  EXPECT_EQ(lClient.TransportName(), "in process");
  int lCalls = 0;
  json lResult;
  // This form of Call takes separate callbacks for success and error; the other form hands over
  // one BackendAnswer with ok, result and error.
  lClient.Call("LoginWithAndroidDeviceID", DeviceLogin("device-1"),
               [&](const json& aResult) { ++lCalls, lResult = aResult; }, nullptr);
  // Between Call and Step the request is only pending: no callback has run and the login state is
  // unchanged. Both change on the next frame.
  EXPECT_EQ(lCalls, 0);
  EXPECT_EQ(lClient.PendingCount(), 1u);
  EXPECT_FALSE(lClient.IsLoggedIn());
  Step();
  EXPECT_EQ(lCalls, 1);
  EXPECT_TRUE(lClient.IsLoggedIn());
  EXPECT_EQ(lClient.PlayerId(), lResult["playerId"]);
  EXPECT_FALSE(lResult.contains("sessionTicket")) << "the client keeps the ticket to itself";
  // Further frames must not deliver the same answer again.
  Step(3);
  EXPECT_EQ(lCalls, 1);
  // The ticket goes with every later call; one made from inside a callback is answered later again.
  int lTimes = 0;
  lClient.Call("GetServerTime", json::object(), [&](const BackendAnswer& aFirst) {
    EXPECT_TRUE(aFirst.ok) << aFirst.error.Report();
    ++lTimes;
    // Called while the first answer is being delivered. The count is still 1 right after it, and
    // the second answer needs a Step of its own, so a callback can start a new call without being
    // re-entered.
    lClient.Call("GetServerTime", json::object(), [&](const BackendAnswer&) { ++lTimes; });
    EXPECT_EQ(lTimes, 1);
  });
  Step();
  EXPECT_EQ(lTimes, 1);
  Step();
  EXPECT_EQ(lTimes, 2);
}

TEST_F(BackendClientTest, TheSameDataFolderKeepsItsPlayerAndANewFolderGetsANewOne) {
  const std::string lFirst = Answer("LoginWithAndroidDeviceID", DeviceLogin(DeviceId::DeviceUniqueIdentifier())).result["playerId"];
  // The restart keeps the data folder, and with it the device identifier and the database. The
  // same login therefore finds the existing player, and newlyCreated is false.
  World().Restart();
  const BackendAnswer lAgain = Answer("LoginWithAndroidDeviceID", DeviceLogin(DeviceId::DeviceUniqueIdentifier()));
  EXPECT_EQ(lAgain.result["playerId"], lFirst);
  EXPECT_FALSE(lAgain.result["newlyCreated"].get<bool>());
  EXPECT_TRUE(std::filesystem::exists(World().DataDir() / "backend.sqlite"));
  TestWorld lOther;  // a fresh data folder: a new device, a new player (this engine is the current one now)
  std::optional<BackendAnswer> lNew;
  BackendClient::Current().Call("LoginWithAndroidDeviceID", DeviceLogin(DeviceId::DeviceUniqueIdentifier()),
                                [&](const BackendAnswer& a) { lNew = a; });
  // Current() now belongs to lOther, so that world has to be stepped for the answer to arrive.
  lOther.Step();
  ASSERT_TRUE(lNew && lNew->ok);
  EXPECT_NE(lNew->result["playerId"], lFirst);
  EXPECT_TRUE(lNew->result["newlyCreated"].get<bool>());
}

// The three codes separate a call without a login, a login for an unknown device that may not
// create an account, and an unknown operation. No login succeeds here, yet the last call gives
// 1901 and not 1903, so the operation name is judged before the ticket.
TEST_F(BackendClientTest, ErrorsCarryCodeNameAndReport) {
  const BackendAnswer lNoTicket = Answer("GetServerTime", json::object());
  EXPECT_FALSE(lNoTicket.ok);
  EXPECT_EQ(lNoTicket.error.code, 1903);
  EXPECT_EQ(lNoTicket.error.name, "NotAuthenticated");
  const BackendAnswer lUnknown =
      Answer("LoginWithAndroidDeviceID", {{"androidDeviceId", "nobody"}, {"createAccount", false}});
  EXPECT_EQ(lUnknown.error.code, 1001);
  EXPECT_EQ(lUnknown.error.name, "AccountNotFound");
  EXPECT_FALSE(lUnknown.error.message.empty());
  EXPECT_EQ(Answer("NoSuchOperation", json::object()).error.code, 1901);
}

class ScriptedFailures : public BackendClientTest {
 protected:
  void SetUp() override {
    BackendClientOptions lOptions;
    lOptions.development = true;
    // Configured before the base SetUp, so the option is in place when the world and its client
    // come up.
    BackendClient::Configure(lOptions);
    BackendClientTest::SetUp();
  }
};

TEST_F(ScriptedFailures, ScriptedErrorsSilencesAndAClosedNetworkActWithTheDevelopmentOption) {
  BackendClient& lClient = BackendClient::Current();
  // The script covers one call: the first login gets 1002 and the second succeeds. That second
  // login also supplies the ticket for the GetServerTime calls below.
  lClient.ScriptError("LoginWithAndroidDeviceID", 1002);
  EXPECT_EQ(Answer("LoginWithAndroidDeviceID", DeviceLogin("d")).error.name, "AccountBanned");
  EXPECT_TRUE(Answer("LoginWithAndroidDeviceID", DeviceLogin("d")).ok) << "a scripted error counts down";
  lClient.ScriptNoAnswer("GetServerTime");
  bool lAnswered = false;
  lClient.Call("GetServerTime", json::object(), [&](const BackendAnswer&) { lAnswered = true; });
  // A silenced call neither fails nor times out in 600 frames; it stays counted as pending. Later
  // calls are still answered while it waits.
  Step(600);
  EXPECT_FALSE(lAnswered);
  EXPECT_EQ(lClient.PendingCount(), 1u);
  lClient.SetNetworkOff(true);
  const BackendAnswer lOff = Answer("GetServerTime", json::object());
  EXPECT_EQ(lOff.error.code, 1123);
  EXPECT_EQ(lOff.error.name, "ServiceUnavailable");
  lClient.SetNetworkOff(false);
  // The login outlives the outage, so no new one is needed once the network is back.
  EXPECT_TRUE(Answer("GetServerTime", json::object()).ok);
}

TEST_F(BackendClientTest, WithoutTheDevelopmentOptionScriptedFailuresDoNothing) {
  BackendClient::Current().ScriptError("", 1002);
  BackendClient::Current().SetNetworkOff(true);
  EXPECT_TRUE(Answer("LoginWithAndroidDeviceID", DeviceLogin("d")).ok);
  // The whole list is compared, in call order, so any additional warning would fail the test too.
  EXPECT_EQ(Log().Texts(LogLevel::Warning),
            (std::vector<std::string>{"Backend client: a scripted error needs the development option; ignored",
                                      "Backend client: switching the network needs the development option; ignored"}));
}

TEST_F(BackendClientTest, ABadBackendAddressAnswersEveryCallWithServiceUnavailable) {
  BackendClientOptions lOptions;
  lOptions.backendUrl = "ftp://somewhere";
  // Built directly with its own options instead of through Configure, but on the fixture's engine,
  // so the fixture's Step drives it. The bad address is logged, and the call still gets its answer
  // on the next frame.
  BackendClient lClient(World().GetEngine(), lOptions);
  std::optional<BackendAnswer> lAnswer;
  lClient.Call("GetServerTime", json::object(), [&](const BackendAnswer& a) { lAnswer = a; });
  Step();
  ASSERT_TRUE(lAnswer);
  EXPECT_EQ(lAnswer->error.code, 1123);
  EXPECT_TRUE(Log().Contains(
      "Backend client: the backend address \"ftp://somewhere\" is not of the form http://HOST:PORT"));
}

}  // namespace

namespace {
TEST_F(BackendClientTest, ABrokenEmbeddedDatabaseIsOneErrorLineAndLeavesTheGameOffline) {
  {
    // The inner scope closes the stream, so all 4096 bytes are on disk before the backend opens
    // the file. They lack the SQLite header, so the file cannot be read as a database.
    std::ofstream lFile(World().DataDir() / "backend.sqlite", std::ios::binary);
    lFile << std::string(4096, 'x');
  }
  const BackendAnswer lAnswer = Answer("LoginWithAndroidDeviceID", DeviceLogin("d"));
  EXPECT_EQ(lAnswer.error.code, 1123);
  const std::vector<std::string> lErrors = Log().Texts(LogLevel::Error);
  // Exactly one error line is allowed. The assertion stops the test here otherwise, which also
  // guards the access to lErrors[0].
  ASSERT_EQ(lErrors.size(), 1u);
  EXPECT_TRUE(lErrors[0].starts_with("Backend client: the embedded backend cannot start: ")) << lErrors[0];
  EXPECT_EQ(std::filesystem::file_size(World().DataDir() / "backend.sqlite"), 4096u) << "the file is left as it was";
}
}  // namespace
