#pragma once
// The level the player is about to play and what winning it does. Main levels use the built-in win
// handler (advance the level number, pay a ticket); random and side levels bring their own.
#include <functional>
#include <string>

#include "engine/Event.h"

class LevelInfo {
 public:
  enum class LevelType : int { LEVEL_STANDARD = 0, LEVEL_RANDOM = 1, LEVEL_SIDE = 2 };

  // Subscribes aOnLevelWin to OnLevelWin, or OnMainLevelWin when it is empty.
  LevelInfo(std::string aSequence, int aLevel, LevelType aType, std::string aTileModifierData,
            std::function<void()> aOnLevelWin = {});
  LevelInfo(const LevelInfo&) = delete;
  LevelInfo& operator=(const LevelInfo&) = delete;

  const std::string& LevelSequence() const { return levelSequence; }
  int Level() const { return level; }
  const std::string& TileModifierData() const { return tileModifierData; }
  LevelType Type() const { return levelType; }
  // Raised by the level controller when the level is won.
  Event<>& OnLevelWin() { return onLevelWin; }

  // The main levels' win handler: level number + 1, one ticket, and "complete_level".
  void OnMainLevelWin();

  std::string levelSequence;     // resource name of the level sequence
  int level = 0;                 // index of the level in the sequence
  std::string tileModifierData;  // tile data set of a side level; empty otherwise
  LevelType levelType = LevelType::LEVEL_STANDARD;

 private:
  Event<> onLevelWin;
};
