#pragma once
// An obstacle that lies on a tile: while active it overrides the tile's flags and takes the hits meant
// for it. Each hit costs one point of health; at zero it plays its end, lets go of the tile after its
// kind's deactivate time and credits an objective (its own id, or its kind's goal id when the level
// collects that). The squirrel derives from it.
#include <cstdint>
#include <memory>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "framework/SortingLayerWrangler.h"
#include "match3/board/data/TileModifierData.h"

class Match3Tile;
class Match3PublicInterface;

class Match3TileModifier : public Component {
  JR_COMPONENT(Match3TileModifier)
 public:
  // Scene data, set in the template.
  Handle<SortingLayerWrangler> sortingLayerWrangler;         // the modifier's renderers; may be none
  Handle<Animator> animator;                                  // "Health", "Activate", "IsVisible"; may be none
  std::shared_ptr<const TileModifierData> tileModifierData;  // the kind
  bool doubleCheckOnPop = false;                             // re-check the tile after a hit that leaves health

  // Run-time state.
  int32_t health = 0;          // hits left; the kind's maximum when made, attached or reset
  Handle<Match3Tile> parentTile;  // the tile it lies on, or none
  bool active = false;         // it governs its tile

  Match3Tile* ParentTile() const { return parentTile.Get(); }
  bool Active() const { return active; }
  Animator* MyAnimator() const { return animator.Get(); }
  SortingLayerWrangler* MySortingLayerWrangler() const { return sortingLayerWrangler.Get(); }
  int32_t Id() const { return tileModifierData ? tileModifierData->id : 0; }
  int32_t GoalId() const { return tileModifierData ? tileModifierData->goalId : -1; }
  int32_t MaxHealth() const { return tileModifierData ? tileModifierData->maxHealth : 0; }
  // Taps reach the tile whatever the health: the kind does not hijack clicks.
  bool CanClick() const { return !tileModifierData || !tileModifierData->clickHijack; }
  bool BlocksBoosterSpawn() const { return tileModifierData && tileModifierData->blockBoosterSpawn && active; }

  // False when it already lies on a tile or no tile is given; otherwise active, on aTile, full health.
  virtual bool OnAttach(Match3Tile* aTile);
  // The end: waits the deactivate time, turns inactive, re-checks its tile for a match and, for a kind
  // that held its tile out of the chain, has the track re-couple it. Started by the caller on this
  // component.
  virtual Routine DeactivateSelf(Match3PublicInterface* aMatch3);
  // A hit from a pop of its tile; true when taken (the tile stays).
  virtual bool HijackOnPop(Match3PublicInterface& aMatch3);
  // Back to full health and active (when it goes back to its pool).
  virtual void ResetData();
  // A hit from a pop next to its tile; true when taken.
  virtual bool HijackOnAdjacentPop(Match3PublicInterface& aMatch3);
  // A tap swallowed: the kind hijacks clicks, it is active and has health.
  virtual bool HijackOnClick(Match3PublicInterface& aMatch3);
  virtual void OnShow();
  virtual void OnHide();
  void OnUnattach();
  bool Visible() const { return mVisible; }

  // The kind's flag in aFlag; the answer says whether the modifier governs it (active, and for the
  // last three with health left).
  bool HijackSlidable(bool& aFlag) const;
  bool HijackLoopable(bool& aFlag) const;
  bool HijackExplodable(bool& aFlag) const;
  bool HijackMatchable(bool& aFlag) const;
  bool HijackRainbow(bool& aFlag) const;
  // Waits the deactivate time, then asks the board to check the parent tile for a match.
  Routine DoubleCheckMatch(Match3PublicInterface* aMatch3);

 protected:
  void Awake() override;
  void SetHealthParameter();
  void SetVisible(bool aVisible);
  void FireActivate();
  void PlayHitSound() const;
  // Flies an objective lerper for aId from the modifier in the kind's colour.
  void SendLerper(Match3PublicInterface& aMatch3, int32_t aId);
  float DeactivateTime() const { return tileModifierData ? tileModifierData->deactivateTime : 0.0f; }

 private:
  bool mVisible = false;
};
