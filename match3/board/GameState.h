#pragma once
// The level controller's state: what the board and the panels may do now.
#include <cstdint>

enum class GameState : int32_t {
  Intro = 0,                   // level loaded, intro panel showing; the board takes no input
  Standard = 1,                // normal play
  PlacingEliteBooster = 2,     // the player is placing an elite booster
  WaitingForGameToFinish = 3,  // swaps spent or objectives met; waiting for the board to settle
  OnWinSpawningBoosters = 4,   // win: remaining swaps turn into boosters
  Explosions = 5,              // win: boosters pop for coins
  GivingUp = 6,                // the player gave up
  Won = 7,                     // reward outro and tap to continue
  Lost = 8,                    // out-of-moves or retry panel showing
  Store = 9,                   // declared; nothing enters it
  WaitingToShuffle = 10,       // no move possible (or a shuffle forced): smoke about to cover the board
  FinishShuffling = 11,        // board reshuffled behind the smoke; settle time
  Exiting = 12,                // end-game panel showing; the previous state is cached
};

const char* GameStateName(GameState aState);
