#pragma once
// A park guest: a small figure that walks the navigation surface. Its agent plans and simulates the
// walk (automatic position and rotation off); the walk routine copies the agent's position onto the
// guest each frame, turns it and drives its walking animation. Callers wait on MoveTo's handle to know
// the walk is over (arrived, or no path).
//
// A walk that ends on an invalid path also turns the walking animation off, so a guest that cannot
// get anywhere stands still instead of walking on the spot.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Navigation.h"

class Animator;
class GameObject;

class OverworldGuest : public Component {
  JR_COMPONENT(OverworldGuest)
 public:
  OverworldGuest() = default;

  // Scene data.
  bool isMale = true;                // picks the restroom spot
  Handle<Animator> animator;         // may be empty
  std::string walkBool = "IsWalking";
  Handle<GameObject> shadow;         // may be empty

  bool IsMale() const { return isMale; }
  // The agent on the guest's object (looked up until found; its automatic updates switched off then).
  NavMeshAgent* NavAgent();
  // The agent's area mask; 0 and nothing set without an agent.
  NavAreaMask AreaMask();
  void SetAreaMask(NavAreaMask aMask);
  // Puts the agent at the position; the guest follows at its next walk step.
  void Warp(const Vector3& aWorld);
  // Stops a running walk first; the handle ends when the walk does.
  RoutineHandle MoveTo(const Vector3& aDestination);
  void ClearMove();
  void DisableShadow();
  bool IsWalking() const { return moveCoroutine.IsRunning(); }

 private:
  Routine DoMove(Vector3 aDestination);
  void SetWalk(bool aWalking);

  RoutineHandle moveCoroutine;
  Handle<NavMeshAgent> navMeshAgent;
};
