#pragma once
// An obstacle on a board cell; told when a tile standing in its cell pops.
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "match3/board/data/TrackModifierData.h"

class Match3PublicInterface;

class Match3TrackModifier : public Component {
  JR_COMPONENT(Match3TrackModifier)
 public:
  std::shared_ptr<const TrackModifierData> trackModifierData;  // what this obstacle is; set in the template
  Vector2Int coords{-1, -1};                                   // the cell bound by Initialize; (-1, -1) unbound

  int32_t Id() const { return trackModifierData ? trackModifierData->id : 0; }
  int32_t GoalId() const { return trackModifierData ? trackModifierData->goalId : -1; }

  // Binds the obstacle to a cell once: true the first time, false (old cell kept) after.
  virtual bool Initialize(const Vector2Int& aCoords);
  // A tile in its cell popped; nothing for a plain obstacle.
  virtual void OnPop(Match3PublicInterface& aMatch3);
};
