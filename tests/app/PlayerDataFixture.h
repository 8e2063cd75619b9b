#pragma once
// A test world with the player data and the item manager made from the shipped player configuration,
// an analytics manager whose events are recorded, and a scriptable stand-in for the backend calls.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/playerdata/ItemManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/PlayerConfig.h"
#include "app/playerdata/SaveFile.h"
#include "app/playerdata/PlayerNeighbours.h"
#include "online/PlayerOnline.h"
#include "engine/GameObject.h"
#include "online/AnalyticsManager.h"
#include "support/TestWorld.h"

// Backend calls that answer when the test says so.
class ScriptedBackend : public PlayerOnline::Backend {
 public:
  struct Upload {
    std::map<std::string, std::string> data;
    std::function<void()> onSuccess;
    std::function<void(std::string)> onError;
  };
  void SetUserData(const std::map<std::string, std::string>& aData, std::function<void()> aOnSuccess,
                   std::function<void(std::string)> aOnError) override {
    uploads.push_back({aData, std::move(aOnSuccess), std::move(aOnError)});
  }
  void GetServerTime(std::function<void(DateTime)> aOnSuccess, std::function<void(std::string)> aOnError) override {
    timeRequests.push_back({std::move(aOnSuccess), std::move(aOnError)});
  }
  std::vector<Upload> uploads;
  std::vector<std::pair<std::function<void(DateTime)>, std::function<void(std::string)>>> timeRequests;
};

class PlayerDataTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto lConfig = PlayerConfig::Load();
    ASSERT_TRUE(lConfig) << "content/PlayerConfig.json does not load";
    mConfig = *lConfig;
    CreateManagers();
    mRecorder = AnalyticsManager::OnEventLogged().Connect([this](const AnalyticsEvent& aEvent) { mEvents.push_back(aEvent); });
  }
  void TearDown() override {
    mRecorder.Disconnect();
    PlayerOnline::InstallBackend(nullptr);
    PlayerNeighbours::Reset();
    EngineFixture::TearDown();
  }

  void CreateManagers() {
    auto& lObject = GameObject::Create("PlayerData");
    lObject.AddComponent<ItemManager>(mConfig.lifeCapItems, mConfig.miscCatalogue);
    lObject.AddComponent<PersistentGameData>(mConfig);
  }
  // A restart of the program on the same data folder, with new managers.
  void Restart() {
    World().Restart();
    CreateManagers();
  }
  void AddAnalytics() { GameObject::Create("Analytics").AddComponent<AnalyticsManager>(); }
  std::shared_ptr<ScriptedBackend> AddBackend() {
    auto lBackend = std::make_shared<ScriptedBackend>();
    PlayerOnline::InstallBackend(lBackend);
    return lBackend;
  }
  PersistentGameData& Data() { return *PersistentGameData::Instance(); }
  // The events recorded with this name.
  std::vector<AnalyticsEvent> EventsNamed(const std::string& aName) const {
    std::vector<AnalyticsEvent> lOut;
    for (const auto& lEvent : mEvents)
      if (lEvent.eventName == aName) lOut.push_back(lEvent);
    return lOut;
  }
  // A save record written from the live state now.
  PersistentGameData::SaveFile Snapshot() {
    PersistentGameData::SaveFile lFile;
    lFile.Write();
    return lFile;
  }

  PlayerConfig mConfig;
  std::vector<AnalyticsEvent> mEvents;
  EventConnection mRecorder;
};
