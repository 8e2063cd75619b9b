#pragma once
// The player's starting state and the player-data content: counters with their bounds and start
// values, lives with cap and regeneration time, the bank, names and flags of a new player, the base
// daily-login calendar and the item catalogues. Loaded from the content asset "PlayerConfig".
#include <optional>
#include <string>
#include <string_view>

#include "app/playerdata/Bank.h"
#include "app/playerdata/Catalogue.h"
#include "app/playerdata/DailyLogin.h"
#include "app/playerdata/Lives.h"
#include "app/playerdata/VirtualCurrency.h"
#include "engine/Json.h"

struct IntVector3Record {
  int x = 0;
  int y = 0;
  int z = 0;
};
JR_JSON_RECORD(IntVector3Record, x, y, z)

struct FloatVector3Record {
  float x = 0;
  float y = 0;
  float z = 0;
};
JR_JSON_RECORD(FloatVector3Record, x, y, z)

struct PlayerConfig {
  static constexpr std::string_view kResourcePath = "PlayerConfig";

  VirtualCurrency coins{"coins", 0};
  Bank bank{"bank", 0};
  VirtualCurrency tickets{"tickets", 0};
  Lives lives{"lives", 5, 0, 5};
  VirtualCurrency jackhammers{"jackhammer", 0};
  VirtualCurrency balloons{"balloon", 0};
  VirtualCurrency fireworks{"firework", 0};
  VirtualCurrency barrels{"barrel", 0};
  VirtualCurrency rainbows{"rainbow", 0};
  VirtualCurrency eliteEagles{"elite_eagle", 0};
  VirtualCurrency eliteFreefalls{"elite_freefall", 0};
  VirtualCurrency eliteBrooms{"elite_broom", 0};

  int currentLevelNumber = 0;           // main levels won
  std::string tileDataListPath = "TileData/TileDataList";  // tile catalogue resource
  std::string playerName;
  std::string parkName;
  std::string petName;
  IntVector3Record samPosition{27, 19, 0};          // the lead character's park cell
  FloatVector3Record samWorldPosition{-1, -1, -1};  // unset
  int lastTutorialCompletedID = 0;
  bool tutorialFinishedParkTestOfStrength = false;
  bool tutorialFinishedVideosForCoins = false;
  bool tutorialFinishedEventStPatsIntro = false;
  bool tutorialFinishedBoosterBank = false;
  bool tutorialFinishedCoinCollector = false;
  bool tutorialFinishedLivesExtension = false;
  uint64_t secondsPlayed = 0;
  std::string versionId;
  bool hasReceivedFreeBoosters = false;
  bool hasBeenGivenNewRailsPrompt = false;
  bool hasUserConsented = false;

  DailyLogin baseDailyLogin;        // the game's own daily-login calendar
  LifeCapCatalogue lifeCapItems;    // catalogue "life_cap_items"
  MiscCatalogue miscCatalogue;      // other unlocks

  // The asset at aPath; nullopt with one error line naming the file and the problem when it is
  // missing or not a player configuration.
  static std::optional<PlayerConfig> Load(std::string_view aPath = kResourcePath);
  // Checks bounds and start values; the first problem found, naming the field, or empty.
  std::string Validate() const;
};

JR_JSON_RECORD(PlayerConfig, coins, bank, tickets, lives, jackhammers, balloons, fireworks, barrels, rainbows,
               eliteEagles, eliteFreefalls, eliteBrooms, currentLevelNumber, tileDataListPath, playerName, parkName,
               petName, samPosition, samWorldPosition, lastTutorialCompletedID, tutorialFinishedParkTestOfStrength,
               tutorialFinishedVideosForCoins, tutorialFinishedEventStPatsIntro, tutorialFinishedBoosterBank,
               tutorialFinishedCoinCollector, tutorialFinishedLivesExtension, secondsPlayed, versionId,
               hasReceivedFreeBoosters, hasBeenGivenNewRailsPrompt, hasUserConsented, baseDailyLogin, lifeCapItems,
               miscCatalogue)
