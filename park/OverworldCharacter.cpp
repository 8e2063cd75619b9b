/*
 * Moves a park character about and ties its look to dialogue and menus. Walks and warps are
 * coroutines, each kind with its own handle: a new walk replaces the old walk and waits for a
 * running warp, while a warp stops a walk and replaces an older warp. Walks advance by speed and
 * frame time and turn the character along the ground; warps fade it out, move it and fade it in.
 * Dialogue changes switch the talking animation, menu changes fade the character, and a touch
 * starts the next line of idle chatter.
 */
#include "park/OverworldCharacter.h"

#include <cmath>

#include "app/menus/MaterialOpacity.h"
#include "app/menus/MenuManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "park/guests/ParkLifeRandom.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/Bezier/BezierCurve.h"
#include "park/map/OverworldMap.h"
#include "story/DialogueController.h"
#include "story/DialogueSequence.h"
#include "story/StoryManager.h"
#include "story/StoryNeighbours.h"

namespace {
// The map's cell conversions: the park's own map, else the story's map seam.
bool CellToWorld(const Vector3Int& aCell, Vector3& aWorld) {
  // The cell's z is dropped, so {3, 4, 7} is looked up as {3, 4, 0}. When neither map exists the
  // result is false and aWorld is left untouched, so callers must check the result first.
  if (OverworldMap* lMap = OverworldMap::Current()) {
    aWorld = lMap->CellToWorld(Vector3Int{aCell.x, aCell.y, 0});
    return true;
  }
  if (ParkMapView* lView = StoryNeighbours::CurrentMap()) {
    aWorld = lView->CellToWorld(Vector3Int{aCell.x, aCell.y, 0});
    return true;
  }
  return false;
}

bool WorldToCell(const Vector3& aWorld, Vector2Int& aCell) {
  if (OverworldMap* lMap = OverworldMap::Current()) {
    aCell = lMap->WorldToCell(aWorld);
    return true;
  }
  if (ParkMapView* lView = StoryNeighbours::CurrentMap()) {
    const Vector3Int lCell = lView->WorldToCell(aWorld);
    aCell = {lCell.x, lCell.y};
    return true;
  }
  return false;
}
}  // namespace

void OverworldCharacter::Awake() { (void)Opacity(); }

void OverworldCharacter::OnEnable() {
  // The listeners capture this, so OnDisable disconnects them; a disabled character then no longer
  // reacts to dialogue or menus.
  if (DialogueController* lDialogue = DialogueController::Instance())
    dialogueListener = lDialogue->OnDialogueChanged().Connect([this] { HandleDialogueChanged(); }, Handle<Object>(this));
  if (MenuManager* lMenus = MenuManager::Instance())
    menuListener = lMenus->OnActiveMenuChanged().Connect([this](BaseShowable* aShowable) { HandleActiveMenuChanged(aShowable); },
                                                         Handle<Object>(this));
  // Starts at a random line, so characters sharing a list need not all begin alike. DoIdleChatter
  // clamps the index before using it.
  if (!idleChatter.empty()) chatterIdx = ParkLifeRandom::Get().Range(0, static_cast<int>(idleChatter.size()));
}

void OverworldCharacter::OnDisable() {
  dialogueListener.Disconnect();
  menuListener.Disconnect();
}

// Looks the component up once and remembers a miss as well, so a character without one does not
// search again on each call. A component added after the first call is therefore not noticed.
MaterialOpacity* OverworldCharacter::Opacity() const {
  if (!opacityLooked) {
    opacity = GetComponent<MaterialOpacity>();
    opacityLooked = true;
  }
  return opacity.Get();
}

bool OverworldCharacter::IsTalking() const {
  const Animator* lAnimator = animator.Get();
  return lAnimator && lAnimator->GetBool(talkBool);
}

void OverworldCharacter::SetIsTalking(bool aTalking) {
  if (Animator* lAnimator = animator.Get()) lAnimator->SetBool(talkBool, aTalking);
}

int OverworldCharacter::TalkAnimNumber() const {
  const Animator* lAnimator = animator.Get();
  // Rounded instead of cut off, so a blend value of 1.9999 still reads as 2.
  return lAnimator ? Mathf::RoundToInt(lAnimator->GetFloat(talkBlend)) : 0;
}

void OverworldCharacter::SetTalkAnimNumber(int aNumber) {
  if (Animator* lAnimator = animator.Get()) lAnimator->SetFloat(talkBlend, static_cast<float>(aNumber));
}

void OverworldCharacter::SetWalking(bool aWalking) {
  if (Animator* lAnimator = animator.Get()) lAnimator->SetBool(walkBool, aWalking);
}

Vector3 OverworldCharacter::GroundNormal() {
  if (OverworldMap* lMap = OverworldMap::Current()) return lMap->XZWorldPlane().normal;
  return Vec::Up;
}

// Removes the part of the direction that points along the normal, so the character turns without
// tilting. With normal (0, 1, 0), direction (3, 2, 4) becomes (3, 0, 4), length 5, and faces (0.6,
// 0, 0.8). The normal must have length 1.
void OverworldCharacter::FaceAlongGround(Transform& aTransform, const Vector3& aDirection, const Vector3& aGroundNormal) {
  const Vector3 lFlat = aDirection - aGroundNormal * glm::dot(aGroundNormal, aDirection);
  const float lLength = glm::length(lFlat);
  // A step with almost no ground part has no direction to face and would divide by about zero, so
  // the rotation is kept. Written as a negation, the test also rejects NaN.
  if (!(lLength > 1e-6f)) return;
  aTransform.SetRotation(glm::quatLookAtLH(lFlat / lLength, aGroundNormal));
}

void OverworldCharacter::FaceStep(const Vector3& aFrom, const Vector3& aTo) { FaceAlongGround(GetTransform(), aTo - aFrom, GroundNormal()); }

void OverworldCharacter::StopMove() {
  if (moveRoutine.IsRunning()) StopRoutine(moveRoutine);
  moveRoutine = {};
}

// Suspends in either case, so a walk's completion callback cannot run inside the call that started
// the walk.
Routine OverworldCharacter::WaitForWarp() {
  if (warpRoutine.IsRunning())
    co_await warpRoutine;
  else
    co_await NextFrame();
}

// Walks in a straight line, moving at most speed times the frame time per frame: speed 2 and a
// frame of 0.5 s give 1 unit. The speed must be above zero for the walk to arrive.
Routine OverworldCharacter::DoRawMove(Vector3 aDestination) {
  Transform& lTransform = GetTransform();
  while (true) {
    const Vector3 lFrom = lTransform.Position();
    if (glm::length(aDestination - lFrom) <= kArriveDistance) {
      // Snaps to the exact target, so the small distance left within kArriveDistance does not add
      // up over several walks.
      lTransform.SetPosition(aDestination);
      co_return;
    }
    const Vector3 lNext = Vec::MoveTowards(lFrom, aDestination, speed * Time::DeltaTime());
    FaceStep(lFrom, lNext);
    lTransform.SetPosition(lNext);
    co_await NextFrame();
  }
}

// A walk that is replaced is stopped midway, and its callback is not called.
void OverworldCharacter::MoveToCoord(const Vector3Int& aCell, MoveCallback aOnComplete) {
  StopMove();
  moveRoutine = StartRoutine(DoMove(aCell, std::move(aOnComplete)));
}

Routine OverworldCharacter::DoMove(Vector3Int aCell, MoveCallback aOnComplete) {
  co_await WaitForWarp();
  Vector3 lDestination;
  if (!CellToWorld(aCell, lDestination)) {
    Log::ErrorF("{} cannot walk to ({}, {}) without a current park map", GetName(), aCell.x, aCell.y);
    moveRoutine = {};
    // The callback runs on failure too, so whoever waits for the walk to end is not left hanging.
    if (aOnComplete) aOnComplete(*this);
    co_return;
  }
  SetWalking(true);
  co_await DoRawMove(lDestination);
  // Cleared before the callback, which may start another walk. Otherwise that call would find this
  // routine still marked as running and stop it from within, and clearing it afterwards would lose
  // the new handle.
  moveRoutine = {};
  if (aOnComplete) aOnComplete(*this);
  // A walk the callback chained keeps its walking animation.
  if (!moveRoutine.IsRunning()) SetWalking(false);
}

void OverworldCharacter::MoveAlongCurve(const BezierCurve& aCurve, MoveCallback aOnComplete) {
  StopMove();
  // The handle lets the routine notice a curve destroyed during the walk; the cast is needed only
  // to build it, and the curve is just read.
  moveRoutine = StartRoutine(DoCurveMove(Handle<BezierCurve>(const_cast<BezierCurve*>(&aCurve)), std::move(aOnComplete)));
}

Routine OverworldCharacter::DoCurveMove(Handle<BezierCurve> aCurve, MoveCallback aOnComplete) {
  co_await WaitForWarp();
  const BezierCurve* lCurve = aCurve.Get();
  if (!lCurve) {
    Log::ErrorF("{} cannot follow a curve that is gone", GetName());
    moveRoutine = {};
    if (aOnComplete) aOnComplete(*this);
    co_return;
  }
  // Both ends are read up front, so the character can still be placed at the end if the curve
  // disappears on the way.
  const Vector3 lStart = lCurve->CalculatePositionOnCurve(0);
  const Vector3 lEnd = lCurve->CalculatePositionOnCurve(1);
  SetWalking(true);
  co_await DoRawMove(lStart);
  float t = 0;
  Transform& lTransform = GetTransform();
  while (true) {
    lCurve = aCurve.Get();
    if (!lCurve) break;
    // Turns this frame's distance into a new curve parameter t, so the pace follows speed and not
    // the spacing of t. The loop ends once t reaches 1.
    t = lCurve->TraverseCurve(speed * Time::DeltaTime(), t, kCurveError);
    if (!(t < 1)) break;
    const Vector3 lNext = lCurve->CalculatePositionOnCurve(t);
    FaceStep(lTransform.Position(), lNext);
    lTransform.SetPosition(lNext);
    co_await NextFrame();
  }
  lTransform.SetPosition(lEnd);
  // Unlike in DoMove, walking is switched off before the callback, and a walk chained there
  // switches it on again itself.
  SetWalking(false);
  moveRoutine = {};
  if (aOnComplete) aOnComplete(*this);
}

void OverworldCharacter::WarpToCoord(const Vector3Int& aCell, bool aImmediate, Relocated aOnRelocated) {
  // A walk still running would keep overwriting the position the warp sets. Its callback is
  // dropped with it.
  if (moveRoutine.IsRunning()) {
    StopMove();
    SetWalking(false);
  }
  // A newer warp replaces one still under way (see the header).
  if (warpRoutine.IsRunning()) StopRoutine(warpRoutine);
  warpRoutine = {};
  warpRoutine = StartRoutine(DoWarpToCoord(aCell, aImmediate, std::move(aOnRelocated)));
}

Routine OverworldCharacter::DoWarpToCoord(Vector3Int aCell, bool aImmediate, Relocated aOnRelocated) {
  Vector2Int lCurrent;
  Vector3 lDestination;
  if (!WorldToCell(GetTransform().Position(), lCurrent) || !CellToWorld(aCell, lDestination)) {
    Log::ErrorF("{} cannot warp to ({}, {}) without a current park map", GetName(), aCell.x, aCell.y);
    if (aOnRelocated) aOnRelocated();
    warpRoutine = {};
    co_return;
  }
  warpDest = lDestination;
  const float lDx = static_cast<float>(aCell.x - lCurrent.x), lDy = static_cast<float>(aCell.y - lCurrent.y);
  MaterialOpacity* lOpacity = Opacity();
  // Cells are whole numbers, so any other cell is at least 1 away: (2, 3) to (5, 7) gives 5 and
  // fades out first. A warp within the same cell skips the fade, as does an immediate one.
  if (!aImmediate && std::sqrt(lDx * lDx + lDy * lDy) >= 1) {
    if (lOpacity) {
      RoutineHandle lFade = lOpacity->SetOpacity(0, true);
      co_await lFade;
    } else {
      co_await NextFrame();
    }
  }
  if (Animator* lAnimator = animator.Get(); lAnimator && !idleTrigger.empty()) lAnimator->SetTrigger(idleTrigger);
  GetTransform().SetPosition(warpDest);
  // Called once the character stands at the new place but before it fades in, so changes made here
  // after a fade-out are not seen happening.
  if (aOnRelocated) aOnRelocated();
  // Fetched again, because the component may have gone during the wait or in the callback.
  lOpacity = Opacity();
  if (lOpacity && lOpacity->Value() != 1) {
    RoutineHandle lFade = lOpacity->SetOpacity(1, !aImmediate);
    if (!aImmediate) co_await lFade;
  }
  warpRoutine = {};
}

// The handle is not kept, so walks and warps do not cancel this fade.
void OverworldCharacter::ForceFadeIn(bool aImmediate) { StartRoutine(DoForceFadeIn(aImmediate)); }

Routine OverworldCharacter::DoForceFadeIn(bool aImmediate) {
  MaterialOpacity* lOpacity = Opacity();
  if (!lOpacity) {
    co_await NextFrame();
    co_return;
  }
  // Fades out first unless already invisible, so the fade-in starts from 0. aImmediate affects
  // only the second half.
  if (lOpacity->Value() != 0) {
    RoutineHandle lFade = lOpacity->SetOpacity(0, true);
    co_await lFade;
  }
  lOpacity = Opacity();
  if (lOpacity && lOpacity->Value() != 1) {
    RoutineHandle lFade = lOpacity->SetOpacity(1, !aImmediate);
    if (!aImmediate) co_await lFade;
  }
}

void OverworldCharacter::HandleDialogueChanged() {
  DialogueController* lDialogue = DialogueController::Instance();
  // A character without an assigned speaker never talks, even if the active speaker is null too.
  if (lDialogue && lDialogue->IsDialogueInProgress() && character && lDialogue->ActiveSpeaker() == character) {
    SetTalkAnimNumber(1);
    SetIsTalking(true);
  } else {
    SetIsTalking(false);
  }
}

void OverworldCharacter::HandleActiveMenuChanged(BaseShowable*) {
  MenuManager* lMenus = MenuManager::Instance();
  const bool lHidden = lMenus && lMenus->IsMenuCurrent(kTaskListMenu);
  StoryManager* lStory = StoryManager::Instance();
  const bool lAllowed = !lStory || !lStory->IsCutsceneActive();
  MaterialOpacity* lOpacity = Opacity();
  if (!lOpacity) return;
  const float lTarget = lHidden ? 0.0f : 1.0f;
  // Stops when the opacity already fits, so switching between other menus does not skip a running
  // dialogue. During a cutscene the opacity is left alone.
  if (lTarget == lOpacity->Value() || !lAllowed) return;
  lOpacity->SetOpacity(lTarget, true);
  if (DialogueController* lDialogue = DialogueController::Instance(); lDialogue && lDialogue->IsDialogueInProgress()) lDialogue->Skip();
}

void OverworldCharacter::HandleTouchInteraction() {
  if (!idleInteractionTrigger.empty()) {
    GetTransform().SetLocalRotation(Quat::Euler(0, kChatterYaw, 0));
    if (Animator* lAnimator = animator.Get()) lAnimator->SetTrigger(idleInteractionTrigger);
  }
  DoIdleChatter();
}

void OverworldCharacter::DoIdleChatter() {
  if (idleChatter.empty()) return;
  MaterialOpacity* lOpacity = Opacity();
  // A character that is hidden or still fading does not chat.
  if (!lOpacity || lOpacity->Value() < 1) return;
  GetTransform().SetLocalRotation(Quat::Euler(0, kChatterYaw, 0));
  // The list may have become shorter since the index was set: index 5 with 3 lines becomes 2.
  chatterIdx = std::clamp(chatterIdx, 0, static_cast<int>(idleChatter.size()) - 1);
  const std::shared_ptr<DialogueSequence>& lLine = idleChatter[static_cast<size_t>(chatterIdx)];
  if (lLine) {
    lLine->Initialize();
    if (DialogueController* lDialogue = DialogueController::Instance()) lDialogue->StartChatter(lLine, nullptr);
  }
  // Moves on even after an empty entry, so one gap cannot block the lines behind it. With 3 lines,
  // index 2 wraps to 0.
  chatterIdx = (chatterIdx + 1) % static_cast<int>(idleChatter.size());
}
