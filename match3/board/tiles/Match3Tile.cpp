/*
 * Implements the behaviour that tile kinds share or build on: showing, popping, sprites, chain
 * links and the modifier on top. The modifier comes first: it may absorb a click, a pop or a
 * neighbour's pop, and while active it can answer the slide, loop, match and blast queries in
 * place of the tile data. The couple and decouple methods write a chain link at both ends, so
 * callers need not touch the neighbour themselves.
 */
#include "match3/board/tiles/Match3Tile.h"

#include <algorithm>

#include "engine/Transform.h"
#include "framework/Utilities.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/detail/BoardSound.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "match3/board/modifiers/Match3TrackModifier.h"

namespace {
constexpr int kLerpDecimals = 5;
constexpr const char* kIceCreamPopSound = "IceCream_Pop";
constexpr const char* kIsVisibleParameter = "IsVisible";
constexpr const char* kRainbowParameter = "Rainbow";
constexpr const char* kActivateParameter = "Activate";
constexpr int kMaxCopiedLayers = 2;  // a faux copy mirrors the base layer and one overlay layer
}

// For example, 0.1234567 is stored as about 0.12346.
void Match3Tile::SetTrackLerpValue(float aValue) { mTrackLerpValue = Utilities::RoundFloatToDecimal(aValue, kLerpDecimals); }
void Match3Tile::SetReleasedTrackLerpValue(float aValue) {
  mReleasedTrackLerpValue = Utilities::RoundFloatToDecimal(aValue, kLerpDecimals);
}

float Match3Tile::PrePopTime() const { return tileData ? tileData->prePopTime : 0.0f; }
float Match3Tile::PostPopTime() const { return tileData ? tileData->postPopTime : 0.0f; }
int32_t Match3Tile::Id() const { return GetRealId(); }
void Match3Tile::OnTileSpawn(Match3PublicInterface* aMatch3) { (void)aMatch3; }

void Match3Tile::OnShow() {
  if (Match3TileModifier* lModifier = Modifier()) lModifier->OnShow();
  if (Animator* lAnimator = MyAnimator()) lAnimator->SetBool(kIsVisibleParameter, true);
  // Set with or without an animator, so Visible() also works for a tile that has none.
  mVisible = true;
}

void Match3Tile::OnHide() {
  if (Match3TileModifier* lModifier = Modifier()) lModifier->OnHide();
  if (Animator* lAnimator = MyAnimator()) {
    lAnimator->SetBool(kIsVisibleParameter, false);
    lAnimator->SetBool(kRainbowParameter, false);
  }
  mVisible = false;
}

bool Match3Tile::OnPop(Match3Grid& aGrid, Match3PublicInterface& aMatch3) {
  // The report goes out before the modifier is asked, so the player's move counts even when the
  // modifier absorbs the pop. Clearing the flag keeps a later pop of this tile from reporting the
  // same move again.
  if (reportPop) {
    aMatch3.PopOccurred();
    aMatch3.StopNoMatchDetection();
    reportPop = false;
  }
  // An absorbed pop ends here: no Activate trigger, no call to the track modifier and no pop
  // sound.
  if (Match3TileModifier* lModifier = Modifier(); lModifier && lModifier->HijackOnPop(aMatch3)) {
    if (Animator* lAnimator = MyAnimator()) lAnimator->SetBool(kRainbowParameter, false);
    return false;
  }
  if (Animator* lAnimator = MyAnimator()) lAnimator->SetTrigger(kActivateParameter);
  // The obstacle is found through the tile's own coords, so they must still name the popped cell
  // at this point.
  if (Match3TrackModifier* lTrackModifier = aGrid.GetTrackModifierOnGrid(coords)) lTrackModifier->OnPop(aMatch3);
  if (iceCreamEnabled)
    board_detail::PlayRandomSfx(kIceCreamPopSound, kIceCreamPopSound, true);
  else if (tileData && !tileData->popSoundKey.empty())
    board_detail::PlayRandomSfx(tileData->popSoundKey, tileData->popSoundKey, true);
  return true;
}

bool Match3Tile::OnClick(Match3Grid& aGrid, Match3PublicInterface& aMatch3) {
  (void)aGrid;
  Match3TileModifier* lModifier = Modifier();
  return !lModifier || !lModifier->HijackOnClick(aMatch3);
}

bool Match3Tile::OnAdjacentPop(Match3Grid& aGrid, Match3PublicInterface& aMatch3, AdjacentPopData* aAdjacentPopData) {
  (void)aGrid;
  (void)aAdjacentPopData;
  Match3TileModifier* lModifier = Modifier();
  return !lModifier || !lModifier->HijackOnAdjacentPop(aMatch3);
}

void Match3Tile::OnExplode(Match3Grid& aGrid, Match3PublicInterface& aMatch3) {
  (void)aGrid;
  // A blast does not call OnPop itself but asks the board to start the pop; a kind that can
  // survive a blast overrides this.
  aMatch3.StartPoppingTile(this, -1, nullptr, nullptr);
}

void Match3Tile::EnableWaterSprite() {
  SpriteRenderer* lRenderer = primarySpriteRenderer.Get();
  if (!tileData || tileData->waterTrackIcon.empty() || !lRenderer) return;
  lRenderer->SetSprite(tileData->waterTrackIcon);
  iceCreamEnabled = false;
}

void Match3Tile::EnableStandardSprite() {
  SpriteRenderer* lRenderer = primarySpriteRenderer.Get();
  if (!lRenderer || !tileData || lRenderer->GetSprite() == tileData->icon) return;
  lRenderer->SetSprite(tileData->icon);
  iceCreamEnabled = false;
}

// The flag changes only together with the sprite, so a kind without an ice cream icon keeps its
// own pop sound.
void Match3Tile::EnableIceCreamSprite() {
  SpriteRenderer* lRenderer = primarySpriteRenderer.Get();
  if (!tileData || tileData->iceCreamIcon.empty() || !lRenderer) return;
  lRenderer->SetSprite(tileData->iceCreamIcon);
  iceCreamEnabled = true;
}

Match3TileModifier* Match3Tile::Modifier() const { return modifier.Get(); }

void Match3Tile::SetModifier(Match3TileModifier* aModifier) {
  if (aModifier && aModifier->ParentTile() == this) modifier = aModifier;
}

bool Match3Tile::ContainsActiveModifier() const {
  const Match3TileModifier* lModifier = Modifier();
  return lModifier && lModifier->Active();
}

// An active modifier replaces the tile's answer rather than combining with it: a slidable tile
// under a modifier with isSlidable false stays put. Health plays no part here or in IsLoopable.
bool Match3Tile::IsSlidable() const {
  if (ContainsActiveModifier()) return Modifier()->tileModifierData->isSlidable;
  return tileData && tileData->isSlidable;
}

bool Match3Tile::IsLoopable() const {
  if (ContainsActiveModifier()) return Modifier()->tileModifierData->isLoopable;
  return tileData && tileData->isLoopable;
}

// Here the modifier must also have health left. At health 0 the tile data decides again, so a tile
// may be matchable while its still active modifier goes on ruling whether it slides.
bool Match3Tile::IsMatchable() const {
  if (ContainsActiveModifier() && Modifier()->health > 0) return Modifier()->tileModifierData->isMatchable;
  return tileData && tileData->isMatchable;
}

bool Match3Tile::IsExplodable() const {
  if (ContainsActiveModifier() && Modifier()->health > 0) return Modifier()->tileModifierData->isExplodable;
  return tileData && tileData->isExplodable;
}

// Without a deciding modifier there is no separate rainbow flag to read: whatever can be matched
// can be targeted.
bool Match3Tile::RainbowCanTarget() const {
  if (ContainsActiveModifier() && Modifier()->health > 0) return Modifier()->tileModifierData->rainbowCanTarget;
  return tileData && tileData->isMatchable;
}

bool Match3Tile::CanCouple() const { return IsSlidable() && state != TileState::Destroying; }

// Both tiles must pass CanCouple before either link is written, so a refusal changes neither of
// them.
bool Match3Tile::CouplePrevious(Match3Tile* aTile) {
  if (!CanCouple() || !aTile || !aTile->CanCouple()) return false;
  prevTile = aTile;
  aTile->nextTile = this;
  return true;
}

bool Match3Tile::CoupleNext(Match3Tile* aTile) {
  if (!CanCouple() || !aTile || !aTile->CanCouple()) return false;
  nextTile = aTile;
  aTile->prevTile = this;
  return true;
}

// The neighbour is reached through prevTile, so its link back is cleared before that handle is
// reset; in the other order it would keep pointing here.
void Match3Tile::DecouplePrevious() {
  if (Match3Tile* lPrev = prevTile.Get()) lPrev->nextTile.Reset();
  prevTile.Reset();
}

void Match3Tile::DecoupleNext() {
  if (Match3Tile* lNext = nextTile.Get()) lNext->prevTile.Reset();
  nextTile.Reset();
}

void Match3Tile::AttachModifier(Match3TileModifier* aModifier) {
  if (!aModifier) return;
  // Written directly, because SetModifier would ignore a modifier that does not yet name this tile
  // as its parent.
  modifier = aModifier;
  aModifier->OnAttach(this);
  GameObject* lAnchor = TileAnchor();
  Transform& lModifierTransform = aModifier->GetTransform();
  // Under the anchor, the modifier also follows the scale that the pool sets there; the tile
  // itself is the fallback parent.
  lModifierTransform.SetParent(lAnchor ? &lAnchor->GetTransform() : &GetTransform(), false);
  lModifierTransform.SetLocalPosition(Vector3(0, 0, 0));
  // Brings the modifier in line with the tile's current visibility. Without an animator neither
  // hook is called.
  if (Animator* lAnimator = MyAnimator()) {
    if (lAnimator->GetBool(kIsVisibleParameter))
      aModifier->OnShow();
    else
      aModifier->OnHide();
  }
  // "Default" is used only when the tile has no primary renderer to take the layer from.
  std::string lLayer = "Default";
  if (SpriteRenderer* lRenderer = primarySpriteRenderer.Get()) lLayer = lRenderer->SortingLayerName();
  for (Renderer* lRenderer : aModifier->GetGameObject().GetComponentsInChildren<Renderer>(true))
    lRenderer->SetSortingLayerName(lLayer);
}

// Only detaches: the caller receives the modifier and has to place it, as
// Match3TilePool::ReturnTile does by handing it to ReturnTileModifier.
Match3TileModifier* Match3Tile::RemoveModifier() {
  Match3TileModifier* lModifier = Modifier();
  if (!lModifier) return nullptr;
  lModifier->GetTransform().SetParent(nullptr, true);
  lModifier->OnUnattach();
  modifier.Reset();
  return lModifier;
}

void Match3Tile::SetSortingLayer(const std::string& aLayer) {
  for (Renderer* lRenderer : GetGameObject().GetComponentsInChildren<Renderer>(true)) lRenderer->SetSortingLayerName(aLayer);
}

void Match3Tile::SetHighlight(bool aOn) {
  if (SpriteRenderer* lHighlight = potentialMatchHighlight.Get()) lHighlight->SetEnabled(aOn);
}

void Match3Tile::PlayAnimationStateOf(const Match3Tile& aSource) {
  Animator* lTarget = MyAnimator();
  const Animator* lSource = aSource.MyAnimator();
  if (!lTarget || !lSource || !lTarget->HasController() || !lSource->HasController()) return;
  // A source with 3 layers is cut to 2, and a target with a single layer then receives layer 0
  // alone.
  const int lLayers = std::min(lSource->LayerCount(), kMaxCopiedLayers);
  for (int i = 0; i < lLayers && i < lTarget->LayerCount(); ++i) {
    const AnimatorStateInfo lState = lSource->GetCurrentAnimatorStateInfo(i);
    lTarget->Play(lState.shortNameHash, i, lState.normalizedTime);
  }
}
