// The shuffle on whole boards, as the BoardTest scene plays them: what it must keep and what it must
// give back, and what a carousel's turn leaves on the grid for the next one.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameBoardFixture.h"
#include "engine/Random.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/Match3TilePool.h"
#include "match3/board/tracks/Match3Track.h"
#include "match3/board/tracks/SwingingShip.h"

namespace {
class ShuffleTest : public GameBoardFixture {
 protected:
  bool OnSomeTrack(const Match3Tile* aTile) const {
    for (const auto& lTrack : board->Tracks()) {
      const auto lTiles = lTrack->TilesOnTrack();
      if (std::find(lTiles.begin(), lTiles.end(), aTile) != lTiles.end()) return true;
    }
    return false;
  }
};

// Rubbish in the entrance cell of a column: the cells behind it stay empty and the refill waits in the
// tunnel in front of it.
constexpr const char* kBlockedEntrance = R"({
  "allTracks": [{"trackPositions": [[0,0],[0,1],[0,2],[0,3]], "trackLoops": false, "classification": 0},
                {"trackPositions": [[1,0],[1,1],[1,2],[1,3]], "trackLoops": false, "classification": 0}],
  "swaps": 10, "availableTileIds": [1, 2, 3, 4], "availableTileWeight": [1, 1, 1, 1],
  "existingTileCoords": [[0,0]], "existingTileIds": [203]})";

TEST_F(ShuffleTest, TilesWaitingInATunnelGoBackToTheirPools) {
  AssembleJson(kBlockedEntrance);
  StepSeconds(2);
  std::vector<Match3Tile*> lTunnel;
  for (Match3Tile* lTile : board->Tracks()[0]->TilesOnTrack())
    if (lTile->cellIndex < 0) lTunnel.push_back(lTile);
  ASSERT_EQ(lTunnel.size(), 3u) << Ids();
  board->Shuffle();
  StepSeconds(2);
  for (Match3Tile* lTile : lTunnel) {
    if (OnSomeTrack(lTile)) continue;
    // Off every track, the tile must be back in its pool: a second return is refused.
    EXPECT_FALSE(controller->Pools()->ReturnTile(lTile)) << "a tunnel tile was lost by the shuffle";
  }
  EXPECT_EQ(board->Tracks()[0]->TileCount(), 4);
}

TEST_F(ShuffleTest, ASwingingShipKeepsTilesOnlyInItsOwnCells) {
  Random::InitState(3);
  AssemblePack("Level_Special_Ship");
  Settle();
  board->Shuffle();
  Settle();
  int lShips = 0;
  for (const auto& lTrack : board->Tracks()) {
    const auto* lShip = dynamic_cast<const SwingingShip*>(lTrack.get());
    if (!lShip) continue;
    ++lShips;
    for (int i = 0; i < lShip->GetTrackLength(); ++i) {
      Match3Tile* lTile = board->GetGrid()->GetTileOnGrid(lShip->GetPosition(i));
      if (lShip->IsShipOnPosition(i))
        EXPECT_NE(lTile, nullptr) << "ship cell " << i << "\n" << Ids();
      else
        EXPECT_EQ(lTile, nullptr) << "a tile off the ship at " << i << "\n" << Ids();
    }
    EXPECT_EQ(lShip->TileCount(), SwingingShip::shipLength);
  }
  EXPECT_GT(lShips, 0);
}

// A column with rubbish at path index 3 and two tiles placed behind it.
constexpr const char* kRubbishInTheMiddle = R"({
  "allTracks": [{"trackPositions": [[0,0],[0,1],[0,2],[0,3],[0,4],[0,5]], "trackLoops": false, "classification": 0},
                {"trackPositions": [[1,0],[1,1],[1,2],[1,3],[1,4],[1,5]], "trackLoops": false, "classification": 0}],
  "swaps": 10, "availableTileIds": [1, 2, 3, 4], "availableTileWeight": [1, 1, 1, 1],
  "existingTileCoords": [[0,3],[0,4],[0,5]], "existingTileIds": [203, 1, 2]})";

TEST_F(ShuffleTest, RubbishEndsTheReRollAndTheCellsBehindItKeepTheirTiles) {
  AssembleJson(kRubbishInTheMiddle);
  ASSERT_TRUE(Settle()) << Ids();
  Match3Tile* lRubbish = board->GetGrid()->GetTileOnGrid(0, 3);
  Match3Tile* lBehind1 = board->GetGrid()->GetTileOnGrid(0, 4);
  Match3Tile* lBehind2 = board->GetGrid()->GetTileOnGrid(0, 5);
  ASSERT_EQ(lRubbish->Id(), 203);
  board->Shuffle();
  ASSERT_TRUE(Settle()) << Ids();
  EXPECT_EQ(board->GetGrid()->GetTileOnGrid(0, 3), lRubbish);
  EXPECT_EQ(board->GetGrid()->GetTileOnGrid(0, 4), lBehind1) << Ids();
  EXPECT_EQ(board->GetGrid()->GetTileOnGrid(0, 5), lBehind2) << Ids();
  for (int y = 0; y < 3; ++y) EXPECT_NE(board->GetGrid()->GetTileOnGrid(0, y), nullptr) << Ids();
}

// A carousel beside a short column: turned one step forward, the ring lines up its two 1s with the
// column's 1 along the top row.
constexpr const char* kCarouselGroup = R"({
  "allTracks": [{"trackPositions": [[0,0],[1,0],[2,0],[2,1],[2,2],[1,2],[0,2],[0,1]], "trackLoops": false,
                 "classification": 2},
                {"trackPositions": [[3,0],[3,1],[3,2]], "trackLoops": false, "classification": 0}],
  "swaps": 10, "availableTileIds": [2, 3, 4, 5], "availableTileWeight": [1, 1, 1, 1],
  "existingTileCoords": [[0,0],[1,0],[2,0],[2,1],[2,2],[1,2],[0,2],[0,1],[3,0],[3,1],[3,2]],
  "existingTileIds":    [1, 1, 2, 3, 4, 5, 2, 3, 1, 4, 5]})";

TEST_F(ShuffleTest, ACarouselTurnThatMakesAGroupLeavesTheGridOnTheNewRingAndRefills) {
  AssembleJson(kCarouselGroup);
  ASSERT_TRUE(Settle()) << Ids();
  ASSERT_EQ(Ids(), "1 1 2 1\n3 . 3 4\n2 5 4 5\n");
  const Match3Track& lRing = *board->Tracks()[0];
  const int lSwaps = facade->swaps;
  Drag({0, 0}, {1, 0});
  ASSERT_TRUE(Settle()) << Ids();
  EXPECT_EQ(facade->swaps, lSwaps - 1);
  EXPECT_EQ(facade->popped[1], 3);
  // Every ring cell holds the ring tile that stands there.
  auto lRingAgrees = [&] {
    std::string lOut;
    for (Match3Tile* lTile : lRing.TilesOnTrack())
      if (board->GetGrid()->GetTileOnGrid(lTile->coords) != lTile)
        lOut += "tile " + std::to_string(lTile->Id()) + " is not in its cell " + std::to_string(lTile->cellIndex) + "\n";
    return lOut;
  };
  EXPECT_EQ(lRing.TileCount(), 8) << Ids();
  EXPECT_EQ(lRingAgrees(), "") << Ids();
  for (int i = 0; i < 8; ++i) EXPECT_NE(board->GetGrid()->GetTileOnGrid(lRing.GetPosition(i)), nullptr) << i;
  // The next drag turns the ring again.
  Match3Tile* lKey = board->GetGrid()->GetTileOnGrid(lRing.GetPosition(1));
  ASSERT_NE(lKey, nullptr);
  const float lFrom = lKey->TrackLerpValue();
  World().Input().PointerDown(ScreenOf(lRing.GetPosition(1)));
  Step();
  for (int i = 1; i <= 6; ++i) {
    World().Input().PointerMove(ScreenOf(lRing.GetPosition(1)) +
                                (ScreenOf(lRing.GetPosition(2)) - ScreenOf(lRing.GetPosition(1))) * (i / 12.0f));
    Step();
  }
  EXPECT_NE(lKey->TrackLerpValue(), lFrom) << "a later drag does not turn the ring";
  World().Input().PointerUp(ScreenOf(lRing.GetPosition(1)));
  ASSERT_TRUE(Settle()) << Ids();
  EXPECT_EQ(lRingAgrees(), "") << Ids();
}
}  // namespace
