/*
 * Collects bites in permanentIndex, a bit mask of sides, and holds back the pop until the mask is
 * full. The three hit hooks share one path: the modifier may absorb the hit, otherwise BitePass
 * adds sides and the mask is checked. OnAdjacentPop gets its sides from the caller, while OnPop
 * and OnExplode read them off the grid. OnShow clears the mask, so an apple shown again starts
 * whole.
 */
#include "match3/board/tiles/CandyAppleTile.h"

#include "engine/Time.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/detail/BoardSound.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "match3/board/tracks/Match3Track.h"

namespace {
constexpr const char* kIndex = "Index";
constexpr const char* kChomp = "Chomp";
constexpr const char* kChompType = "ChompType";

struct Side {
  int32_t bit;
  int chompType;
  int dx;
  int dy;
};
// The order in which a bite pass looks at the sides.
constexpr Side kSides[] = {{AdjacentPopData::kTop, 1, 0, -1},
                           {AdjacentPopData::kBottom, 3, 0, 1},
                           {AdjacentPopData::kLeft, 4, -1, 0},
                           {AdjacentPopData::kRight, 2, 1, 0}};
}  // namespace

void CandyAppleTile::OnShow() {
  Match3Tile::OnShow();
  permanentIndex = 0;
  if (Animator* lAnimator = MyAnimator()) lAnimator->SetInteger(kIndex, kAllSides);
}

void CandyAppleTile::RecordBite(int aType) {
  const float lNow = Time::ScaledTime();
  // With the default threshold of 0.1, a left bite 0.05 seconds after a top bite sets 32 instead
  // of its own type 4.
  if (Animator* lAnimator = MyAnimator())
    lAnimator->SetInteger(kChompType, lNow - lastChompTimeStamp > multiChompThreshold ? aType : kSeveralSides);
  lastChompTimeStamp = lNow;
}

void CandyAppleTile::BitePass(int32_t aBites) {
  int32_t lNewBits = 0;
  for (const Side& lSide : kSides) {
    if ((aBites & lSide.bit) == 0) continue;
    RecordBite(lSide.chompType);
    lNewBits |= lSide.bit;
  }
  // A side bitten twice leaves the mask as it was and fires no Chomp. Index receives the sides
  // still left: with top and right bitten (1 + 2) it is 15 - 3 = 12.
  const int32_t lBefore = permanentIndex;
  permanentIndex |= lNewBits;
  Animator* lAnimator = MyAnimator();
  if (lAnimator && permanentIndex != lBefore) lAnimator->SetTrigger(kChomp);
  if (lAnimator) lAnimator->SetInteger(kIndex, kAllSides - permanentIndex);
}

int32_t CandyAppleTile::DestroyingNeighbours(const Match3Grid& aGrid) const {
  int32_t lBits = 0;
  for (const Side& lSide : kSides) {
    const Match3Tile* lTile = aGrid.GetTileOnGrid(coords.x + lSide.dx, coords.y + lSide.dy);
    if (lTile && lTile->state == TileState::Destroying) lBits |= lSide.bit;
  }
  return lBits;
}

void CandyAppleTile::PlayPopSound() const {
  if (tileData && !tileData->popSoundKey.empty())
    board_detail::PlayRandomSfx(tileData->popSoundKey, tileData->popSoundKey, true);
}

bool CandyAppleTile::ModifierTakesHit(Match3PublicInterface& aMatch3) {
  Match3TileModifier* lModifier = Modifier();
  return lModifier && lModifier->HijackOnAdjacentPop(aMatch3);
}

bool CandyAppleTile::OnAdjacentPop(Match3Grid& aGrid, Match3PublicInterface& aMatch3,
                                   AdjacentPopData* aAdjacentPopData) {
  (void)aGrid;
  if (ModifierTakesHit(aMatch3)) return false;
  BitePass(aAdjacentPopData ? aAdjacentPopData->directions : 0);
  PlayPopSound();
  if (permanentIndex == kAllSides) aMatch3.StartPoppingTile(this, -1, nullptr, nullptr);
  return true;
}

bool CandyAppleTile::OnPop(Match3Grid& aGrid, Match3PublicInterface& aMatch3) {
  if (ModifierTakesHit(aMatch3)) return false;
  BitePass(DestroyingNeighbours(aGrid));
  PlayPopSound();
  // The base pop, with its move report and track modifier call, waits for the fourth side.
  if (permanentIndex == kAllSides) Match3Tile::OnPop(aGrid, aMatch3);
  return true;
}

void CandyAppleTile::OnExplode(Match3Grid& aGrid, Match3PublicInterface& aMatch3) {
  if (ModifierTakesHit(aMatch3)) return;
  BitePass(DestroyingNeighbours(aGrid));
  if (permanentIndex == kAllSides) {
    aMatch3.StartPoppingTile(this, -1, nullptr, nullptr);
    return;
  }
  // An apple off every track has no chain to fall back into: it stays at rest where it stands.
  if (!track) {
    state = TileState::None;
    return;
  }
  // CanCouple refuses a tile in the Destroying state, so the state changes before the track
  // recouples the apple.
  state = TileState::Falling;
  track->Recouple(this);
}
