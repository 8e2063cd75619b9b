#pragma once
// The player data as a program start makes it, for tests and benchmarks that boot it themselves: one
// "PlayerData" object with the item manager and the player data, made from a player configuration
// (the shipped one unless given). Loading the save stays with the caller (LoadLocalSave), as a start
// that reads it would.
#include "app/playerdata/PersistentGameData.h"
#include "app/playerdata/PlayerConfig.h"

// Made from aConfig.
PersistentGameData& BootPlayerData(const PlayerConfig& aConfig);
// Made from the shipped content/PlayerConfig.json; fails the test and answers none when it does not
// load.
PersistentGameData* BootPlayerData();
