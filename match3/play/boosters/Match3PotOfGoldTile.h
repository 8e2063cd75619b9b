#pragma once
// The pot of gold: a rainbow tile that pays a coin for every tile it pops, itself included, and keeps
// the level's coin counter on screen while it pops, hiding it 2 s after it has left the board unless
// the level is already in its win sequence.
#include "match3/play/boosters/Match3RainbowTile.h"

class Match3PotOfGoldTile : public Match3RainbowTile {
  JR_COMPONENT(Match3PotOfGoldTile)
 public:
  static constexpr float kCoinCanvasHideDelay = 2.0f;  // seconds after it leaves the board
  static constexpr Vector3 kCoinOffset{0.75f, -0.75f, -1.0f};

  // Scene data: the flying coin; may be empty (the coins still count).
  Handle<GameObject> coinPrefab;

  bool OnClick(Match3Grid& aGrid, Match3PublicInterface& aMatch3) override;
  void OnHide() override;
  // One coin for a tile it popped.
  void SpawnCoin(Match3Tile* aTile);

 protected:
  void FrameStep() override;
  Routine HideCoinCanvas(float aTime, Handle<Match3PublicInterface> aMatch3);

  Handle<Match3PublicInterface> potMatch3;  // the level it last worked in; kept through the resets
};
