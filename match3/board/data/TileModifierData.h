#pragma once
// One tile-modifier kind: an obstacle that sits on a tile and takes hits in its place.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Json.h"
#include "engine/Math.h"

class GameObject;
class ContentReader;

class TileModifierData {
 public:
  int32_t id = 0;                      // the modifier kind's id
  int32_t goalId = -1;                 // objective credited instead of id when the level has it; -1 none
  std::string icon;                    // objective icon for this id
  std::string resourceName;            // kept, not read by the game
  std::string templatePath;            // JSON "template": resource path of the modifier template
  int32_t maxHealth = 1;               // hits taken before it is destroyed
  float deactivateTime = 0;            // seconds from the last hit until it turns inactive
  bool isSlidable = false;             // replaces the tile's flag while active
  bool isExplodable = true;            // replaces the tile's flag while active and with health
  bool isLoopable = false;             // replaces the tile's flag while active
  bool isMatchable = false;            // replaces the tile's flag while active and with health
  bool isPlacable = true;              // kept, not read by the game
  bool rainbowCanTarget = false;       // a rainbow booster may take the tile while active and with health
  bool popHijack = true;               // a pop of the tile hits the modifier instead
  bool adjacentPopHijack = false;      // a pop next to the tile hits the modifier
  bool clickHijack = false;            // a tap on the tile is swallowed while it has health
  bool blockBoosterSpawn = false;      // while active the tile does not count toward a booster award
  std::string popSoundKey;             // audio key of the hit sound
  Color tileModifierColor{1, 1, 1, 1};  // tint of the objective lerper of a destroyed modifier

  int32_t Id() const { return id; }
  int32_t GoalId() const { return goalId; }
  const std::string& Icon() const { return icon; }
  const std::string& ResourceName() const { return resourceName; }
  GameObject* Template() const;
  int32_t MaxHealth() const { return maxHealth; }
  float DeactivateTime() const { return deactivateTime; }
  bool IsSlidable() const { return isSlidable; }
  bool IsExplodable() const { return isExplodable; }
  bool IsLoopable() const { return isLoopable; }
  bool IsMatchable() const { return isMatchable; }
  bool IsPlacable() const { return isPlacable; }
  bool RainbowCanTarget() const { return rainbowCanTarget; }
  bool PopHijack() const { return popHijack; }
  bool AdjacentPopHijack() const { return adjacentPopHijack; }
  bool ClickHijack() const { return clickHijack; }
  bool BlockBoosterSpawn() const { return blockBoosterSpawn; }
  const std::string& PopSoundKey() const { return popSoundKey; }
  const Color& TileModifierColor() const { return tileModifierColor; }

  bool Equals(const TileModifierData* aOther) const { return aOther && aOther->id == id; }
  size_t GetHashCode() const { return std::hash<int32_t>{}(id); }
  friend bool operator==(const TileModifierData& aLeft, const TileModifierData& aRight) {
    return aLeft.id == aRight.id;
  }

  static std::shared_ptr<TileModifierData> Read(const OrderedJson& aJson, const std::string& aWhere,
                                                ContentReader& aReader);
};
