#pragma once
// One level: its tracks, swaps, spawn weights, objectives, pre-placed tiles, modifiers, walls and the
// boosters it allows. Parallel lists have equal lengths; a level that breaks that, names a track kind
// outside 0..5, has a broken track path or a cell past the grid's range (x + y above kMaxCellSum) does
// not load.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "engine/Math.h"
#include "match3/board/data/TrackData.h"

class LevelData {
 public:
  // The largest x + y of a level's cell: the grid's keys are distinct up to there.
  static constexpr int64_t kMaxCellSum = 46340;

  std::string name;  // the asset's name: the level name

  std::vector<std::shared_ptr<const TrackData>> allTracks;  // built in this order
  int32_t swaps = 0;                                        // below 1 gives 100
  std::vector<int32_t> availableTileIds;                    // primary ids that may spawn; empty allows all
  std::vector<int32_t> availableTileWeight;                 // shares of each allowed id, parallel
  std::vector<int32_t> goalIds;                             // objective ids
  std::vector<int32_t> goalRequirements;                    // parallel to goalIds
  std::vector<Vector2Int> existingTileCoords;               // cells with a given tile before the fill
  std::vector<int32_t> existingTileIds;                     // parallel
  std::vector<Vector2Int> extraTileCoords;                  // fixed tiles outside every track
  std::vector<int32_t> extraTileIds;                        // parallel
  std::vector<Vector2Int> modifierCoords;                   // cells whose tile gets a tile modifier
  std::vector<int32_t> modifierIds;                         // parallel
  std::vector<Vector2Int> trackModifierCoords;              // cells that get a track modifier
  std::vector<int32_t> trackModifierIds;                    // parallel
  std::vector<Vector2Int> wallCoords;                       // cells that get a wall
  std::vector<int32_t> wallTypes;                           // WallType of each, parallel
  std::vector<bool> allowedBoostersInGame;                  // indexed like the catalogue's boosters
  std::vector<bool> allowedBoostersCarryIn;                 // one per carry-in booster
  std::vector<bool> allowedEliteBoosters;                   // one per elite booster

  const std::string& Name() const { return name; }
  const std::vector<std::shared_ptr<const TrackData>>& AllTracks() const { return allTracks; }
  int32_t Swaps() const { return swaps; }
  const std::vector<int32_t>& AvailableTileIds() const { return availableTileIds; }
  const std::vector<int32_t>& AvailableTileWeights() const { return availableTileWeight; }
  const std::vector<int32_t>& GoalIds() const { return goalIds; }
  const std::vector<int32_t>& GoalRequirements() const { return goalRequirements; }
  const std::vector<Vector2Int>& ExistingTileCoords() const { return existingTileCoords; }
  const std::vector<int32_t>& ExistingTileIds() const { return existingTileIds; }
  const std::vector<Vector2Int>& ExtraTileCoords() const { return extraTileCoords; }
  const std::vector<int32_t>& ExtraTileIds() const { return extraTileIds; }
  const std::vector<Vector2Int>& TileModifierCoords() const { return modifierCoords; }
  const std::vector<int32_t>& TileModifierIds() const { return modifierIds; }
  const std::vector<Vector2Int>& TrackModifierCoords() const { return trackModifierCoords; }
  const std::vector<int32_t>& TrackModifierIds() const { return trackModifierIds; }
  const std::vector<Vector2Int>& WallCoords() const { return wallCoords; }
  const std::vector<int32_t>& WallTypes() const { return wallTypes; }
  const std::vector<bool>& AllowedBoostersInGame() const { return allowedBoostersInGame; }
  const std::vector<bool>& AllowedBoostersCarryIn() const { return allowedBoostersCarryIn; }
  const std::vector<bool>& AllowedEliteBoosters() const { return allowedEliteBoosters; }

  // Loads "LevelData/<name>" style paths. A missing, malformed or inconsistent level logs one error
  // naming the level, the field and the index, and gives none.
  static std::shared_ptr<const LevelData> Load(std::string_view aPath);
  // The same over JSON already in hand; aName names the level in the error line.
  static std::shared_ptr<const LevelData> FromJson(const OrderedJson& aJson, const std::string& aName);
};
