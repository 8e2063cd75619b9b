#pragma once
// The real park scene "Park" (with its map "Overworld") on a copy of the shipped content that also
// holds a test level sequence "TestSequence" and level "Test_Goals", whose goal ids are known to one,
// two or three of the catalogue's tables: id 3 is a tile, a tile modifier and a track modifier, id 2 a
// tile and a tile modifier, id 1 a tile, id 999 none. The online and live-event seam records what the
// park asks of it.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/scenes/AppScenes.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "park/controller/ParkController.h"
#include "park/controller/ParkControllerNeighbours.h"
#include "player/SceneRegistry.h"
#include "support/TestWorld.h"
#include "joyridge/SourcePaths.h"

namespace park_controller_test {

// Records the park's calls; answers as the test sets it.
struct RecordingNeighbours : ParkControllerNeighbours {
  bool loggedIn = false;
  std::optional<User> user;
  std::vector<std::string> calls;
  std::vector<std::string> savedLeagues, activeLeagues, heldLeagues;
  std::vector<std::string> removedListeners;
  bool specialEntries = false;

  void GetUserInventory() override { calls.push_back("GetUserInventory"); }
  bool IsLoggedIn() override { return loggedIn; }
  std::optional<User> CurrentUser() override { return user; }
  void UpdateDisplayName(const std::string& aName) override { calls.push_back("UpdateDisplayName " + aName); }
  void InitializeFyber(bool aConsent) override { calls.push_back(std::string("InitializeFyber ") + (aConsent ? "1" : "0")); }
  void LiveEventsOnLoad(ParkController&) override { calls.push_back("OnLoad"); }
  void RaiseOnParkEnter() override { calls.push_back("OnParkEnter"); }
  std::vector<std::string> LeagueSavedEventIds() override { return savedLeagues; }
  std::vector<std::string> LeagueActiveEventIds() override { return activeLeagues; }
  bool HasLeagueEvent(const std::string& aId) override {
    return std::find(heldLeagues.begin(), heldLeagues.end(), aId) != heldLeagues.end();
  }
  void InitializeLeaderboard(const std::string& aId) override { calls.push_back("InitializeLeaderboard " + aId); }
  uint64_t AddLeaderboardSizeListener(const std::string& aId, std::function<void()>) override {
    calls.push_back("AddLeaderboardSizeListener " + aId);
    return 7;
  }
  void RemoveLeaderboardSizeListener(const std::string& aId, uint64_t aKey) override {
    removedListeners.push_back(aId + " " + std::to_string(aKey));
  }
  bool HasSpecialOrSideLevelEntries() override { return specialEntries; }
};

class ParkScene : public ::testing::Test {
 protected:
  static std::filesystem::path& Content() {
    static std::filesystem::path sContent;
    return sContent;
  }
  static void SetUpTestSuite() {
    namespace fs = std::filesystem;
    fs::path lDir = fs::temp_directory_path() / ("joyridge-park-content-" + std::to_string(::getpid()));
    fs::remove_all(lDir);
    fs::copy(JOYRIDGE_SOURCE_CONTENT, lDir, fs::copy_options::recursive);
    // The catalogue: id 2 and 3 also as tile modifiers, 3 also as a track modifier.
    const fs::path lCatalogue = lDir / "TileData" / "TileDataList.json";
    nlohmann::ordered_json lTiles = nlohmann::ordered_json::parse(std::ifstream(lCatalogue));
    for (int lId : {2, 3}) {
      auto lModifier = lTiles["tileModifierData"][0];
      lModifier["id"] = lId;
      lModifier["icon"] = "Modifier_Test" + std::to_string(lId);
      lTiles["tileModifierData"].push_back(lModifier);
    }
    auto lTrack = lTiles["trackModifierData"][0];
    lTrack["id"] = 3;
    lTrack["icon"] = "TrackModifier_Test3";
    lTiles["trackModifierData"].push_back(lTrack);
    std::ofstream(lCatalogue) << lTiles.dump(1);
    nlohmann::ordered_json lLevel = nlohmann::ordered_json::parse(std::ifstream(lDir / "LevelData" / "Campaign_02.json"));
    lLevel["goalIds"] = {999, 3, 2, 1};
    lLevel["goalRequirements"] = {5, 6, 7, 8};
    lLevel["allowedBoostersCarryIn"] = {true, false, true, true, false};
    std::ofstream(lDir / "LevelData" / "Test_Goals.json") << lLevel.dump(1);
    std::ofstream(lDir / "TestSequence.xml") << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TestSequence>\n"
                                                "  <Level_0>Test_Goals</Level_0>\n</TestSequence>\n";
    Content() = lDir;
  }
  static void TearDownTestSuite() {
    std::error_code lEc;
    std::filesystem::remove_all(Content(), lEc);
  }

  void SetUp() override {
    RegisterPlayerScenes();
    TestWorld::Options lOptions;
    lOptions.contentDir = Content();
    mWorld = std::make_unique<TestWorld>(lOptions);
    seam = std::make_shared<RecordingNeighbours>();
    ParkControllerNeighbours::Set(seam);
  }
  void TearDown() override {
    mWorld.reset();
    ParkControllerNeighbours::Set(nullptr);
  }

  // The player data first (aPrepare sets it up), then the park, through its first frames.
  void OpenPark(const std::function<void(PersistentGameData&)>& aPrepare = {}) {
    EnsureGameManagers();
    if (!Data().DailyLoginData()) Data().LoadLocalSave();
    if (aPrepare) aPrepare(Data());
    ASSERT_TRUE(SceneManager::LoadSceneNow("Park"));
    Step(3);
  }
  void Step(int aFrames = 1) { mWorld->Step(aFrames); }
  void StepSeconds(double aSeconds) { mWorld->StepSeconds(aSeconds); }
  TestWorld& World() { return *mWorld; }
  LogCapture& Log() { return mWorld->Log(); }
  PersistentGameData& Data() { return *PersistentGameData::Instance(); }
  ParkController& Park() { return *ParkController::Current(); }
  MenuManager& Menus() { return *MenuManager::Instance(); }
  static bool Shown(const char* aPath) {
    GameObject* lObject = GameObject::Find(aPath);
    return lObject && lObject->ActiveInHierarchy();
  }

  std::shared_ptr<RecordingNeighbours> seam;
  std::unique_ptr<TestWorld> mWorld;
};

}  // namespace park_controller_test
