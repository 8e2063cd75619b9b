#pragma once
// Sam's broom: while it is picked, swaps cost nothing. It rides the tile the player drags and is used
// up (one broom from the stock) by the first drag that makes a match or sets off a booster; a drag
// that makes no match sends it back off-screen to wait for the next one.
//
// The shuffle kind instead makes the level reshuffle the board when it is placed.
#include <cstdint>

#include "engine/Handle.h"
#include "match3/play/eliteboosters/Match3EliteBooster.h"

class Match3Tile;

class SamsBroom : public Match3EliteBooster {
  JR_COMPONENT(SamsBroom)
 public:
  static constexpr int32_t kBarIndex = 2;

  SamsBroom() = default;

  void Initialize(Match3PublicInterface* aMatch3, Match3Grid* aGrid) override;
  void Cleanup() override;
  bool PaysWhenUsed() const override { return true; }

  Handle<Match3Tile> parentTile;  // the tile it rides, or none
  bool matchFound = false;
  int32_t myLock = -1;            // its key in the level's ignore-swap-count lock set

 protected:
  void Update() override;

 private:
  void OnRelease(Match3Tile& aTile);
  void ParkOffScreen();
};

class SamsBroomShuffle : public Match3EliteBooster {
  JR_COMPONENT(SamsBroomShuffle)
 public:
  SamsBroomShuffle() = default;

  void OnPlacement(Vector2Int aGridClickCoordinates) override;
  void Cleanup() override;
};
