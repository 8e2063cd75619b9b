/*
 * A pop starts MoveSquirrel, a routine that takes a point of health, leaves the tile and waits,
 * then either ends with a credit or flies to a new tile. movingSquirrelRoutine holds the running
 * jump, so that a further pop can stop it; the routine empties the handle on both of its ways out.
 * The order in layer is raised for the jump and lowered on landing.
 */
#include "match3/board/modifiers/Match3SquirrelModifier.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Rendering.h"
#include "engine/Time.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/TargetPick.h"

namespace {
constexpr const char* kReset = "Reset";
constexpr const char* kTransition = "Transition";
}  // namespace

void Match3SquirrelModifier::SetOrderInLayer(int aOrder) {
  if (SortingLayerWrangler* lWrangler = MySortingLayerWrangler()) {
    lWrangler->SetOrderInLayer(aOrder);
    return;
  }
  for (Renderer* lRenderer : GetGameObject().GetComponentsInChildren<Renderer>(true)) lRenderer->SetSortingOrder(aOrder);
}

// Unlike the base version it re-checks no tile, because the jump has already let go of the one it
// lay on.
Routine Match3SquirrelModifier::DeactivateSelf(Match3PublicInterface* aMatch3) {
  (void)aMatch3;
  co_await WaitForSeconds(DeactivateTime());
  active = false;
}

bool Match3SquirrelModifier::HijackOnPop(Match3PublicInterface& aMatch3) {
  // A jump still under way is stopped first, so two routines never move the squirrel at once. The
  // new jump costs its own point of health.
  if (movingSquirrelRoutine.IsRunning()) {
    StopRoutine(movingSquirrelRoutine);
    movingSquirrelRoutine = RoutineHandle();
    if (Animator* lAnimator = MyAnimator()) lAnimator->SetTrigger(kReset);
  }
  movingSquirrelRoutine = StartRoutine(MoveSquirrel(&aMatch3));
  // The tile pops as usual: the jump's first step has already let go of it.
  return false;
}

void Match3SquirrelModifier::ResetData() {
  Match3TileModifier::ResetData();
  SetOrderInLayer(kRestingOrder);
  Vector3 lScale = GetTransform().LocalScale();
  // A flight to the right leaves x negative; taking the absolute value undoes the mirroring and
  // keeps the size.
  lScale.x = std::fabs(lScale.x);
  GetTransform().SetLocalScale(lScale);
}

Routine Match3SquirrelModifier::MoveSquirrel(Match3PublicInterface* aMatch3) {
  --health;
  SetHealthParameter();
  FireActivate();
  SetOrderInLayer(kJumpingOrder);
  if (Match3Tile* lTile = ParentTile()) lTile->RemoveModifier();
  GetTransform().SetRotation(Quaternion(1, 0, 0, 0));
  GetTransform().SetLocalScale(Vector3(1, 1, 1));
  co_await WaitForSeconds(kJumpWait);

  if (health <= 0) {
    Animator* lAnimator = MyAnimator();
    if (lAnimator) lAnimator->SetTrigger(kTransition);
    if (aMatch3) {
      SendLerper(*aMatch3, Id());
      SetVisible(false);
      StartRoutine(DeactivateSelf(aMatch3));
      // Without a goal the squirrel's own id is credited and its counter triggered; with one, the
      // own id is used only if the goal's append answers false.
      if (GoalId() == -1) {
        aMatch3->AppendObjectiveAmount(Id(), 1);
        aMatch3->TriggerObjectiveCounter(Id());
      } else if (!aMatch3->AppendObjectiveAmount(GoalId(), 1)) {
        aMatch3->AppendObjectiveAmount(Id(), 1);
      }
    }
    movingSquirrelRoutine = RoutineHandle();
    co_return;
  }

  Match3Tile* lNewTile = nullptr;
  // Looks again until a tile is found. The wait between looks gives the frame back, without which
  // a board with no plain tile would hang the game here.
  while (!lNewTile) {
    tileList.clear();
    if (aMatch3) aMatch3->GetBoard(tileList);
    lNewTile = board_detail::PickPlainTile(tileList, kTargetDraws, true);
    if (!lNewTile) co_await WaitForSeconds(kJumpWait);
  }
  if (Animator* lAnimator = MyAnimator()) lAnimator->SetTrigger(kTransition);
  tileList.clear();
  const Vector3 lStart = GetTransform().Position();
  Vector3 lScale = GetTransform().LocalScale();
  const bool lRight = lNewTile->GetTransform().Position().x > lStart.x;
  lScale.x = lRight ? -std::fabs(lScale.x) : std::fabs(lScale.x);
  GetTransform().SetLocalScale(lScale);
  // Attaching refills health to the kind's maximum, so the count is carried across: with a maximum
  // of 3, the first jump leaves 2, and without this it would be 3 again after each landing and
  // never run out.
  const int32_t lHealth = health;
  lNewTile->AttachModifier(this);
  health = lHealth;
  SetHealthParameter();

  // A handle, because the tile may be destroyed during the flight. The end point is read anew each
  // frame to follow a moving tile, and falls back to the start when the tile or its anchor is
  // gone.
  Handle<Match3Tile> lTarget = lNewTile;
  float e = 0;
  while (true) {
    Match3Tile* lTile = lTarget.Get();
    GameObject* lAnchor = lTile ? lTile->TileAnchor() : nullptr;
    const Vector3 lEnd = lAnchor ? lAnchor->GetTransform().Position() : lStart;
    // Tested before the lerp, so the last step lands exactly on the end point even when a long
    // frame takes e past 1.
    if (e >= 1) {
      GetTransform().SetPosition(lEnd);
      break;
    }
    GetTransform().SetPosition(Vec::Lerp(lStart, lEnd, e));
    e += Time::DeltaTime() * kFlightSpeed;
    co_await NextFrame();
  }
  if (Animator* lAnimator = MyAnimator()) lAnimator->SetTrigger(kTransition);
  SetOrderInLayer(kRestingOrder);
  movingSquirrelRoutine = RoutineHandle();
}
