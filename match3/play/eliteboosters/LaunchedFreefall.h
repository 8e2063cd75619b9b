#pragma once
// The launched freefall: placed on a tile, it picks the tile up, carries it through its launch
// animation and pops it at once when the ride is over.
#include "engine/Handle.h"
#include "match3/play/eliteboosters/Match3EliteBooster.h"

class Animator;
class Match3Tile;
class Transform;

class LaunchedFreefall : public Match3EliteBooster {
  JR_COMPONENT(LaunchedFreefall)
 public:
  static constexpr const char* kLaunchSound = "Match3_LaunchedFreefall";

  LaunchedFreefall() = default;

  void OnPlacement(Vector2Int aGridClickCoordinates) override;

  // Scene data.
  Handle<Transform> tileAnchor;   // what the launch animation moves; the tile rides it
  float timeTillDestroy = 1.0f;   // seconds from placement to the pop
  Handle<Animator> animator;      // "Activate" when placed
  // Run-time state.
  Handle<Match3Tile> launchingTile;
  bool placed = false;

 protected:
  void Update() override;
};
