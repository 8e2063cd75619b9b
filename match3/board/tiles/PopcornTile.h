#pragma once
// Popcorn: after each player move the board pops one random kernel; a popped kernel shoots new
// kernels onto random plain tiles, each replacing the tile it lands on, and the popcorn objective
// grows by one per landing shot. Popcorn pops from one pop next to it.
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "match3/board/tiles/Match3Tile.h"

class CurveManager;
class Match3TilePool;

class PopcornTile : public Match3Tile {
  JR_COMPONENT(PopcornTile)
 public:
  bool isPoppable = true;  // the next adjacent pop pops the tile; true when made and on show or hide
  bool isKernel = true;    // an unpopped kernel; true when made and on show or hide
  int32_t spawnCount = 1;  // kernels shot per pop

  static constexpr float kShotSpeed = 2.0f;     // flight parameter per second
  static constexpr float kShotTangentRise = 5;  // world units above start and end of the flight

  void OnShow() override;
  void OnHide() override;
  bool OnAdjacentPop(Match3Grid& aGrid, Match3PublicInterface& aMatch3, AdjacentPopData* aAdjacentPopData) override;
  void EnableWaterSprite() override {}
  void EnableStandardSprite() override {}
  void EnableIceCreamSprite() override {}
  bool IsKernel() const { return isKernel; }
  // The board's per-move pop: the kernel turns into popped corn and shoots spawnCount kernels.
  void Pop(Match3Grid& aGrid, Match3PublicInterface& aMatch3, Match3TilePool& aTilePools,
           std::vector<Match3Tile*>& aAllTiles, CurveManager& aCurveManager, const std::string& aMainSortingLayer);

 private:
  void ResetLook();
  void ShootKernel(Match3Grid& aGrid, Match3PublicInterface& aMatch3, Match3TilePool& aTilePools,
                   const std::vector<Match3Tile*>& aAllTiles, CurveManager& aCurveManager,
                   const std::string& aMainSortingLayer);
};
