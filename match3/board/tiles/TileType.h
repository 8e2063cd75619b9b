#pragma once
// The category of a tile kind, set on each tile's template.
#include <cstdint>

enum class TileType : int32_t {
  Primary = 0,  // colour tiles that spawn at random and match
  Booster = 1,
  Extra = 2,    // every other kind
};
