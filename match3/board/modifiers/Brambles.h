#pragma once
// A thorn bush on a board cell: each pop of a tile in its cell cuts it back by one, and once cut down
// it counts toward the level's objectives, then stays on its cell hidden and ignores further pops.
#include <cstdint>

#include "engine/Animator.h"
#include "engine/Handle.h"
#include "match3/board/modifiers/Match3TrackModifier.h"

class Brambles : public Match3TrackModifier {
  JR_COMPONENT(Brambles)
 public:
  // Scene data, set in the template.
  int32_t health = 0;         // hits left; at 0 or below the bramble is cleared and inert
  Handle<Animator> animator;  // "Health" (int), "Activate" (trigger), "IsVisible" (bool), "Pulse"

  Animator* MyAnimator() const { return animator.Get(); }

  // One hit: health down by one with its animation and sound; at 0 it sends the objective lerpers,
  // hides and adds 1 to the objective of goalId when the level tracks it, else to that of id.
  void OnPop(Match3PublicInterface& aMatch3) override;

 protected:
  void Awake() override;

 private:
  void PlayHitSound() const;
};
