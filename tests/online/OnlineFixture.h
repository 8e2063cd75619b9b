#pragma once
// A test world whose backend manager talks to the embedded backend on the world's data folder, with
// the backend's admin commands and direct reads of its tables beside it, and every request the manager
// sends recorded.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "backend/Admin.h"
#include "backend/store/Store.h"
#include "support/StoreRows.h"
#include "engine/GameObject.h"
#include "online/PlayFabManager.h"
#include "services/BackendClient.h"
#include "support/TestWorld.h"

class OnlineFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    mSent = PlayFabManager::OnRequestSent().Connect(
        [this](const std::string& aOperation, const nlohmann::json& aRequest) { mRequests.emplace_back(aOperation, aRequest); });
  }
  void TearDown() override {
    mSent.Disconnect();
    EngineFixture::TearDown();
  }

  PlayFabManager& Manager() {
    if (!PlayFabManager::Instance()) GameObject::Create("PlayFab").AddComponent<PlayFabManager>();
    return *PlayFabManager::Instance();
  }
  // A device login with the profile's display name; true once it is answered with success.
  bool LogIn() {
    PlayFabManager::LoginInfoRequest lInfo;
    lInfo.getPlayerProfile = true;
    lInfo.profileConstraints.showDisplayName = true;
    bool lDone = false;
    Manager().LoginWithAndroidDeviceID(lInfo, [&](const nlohmann::json&) { lDone = true; });
    return StepUntil(10, [&] { return lDone; }) && Manager().IsLoggedIn();
  }
  std::string DatabaseFile() { return (World().DataDir() / "backend.sqlite").string(); }
  backend::Admin& Admin() {
    if (!mAdmin) mAdmin = std::make_unique<backend::Admin>(backend::Store::Open("sqlite:" + DatabaseFile()));
    return *mAdmin;
  }
  // The rows of a query on the backend's database, each as its columns' texts.
  std::vector<std::vector<std::string>> Rows(const std::string& aSql, const std::vector<backend::SqlValue>& aParams = {}) {
    if (!mStore) mStore = backend::Store::Open("sqlite:" + DatabaseFile());
    return StoreRows(*mStore, aSql, aParams);
  }
  // The requests sent of one operation, in order.
  std::vector<nlohmann::json> Sent(const std::string& aOperation) const {
    std::vector<nlohmann::json> lOut;
    for (const auto& [lOperation, lRequest] : mRequests)
      if (lOperation == aOperation) lOut.push_back(lRequest);
    return lOut;
  }

  std::vector<std::pair<std::string, nlohmann::json>> mRequests;

 private:
  EventConnection mSent;
  std::unique_ptr<backend::Admin> mAdmin;
  std::shared_ptr<backend::Store> mStore;
};
