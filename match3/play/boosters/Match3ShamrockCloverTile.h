#pragma once
// The seasonal booster: drawn each time it comes onto the board, as a shamrock it blasts a diamond
// like the exploding boosters, as a clover (one time in two by default) it sweeps its row and column
// like the fireworks with its own pop times. A tap spends a swap and pops it.
#include <cstdint>
#include <string>

#include "match3/board/tiles/Match3Tile.h"

class Match3ShamrockCloverTile : public Match3Tile {
  JR_COMPONENT(Match3ShamrockCloverTile)
 public:
  static constexpr float kCloverPrePopTime = 0.3f;   // seconds
  static constexpr float kCloverPostPopTime = 1.7f;  // seconds

  // Scene data, set in the template.
  int32_t blastRadius = 2;          // shamrock: largest Manhattan distance cleared
  float popIntervalTime = 0.05f;    // clover: seconds added per cell of distance
  int32_t explosionPoints = 25;     // points its lerper brings the rainbow meter
  float cloverChance = 0.5f;        // chance of the clover form at each show
  std::string animBoolName = "IsClover";

  // The tutorial's override of the draw (shared by every shamrock-clover of the run).
  static inline bool isForceCloverControlEnabled = false;
  static inline bool isForcingClover = false;

  float PrePopTime() const override;
  float PostPopTime() const override;
  void OnShow() override;
  bool OnPop(Match3Grid& aGrid, Match3PublicInterface& aMatch3) override;
  bool OnClick(Match3Grid& aGrid, Match3PublicInterface& aMatch3) override;

  bool IsClover() const { return isClover; }

 private:
  bool isClover = false;
};
