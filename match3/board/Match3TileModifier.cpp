/*
 * Counts the hits an obstacle takes in place of its tile: each hijack method checks the kind's
 * flag, active and health, and attaching or resetting refills the health.
 */
#include "match3/board/Match3TileModifier.h"

#include "match3/board/Match3Tile.h"

void Match3TileModifier::Awake() { health = MaxHealth(); }

bool Match3TileModifier::OnAttach(Match3Tile* aTile) {
  if (parentTile || !aTile) return false;
  active = true;
  parentTile = aTile;
  health = MaxHealth();
  return true;
}

void Match3TileModifier::ResetData() {
  health = MaxHealth();
  active = true;
}

bool Match3TileModifier::HijackOnPop(Match3PublicInterface& aMatch3) {
  (void)aMatch3;
  // With health 2, two pops are taken (2 to 1, 1 to 0) and the third returns false. Without data
  // MaxHealth is 0, so no hit is taken.
  if (!tileModifierData || !tileModifierData->popHijack || !active || health <= 0) return false;
  --health;
  return true;
}

bool Match3TileModifier::HijackOnAdjacentPop(Match3PublicInterface& aMatch3) {
  (void)aMatch3;
  if (!tileModifierData || !tileModifierData->adjacentPopHijack || !active || health <= 0) return false;
  --health;
  return true;
}

bool Match3TileModifier::HijackOnClick(Match3PublicInterface& aMatch3) {
  (void)aMatch3;
  return tileModifierData && tileModifierData->clickHijack && active && health > 0;
}

void Match3TileModifier::OnShow() { mVisible = true; }
void Match3TileModifier::OnHide() { mVisible = false; }

void Match3TileModifier::OnUnattach() {
  active = false;
  parentTile.Reset();
}
