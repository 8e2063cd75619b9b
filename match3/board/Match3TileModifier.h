#pragma once
// An obstacle that lies on a tile: while active it overrides the tile's flags and may take the hits
// meant for it. This is the part the tiles and pools rely on; the modifier kinds add their behaviour.
#include <cstdint>
#include <memory>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "match3/board/TileModifierData.h"

class Match3Tile;
class Match3PublicInterface;

class Match3TileModifier : public Component {
  JR_COMPONENT(Match3TileModifier)
 public:
  std::shared_ptr<const TileModifierData> tileModifierData;  // the kind; set in the template
  bool doubleCheckOnPop = false;                             // re-check the tile after a hit that leaves health
  int32_t health = 0;                                        // hits left
  Handle<Match3Tile> parentTile;                             // the tile it lies on, or none
  bool active = false;                                       // it governs its tile
  Handle<Animator> animator;                                 // the modifier's animations; may be missing

  Match3Tile* ParentTile() const { return parentTile.Get(); }
  Animator* MyAnimator() const { return animator.Get(); }
  bool Active() const { return active; }
  int32_t Id() const { return tileModifierData ? tileModifierData->id : 0; }
  int32_t GoalId() const { return tileModifierData ? tileModifierData->goalId : -1; }
  int32_t MaxHealth() const { return tileModifierData ? tileModifierData->maxHealth : 0; }

  // False when it already lies on a tile or no tile is given; otherwise active, on aTile, full health.
  virtual bool OnAttach(Match3Tile* aTile);
  // Back to full health and active (when it goes back to its pool).
  virtual void ResetData();
  // A hit from a pop of its tile; true when taken (the tile stays).
  virtual bool HijackOnPop(Match3PublicInterface& aMatch3);
  // A hit from a pop next to its tile; true when taken.
  virtual bool HijackOnAdjacentPop(Match3PublicInterface& aMatch3);
  // A tap swallowed: the kind hijacks clicks, it is active and has health.
  virtual bool HijackOnClick(Match3PublicInterface& aMatch3);
  virtual void OnShow();
  virtual void OnHide();
  void OnUnattach();
  bool Visible() const { return mVisible; }

 protected:
  void Awake() override;

 private:
  bool mVisible = false;
};
