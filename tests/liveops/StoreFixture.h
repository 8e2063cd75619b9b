#pragma once
// A test world with the player data, the backend manager on the embedded backend (scripted failures
// on), the app store's stand-in in a folder of its own beside the data folder (its key made once per
// test program and copied in, so a test does not wait for a new RSA key) and the purchase controller.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../online/OnlineFixture.h"
#include "support/PlayerDataBoot.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/PlayerConfig.h"
#include "liveops/IAPController.h"
#include "liveops/LiveOpsScenes.h"
#include "online/OnlineNeighbours.h"
#include "services/AppStore.h"
#include "services/InstallAttribution.h"

class StoreFixture : public OnlineFixture {
 protected:
  void SetUp() override {
    BackendClientOptions lOptions;
    lOptions.development = true;
    BackendClient::Configure(lOptions);
    InstallAttribution::Reset();
    OnlineFixture::SetUp();
    mStoreDir = World().DataDir().parent_path() / (World().DataDir().filename().string() + "-store");
    std::filesystem::create_directories(mStoreDir);
    const std::filesystem::path lKeys = SharedKeys();
    for (const char* lName : {"store-key.pem", "store-key.pub"})
      std::filesystem::copy_file(lKeys / lName, mStoreDir / lName, std::filesystem::copy_options::overwrite_existing);
    OpenStore();
    auto lConfig = PlayerConfig::Load();
    ASSERT_TRUE(lConfig);
    mConfig = *lConfig;
    StartGame();
  }
  void TearDown() override {
    AppStore::Install(nullptr);
    OnlineNeighbours::Reset();
    OnlineFixture::TearDown();
    BackendClient::ResetConfiguration();
    std::error_code lEc;
    std::filesystem::remove_all(mStoreDir, lEc);
  }

  // The managers of a program start: the player data from its save, the backend manager, the purchase
  // controller, the catalogue's road to it.
  void StartGame() {
    BootPlayerData(mConfig).LoadLocalSave();
    Manager();
    LiveOpsScenes::EnsureManagers();
  }
  // A quit and a new start: the engine, the store's process side, the managers.
  void RestartGame() {
    AppStore::Install(nullptr);
    World().Restart();
    mRequests.clear();
    OpenStore();
    StartGame();
  }
  void OpenStore() { AppStore::Install(std::make_shared<AppStore>(mStoreDir)); }
  AppStore& Store() { return *AppStore::Current(); }
  IAPController& Controller() { return *IAPController::Instance(); }
  PersistentGameData& Data() { return *PersistentGameData::Instance(); }

  // Logs in with the store's key set on the backend and waits for the store to be ready.
  bool LogInAndOpenTheStore() {
    if (!LogIn()) return false;
    Admin().SetStorePublicKey(Store().PublicKey());
    return StepUntil(20, [&] { return Controller().CommerceIsInitialized(); });
  }
  int64_t InventoryCount() { return std::stoll(Rows("SELECT COUNT(*) FROM inventory WHERE remaining_uses > 0")[0][0]); }
  int64_t ReceiptCount() { return std::stoll(Rows("SELECT COUNT(*) FROM receipts")[0][0]); }

  static std::filesystem::path SharedKeys() {
    static const std::filesystem::path sDir = [] {
      std::string lTemplate = (std::filesystem::temp_directory_path() / "joyridge-store-keys-XXXXXX").string();
      if (!::mkdtemp(lTemplate.data())) return std::filesystem::path();
      AppStore lStore(std::filesystem::path(lTemplate) / "store");
      return std::filesystem::path(lTemplate) / "store";
    }();
    return sDir;
  }

  std::filesystem::path mStoreDir;
  PlayerConfig mConfig;
};
