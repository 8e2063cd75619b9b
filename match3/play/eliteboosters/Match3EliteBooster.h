#pragma once
// An elite booster: a scene object made from its template when the player picks it on the elite
// booster bar. The bar hands it the facade and the grid (Initialize), tells it the cell the player
// placed it on (OnPlacement) and drops it again (Cleanup); once placed it runs by itself and destroys
// itself when it is done.
//
// Elite boosters step after the level controller in every frame (their execution order), because the
// broom reads the result of the release that the board handled in the controller's step.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class Match3Grid;
class Match3PublicInterface;

class Match3EliteBooster : public Component {
  JR_COMPONENT(Match3EliteBooster)
 public:
  static constexpr int kAfterLevelController = 100;  // execution order: after every order-0 component
  static inline const Vector3 kParkingPosition{500, 500, 500};

  Match3EliteBooster() = default;

  int ExecutionOrder() const override { return kAfterLevelController; }

  virtual void Initialize(Match3PublicInterface* aMatch3, Match3Grid* aGrid);
  virtual void OnPlacement(Vector2Int aGridClickCoordinates) { (void)aGridClickCoordinates; }
  virtual void Cleanup() {}
  // A booster that takes itself from the stock when it is used (the broom): the bar's placement step
  // does not charge for it as well.
  virtual bool PaysWhenUsed() const { return false; }

  Handle<Match3PublicInterface> match3;  // the facade
  Match3Grid* grid = nullptr;             // the board's grid (owned by the level controller)
};
