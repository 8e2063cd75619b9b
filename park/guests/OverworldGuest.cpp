/*
 * Walks a guest by letting the navigation agent simulate the way while a routine copies the result
 * onto the guest's transform. MoveTo clears a running walk before it starts the next, and the
 * stored routine handle serves both as the walking flag and as what callers wait on. The agent is
 * fetched through NavAgent, so its own writes to the transform are off before it is used.
 */
#include "park/guests/OverworldGuest.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "park/OverworldCharacter.h"

NavMeshAgent* OverworldGuest::NavAgent() {
  if (NavMeshAgent* lKnown = navMeshAgent.Get()) return lKnown;
  NavMeshAgent* lAgent = GetComponent<NavMeshAgent>();
  if (lAgent) {
    // Left on, the agent's updates would write the transform as well as DoMove, and the two would
    // compete.
    lAgent->updatePosition = false;
    lAgent->updateRotation = false;
    navMeshAgent = lAgent;
  }
  return lAgent;
}

NavAreaMask OverworldGuest::AreaMask() {
  NavMeshAgent* lAgent = NavAgent();
  return lAgent ? lAgent->areaMask : 0;
}

void OverworldGuest::SetAreaMask(NavAreaMask aMask) {
  if (NavMeshAgent* lAgent = NavAgent()) lAgent->areaMask = aMask;
}

void OverworldGuest::Warp(const Vector3& aWorld) {
  if (NavMeshAgent* lAgent = NavAgent()) lAgent->Warp(aWorld);
}

RoutineHandle OverworldGuest::MoveTo(const Vector3& aDestination) {
  if (moveCoroutine.IsRunning()) ClearMove();
  moveCoroutine = StartRoutine(DoMove(aDestination));
  return moveCoroutine;
}

void OverworldGuest::ClearMove() {
  if (moveCoroutine.IsRunning()) StopRoutine(moveCoroutine);
  moveCoroutine = {};
  if (NavMeshAgent* lAgent = NavAgent()) lAgent->ResetPath();
  SetWalk(false);
}

void OverworldGuest::DisableShadow() {
  if (GameObject* lShadow = shadow.Get()) lShadow->SetActive(false);
}

void OverworldGuest::SetWalk(bool aWalking) {
  if (Animator* lAnimator = animator.Get()) lAnimator->SetBool(walkBool, aWalking);
}

Routine OverworldGuest::DoMove(Vector3 aDestination) {
  NavMeshAgent* lAgent = NavAgent();
  if (!lAgent) {
    Log::WarningF("Guest {} has no navigation agent and cannot walk", GetName());
    co_return;
  }
  if (!lAgent->SetDestination(aDestination))
    Log::InfoF("({:.2f}, {:.2f}, {:.2f})", aDestination.x, aDestination.y, aDestination.z);
  // The agent may be destroyed while the routine waits, so the pointer is renewed from this handle
  // on each turn.
  Handle<NavMeshAgent> lHandle(lAgent);
  while (true) {
    lAgent = lHandle.Get();
    if (!lAgent) break;
    // Status and distance are judged only once the path has been worked out.
    if (lAgent->pathPending()) {
      co_await NextFrame();
      continue;
    }
    if (lAgent->pathStatus() == NavMeshPathStatus::PathInvalid) {
      SetWalk(false);
      break;
    }
    Transform& lTransform = GetTransform();
    // Either some distance left or a path still held keeps the walk going; both must be over
    // before the guest counts as arrived.
    if (lAgent->remainingDistance() > lAgent->stoppingDistance || lAgent->hasPath()) {
      SetWalk(true);
      // An agent that stands still gives no direction, so the guest keeps its last heading.
      if (glm::length(lAgent->velocity()) > 0)
        OverworldCharacter::FaceAlongGround(lTransform, lAgent->nextPosition() - lTransform.Position(), lTransform.Up());
      lTransform.SetPosition(lAgent->nextPosition());
      co_await NextFrame();
      continue;
    }
    lTransform.SetPosition(lAgent->nextPosition());
    lAgent->ResetPath();
    SetWalk(false);
    break;
  }
  moveCoroutine = {};
}
