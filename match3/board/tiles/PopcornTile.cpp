/*
 * Runs a popcorn tile from unpopped kernel to popped corn and flies new kernels to other tiles.
 * Showing and hiding both restore the kernel state, so a pooled instance starts fresh. A
 * neighbouring pop only starts the tile's own popping through the board facade, whereas Pop
 * changes the look and leaves the tile in place while its kernels fly. Each shot reserves its
 * target at launch and swaps it for the new kernel when the curve ends.
 */
#include "match3/board/tiles/PopcornTile.h"

#include "engine/Random.h"
#include "engine/Transform.h"
#include "match3/board/CurveManager.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/detail/BoardSound.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "match3/board/tiles/Match3TilePool.h"
#include "match3/board/tiles/TargetPick.h"
#include "match3/board/tiles/detail/TakeTilePlace.h"

namespace {
constexpr const char* kSpriteIndex = "SpriteIndex";
constexpr const char* kPop = "Pop";
constexpr const char* kLerpersLayer = "Lerpers";
constexpr int kPoppedLooks = 3;  // "SpriteIndex" 1..3 after the pop
}  // namespace

void PopcornTile::ResetLook() {
  isPoppable = true;
  isKernel = true;
  if (Animator* lAnimator = MyAnimator()) lAnimator->SetInteger(kSpriteIndex, 0);
}

void PopcornTile::OnShow() {
  Match3Tile::OnShow();
  ResetLook();
}

void PopcornTile::OnHide() {
  ResetLook();
  Match3Tile::OnHide();
}

bool PopcornTile::OnAdjacentPop(Match3Grid& aGrid, Match3PublicInterface& aMatch3, AdjacentPopData* aAdjacentPopData) {
  (void)aGrid;
  (void)aAdjacentPopData;
  // The modifier is asked first; when it takes the event, isPoppable stays set and a later
  // adjacent pop can still reach the tile.
  if (Match3TileModifier* lModifier = Modifier(); lModifier && lModifier->HijackOnAdjacentPop(aMatch3)) return false;
  if (!isPoppable) return false;
  aMatch3.StartPoppingTile(this, -1, nullptr, nullptr);
  isPoppable = false;
  return true;
}

void PopcornTile::Pop(Match3Grid& aGrid, Match3PublicInterface& aMatch3, Match3TilePool& aTilePools,
                      std::vector<Match3Tile*>& aAllTiles, CurveManager& aCurveManager,
                      const std::string& aMainSortingLayer) {
  isKernel = false;
  if (Animator* lAnimator = MyAnimator()) {
    // The upper bound is exclusive, so Range(1, 4) yields 1, 2 or 3; index 0 stays the unpopped
    // look.
    lAnimator->SetInteger(kSpriteIndex, Random::Range(1, kPoppedLooks + 1));
    lAnimator->SetTrigger(kPop);
  }
  for (int i = 0; i < spawnCount; ++i) ShootKernel(aGrid, aMatch3, aTilePools, aAllTiles, aCurveManager, aMainSortingLayer);
  if (tileData && !tileData->popSoundKey.empty())
    board_detail::PlayRandomSfx(tileData->popSoundKey, tileData->popSoundKey, true);
}

void PopcornTile::ShootKernel(Match3Grid& aGrid, Match3PublicInterface& aMatch3, Match3TilePool& aTilePools,
                              const std::vector<Match3Tile*>& aAllTiles, CurveManager& aCurveManager,
                              const std::string& aMainSortingLayer) {
  Match3Tile* lKernel = aTilePools.SpawnSpecificTile(Id(), false);
  if (!lKernel) return;
  lKernel->SetSortingLayer(kLerpersLayer);
  Match3Tile* lTarget = board_detail::PickPlainTile(aAllTiles, board_detail::kTargetDraws, false);
  if (!lTarget) {
    aTilePools.ReturnTile(lKernel);
    return;
  }
  // Counted at launch, once a target exists; a shot that finds none adds nothing to the goal.
  aMatch3.AppendObjectiveGoal(Id(), 1);
  // Destroying makes the target fail IsPlainTile, so the next kernel of this pop cannot choose it
  // too.
  lTarget->state = TileState::Destroying;
  lTarget->DecouplePrevious();
  lTarget->DecoupleNext();

  const Vector3 lStart = GetTransform().Position();
  const Vector3 lEnd = lTarget->GetTransform().Position();
  aCurveManager.CreateNewCurve(&lKernel->GetGameObject(), lStart, lEnd);
  aCurveManager.SetTopSpeed(kShotSpeed);
  aCurveManager.SetTangents(lStart + Vector3(0, kShotTangentRise, 0), lEnd + Vector3(0, kShotTangentRise, 0));
  // Either tile may vanish during the flight, hence the handles; the grid and the pools are held
  // as plain pointers and must outlive the curve.
  Handle<Match3Tile> lOld = lTarget;
  Handle<Match3Tile> lNew = lKernel;
  Handle<Match3PublicInterface> lFacade = &aMatch3;
  Match3Grid* lGrid = &aGrid;
  Match3TilePool* lPools = &aTilePools;
  aCurveManager.SetEndDelegate([lOld, lNew, lFacade, lGrid, lPools, aMainSortingLayer] {
    Match3Tile* lNewTile = lNew.Get();
    if (!lNewTile) return;
    Match3Tile* lOldTile = lOld.Get();
    if (!lOldTile) {
      lPools->ReturnTile(lNewTile);
      return;
    }
    board_detail::TakeTilePlace(*lOldTile, *lNewTile, *lGrid, *lPools, lFacade.Get(), aMainSortingLayer);
  });
  aCurveManager.LaunchCurve();
}
