/*
 * Makes Id follow the colour at index, so code that compares ids sees the fountain as its current
 * colour. Each draw of a colour is followed by ShowColour to keep sprite and index in step, and a
 * pop also starts a delayed match check.
 */
#include "match3/board/tiles/FountainTile.h"

#include <algorithm>

#include "engine/Random.h"
#include "match3/board/Match3PublicInterface.h"

// An index outside ids falls back to the tile's own id. GetRealId is untouched by the colour, so
// the pool can still find the fountain's home.
int32_t FountainTile::Id() const {
  if (index < 0 || index >= IdCount()) return Match3Tile::Id();
  return fountainData->ids[static_cast<size_t>(index)];
}

void FountainTile::Awake() {
  Match3Tile::Awake();
  index = IdCount() > 0 ? Random::Range(0, IdCount()) : 0;
  PickNewColour();
  ShowColour();
}

void FountainTile::Update() { SetHighlight(false); }

void FountainTile::OnShow() {
  Match3Tile::OnShow();
  PickNewColour();
  ShowColour();
}

bool FountainTile::OnPop(Match3Grid& aGrid, Match3PublicInterface& aMatch3) {
  (void)aGrid;
  PickNewColour();
  ShowColour();
  SetHighlight(false);
  StartRoutine(ReCheck(&aMatch3));
  return false;
}

void FountainTile::PickNewColour() {
  if (!fountainData || fountainData->availableIds.empty() || IdCount() == 0) return;
  const int32_t lRemembered = index;
  const auto& lAllowed = fountainData->availableIds;
  // The cap ends the loop even when no other allowed colour exists.
  for (int i = 0; i < kColourDraws; ++i) {
    index = Random::Range(0, IdCount());
    const int32_t lId = fountainData->ids[static_cast<size_t>(index)];
    if (index != lRemembered && std::find(lAllowed.begin(), lAllowed.end(), lId) != lAllowed.end()) break;
  }
}

void FountainTile::ShowColour() {
  SpriteRenderer* lRenderer = mySpriteRenderer.Get();
  if (!lRenderer || !fountainData || index < 0 || index >= static_cast<int>(fountainData->fountainSprites.size())) return;
  lRenderer->SetSprite(fountainData->fountainSprites[static_cast<size_t>(index)]);
}

Routine FountainTile::ReCheck(Match3PublicInterface* aMatch3) {
  co_await WaitForSeconds(PostPopTime());
  if (aMatch3) aMatch3->CheckForMatch(this);
}
