#pragma once
// The squirrel: instead of absorbing a pop it jumps off the popping tile onto another random plain
// tile, losing one point of health per jump; at zero it leaves and credits its objective.
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "match3/board/modifiers/Match3TileModifier.h"

class Match3SquirrelModifier : public Match3TileModifier {
  JR_COMPONENT(Match3SquirrelModifier)
 public:
  Handle<Transform> rewardAnchor;      // set on the template; not read
  std::vector<Match3Tile*> tileList;   // scratch list for the search of a new tile (emptied after use)
  RoutineHandle movingSquirrelRoutine;  // the running jump, or none

  static constexpr float kJumpWait = 0.5f;      // seconds before it looks for a tile, and between looks
  static constexpr float kFlightSpeed = 5.0f;   // flight fraction per second: 0.2 s in the air
  static constexpr int kTargetDraws = 20;       // random draws per look
  static constexpr int kRestingOrder = 2;       // order in layer on a tile
  static constexpr int kJumpingOrder = 5;       // order in layer in the air

  Routine DeactivateSelf(Match3PublicInterface* aMatch3) override;
  bool HijackOnPop(Match3PublicInterface& aMatch3) override;
  void ResetData() override;
  bool IsJumping() const { return movingSquirrelRoutine.IsRunning(); }

 private:
  Routine MoveSquirrel(Match3PublicInterface* aMatch3);
  void SetOrderInLayer(int aOrder);
};
