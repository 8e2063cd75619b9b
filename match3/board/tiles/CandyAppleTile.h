#pragma once
// A candy apple: it must be bitten from all four sides before it pops. A bite is a pop next to it (or,
// when it is hit directly or blasted, a neighbour in the middle of its pop).
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "match3/board/tiles/Match3Tile.h"

class CandyAppleTile : public Match3Tile {
  JR_COMPONENT(CandyAppleTile)
 public:
  std::vector<std::string> appleSprites;  // set on the template; not read
  int32_t permanentIndex = 0;             // bitten sides: top 1, right 2, bottom 4, left 8
  float lastChompTimeStamp = -1000;       // game seconds of the last bite
  float multiChompThreshold = 0.1f;       // bites closer than this count as one bite of several sides

  static constexpr int32_t kAllSides = 15;
  static constexpr int kSeveralSides = 32;  // "ChompType" of a bite on several sides at once

  void OnShow() override;
  bool OnPop(Match3Grid& aGrid, Match3PublicInterface& aMatch3) override;
  bool OnAdjacentPop(Match3Grid& aGrid, Match3PublicInterface& aMatch3, AdjacentPopData* aAdjacentPopData) override;
  void OnExplode(Match3Grid& aGrid, Match3PublicInterface& aMatch3) override;

 private:
  // A bite pass over the sides top, bottom, left, right; aBites says whether that side's bit bites.
  void BitePass(int32_t aBites);
  int32_t DestroyingNeighbours(const Match3Grid& aGrid) const;
  void RecordBite(int aType);
  void PlayPopSound() const;
  bool ModifierTakesHit(Match3PublicInterface& aMatch3);
};
