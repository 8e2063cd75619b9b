#pragma once
// One track-modifier kind: an obstacle that lies on a board cell and hears of pops in it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Json.h"
#include "engine/Math.h"

class GameObject;
class ContentReader;

class TrackModifierData {
 public:
  int32_t id = 0;                  // the obstacle kind's id; also an objective id
  int32_t goalId = -1;             // another objective it counts toward when cleared; -1 none
  std::string icon;                // objective icon for this id
  std::string resourceName;        // kept, not read by the game
  std::string templatePath;        // JSON "template": the obstacle template carrying a Match3TrackModifier
  std::string popSoundKey;         // sound played when the obstacle is hit
  Color primaryColor{1, 1, 1, 1};  // tint of the objective lerpers it sends when cleared

  int32_t Id() const { return id; }
  int32_t GoalId() const { return goalId; }
  const std::string& Icon() const { return icon; }
  const std::string& ResourceName() const { return resourceName; }
  GameObject* Template() const;
  const std::string& PopSoundKey() const { return popSoundKey; }
  const Color& PrimaryColor() const { return primaryColor; }

  bool Equals(const TrackModifierData* aOther) const { return aOther && aOther->id == id; }
  size_t GetHashCode() const { return std::hash<int32_t>{}(id); }
  friend bool operator==(const TrackModifierData& aLeft, const TrackModifierData& aRight) {
    return aLeft.id == aRight.id;
  }

  static std::shared_ptr<TrackModifierData> Read(const OrderedJson& aJson, const std::string& aWhere,
                                                 ContentReader& aReader);
};
