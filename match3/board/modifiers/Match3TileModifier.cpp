/*
 * Hits arrive through HijackOnPop and HijackOnAdjacentPop, which take one point of health each
 * and, on the last, hide the modifier, credit an objective and start DeactivateSelf. Between that
 * hit and the end of the wait the modifier has no health but is still active. The flag methods
 * depend on this gap: sliding and looping stay governed until active drops, while the other flags
 * are released as soon as health is 0.
 */
#include "match3/board/modifiers/Match3TileModifier.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/detail/ClipKeySound.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tracks/Match3Track.h"

namespace {
constexpr const char* kHealth = "Health";
constexpr const char* kActivate = "Activate";
constexpr const char* kIsVisible = "IsVisible";
}  // namespace

void Match3TileModifier::Awake() {
  // Without a kind this is 0, and the hit methods then refuse every hit.
  health = MaxHealth();
  SetHealthParameter();
}

void Match3TileModifier::SetHealthParameter() {
  if (Animator* lAnimator = MyAnimator()) lAnimator->SetInteger(kHealth, health);
}

void Match3TileModifier::FireActivate() {
  if (Animator* lAnimator = MyAnimator()) lAnimator->SetTrigger(kActivate);
}

void Match3TileModifier::PlayHitSound() const {
  if (tileModifierData) board_detail::PlayClipKeyedSfx(tileModifierData->popSoundKey, true);
}

void Match3TileModifier::SendLerper(Match3PublicInterface& aMatch3, int32_t aId) {
  aMatch3.SpawnLerperToGoal(aId, GetTransform(), tileModifierData ? tileModifierData->tileModifierColor : Color(1, 1, 1, 1));
}

bool Match3TileModifier::OnAttach(Match3Tile* aTile) {
  // A modifier must be unattached before it can go onto another tile; a refused call changes
  // nothing.
  if (parentTile || !aTile) return false;
  active = true;
  parentTile = aTile;
  health = MaxHealth();
  SetHealthParameter();
  return true;
}

void Match3TileModifier::ResetData() {
  health = MaxHealth();
  SetHealthParameter();
  active = true;
}

Routine Match3TileModifier::DeactivateSelf(Match3PublicInterface* aMatch3) {
  co_await WaitForSeconds(DeactivateTime());
  // Turned off before the match check, because the flag methods answer by active and would
  // otherwise still override the tile's flags.
  active = false;
  Match3Tile* lTile = ParentTile();
  // The tile may have gone, or the modifier been unattached, during the wait.
  if (!lTile) co_return;
  if (aMatch3) aMatch3->CheckForMatch(lTile);
  // While it held the tile, the tile stayed out of its chain.
  if (tileModifierData && !tileModifierData->isSlidable && lTile->track) lTile->track->Recouple(lTile);
}

Routine Match3TileModifier::DoubleCheckMatch(Match3PublicInterface* aMatch3) {
  co_await WaitForSeconds(DeactivateTime());
  if (Match3Tile* lTile = ParentTile(); lTile && aMatch3) aMatch3->CheckForMatch(lTile);
}

bool Match3TileModifier::HijackOnPop(Match3PublicInterface& aMatch3) {
  // False leaves the pop to the tile, also while an emptied modifier is waiting out its deactivate
  // time.
  if (!tileModifierData || !tileModifierData->popHijack || !active || health <= 0) return false;
  --health;
  SetHealthParameter();
  FireActivate();
  Log::Info(fmt::format("hijack: {}, sound key: {}", tileModifierData->resourceName, tileModifierData->popSoundKey));
  PlayHitSound();
  if (health <= 0) {
    SetVisible(false);
    StartRoutine(DeactivateSelf(&aMatch3));
    const int32_t lGoal = GoalId();
    // Chosen before anything is sent, so the lerper and the amount go to the same id: a goal of 7
    // that the level does not track gives way to the modifier's own id.
    const int32_t lCredit = lGoal != -1 && aMatch3.ContainsObjective(lGoal) ? lGoal : Id();
    SendLerper(aMatch3, lCredit);
    aMatch3.AppendObjectiveAmount(lCredit, 1);
    aMatch3.StopNoMatchDetection();
  } else if (doubleCheckOnPop) {
    StartRoutine(DoubleCheckMatch(&aMatch3));
  }
  return true;
}

bool Match3TileModifier::HijackOnAdjacentPop(Match3PublicInterface& aMatch3) {
  if (!tileModifierData || !tileModifierData->adjacentPopHijack || !active || health <= 0) return false;
  --health;
  SetHealthParameter();
  FireActivate();
  PlayHitSound();
  if (health > 0) return true;
  SendLerper(aMatch3, Id());
  SetVisible(false);
  StartRoutine(DeactivateSelf(&aMatch3));
  const int32_t lGoal = GoalId();
  // The goal is offered the amount first; no goal or a false answer sends it to the modifier's own
  // id.
  if (lGoal == -1 || !aMatch3.AppendObjectiveAmount(lGoal, 1)) aMatch3.AppendObjectiveAmount(Id(), 1);
  return true;
}

bool Match3TileModifier::HijackOnClick(Match3PublicInterface& aMatch3) {
  (void)aMatch3;
  // Swallowing a tap costs no health.
  return tileModifierData && tileModifierData->clickHijack && active && health > 0;
}

// aFlag is written even when the answer is false, so callers must test the answer before using it;
// the same holds for the four methods below. Health is left out here, which keeps the tile
// governed until DeactivateSelf ends its wait.
bool Match3TileModifier::HijackSlidable(bool& aFlag) const {
  aFlag = tileModifierData && tileModifierData->isSlidable;
  return active;
}

bool Match3TileModifier::HijackLoopable(bool& aFlag) const {
  aFlag = tileModifierData && tileModifierData->isLoopable;
  return active;
}

bool Match3TileModifier::HijackExplodable(bool& aFlag) const {
  aFlag = tileModifierData && tileModifierData->isExplodable;
  // Needs health as well, so the override ends with the last hit and not after the wait.
  return active && health > 0;
}

bool Match3TileModifier::HijackMatchable(bool& aFlag) const {
  aFlag = tileModifierData && tileModifierData->isMatchable;
  return active && health > 0;
}

bool Match3TileModifier::HijackRainbow(bool& aFlag) const {
  aFlag = tileModifierData && tileModifierData->rainbowCanTarget;
  return active && health > 0;
}

void Match3TileModifier::SetVisible(bool aVisible) {
  // Kept apart from the animator, so Visible() is right for a modifier that has none.
  mVisible = aVisible;
  if (Animator* lAnimator = MyAnimator()) lAnimator->SetBool(kIsVisible, aVisible);
}

void Match3TileModifier::OnShow() { SetVisible(true); }
void Match3TileModifier::OnHide() { SetVisible(false); }

void Match3TileModifier::OnUnattach() {
  active = false;
  // Emptying the handle lets OnAttach accept a new tile, and makes a DeactivateSelf still waiting
  // end without touching the old one.
  parentTile.Reset();
}
