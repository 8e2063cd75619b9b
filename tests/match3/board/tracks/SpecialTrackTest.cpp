/*
 * Runs the carousel, water, swinging ship, queue and ice cream tracks frame by frame on small
 * boards, mostly drawn as text and given their kind through BuildKinds. Tests take tiles out or
 * drag them, then let SpecialFrame move the tracks until they rest or for a set number of frames.
 * The outcome is read from the tracks, from the grid, from tilesToMatch, which collects tiles that
 * landed, and from the facade's list of popped tiles.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "../SpecialFixture.h"
#include "match3/board/SpecialTemplates.h"
#include "match3/board/tracks/Carousel.h"
#include "match3/board/tracks/IceCream.h"
#include "match3/board/tracks/QueueLine.h"
#include "match3/board/tracks/SwingingShip.h"
#include "match3/board/tracks/WaterTrack.h"

namespace {
using TC = TrackClassification;

class SpecialTrackTest : public SpecialFixture {
 protected:
  // Frames until every tile of every track rests, at most aMax.
  bool Rest(int aMax = 600) {
    // Runs a frame before looking, so a refill or swing that is due but has not begun is not
    // mistaken for rest. False means that something still moved after aMax frames.
    for (int i = 0; i < aMax; ++i) {
      SpecialFrame();
      bool lResting = true;
      for (const auto& lTrack : tracks) {
        // Asks the track as well as its tiles, since a cascade or return may be under way while
        // the tile states already read None.
        if (lTrack->IsCascading() || lTrack->IsReturning()) lResting = false;
        for (Match3Tile* lTile : lTrack->TilesOnTrack()) lResting = lResting && lTile->state == TileState::None;
      }
      if (lResting) return true;
    }
    return false;
  }
  // Removes a tile as a pop would, but without telling the facade, so facade->popped holds only
  // what a track popped itself. The order matters: the track pointer and coords are needed for the
  // first two calls, so the pointer is cleared and the tile pooled afterwards.
  void TakeOut(Match3Tile* aTile) {
    aTile->track->RemoveTileFromTrack(aTile);
    grid->RemoveTileFromGrid(aTile->coords);
    aTile->track = nullptr;
    pools->ReturnTile(aTile);
  }
  // Eight cells, A0 to A7, run clockwise around an empty centre, so position 8 is position 0
  // again.
  static constexpr const char* kRing = R"(1:A0 2:A1 3:A2
                                          4:A7 .    5:A3
                                          6:A6 1:A5 2:A4)";
};

TEST_F(SpecialTrackTest, CarouselTurnsAsOneRingAndSettlesOnItsCells) {
  BuildKinds(kRing, {TC::Carousel});
  Match3Track& lRing = *tracks[0];
  Match3Tile* lKey = lRing.TileAt(0);
  ASSERT_TRUE(lRing.StartDragging(lKey, TileState::Sliding));
  // Dragging one tile turns the whole ring by the same 0.3. That is less than half a cell, so the
  // cell indices do not change yet.
  lRing.SlideTiles(lKey, 0.3f, TileState::Sliding);
  for (int i = 0; i < 8; ++i) {
    EXPECT_FLOAT_EQ(lRing.TileAt(i)->TrackLerpValue(), static_cast<float>(i) + 0.3f);
    EXPECT_EQ(lRing.TileAt(i)->cellIndex, i);
    EXPECT_EQ(lRing.TileAt(i)->state, TileState::Sliding);
  }
  // 0.3 - 0.7 = -0.4, which wraps on eight cells to 7.6. The tile behind index 1 stands at 0.6 and
  // still counts in cell 1.
  lRing.SlideTiles(lKey, -0.7f, TileState::Sliding);  // key at 7.6: past 7.5 it counts in cell 0
  EXPECT_FLOAT_EQ(lKey->TrackLerpValue(), 7.6f);
  EXPECT_EQ(lKey->cellIndex, 0);
  EXPECT_EQ(lRing.TileAt(1)->cellIndex, 1);
  ASSERT_TRUE(lRing.StopDragging(lKey, 0, TileState::Released));
  ASSERT_TRUE(Rest()) << Picture();
  EXPECT_FLOAT_EQ(lKey->TrackLerpValue(), 0);  // forward by 0.4, exactly onto its cell
  // The grid must agree with the track: each cell's coordinates have to lead to the tile listed at
  // that index.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Tile(lRing.GetPosition(i).x, lRing.GetPosition(i).y), lRing.TileAt(i));
}

TEST_F(SpecialTrackTest, CarouselWithANonSlidableTileDoesNotTurnAndLightsTheFirstBlocker) {
  BuildKinds(R"(1:A0 2:A1 203:A2
                4:A7 .    5:A3
                6:A6 1:A5 2:A4)", {TC::Carousel});
  Match3Track& lRing = *tracks[0];
  Match3Tile* lKey = lRing.TileAt(0);
  lRing.StartDragging(lKey, TileState::Sliding);
  lRing.SlideTiles(lKey, 0.3f, TileState::Sliding);
  // One tile that cannot slide holds the whole ring, even though the key itself is free to move.
  EXPECT_FLOAT_EQ(lKey->TrackLerpValue(), 0);
  EXPECT_GT(lRing.LowerStopperHighlight()->GetColor().w, 0);
}

TEST_F(SpecialTrackTest, CarouselRefillsEmptyCellsFromTheCentreOneAfterAnother) {
  BuildKinds(kRing, {TC::Carousel});
  Match3Track& lRing = *tracks[0];
  // Takes the higher index first. Removing index 2 first would shift the list, and TileAt(5) would
  // then be the tile from cell 6.
  TakeOut(lRing.TileAt(5));
  TakeOut(lRing.TileAt(2));
  lRing.Upkeep();
  ASSERT_EQ(lRing.TileCount(), 8);
  // One Upkeep fills both gaps, but the second newcomer starts at -0.5 instead of 0, so it appears
  // after the first.
  EXPECT_FLOAT_EQ(lRing.TileAt(2)->ReleasedTrackLerpValue(), 0);
  EXPECT_FLOAT_EQ(lRing.TileAt(5)->ReleasedTrackLerpValue(), -0.5f);
  // The newcomer is linked to both neighbours at once, while it is still on its way to its place.
  EXPECT_EQ(lRing.TileAt(2)->prevTile.Get(), lRing.TileAt(1));
  EXPECT_EQ(lRing.TileAt(2)->nextTile.Get(), lRing.TileAt(3));
  ASSERT_TRUE(Rest()) << Picture();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(lRing.TileAt(i)->cellIndex, i);
}

TEST_F(SpecialTrackTest, WaterNewcomerArrivesAfterItsSwapsAndPushesTheTouchingRow) {
  BuildKinds("1:A0 2:A1 3:A2 4:A3 .:A4 .:A5", {TC::Water});
  auto& lWater = dynamic_cast<WaterTrack&>(*tracks[0]);
  // With two swaps to wait, the first increment must add nothing and the second must bring the
  // newcomer. The next wait is then set to 1 or 2.
  lWater.swapsUntilSpawn = 2;
  lWater.IncrementSpawnCounter();
  lWater.Upkeep();
  EXPECT_EQ(lWater.TileCount(), 4);
  lWater.IncrementSpawnCounter();
  lWater.Upkeep();
  ASSERT_EQ(lWater.TileCount(), 5);
  EXPECT_TRUE(lWater.swapsUntilSpawn == 1 || lWater.swapsUntilSpawn == 2);
  // The newcomer is listed first and starts one cell before the entrance. Moving in to 0 pushes
  // the four touching tiles from 0..3 to 1..4, so id 4 ends in cell 4.
  EXPECT_FLOAT_EQ(lWater.TileAt(0)->TrackLerpValue(), -1);
  tilesToMatch.clear();
  ASSERT_TRUE(Rest()) << Picture();
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(lWater.TileAt(i)->TrackLerpValue(), static_cast<float>(i));
    // Water tiles stay unlinked even when they touch; they move one another by contact alone.
    EXPECT_FALSE(lWater.TileAt(i)->nextTile);
  }
  EXPECT_EQ(Tile(4, 0)->Id(), 4);
  EXPECT_GE(tilesToMatch.size(), 5u);
}

TEST_F(SpecialTrackTest, WaterDragPushesThenLetsGoAndReleasesToTheNearestCell) {
  BuildKinds(".:A0 1:A1 .:A2 2:A3 .:A4 .:A5", {TC::Water});
  auto& lWater = *tracks[0];
  Match3Tile* lKey = Tile(1, 0);
  Match3Tile* lOther = Tile(3, 0);
  ASSERT_TRUE(lWater.StartDragging(lKey, TileState::Sliding));
  // 1 + 6 * 0.4 = 3.4. The other tile rests at 3, is reached when the key passes 2, and ends at
  // 4.4.
  for (int i = 0; i < 6; ++i) lWater.SlideTiles(lKey, 0.4f, TileState::Sliding);  // to 3.4, pushing the other
  EXPECT_FLOAT_EQ(lOther->TrackLerpValue(), lKey->TrackLerpValue() + 1);
  lWater.SlideTiles(lKey, -0.5f, TileState::Sliding);  // back to 2.9: the pushed tile is let go
  EXPECT_EQ(lOther->state, TileState::Released);
  EXPECT_TRUE(lOther->removeSwapOnRelease);
  // The requested target 5 is not followed: the key goes from 2.9 to its nearest cell, 3, and the
  // other tile from 4.4 to 4.
  lWater.StopDragging(lKey, 5, TileState::Released);
  ASSERT_TRUE(Rest()) << Picture();
  EXPECT_FLOAT_EQ(lKey->TrackLerpValue(), 3);
  EXPECT_FLOAT_EQ(lOther->TrackLerpValue(), 4);
}

TEST_F(SpecialTrackTest, ShipSwingsAfterASwapOnceCalmAndItsTilesRideAndLand) {
  BuildKinds("1:A0 2:A1 3:A2 .:A3 .:A4", {TC::SwingingShip});
  auto& lShip = dynamic_cast<SwingingShip&>(*tracks[0]);
  // The press is accepted although the tile will not slide, so the result of StartDragging alone
  // does not tell whether a drag moves anything.
  ASSERT_TRUE(lShip.StartDragging(lShip.TileAt(0), TileState::Sliding));
  EXPECT_EQ(lShip.TileAt(0)->state, TileState::None);  // pressed, never slides
  // Asks for a swing; the ship starts it in the next frame, because nothing on it is moving.
  lShip.SwingShip();
  SpecialFrame();
  EXPECT_EQ(lShip.currentState, SwingingShipState::SlidingToEnd);
  EXPECT_EQ(lShip.TileAt(1)->state, TileState::Sliding);
  tilesToMatch.clear();
  ASSERT_TRUE(Rest()) << Picture();
  EXPECT_EQ(lShip.currentState, SwingingShipState::AtEnd);
  // Three tiles on five cells travel 5 - 3 = 2 cells, so the first lands in cell 2, the last in
  // cell 4, and cell 0 is left empty.
  EXPECT_EQ(Tile(2, 0)->Id(), 1);
  EXPECT_EQ(Tile(4, 0)->Id(), 3);
  EXPECT_EQ(Tile(0, 0), nullptr);
  EXPECT_EQ(tilesToMatch.size(), 3u);
  // At its end the ship covers cells 2 to 4, so position 1 no longer belongs to it.
  EXPECT_TRUE(lShip.IsShipOnPosition(2));
  EXPECT_FALSE(lShip.IsShipOnPosition(1));
}

TEST_F(SpecialTrackTest, ShipRegrowsAPoppedTileInPlace) {
  BuildKinds("1:A0 2:A1 3:A2 .:A3", {TC::SwingingShip});
  auto& lShip = *tracks[0];
  TakeOut(lShip.TileAt(1));
  ASSERT_TRUE(Rest()) << Picture();
  // Three again and not four: the ship refills to its own length and leaves the track's spare cell
  // free.
  EXPECT_EQ(lShip.TileCount(), 3);
  EXPECT_NE(Tile(2, 0), nullptr);
  EXPECT_EQ(Tile(2, 0)->Id(), 3);  // the third tile moved into the middle, a new one grew at the end
}

TEST_F(SpecialTrackTest, QueueGuestsLeaveInOrderAndOnlyOneNewGuestIsQueued) {
  // Built by hand because the forced guest has to be in the track data when the QueueLine is
  // constructed. The tiles go onto the grid with matching coords before PopulateTilesOnTrack picks
  // them up.
  TrackData lData;
  for (int y = 0; y < 6; ++y) lData.trackPositions.push_back({0, y});
  lData.forcedSpawnTiles = {kSpecialGuestId};
  const int32_t kIds[] = {1, kSpecialGuestId, 2, 3, kSpecialGuestId};
  for (int y = 0; y < 5; ++y) {
    Match3Tile* lTile = Spawn(kIds[y]);
    grid->SetTileOnGrid(lTile, 0, y);
    lTile->coords = {0, y};
  }
  width = 1;
  height = 6;
  tracks.push_back(std::make_unique<QueueLine>(lData, *grid, *pools, kSpecialGuestId, facade));
  auto& lQueue = dynamic_cast<QueueLine&>(*tracks[0]);
  lQueue.AssembleTrackSceneObjects({}, nullptr, "Default", "Tunnel");
  lQueue.PopulateTilesOnTrack();
  const auto lGuests = lQueue.SpecialGuests();
  ASSERT_EQ(lGuests.size(), 3u);
  // Guests are listed in leaving order, nearest to the exit first: cell 4, then cell 1, then the
  // one still waiting to enter.
  EXPECT_EQ(lGuests[0], Tile(0, 4));
  EXPECT_EQ(lGuests[1], Tile(0, 1));
  EXPECT_EQ(lGuests[2]->TrackLerpValue(), 0);  // the forced one, not on the line yet
  Match3Tile* lFirst = lGuests[0];
  for (int i = 0; i < 120; ++i) SpecialFrame();
  // Within 120 frames just the front guest leaves. Two remain, so no replacement was queued while
  // others were still waiting.
  EXPECT_EQ(facade->popped, std::vector<Match3Tile*>{lFirst});
  EXPECT_EQ(lQueue.SpecialGuests().size(), 2u);
}

TEST_F(SpecialTrackTest, AGuestPoppedAwayFromTheExitLetsTheNextGuestLeave) {
  BuildKinds(R"(1:A0
                205:A1
                2:A2
                205:A3
                3:A4
                4:A5)", {TC::Queue});
  auto& lQueue = dynamic_cast<QueueLine&>(*tracks[0]);
  ASSERT_EQ(lQueue.SpecialGuests().size(), 2u);
  Match3Tile* lFront = Tile(0, 3);
  Match3Tile* lBack = Tile(0, 1);
  ASSERT_EQ(lQueue.SpecialGuests()[0], lFront);
  // The front guest goes without passing the exit. If the queue still waited for it, the guest
  // behind would never get its turn.
  TakeOut(lFront);  // popped in the middle of the line, back in its pool
  TakeOut(Tile(0, 2));
  TakeOut(Tile(0, 4));
  TakeOut(Tile(0, 5));
  Frames(240);
  // Searches the list instead of comparing all of it, since other guests may also leave during the
  // 240 frames.
  EXPECT_NE(std::find(facade->popped.begin(), facade->popped.end(), lBack), facade->popped.end())
      << "the guest behind never left\n" << Picture();
}

TEST_F(SpecialTrackTest, QueueWithNoGuestLeftAndAFullLineQueuesExactlyOne) {
  BuildKinds(R"(1:A0
                2:A1
                3:A2)", {TC::Queue});
  auto& lQueue = dynamic_cast<QueueLine&>(*tracks[0]);
  // The line is full, so the guest queued by the first Upkeep cannot enter yet. The second Upkeep
  // must count it as waiting and not add another.
  lQueue.Upkeep();
  lQueue.Upkeep();
  EXPECT_EQ(lQueue.SpecialGuests().size(), 1u);
}

TEST_F(SpecialTrackTest, IceCreamConeReplacesTheLastTileAndPopsWhenItStandsAlone) {
  BuildKinds(R"(1:A0
                2:A1
                3:A2
                4:A3)", {TC::IceCream});
  auto& lIce = *tracks[0];
  ASSERT_EQ(lIce.TileCount(), 4);
  // The cone takes the place of the tile with id 4, so the track still holds four tiles and not
  // five.
  EXPECT_EQ(Tile(0, 3)->Id(), kIceCreamConeId);
  EXPECT_TRUE(Tile(0, 0)->iceCreamEnabled);
  TakeOut(Tile(0, 1));  // the middle scoop pops: the top one falls onto the stack
  ASSERT_TRUE(Rest()) << Picture();
  EXPECT_EQ(Tile(0, 1)->Id(), 1);
  EXPECT_EQ(Tile(0, 0), nullptr);  // scoops are not refilled
  TakeOut(Tile(0, 1));
  TakeOut(Tile(0, 2));
  // Taking out the last scoop pops nothing by itself; the track notices that the cone stands alone
  // in its next frame and pops it then.
  EXPECT_TRUE(facade->popped.empty());
  SpecialFrame();
  ASSERT_EQ(facade->popped.size(), 1u);
  EXPECT_EQ(facade->popped[0]->Id(), kIceCreamConeId);
  EXPECT_EQ(lIce.TileCount(), 0);
}

TEST_F(SpecialTrackTest, IceCreamTrackWithNoTilesGetsNoCone) {
  BuildKinds(R"(.:A0
                .:A1)", {TC::IceCream});
  // The cone replaces an existing last tile and is not added to an empty track, where it would
  // stand alone at once.
  EXPECT_EQ(tracks[0]->TileCount(), 0);
  EXPECT_EQ(Tile(0, 1), nullptr);
}
}  // namespace
