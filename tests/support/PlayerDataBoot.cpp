/*
 * Puts the item manager and the player data on one new object, both fed from the same
 * configuration.
 */
#include "support/PlayerDataBoot.h"

#include <gtest/gtest.h>

#include "app/playerdata/ItemManager.h"
#include "engine/GameObject.h"

PersistentGameData& BootPlayerData(const PlayerConfig& aConfig) {
  auto& lObject = GameObject::Create("PlayerData");
  lObject.AddComponent<ItemManager>(aConfig.lifeCapItems, aConfig.miscCatalogue);
  return lObject.AddComponent<PersistentGameData>(aConfig);
}

PersistentGameData* BootPlayerData() {
  const auto lConfig = PlayerConfig::Load();
  // EXPECT does not end the test, so a failed load carries on to the null return, which callers
  // must check.
  EXPECT_TRUE(lConfig) << "content/PlayerConfig.json does not load";
  return lConfig ? &BootPlayerData(*lConfig) : nullptr;
}
