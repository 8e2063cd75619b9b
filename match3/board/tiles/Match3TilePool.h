#pragma once
// One object pool per tile id and per tile-modifier id, and the weighted draw list of ids from which
// random tiles come: the allowed ids' copies in front of allowedTilesIndex, the others after it.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "framework/Pool.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "match3/board/tiles/Match3Tile.h"

class Match3TilePool {
 public:
  Match3TilePool(const Vector3& aDefaultTileScale, Match3PublicInterface* aMatch3);

  const Vector3& DefaultTileScale() const { return defaultTileScale; }
  const std::vector<int32_t>& AllTileIds() const { return allTileIds; }
  int32_t AllowedTilesIndex() const { return allowedTilesIndex; }

  bool CreateTilePool(const std::shared_ptr<const TileData>& aTileData, int aInitialSize, bool aAllowed);
  bool CreateModifierPool(const std::shared_ptr<const TileModifierData>& aModifierData, int aInitialSize);
  bool SetTileAllowed(int32_t aId, bool aAllowed);
  bool SetTileWeight(int32_t aId, int32_t aWeight);
  // A tile of that id from its pool, shown and at rest; none when allowed-only refuses a disallowed id
  // or the id has no pool.
  Match3Tile* SpawnSpecificTile(int32_t aId, bool aAllowedOnly);
  // A tile drawn uniformly over the allowed front of the draw list; none when no id is allowed.
  Match3Tile* SpawnRandomTile(bool aAllowedOnly);
  // Back to its pool, hidden and unlinked, with its modifier; false, and nothing changes, for no tile,
  // a tile of no pool or one already back in its pool.
  bool ReturnTile(Match3Tile* aTile);
  // Free instances of that id's pool (0 without one), and made instances of all tile pools: a level
  // that leaks no tile ends with the same free counts it started with.
  int FreeTiles(int32_t aId) const;
  int MadeTiles() const;
  Match3TileModifier* SpawnTileModifier(int32_t aId);
  // Back to its pool, hidden, reset and detached; false, and nothing changes, for no modifier or one
  // that is not out of its pool.
  bool ReturnTileModifier(Match3TileModifier* aModifier);

 private:
  void OnNewTileSpawn(Match3Tile* aTile);
  void OnNewModifierSpawn(Match3TileModifier* aModifier);
  int FirstIndexOf(int32_t aId) const;

  std::unordered_map<int32_t, std::unique_ptr<Pool<Match3Tile>>> tilePools;
  std::unordered_map<int32_t, std::unique_ptr<Pool<Match3TileModifier>>> modifierPools;
  Vector3 defaultTileScale{1, 1, 1};
  std::vector<int32_t> allTileIds;
  int32_t allowedTilesIndex = 0;
  Handle<Match3PublicInterface> match3;
};
