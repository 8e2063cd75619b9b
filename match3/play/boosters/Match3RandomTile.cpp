/*
 * Draws one of two child boosters each time the tile is shown and lends its visuals to the
 * wrapper. OnTileSpawn must have stored the level before OnShow, since the draw depends on its
 * swap counts. The wrapper holds the board state, and OnPop copies it into the drawn child before
 * handing the pop over.
 */
#include "match3/play/boosters/Match3RandomTile.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/play/detail/BoosterEffects.h"

// The chance rises by up to a third as swaps run out. With base 0.2 and 5 of 20 left, it is 0.2 +
// 0.75 / 3 = 0.45. More swaps left than the total pushes it below the base.
float Match3RandomTile::RandomChance(float aBaseChance, int32_t aRemaining, int32_t aTotal) {
  // Whole numbers divided as doubles and guarded: no build setting can turn 0 / 0 into a chance.
  if (aTotal <= 0) return 0.0f;
  const double lFraction = static_cast<double>(aRemaining) / static_cast<double>(aTotal);
  return aBaseChance + static_cast<float>((1.0 - lFraction) / 3.0);
}

void Match3RandomTile::OnTileSpawn(Match3PublicInterface* aMatch3) { match3 = aMatch3; }

void Match3RandomTile::OnShow() {
  // A tile shown again would otherwise keep the child of its last draw visible.
  for (const auto* lChild : {&baseTile, &randomTile})
    if (Match3Tile* lTile = lChild->Get()) lTile->GetGameObject().SetActive(false);
  Match3PublicInterface* lMatch3 = match3.Get();
  if (lMatch3) Log::Info("Random Tile Booster HAS a match3PublicInterface!");
  const int32_t lTotal = lMatch3 ? lMatch3->TotalSwaps() : 0;
  const int32_t lRemaining = lMatch3 ? lMatch3->SwapsRemaining() : 0;
  const double lFraction = lTotal > 0 ? static_cast<double>(lRemaining) / lTotal : 1.0;
  Log::Info(fmt::format("Turns Remaining: {}%", lFraction * 100));
  const float lChance = RandomChance(chanceForRandom, lRemaining, lTotal);
  // Without a total the chance is 0, and the plain difference would log a negative modifier.
  const float lModifier = lTotal > 0 ? lChance - chanceForRandom : 0.0f;
  Log::Info(fmt::format("Chance: {}% - (base chance): {}% - (turn modifier): {}%", lChance * 100,
                        chanceForRandom * 100, lModifier * 100));
  // At a chance of 0.45, a draw of 0.3 takes randomTile and 0.6 takes baseTile.
  const float r = Random::Range(0.0f, 1.0f);
  // With no budget to measure the draw by, the base child comes.
  currentTile = lTotal > 0 && r <= lChance ? randomTile : baseTile;
  if (Match3Tile* lChild = currentTile.Get()) {
    lChild->GetGameObject().SetActive(true);
    // The child takes over the wrapper's tile data in place of that of its own id.
    lChild->tileData = tileData;
    tileAnchor = lChild->tileAnchor;
    animator = lChild->animator;
    primarySpriteRenderer = lChild->primarySpriteRenderer;
  }
  // Both children are notified, the inactive one included; OnHide does the same.
  for (const auto* lChild : {&baseTile, &randomTile})
    if (Match3Tile* lTile = lChild->Get()) lTile->OnShow();
}

void Match3RandomTile::OnHide() {
  for (const auto* lChild : {&baseTile, &randomTile})
    if (Match3Tile* lTile = lChild->Get()) lTile->OnHide();
}

bool Match3RandomTile::OnPop(Match3Grid& aGrid, Match3PublicInterface& aMatch3) {
  Match3Tile* lChild = currentTile.Get();
  // Without a drawn child, the tile pops like a plain one.
  if (!lChild) return Match3Tile::OnPop(aGrid, aMatch3);
  lChild->fallSpeed = fallSpeed;
  // The child's sweep starts from its own coords, so stale values would clear the wrong cells.
  lChild->coords = coords;
  lChild->track = track;
  lChild->myMatch = myMatch;
  lChild->acceptsInput = acceptsInput;
  lChild->isTutorialOverridingSlidable = isTutorialOverridingSlidable;
  lChild->reportPop = reportPop;
  return lChild->OnPop(aGrid, aMatch3);
}

bool Match3RandomTile::OnClick(Match3Grid& aGrid, Match3PublicInterface& aMatch3) {
  return play_detail::TapBooster(*this, aGrid, aMatch3);
}
