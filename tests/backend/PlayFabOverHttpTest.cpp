// The game's backend manager through a joyridge-backend server on loopback: the device login keeps its
// account across a restart, and the server's clock becomes the game's.
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "BackendFixture.h"
#include "support/BackendProcess.h"
#include "backend/Crypto.h"
#include "engine/GameObject.h"
#include "online/PlayFabManager.h"
#include "services/BackendClient.h"
#include "support/TestWorld.h"

namespace {

using backend_test::BackendProcess;
using backend_test::ScratchDatabase;
using backend_test::kNetworkWait;


class PlayFabOverHttp : public ::testing::Test {
 protected:
  void SetUp() override {
    mDb = std::make_unique<ScratchDatabase>("sqlite");
    mServer = std::make_unique<BackendProcess>(mDb->Address());
    ASSERT_TRUE(mServer->Started());
    BackendClientOptions lOptions;
    lOptions.backendUrl = mServer->Url();
    BackendClient::Configure(lOptions);
    mFolder = std::filesystem::temp_directory_path() / ("joyridge-data-" + backend::crypto::RandomHex(6));
  }
  void TearDown() override {
    BackendClient::ResetConfiguration();
    mServer.reset();
    mDb.reset();
    std::error_code lEc;
    std::filesystem::remove_all(mFolder, lEc);
  }
  // Steps frames until aDone holds, letting the network answer between them.
  static bool StepUntil(TestWorld& aWorld, const std::function<bool()>& aDone) {
    for (int i = 0; i < 20 && !aDone(); ++i) {
      BackendClient::Current().WaitForAnswers(kNetworkWait);
      aWorld.Step();
    }
    return aDone();
  }
  // A device login through the manager; the player id, or "" when it failed.
  static std::string LogIn(TestWorld& aWorld) {
    PlayFabManager& lManager = GameObject::Create("PlayFab").AddComponent<PlayFabManager>();
    bool lDone = false;
    lManager.LoginWithAndroidDeviceID(std::nullopt, [&](const nlohmann::json&) { lDone = true; },
                                      [&](const backend::Error&) { lDone = true; });
    if (!StepUntil(aWorld, [&] { return lDone; }) || !lManager.IsLoggedIn()) return {};
    return lManager.CurrentUser().ID();
  }

  std::unique_ptr<ScratchDatabase> mDb;
  std::unique_ptr<BackendProcess> mServer;
  std::filesystem::path mFolder;
};

TEST_F(PlayFabOverHttp, TheDeviceLoginMakesTheAccountOnceAndTheServersClockBecomesTheGames) {
  TestWorld::Options lOptions;
  lOptions.dataDir = mFolder;
  TestWorld lWorld(lOptions);
  const std::string lFirst = LogIn(lWorld);
  ASSERT_FALSE(lFirst.empty());

  std::string lOut;
  ASSERT_EQ(BackendProcess::Run({"--db", mDb->Address(), "set-clock", "2027-02-03T04:05:06Z"}, &lOut), 0);
  lWorld.Restart();
  EXPECT_EQ(LogIn(lWorld), lFirst) << "the same data folder finds its account";
  EXPECT_FALSE(std::filesystem::exists(mFolder / "backend.sqlite")) << "over HTTP nothing is embedded";

  bool lTime = false;
  PlayFabManager::Instance()->GetServerTime([&](const PlayFabManager::DateTimeWrapper&) { lTime = true; });
  ASSERT_TRUE(BackendClient::Current().WaitForAnswers(kNetworkWait));
  lWorld.Step(1, 0.25f);  // the answer, then a quarter of a second of this frame
  ASSERT_TRUE(lTime);
  EXPECT_EQ(PlayFabManager::ServerTime(), DateTime(2027, 2, 3, 4, 5, 6, DateTimeKind::Utc).AddSeconds(0.25));
}

}  // namespace
