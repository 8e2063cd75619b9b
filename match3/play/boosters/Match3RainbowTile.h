#pragma once
// The rainbow booster. A tap darkens the board, holds the board's input and highlights the neighbours
// it may take; a tap on one of them chooses its colour (one swap): the rainbow sends a lerper to every
// tile of that colour, one after another, and when the last has landed they all pop with it. A tap on
// a neighbouring rainbow wipes the whole board instead; a tap anywhere else cancels without cost.
// Caught in another tile's blast, it pops like a plain tile.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "match3/board/tiles/Match3Tile.h"

class TutorialController;

class Match3RainbowTile : public Match3Tile {
  JR_COMPONENT(Match3RainbowTile)
 public:
  enum class State : int { Inactive = 0, Input = 1, Transitioning = 2, Popping = 3 };
  using TilePopped = std::function<void(Match3Tile*)>;
  static constexpr float kTransitionTime = 1.0f / 3.0f;  // seconds of the choosing fade in and out
  static constexpr float kParkedDistance = 200.0f;       // world units: a target this far pops at once

  // Scene data, set in the template.
  float popInterval = 0.1f;            // seconds between two target picks
  float boardWipePrePopTime = 0.5f;    // pre-pop time while part of a board wipe
  float boardWipePostPopTime = 0.5f;   // post-pop time while part of a board wipe
  Handle<GameObject> centerMask;       // shown while choosing
  Handle<GameObject> topMask;          // shown beside each neighbour that may be chosen
  Handle<GameObject> bottomMask;
  Handle<GameObject> leftMask;
  Handle<GameObject> rightMask;

  float PrePopTime() const override;
  float PostPopTime() const override;
  void OnHide() override;
  bool OnClick(Match3Grid& aGrid, Match3PublicInterface& aMatch3) override;

  // Fires at once for colour aId, without input (the win's conversion).
  void ForcePopId(int32_t aId, Match3Grid& aGrid, Match3PublicInterface& aMatch3);
  // One more of its lerpers has landed.
  void IncrementTilesReached() { ++tilesReached; }

  State CurrentState() const { return currentState; }
  int32_t SelectedId() const { return selectedId; }
  bool BoardWipe() const { return boardWipe; }
  bool HoldsInputLock() const { return holdsInputLock; }
  int32_t MyLock() const { return myLock; }

 protected:
  void Awake() override;
  void Update() override;
  // The per-frame step by state; the pot of gold runs its own.
  virtual void FrameStep();
  // The choosing step: a press and release on a valid neighbour chooses it.
  void HandleInput(const TilePopped& aOnTilePopped);
  void HandleHighlights();
  void HandlePopping(const TilePopped& aOnTilePopped);
  void Cleanup();
  Routine TransitionIn(float aTimer);
  Routine TransitionOut(float aTimer);
  // Lets go of the input lock, once.
  void ReleaseInputLock();
  bool IsValidTarget(const Match3Tile* aTile) const;
  // Shows each side piece beside a valid neighbour; the neighbour tiles that are valid, by side.
  void RefreshSides(Match3Tile* aValid[4]);
  // Tells the scene's tutorial (looked up once) that a rainbow was used.
  void RaiseTutorialRainbowFlag();

  Match3Grid* grid = nullptr;
  Handle<Match3PublicInterface> match3;
  State currentState = State::Inactive;
  bool hasClickedDown = false;
  int32_t selectedId = -1;
  std::vector<Match3Tile*> allTilesList;
  std::vector<Handle<Match3Tile>> foundTiles;
  std::unordered_map<Match3Tile*, AdjacentPopData*> adjacentTiles;
  float popTimer = 0;
  int32_t tilesReached = 0;
  bool boardWipe = false;
  int32_t myLock = -1;
  bool holdsInputLock = false;  // myLock is in the level's input lock set
  Handle<TutorialController> tutorialCtrl;  // the scene's tutorial; may be empty
};
