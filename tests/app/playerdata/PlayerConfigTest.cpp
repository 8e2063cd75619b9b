/*
 * Checks that the shipped player configuration yields the expected starting state, and that a
 * damaged one is refused with an error naming the file and field. The damaged cases edit a copy of
 * the shipped JSON, write it to a content folder of their own and load it in a second TestWorld,
 * whose log then holds the errors. One case goes on to start the game managers in that world and
 * follows the save file through a load, a change and a save.
 */
#include <fstream>

#include "app/playerdata/PlayerConfig.h"
#include "app/scenes/AppScenes.h"
#include "engine/Files.h"
#include "tests/app/PlayerDataFixture.h"

namespace {

TEST_F(PlayerDataTest, TheShippedConfigurationGivesANewPlayersState) {
  EXPECT_EQ(Data().coins.Value(), mConfig.coins.Value());
  EXPECT_EQ(Data().lives.Max(), 5);
  EXPECT_FLOAT_EQ(Data().lives.TimeTillLifeUp(), 1800);
  EXPECT_EQ(Data().bank.MinimumPurchasableAmount(), 3000);
  EXPECT_EQ(mConfig.baseDailyLogin.MinRewardDay(), 1);
  EXPECT_TRUE(ItemManager::Instance()->Contains("life_cap_items", "life_cap_upgrade_1"));
  for (const auto& [lCurrency, lCounter] : Data().CurrencyDictionary())
    EXPECT_FALSE(lCounter->CurrencyId().empty()) << CurrencyName(lCurrency);
}

class BadConfig : public EngineFixture {
 protected:
  // Writes a configuration beside the shipped content and loads it.
  std::optional<PlayerConfig> LoadWith(const std::function<void(OrderedJson&)>& aChange) {
    // Read before the second world exists, so the change starts from the shipped content.
    OrderedJson lJson = *Resources::LoadJson("PlayerConfig");
    aChange(lJson);
    const auto lDir = World().DataDir() / "content";
    std::filesystem::create_directories(lDir);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // new world is made.
    std::ofstream(lDir / "PlayerConfig.json") << lJson.dump();
    mWorld = std::make_unique<TestWorld>(TestWorld::Options{1234, World().DataDir() / "data", lDir});
    return PlayerConfig::Load();
  }
  std::unique_ptr<TestWorld> mWorld;
};

TEST_F(BadConfig, NamesTheFileAndTheField) {
  EXPECT_FALSE(LoadWith([](OrderedJson& j) { j["lives"]["value"] = 9; }));
  EXPECT_TRUE(mWorld->Log().ContainsPart("PlayerConfig.json: lives.value: is outside minValue..maxValue"));
}

// Broken content: the game runs on the built-in defaults, but the player's save is not rewritten with
// them (the lives and a bought life cap would be lost).
TEST_F(BadConfig, TheSaveIsNotRewrittenWhileTheConfigurationIsBroken) {
  // The second world's data folder, as LoadWith sets it.
  const auto lSave = World().DataDir() / "data" / "savefile.gls";
  const std::string lText = R"({"coins":1234,"level":12})";
  ASSERT_FALSE(LoadWith([](OrderedJson& j) { j["coins"] = "lots"; }));
  ASSERT_TRUE(Files::WriteAtomic(lSave, lText));
  EnsureGameManagers();
  PersistentGameData* lData = PersistentGameData::Instance();
  ASSERT_NE(lData, nullptr);
  EXPECT_TRUE(mWorld->Log().ContainsPart("the save file is not written this run"));
  EXPECT_TRUE(lData->SavesHeld());
  lData->LoadLocalSave();
  EXPECT_EQ(lData->coins.Value(), 1234);
  lData->coins.AddValue(1, false);
  // Long enough for the autosave and its once-a-second retry, so the unchanged text below covers
  // both those and the explicit save.
  mWorld->StepSeconds(2.0);
  EXPECT_FALSE(lData->SaveData(nullptr)->Success());
  EXPECT_EQ(Files::ReadText(lSave), lText);
  mWorld.reset();  // its managers end with their own engine
}

TEST_F(BadConfig, RefusesAResearchReward) {
  EXPECT_FALSE(LoadWith([](OrderedJson& j) { j["baseDailyLogin"]["loginBonuses"][0]["rewards"][0]["rewardType"] = 3; }));
  // The message names the rewards list, without the index of the reward in it.
  EXPECT_TRUE(mWorld->Log().ContainsPart("PlayerConfig.json: baseDailyLogin.loginBonuses[0].rewards: 3 is no currency"));
}

TEST_F(BadConfig, RefusesAWrongType) {
  EXPECT_FALSE(LoadWith([](OrderedJson& j) { j["coins"] = "lots"; }));
  EXPECT_TRUE(mWorld->Log().ContainsPart("PlayerConfig.json: coins: ")) << testing::PrintToString(mWorld->Log().Texts(LogLevel::Error));
}

}  // namespace
