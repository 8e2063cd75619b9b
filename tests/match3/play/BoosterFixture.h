#pragma once
// A level with the booster controller in, and the helpers the booster tests share: a 9 x 9 board of
// nine falling columns in a pattern that holds no match, boosters put in chosen cells, taps, and a
// look at whether a tile has begun its pop.
#include <string>

#include <fmt/format.h>

#include "LevelFixture.h"
#include "app/playerdata/PersistentGameData.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/Match3TilePool.h"
#include "match3/play/boosters/BoosterController.h"

// The booster tiles' ids, as the booster templates build them.
inline constexpr int32_t kJackhammer = 100;
inline constexpr int32_t kBalloon = 101;
inline constexpr int32_t kFirework = 102;
inline constexpr int32_t kBarrel = 103;
inline constexpr int32_t kRainbow = 104;
inline constexpr int32_t kPotOfGold = 105;
inline constexpr int32_t kRandom = 106;
inline constexpr int32_t kShamrock = 107;

// Column x is a track from row 0 down to row 8; colour ((x + 2y) mod 5) + 1 has no three in a line.
inline std::string NineByNine(const std::string& aExtra = "") {
  std::string lTracks, lCoords, lIds;
  for (int x = 0; x < 9; ++x) {
    std::string lPath;
    for (int y = 0; y < 9; ++y) {
      lPath += fmt::format("{}[{},{}]", y ? "," : "", x, y);
      lCoords += fmt::format("{}[{},{}]", lCoords.empty() ? "" : ",", x, y);
      lIds += fmt::format("{}{}", lIds.empty() ? "" : ",", (x + 2 * y) % 5 + 1);
    }
    lTracks += fmt::format("{}{{\"trackPositions\":[{}],\"trackLoops\":false,\"classification\":0}}", x ? "," : "", lPath);
  }
  return fmt::format(R"({{"allTracks":[{}],"swaps":20,"availableTileIds":[1,2,3,4,5],"availableTileWeight":[1,1,1,1,1],
    "existingTileCoords":[{}],"existingTileIds":[{}],"goalIds":[1],"goalRequirements":[200]{}}})",
                     lTracks, lCoords, lIds, aExtra);
}

class BoosterFixture : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    boosters = base->boosterController.Get();
  }
  Match3Grid& Grid() const { return *base->Grid(); }
  Match3Tile* At(Vector2Int aCell) const { return Grid().GetTileOnGrid(aCell); }
  // A booster of that id in the cell, the tile it replaces back in its pool.
  template <typename T = Match3Tile>
  T* Place(int32_t aId, Vector2Int aCell) {
    EXPECT_TRUE(boosters->ReplaceTileWithBooster(aId, aCell, true));
    return dynamic_cast<T*>(At(aCell));
  }
  void Tap(Vector2Int aCell) {
    const Vector2 lAt = ScreenOf(aCell);
    World().Input().PointerDown(lAt);
    Step();
    World().Input().PointerUp(lAt);
    Step();
  }
  // The tile has begun its pop: its animator plays the pop.
  static bool Popping(const Match3Tile* aTile) {
    const Animator* lAnimator = aTile ? aTile->MyAnimator() : nullptr;
    return lAnimator && lAnimator->GetCurrentAnimatorStateInfo(0).IsName("Pop");
  }
  int TilePops(int32_t aId) const {
    const auto& lStats = PersistentGameData::Instance()->gameStats.TileStats();
    const auto lIt = lStats.find(aId);
    return lIt == lStats.end() ? 0 : lIt->second;
  }

  BoosterController* boosters = nullptr;
};
