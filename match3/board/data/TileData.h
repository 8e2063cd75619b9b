#pragma once
// One tile kind: a colour tile, a booster or a special tile. Read-only content of the tile catalogue.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Json.h"
#include "engine/Math.h"

class GameObject;
class ContentReader;

class TileData {
 public:
  int32_t id = 0;                  // the kind's id; tiles match when their ids are equal
  std::string resourceName;        // kept with the asset, not read by the game
  std::string templatePath;        // JSON "template": resource path of the registered tile template
  Color primaryColor{1, 1, 1, 1};  // tint of the objective lerper that flies from a popped tile
  std::string icon;                // the normal sprite; also the objective icon
  std::string waterTrackIcon;      // sprite on a water track; empty keeps the normal sprite
  std::string iceCreamIcon;        // sprite on an ice-cream track; empty keeps the sprite
  float prePopTime = 0;            // seconds from the start of a pop until the tile leaves the board
  float postPopTime = 0;           // seconds from leaving the board until the tile goes back to its pool
  bool isSlidable = true;          // can be coupled into a chain and dragged
  bool isExplodable = true;        // booster blasts affect it
  bool isLoopable = true;          // may leave through a track end and come back at the other
  bool isMatchable = true;         // can be part of a match
  bool isPlacable = true;          // kept, not read by the game
  bool rainbowCanTarget = true;    // kept, not read by the game
  std::string popSoundKey;         // audio key of the pop sound; empty means silent

  int32_t Id() const { return id; }
  const std::string& ResourceName() const { return resourceName; }
  // The template object (built on first use); null when the path names no registered template.
  GameObject* Template() const;
  const Color& PrimaryColor() const { return primaryColor; }
  const std::string& Icon() const { return icon; }
  const std::string& WaterTrackIcon() const { return waterTrackIcon; }
  const std::string& IceCreamIcon() const { return iceCreamIcon; }
  float PrePopTime() const { return prePopTime; }
  float PostPopTime() const { return postPopTime; }
  bool IsSlidable() const { return isSlidable; }
  bool IsExplodable() const { return isExplodable; }
  bool IsLoopable() const { return isLoopable; }
  bool IsMatchable() const { return isMatchable; }
  bool IsPlacable() const { return isPlacable; }
  bool RainbowCanTarget() const { return rainbowCanTarget; }
  const std::string& PopSoundKey() const { return popSoundKey; }

  // Same kind: another record with the same id (false for none).
  bool Equals(const TileData* aOther) const { return aOther && aOther->id == id; }
  size_t GetHashCode() const { return std::hash<int32_t>{}(id); }
  // The == of records that may be none: both none is true, only the left none is false.
  static bool Same(const TileData* aLeft, const TileData* aRight) {
    if (!aLeft) return !aRight;
    return aLeft->Equals(aRight);
  }

  // Reads one record; "id" and "template" are required.
  static std::shared_ptr<TileData> Read(const OrderedJson& aJson, const std::string& aWhere,
                                        ContentReader& aReader);
};
