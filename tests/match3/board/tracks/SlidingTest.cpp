/*
 * Drives a Match3Track by hand through a drag and its release, and checks tile positions, cells,
 * stopper highlights and the grid. Positions are measured in cells, so a tile at 2 rests in the
 * cell with index 2. A drag starts with StartDragging, moves by SlideTiles between Upkeep and
 * UpdateTrack in each frame, and ends with StopDragging, after which frames run until IsReturning
 * turns false.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../BoardFixture.h"

class SlidingTest : public BoardFixture {
 protected:
  // Drags aKey by aDistance cells over aFrames frames, as the board's input does, checking the track after every step.
  void Drag(Match3Track& aTrack, Match3Tile* aKey, float aDistance, int aFrames = 10) {
    // Splits the distance evenly, so -1.7 over ten frames is -0.17 a frame. Small steps let the
    // track's invariants be checked at the positions in between too.
    for (int i = 0; i < aFrames; ++i) {
      Step();
      aTrack.Upkeep();
      aTrack.SlideTiles(aKey, aDistance / static_cast<float>(aFrames), TileState::Sliding);
      aTrack.UpdateTrack(kGravity * TestWorld::kFrameTime, kTerminalVelocity, tilesToMatch);
      ASSERT_EQ(Problems(aTrack), "") << "drag frame " << i << Picture();
    }
  }
  // Lists positions in track order, so one comparison checks both the values and the order.
  // Comparing floats exactly works for settled tiles, which rest on whole cells.
  std::vector<float> Positions(const Match3Track& aTrack) const {
    std::vector<float> lOut;
    for (Match3Tile* lTile : aTrack.TilesOnTrack()) lOut.push_back(lTile->TrackLerpValue());
    return lOut;
  }
  // Releases toward aTarget and runs frames until the trip ends.
  bool Release(Match3Track& aTrack, Match3Tile* aKey, float aTarget) {
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. The trip gets
    // at most 600 frames, ten seconds, and a track still returning by then gives false.
    EXPECT_TRUE(aTrack.StopDragging(aKey, aTarget, TileState::Released));
    for (int i = 0; i < 600 && aTrack.IsReturning(); ++i) {
      Frame();
      EXPECT_EQ(Problems(aTrack), "") << "release frame " << i << Picture();
    }
    return !aTrack.IsReturning();
  }
};

TEST_F(SlidingTest, FullTrackDraggedTowardItsStopperDoesNotMove) {
  Build(R"(1:A0 2:A1 3:A2 4:A3)");
  ASSERT_TRUE(SettleAll());
  Match3Track& lTrack = *tracks[0];
  Match3Tile* lKey = lTrack.TileAt(1);
  ASSERT_TRUE(lTrack.StartDragging(lKey, TileState::Sliding));
  Step();
  lTrack.Upkeep();
  // A positive distance pushes toward the end of the track. All four cells are full, so nothing
  // moves and the refused 0.3 shows up as alpha 0.3 on the lower stopper.
  lTrack.SlideTiles(lKey, 0.3f, TileState::Sliding);
  EXPECT_EQ(Positions(lTrack), (std::vector<float>{0, 1, 2, 3}));
  EXPECT_FLOAT_EQ(lTrack.LowerStopperHighlight()->GetColor().w, 0.3f);
  EXPECT_FLOAT_EQ(lTrack.UpperStopperHighlight()->GetColor().w, 0.0f);
  lTrack.UpdateTrack(kGravity * TestWorld::kFrameTime, kTerminalVelocity, tilesToMatch);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Tile(i, 0), lTrack.TileAt(i)) << Picture();
}

TEST_F(SlidingTest, HighlightHoldsWhilePushedAndFadesInHalfASecond) {
  Build(R"(1:A0 2:A1 3:A2)");
  ASSERT_TRUE(SettleAll());
  Match3Track& lTrack = *tracks[0];
  Match3Tile* lKey = lTrack.TileAt(0);
  lTrack.StartDragging(lKey, TileState::Sliding);
  // The push is 2.0 but the alpha stops at 1, so a hard push does not make the fade last longer.
  lTrack.SlideTiles(lKey, 2.0f, TileState::Sliding);
  EXPECT_FLOAT_EQ(lTrack.LowerStopperHighlight()->GetColor().w, 1.0f);
  Step();
  lTrack.Upkeep();  // pushed since the last fade: no fade yet
  EXPECT_FLOAT_EQ(lTrack.LowerStopperHighlight()->GetColor().w, 1.0f);
  int lFrames = 0;
  // Each Upkeep now takes 2 / 60 of alpha away, so 1.0 lasts 30 frames. The limit of 100 ends the
  // loop if the fade never finishes.
  while (lTrack.LowerStopperHighlight()->GetColor().w > 0 && lFrames < 100) {
    Step();
    lTrack.Upkeep();
    ++lFrames;
  }
  EXPECT_EQ(lFrames, 30);  // 2 alpha per second at 60 frames per second
}

TEST_F(SlidingTest, LoopableTilesEnterTheTunnelAndTravelBackExactly) {
  Build(R"(1:A0 2:A1 3:A2 4:A3 5:A4)");
  ASSERT_TRUE(SettleAll());
  Match3Track& lTrack = *tracks[0];
  const auto lTiles = lTrack.TilesOnTrack();
  Match3Tile* lKey = lTrack.TileAt(2);
  const float lPress = lKey->TrackLerpValue();
  ASSERT_TRUE(lTrack.StartDragging(lKey, TileState::Sliding));
  // Moves the key from 2 to 0.3 and takes the two tiles ahead of it past the entrance, from 0 to
  // -1.7 and from 1 to -0.7.
  Drag(lTrack, lKey, -1.7f);
  EXPECT_NEAR(lTrack.TileAt(0)->TrackLerpValue(), -1.7f, 1e-4f);
  EXPECT_EQ(lTrack.TileAt(0)->coords, Vector2Int(-1, -1));  // at -1 and below it is off the board
  // At -0.7 the tile has given up its board cell but is still drawn, at a scale of 1 - 0.7 = 0.3.
  EXPECT_NEAR(lTrack.TileAt(1)->TrackLerpValue(), -0.7f, 1e-4f);
  EXPECT_EQ(lTrack.TileAt(1)->coords, Vector2Int(-1, -1));
  // Shown at the entrance cell, shrunk by its depth in the tunnel.
  EXPECT_NEAR(lTrack.TileAt(1)->TileAnchor()->GetTransform().LocalScale().x, 0.3f, 1e-4f);
  // Drops what the drag itself queued for matching, so the five entries counted later come from
  // the release, one for each tile including those back from the tunnel.
  tilesToMatch.clear();
  // The target is the key's position at the press, so this undoes the drag. Order and positions
  // must come back exactly, without drift.
  ASSERT_TRUE(Release(lTrack, lKey, lPress));
  EXPECT_EQ(lTrack.TilesOnTrack(), lTiles);
  EXPECT_EQ(Positions(lTrack), (std::vector<float>{0, 1, 2, 3, 4}));
  for (Match3Tile* lTile : lTiles) {
    EXPECT_EQ(lTile->state, TileState::None);
    EXPECT_FLOAT_EQ(lTile->ReleasedTrackLerpValue(), -1.0f);
  }
  EXPECT_EQ(tilesToMatch.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Tile(i, 0), lTiles[i]);
}

TEST_F(SlidingTest, NonLoopableTileStopsTheChainAtTheEntrance) {
  Build(R"(1:A0 2:A1 3:A2 4:A3)");
  ASSERT_TRUE(SettleAll());
  Match3Track& lTrack = *tracks[0];
  // The first tile is of a kind that slides but may not loop.
  Match3Tile* lFirst = lTrack.TileAt(0);
  // Copies the data before changing it, because tileData is a shared pointer and an edit in place
  // would change isLoopable for everything else that holds it.
  auto lData = std::make_shared<TileData>(*lFirst->tileData);
  lData->isLoopable = false;
  lFirst->tileData = lData;
  Match3Tile* lKey = lTrack.TileAt(3);
  ASSERT_TRUE(lTrack.StartDragging(lKey, TileState::Sliding));
  Drag(lTrack, lKey, -0.8f, 4);
  // The first tile cannot go below 0 and the others touch it, so the key at 3 cannot move either.
  // A pull toward the entrance lights the upper stopper.
  EXPECT_EQ(Positions(lTrack), (std::vector<float>{0, 1, 2, 3}));
  EXPECT_GT(lTrack.UpperStopperHighlight()->GetColor().w, 0.0f);
}

TEST_F(SlidingTest, SlideIntoABlockerLeavesTheChainOneCellBehindIt) {
  Build(R"(1:A0 2:A1 .:A2 .:A3 203:A4 .:A5)");
  Match3Track& lTrack = *tracks[0];
  // The board is not settled first, because the drag needs the gaps at cells 2 and 3 to be open
  // when it starts.
  ASSERT_EQ(lTrack.TileCount(), 3);
  Match3Tile* lKey = lTrack.TileAt(1);
  ASSERT_TRUE(lTrack.StartDragging(lKey, TileState::Sliding));
  // The key wants to go from 1 to 4.4, but the tile at 4 does not slide, so the key stops at 3.
  // The tile with id 1 follows and ends in cell 2.
  Drag(lTrack, lKey, 3.4f, 8);
  const auto lTiles = lTrack.TilesOnTrack();
  // At least three rather than exactly three, which leaves room for tiles that enter the track
  // during the drag frames. The blocker is still the last one listed.
  ASSERT_GE(lTiles.size(), 3u);
  Match3Tile* lRubbish = lTiles.back();
  EXPECT_EQ(lRubbish->Id(), 203);
  EXPECT_FLOAT_EQ(lRubbish->TrackLerpValue(), 4.0f);
  EXPECT_FLOAT_EQ(lKey->TrackLerpValue(), 3.0f);
  EXPECT_EQ(lKey->coords, Vector2Int(3, 0));
  EXPECT_EQ(Tile(3, 0), lKey) << Picture();
  EXPECT_EQ(Tile(2, 0)->Id(), 1) << Picture();
  EXPECT_GT(lTrack.LowerStopperHighlight()->GetColor().w, 0.0f);
}

TEST_F(SlidingTest, ConnectedLoopWrapsBothWaysAndKeepsTheListInOrder) {
  Build(R"(1:a0 2:a1 3:a2
           6:a5 5:a4 4:a3)");
  ASSERT_TRUE(SettleAll());
  Match3Track& lTrack = *tracks[0];
  lTrack.Upkeep();
  ASSERT_TRUE(lTrack.IsTrackConnected());
  Match3Tile* lKey = lTrack.TileAt(2);
  ASSERT_TRUE(lTrack.StartDragging(lKey, TileState::Sliding));
  // Six cells: the tile with id 6 goes from 5 to 6.5, which wraps to 0.5 and puts it first in the
  // list.
  Drag(lTrack, lKey, 1.5f, 5);
  // The last listed tile (6) went round to the front.
  EXPECT_EQ(lTrack.TileAt(0)->Id(), 6) << Picture();
  EXPECT_NEAR(lTrack.TileAt(0)->TrackLerpValue(), 0.5f, 1e-4f);
  // Counted from the start, the chain is now at 1.5 - 3.0 = -1.5. Tile 1 goes from 0 to -1.5 and
  // wraps to 4.5, tile 2 from 1 to -0.5 and wraps to 5.5, and tile 3 stands at 0.5.
  Drag(lTrack, lKey, -3.0f, 10);
  // Net 1.5 cells back: tiles 1 and 2 went round to the end, the wrapping one shows in the entrance cell.
  EXPECT_EQ(lTrack.TileAt(lTrack.TileCount() - 1)->Id(), 2) << Picture();
  EXPECT_EQ(lTrack.TileAt(lTrack.TileCount() - 2)->Id(), 1) << Picture();
  EXPECT_EQ(lTrack.TileAt(0)->Id(), 3) << Picture();
  EXPECT_NEAR(lTrack.TileAt(0)->TrackLerpValue(), 0.5f, 1e-4f);
  ASSERT_NE(lTrack.EntranceFauxTile(), nullptr);
  EXPECT_EQ(lTrack.EntranceFauxTile()->Id(), 2);
  // Release onto whole cells: the chain settles and every cell holds a tile again.
  ASSERT_TRUE(Release(lTrack, lKey, static_cast<float>(lKey->cellIndex)));
  for (Match3Tile* lTile : lTrack.TilesOnTrack()) EXPECT_EQ(lTile->state, TileState::None);
  for (int i = 0; i < 6; ++i)
    EXPECT_FLOAT_EQ(lTrack.TileAt(i)->TrackLerpValue(), static_cast<float>(i)) << Picture();
  EXPECT_EQ(Problems(lTrack), "") << Picture();
}

TEST_F(SlidingTest, RefusedTilesMoveNothing) {
  Build(R"(1:A0 2:A1 3:A2)");
  ASSERT_TRUE(SettleAll());
  Match3Track& lTrack = *tracks[0];
  Match3Tile* lStranger = Spawn(4);
  EXPECT_FALSE(lTrack.StartDragging(lStranger, TileState::Sliding));
  EXPECT_FALSE(lTrack.StopDragging(lStranger, 0, TileState::Released));
  EXPECT_FALSE(lTrack.StopDragging(nullptr, 0, TileState::Released));
  // SlideTiles reports no result, so the unchanged positions below are the proof that a foreign
  // tile and null were ignored.
  lTrack.SlideTiles(lStranger, 1.0f, TileState::Sliding);
  lTrack.SlideTiles(nullptr, 1.0f, TileState::Sliding);
  EXPECT_EQ(Positions(lTrack), (std::vector<float>{0, 1, 2}));
  Match3Tile* lKey = lTrack.TileAt(0);
  // This tile does belong to the track; being in the Falling state is enough to refuse the drag.
  lKey->state = TileState::Falling;
  EXPECT_FALSE(lTrack.StartDragging(lKey, TileState::Sliding));
}
