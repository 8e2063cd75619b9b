// joyridge-backend over HTTP with the game's client: the real program on a scratch database of each
// store kind, reached on loopback.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

#include <httplib.h>

#include "app/playerdata/DeviceId.h"
#include "backend/BackendFixture.h"
#include "support/BackendProcess.h"
#include "backend/Crypto.h"
#include "services/BackendClient.h"
#include "support/TestWorld.h"

using nlohmann::json;
using namespace backend_test;

namespace {


// Starts the server as a separate process over a scratch database, sends it requests through the
// game's client or raw HTTP, and checks the answers. In the parameterized fixture the database
// exists before the server, because the server is started with its address, and admin commands
// reach the server's state through that same address. Client calls are asynchronous: a call is
// sent, its network answer awaited, and its callback run by a stepped frame. The last test
// replaces the server with bare sockets to see how the client reports a connection that fails or
// hangs.
json DeviceLogin(const std::string& aDevice) { return {{"androidDeviceId", aDevice}, {"createAccount", true}}; }

// Sends one call and steps the frame that delivers its answer.
BackendAnswer Await(TestWorld& aWorld, BackendClient& aClient, const std::string& aOperation, json aRequest) {
  // The callback writes to this local by reference, so it has to run before the function returns.
  // If no answer came, the non-fatal expectation records it and the caller goes on with a default
  // answer; a fatal assertion cannot be used in a function that returns a value.
  std::optional<BackendAnswer> lAnswer;
  aClient.Call(aOperation, std::move(aRequest), [&](const BackendAnswer& a) { lAnswer = a; });
  EXPECT_TRUE(aClient.WaitForAnswers(kNetworkWait));
  aWorld.Step();
  EXPECT_TRUE(lAnswer.has_value()) << aOperation;
  return lAnswer.value_or(BackendAnswer{});
}

BackendClientOptions Over(const BackendProcess& aServer) {
  BackendClientOptions lOptions;
  lOptions.backendUrl = aServer.Url();
  return lOptions;
}

class BackendServer : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    // The database comes first because the server takes its address. The fatal assertion keeps the
    // test body from running against a server that did not start.
    mDb = std::make_unique<ScratchDatabase>(GetParam());
    mServer = std::make_unique<BackendProcess>(mDb->Address());
    ASSERT_TRUE(mServer->Started());
  }
  void TearDown() override {
    // Runs after tests that built their own clients too, so a configuration set by one test cannot
    // reach the next. The server is then dropped before the database it has open.
    BackendClient::ResetConfiguration();
    mServer.reset();
    mDb.reset();
  }
  std::unique_ptr<ScratchDatabase> mDb;
  std::unique_ptr<BackendProcess> mServer;
};

TEST_P(BackendServer, TheSameDataFolderKeepsItsPlayerThroughTheServerAndANewFolderGetsANewOne) {
  // Set before a world exists, so that the current client talks to the spawned server; the
  // transport name is checked below to prove it.
  BackendClient::Configure(Over(*mServer));
  const std::filesystem::path lFolder = std::filesystem::temp_directory_path() / ("joyridge-data-" + backend::crypto::RandomHex(6));
  std::string lFirst;
  {
    // The inner scope ends this world before the second one starts and before its folder is
    // deleted.
    TestWorld::Options lOptions;
    lOptions.dataDir = lFolder;
    TestWorld lWorld(lOptions);
    EXPECT_EQ(BackendClient::Current().TransportName(), "HTTP " + mServer->Url());
    lFirst = Await(lWorld, BackendClient::Current(), "LoginWithAndroidDeviceID", DeviceLogin(DeviceId::DeviceUniqueIdentifier()))
                 .result.value("playerId", "");
    // The device id is asked for again after the restart, so an equal player id shows that the
    // identity survived in the data folder and not just in memory.
    lWorld.Restart();
    const BackendAnswer lAgain =
        Await(lWorld, BackendClient::Current(), "LoginWithAndroidDeviceID", DeviceLogin(DeviceId::DeviceUniqueIdentifier()));
    EXPECT_EQ(lAgain.result.value("playerId", ""), lFirst);
    EXPECT_FALSE(std::filesystem::exists(lFolder / "backend.sqlite")) << "over HTTP nothing is embedded";
  }
  // Built with default options instead of the first folder, so its device id is new to the server
  // and the login has to create another player.
  TestWorld lOther;
  const BackendAnswer lNew =
      Await(lOther, BackendClient::Current(), "LoginWithAndroidDeviceID", DeviceLogin(DeviceId::DeviceUniqueIdentifier()));
  EXPECT_TRUE(lNew.ok);
  EXPECT_NE(lNew.result.value("playerId", ""), lFirst);
  std::filesystem::remove_all(lFolder);
}

TEST_P(BackendServer, TwoClientsReadEachOthersLevelButNotTheirSaveAndNoTicketIsRefused) {
  TestWorld lWorld;
  // Two clients share one engine but log in separately, which lets one world play two players.
  BackendClient lA(lWorld.GetEngine(), Over(*mServer)), lB(lWorld.GetEngine(), Over(*mServer));
  // Has to come before the first login, while this client still has no ticket.
  const BackendAnswer lNoTicket = Await(lWorld, lA, "GetUserData", json::object());
  EXPECT_EQ(lNoTicket.error.code, backend::kNotAuthenticated);
  const std::string lIdA = Await(lWorld, lA, "LoginWithAndroidDeviceID", DeviceLogin("device-a")).result.value("playerId", "");
  Await(lWorld, lB, "LoginWithAndroidDeviceID", DeviceLogin("device-b"));
  // Both keys are written with Public permission. The reads below expect Level to be open but Save
  // to be refused, so the requested permission does not open the save to other players.
  ASSERT_TRUE(Await(lWorld, lA, "SetUserData", {{"data", {{"Save", "{\"deviceId\":\"device-a\"}"}, {"Level", "12"}}},
                                                {"permission", "Public"}})
                  .ok);
  const BackendAnswer lLevel = Await(lWorld, lB, "GetUserData", {{"keys", {"Level"}}, {"playerId", lIdA}});
  EXPECT_EQ(lLevel.result["data"]["Level"]["value"], "12");
  const BackendAnswer lSave = Await(lWorld, lB, "GetUserData", {{"keys", {"Save"}}, {"playerId", lIdA}});
  EXPECT_FALSE(lSave.ok);
  EXPECT_EQ(lSave.error.name, "NotAuthorized");
  EXPECT_EQ(lSave.error.message, "the data \"Save\" of another player is private");
}

TEST_P(BackendServer, AReceiptReplayedAThousandTimesToTwoServersAtOnceAddsOneInstance) {
  // A second process on the same database. The two servers share no memory, so granting a receipt
  // once has to be settled in the store.
  BackendProcess lSecond(mDb->Address());
  ASSERT_TRUE(lSecond.Started());
  const auto lKey = backend::crypto::MakeKeyPair();
  const std::filesystem::path lKeyFile = std::filesystem::temp_directory_path() / ("store-key-" + backend::crypto::RandomHex(6));
  // The temporary stream closes at the end of the statement, so the key is fully on disk before
  // the command reads it.
  std::ofstream(lKeyFile) << lKey.publicBase64 << '\n';
  std::string lOut, lErr;
  ASSERT_EQ(BackendProcess::Run({"--db", mDb->Address(), "set-store-key", "@" + lKeyFile.string()}, &lOut, &lErr), 0) << lErr;
  std::filesystem::remove(lKeyFile);

  TestWorld lWorld;
  BackendClient lOne(lWorld.GetEngine(), Over(*mServer)), lTwo(lWorld.GetEngine(), Over(lSecond));
  Await(lWorld, lOne, "LoginWithAndroidDeviceID", DeviceLogin("buyer"));
  Await(lWorld, lTwo, "LoginWithAndroidDeviceID", DeviceLogin("buyer"));
  // Kept as one string because the signature covers its exact bytes; the same string is signed and
  // sent.
  const std::string lReceipt = json({{"orderId", "GPA.3341-0001"}, {"productId", "coins_small"}, {"purchaseToken", "t"}}).dump();
  const json lRequest = {{"currencyCode", "USD"}, {"purchasePrice", 99}, {"receiptJson", lReceipt},
                         {"signature", backend::crypto::Sign(lKey.privatePem, lReceipt)}};
  int lGranted = 0, lRefused = 0;
  // Other errors are counted in neither total, so 1 granted plus 999 refused accounts for all 1000
  // calls and shows that none failed for another reason.
  auto lCount = [&](const BackendAnswer& a) {
    if (a.ok) ++lGranted;
    else if (a.error.code == backend::kReceiptAlreadyGranted) ++lRefused;
  };
  // Calls are queued without waiting, alternating between the servers, so that both handle the
  // same receipt at once: 500 rounds of 2 calls make 1000.
  for (int i = 0; i < 500; ++i) {
    lOne.Call("ValidateGooglePlayPurchase", lRequest, lCount);
    lTwo.Call("ValidateGooglePlayPurchase", lRequest, lCount);
  }
  ASSERT_TRUE(lOne.WaitForAnswers(kNetworkWait * 4));
  ASSERT_TRUE(lTwo.WaitForAnswers(kNetworkWait * 4));
  lWorld.Step();
  EXPECT_EQ(lGranted, 1);
  EXPECT_EQ(lRefused, 999);
  EXPECT_EQ(Await(lWorld, lOne, "GetUserInventory", json::object()).result["inventory"].size(), 1u);
  json lFlipped = lRequest;
  std::string lText = lReceipt;
  // Index 10 is the colon after "orderId", and flipping its lowest bit makes it a semicolon. The
  // text is then no longer valid JSON either, yet the expected answer is the signature error.
  lText[10] ^= 0x01;
  lFlipped["receiptJson"] = lText;
  EXPECT_EQ(Await(lWorld, lTwo, "ValidateGooglePlayPurchase", lFlipped).error.code, backend::kReceiptInvalidSignature);
}

TEST_P(BackendServer, AdminCommandsWorkOnTheDatabaseTheServerReads) {
  std::string lOut, lErr;
  ASSERT_EQ(BackendProcess::Run({"--db", mDb->Address(), "seed-account", "--device", "seeded-device", "--name", "Seeded"}, &lOut,
                                &lErr),
            0)
      << lErr;
  // The command prints the new player id on its first line, and later commands and checks use it.
  const std::string lSeeded = lOut.substr(0, lOut.find('\n'));
  EXPECT_EQ(lSeeded.size(), 16u);
  // These commands run while the server is already up, so it has to pick up what another process
  // writes. The time is later compared exactly, although real time passes before the request.
  ASSERT_EQ(BackendProcess::Run({"--db", mDb->Address(), "set-clock", "2027-02-03T04:05:06Z"}, &lOut), 0);
  ASSERT_EQ(BackendProcess::Run({"--db", mDb->Address(), "set-title-data", "minVersion", "2.0.0"}, &lOut), 0);
  ASSERT_EQ(BackendProcess::Run({"--db", mDb->Address(), "set-score", lSeeded, "League_rank_0", "77"}, &lOut), 0);

  TestWorld lWorld;
  BackendClient lClient(lWorld.GetEngine(), Over(*mServer));
  const BackendAnswer lLogin = Await(lWorld, lClient, "LoginWithAndroidDeviceID", DeviceLogin("seeded-device"));
  EXPECT_EQ(lLogin.result.value("playerId", ""), lSeeded);
  EXPECT_EQ(Await(lWorld, lClient, "GetServerTime", json::object()).result["time"], "2027-02-03T04:05:06Z");
  EXPECT_EQ(Await(lWorld, lClient, "GetTitleData", {{"keys", {"minVersion"}}}).result["data"]["minVersion"], "2.0.0");
  EXPECT_EQ(Await(lWorld, lClient, "GetLeaderboard", {{"statisticName", "League_rank_0"}, {"maxResultsCount", 1}})
                .result["leaderboard"][0]["statValue"],
            77);
  // The client is already logged in, and its ticket worked a moment ago. The ban has to stop that
  // ticket as well as a new login.
  ASSERT_EQ(BackendProcess::Run({"--db", mDb->Address(), "ban", lSeeded}, &lOut), 0);
  EXPECT_EQ(Await(lWorld, lClient, "GetServerTime", json::object()).error.code, backend::kNotAuthenticated);
  EXPECT_EQ(Await(lWorld, lClient, "LoginWithAndroidDeviceID", DeviceLogin("seeded-device")).error.name, "AccountBanned");
  // A bad admin command is one line and changes nothing.
  EXPECT_NE(BackendProcess::Run({"--db", mDb->Address(), "set-clock", "soon"}, &lOut, &lErr), 0);
  EXPECT_EQ(lErr, "joyridge-backend: the clock takes a UTC time such as 2026-12-26T09:30:21Z\n");
}

TEST_P(BackendServer, BadRequestsGetAnErrorAnswer) {
  // A raw HTTP client, so that malformed bodies and unknown paths can be sent just as written.
  httplib::Client lHttp(mServer->Url());
  struct Case {
    std::string path, body;
    int status, code;
  };
  // The cases are cut-off JSON, a device id of the wrong type, an unknown operation, an admin
  // path, a missing ticket and an oversized body. The last is all spaces and has no ticket, yet
  // 413 is expected, so size has to be judged before content or login.
  const std::vector<Case> lCases = {
      {"/v1/LoginWithAndroidDeviceID", "{\"androidDeviceId\":", 400, backend::kInvalidRequest},
      {"/v1/LoginWithAndroidDeviceID", "{\"androidDeviceId\":7}", 400, backend::kInvalidRequest},
      {"/v1/DropEverything", "{}", 404, backend::kUnknownOperation},
      {"/admin/ban", "{}", 404, backend::kUnknownOperation},
      {"/v1/GetServerTime", "{}", 401, backend::kNotAuthenticated},
      {"/v1/SetUserData", std::string(backend::kMaxRequestBytes + 10, ' '), 413, backend::kRequestTooLarge},
  };
  for (const Case& lCase : lCases) {
    auto lRes = lHttp.Post(lCase.path.c_str(), lCase.body, "application/json");
    ASSERT_TRUE(lRes) << lCase.path;
    EXPECT_EQ(lRes->status, lCase.status) << lCase.path;
    const json lBody = json::parse(lRes->body, nullptr, false);
    // The default is true, so a body without an "ok" field fails the check instead of passing as
    // an error.
    EXPECT_EQ(lBody.value("ok", true), false) << lCase.path;
    EXPECT_EQ(lBody["error"].value("code", 0), lCase.code) << lCase.path;
  }
  // A refused login that still left an account behind would raise this count.
  EXPECT_EQ(backend::Admin(mDb->Open()).CountRows("players"), 1) << "only the worst player";
}

TEST_P(BackendServer, ABurstOfPlayersConnectingAtOnceIsServedWhole) {
  constexpr int kPlayers = 48;
  std::atomic<int> lServed{0};
  std::vector<std::thread> lThreads;
  // The index is captured by value because the loop changes it while threads run; it gives each
  // thread its own device id and so its own new account.
  for (int i = 0; i < kPlayers; ++i)
    lThreads.emplace_back([&, i] {
      httplib::Client lHttp(mServer->Url());
      // A generous limit, so a login that waits its turn in the burst still counts as served.
      lHttp.set_read_timeout(30, 0);
      auto lRes = lHttp.Post("/v1/LoginWithAndroidDeviceID", DeviceLogin("burst-" + std::to_string(i)).dump(),
                             "application/json");
      if (lRes && lRes->status == 200) ++lServed;
    });
  // Joining comes before the count is read, and keeps the captured locals alive until the threads
  // are done.
  for (std::thread& lThread : lThreads) lThread.join();
  EXPECT_EQ(lServed.load(), kPlayers);
}

// Repeats the fixture's tests for each store kind and ends the test name with that kind, so kinds
// must be valid in a test name: letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stores, BackendServer, ::testing::ValuesIn(StoreKinds()),
                         [](const ::testing::TestParamInfo<std::string>& aInfo) { return aInfo.param; });

// A port with nothing behind it, and one that takes connections but never answers.
class Listener {
 public:
  // The port is left at 0, so the system picks a free one at bind and getsockname reads it back.
  // Without listen the port is held but connections to it are refused. With listen the system
  // completes connections by itself, and since nothing accepts or replies, the client is left
  // waiting.
  explicit Listener(bool aListen) {
    mFd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in lAddr{};
    lAddr.sin_family = AF_INET;
    lAddr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(mFd, reinterpret_cast<sockaddr*>(&lAddr), sizeof lAddr);
    socklen_t lLen = sizeof lAddr;
    getsockname(mFd, reinterpret_cast<sockaddr*>(&lAddr), &lLen);
    mPort = ntohs(lAddr.sin_port);
    if (aListen) listen(mFd, 8);
  }
  ~Listener() { close(mFd); }
  int Port() const { return mPort; }

 private:
  int mFd = -1;
  int mPort = 0;
};

TEST(BackendClientHttp, ARefusedConnectionAndASilentServerAreServiceUnavailable) {
  TestWorld lWorld;
  for (const bool lListening : {false, true}) {
    // Declared before the client, so the port stays held until the client is gone.
    Listener lPort(lListening);
    BackendClientOptions lOptions;
    lOptions.backendUrl = "http://127.0.0.1:" + std::to_string(lPort.Port());
    // The silent case ends through this short timeout, as no reply ever comes.
    lOptions.timeoutSeconds = 0.2;
    BackendClient lClient(lWorld.GetEngine(), lOptions);
    const BackendAnswer lAnswer = Await(lWorld, lClient, "LoginWithAndroidDeviceID", DeviceLogin("d"));
    EXPECT_EQ(lAnswer.error.code, backend::kServiceUnavailable) << (lListening ? "silent" : "refused");
    EXPECT_EQ(lAnswer.error.name, "ServiceUnavailable");
  }
}

}  // namespace
