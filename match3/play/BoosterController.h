#pragma once
// The level's booster controller, as far as the level controller drives it so far: its upkeep, its
// rest and its reset at each level load. The boosters themselves (replacing tiles, the rainbow meter,
// lerpers) come with the booster tiles; until then a pop that would award a booster pops plainly.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

class BoosterController : public Component {
  JR_COMPONENT(BoosterController)
 public:
  BoosterController() = default;

  void Upkeep() {}
  // No booster flight or rainbow meter is moving.
  bool IsStagnant() const { return true; }
  void ResetValues() {}
  // Puts a booster in the cell's tile's place; false, so the tile pops plainly, until boosters exist.
  bool ReplaceTileWithBooster(int32_t aBoosterId, const Vector2Int& aCoords) {
    (void)aBoosterId;
    (void)aCoords;
    return false;
  }
};
