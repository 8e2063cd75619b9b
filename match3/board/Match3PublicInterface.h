#pragma once
// The level scene's facade through which tracks, tiles and modifiers reach the level controller and
// the board. The level-play facade component implements it; board tests put a double in its place.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class Match3Tile;
class AdjacentPopData;
class Transform;

class Match3PublicInterface : public Component {
 public:
  using AdjacentTiles = std::unordered_map<Match3Tile*, AdjacentPopData*>;
  using TilePopped = std::function<void(Match3Tile*)>;

  // Adds to the swap count (ignored while the level's ignore-swap-count lock is held; never below 0).
  virtual void AppendSwapCount(int32_t aAmount) = 0;
  virtual void ResetShuffleCount() = 0;
  // Adds to objective aId's current count; false when the level has no such objective.
  virtual bool AppendObjectiveAmount(int32_t aId, int32_t aAmount) = 0;
  virtual bool AppendObjectiveGoal(int32_t aId, int32_t aAmount) = 0;
  virtual bool ContainsObjective(int32_t aId) = 0;
  virtual void TriggerObjectiveCounter(int32_t aId) = 0;
  // Flies a goal lerper from aTransform to objective aId's icon; false when the objective is met or absent.
  virtual bool SpawnLerperToGoal(int32_t aId, Transform& aTransform, const Color& aLerperColor) = 0;
  // Starts the board's timed pop of one tile (aBoosterId -1 removes it, another id replaces it).
  virtual void StartPoppingTile(Match3Tile* aTile, int32_t aBoosterId, AdjacentTiles* aAdjacentTiles,
                                TilePopped aOnTilePopped) = 0;
  virtual void CheckForMatch(Match3Tile* aTile) = 0;
  virtual void StopNoMatchDetection() = 0;
  // Appends every tile of the grid's tile layer (not cleared first).
  virtual void GetBoard(std::vector<Match3Tile*>& aTileList) = 0;
  virtual bool ReplaceTileWithBooster(int32_t aBoosterId, const Vector2Int& aCoords) = 0;
  virtual void AddVomitPoints() = 0;
  // Sets the board's swap-occurred flag (the board's field, reached through the facade).
  virtual void MarkSwapOccurred() = 0;

 protected:
  Match3PublicInterface() = default;
  Match3PublicInterface(const Match3PublicInterface&) = default;
};
