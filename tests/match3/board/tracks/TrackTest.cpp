#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "engine/Resources.h"
#include "match3/board/tracks/TrackType.h"
#include "support/CaseName.h"

class TrackTest : public BoardFixture {};

TEST_F(TrackTest, EmptyTrackRefillsWithParkedTilesForcedOnesFirst) {
  TrackData lData;
  lData.trackPositions = {{0, 0}, {0, 1}, {0, 2}, {0, 3}};
  lData.forcedSpawnTiles = {5, 6};
  width = 1;
  height = 4;
  tracks.push_back(std::make_unique<Match3Track>(lData, *grid, *pools));
  Match3Track& lTrack = *tracks[0];
  lTrack.Upkeep();
  ASSERT_EQ(lTrack.TileCount(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(lTrack.TileAt(i)->TrackLerpValue(), static_cast<float>(i - 4));
    EXPECT_EQ(lTrack.TileAt(i)->coords, Vector2Int(-1, -1));
  }
  // The forced tiles entered first, so they lie nearest the far end.
  EXPECT_EQ(lTrack.TileAt(3)->Id(), 5);
  EXPECT_EQ(lTrack.TileAt(2)->Id(), 6);
  EXPECT_FALSE(lTrack.TileAt(3)->nextTile);
  EXPECT_EQ(lTrack.TileAt(0)->nextTile.Get(), lTrack.TileAt(1));
  EXPECT_TRUE(lTrack.IsTrackConnected());  // one chain from the first listed tile to the last
}

TEST_F(TrackTest, HeadlessTrackFillsFallsLandsAndRefills) {
  Build(R"(.:A0
           .:A1
           .:A2
           .:A3
           .:A4)");
  ASSERT_TRUE(SettleAll()) << Picture();
  Match3Track& lTrack = *tracks[0];
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(lTrack.TileAt(i)->TrackLerpValue(), static_cast<float>(i));
    EXPECT_EQ(Tile(0, i), lTrack.TileAt(i)) << Picture();
  }
  EXPECT_EQ(Problems(lTrack), "") << Picture();
  EXPECT_TRUE(lTrack.IsTrackConnected());
  EXPECT_FALSE(tilesToMatch.empty());

  // Parked again (as a shuffle does), the same tiles fall back in, in the same order.
  const auto lBefore = lTrack.TilesOnTrack();
  lTrack.MoveAllTilesOffTrack();
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(lTrack.TileAt(i)->TrackLerpValue(), static_cast<float>(i - 5));
  EXPECT_EQ(Tile(0, 4), nullptr);
  ASSERT_TRUE(SettleAll()) << Picture();
  EXPECT_EQ(lTrack.TilesOnTrack(), lBefore);
  EXPECT_EQ(Problems(lTrack), "") << Picture();
}

TEST_F(TrackTest, GapClosesUnderGravityAndEveryStepAgrees) {
  Build(R"(1:A0
           2:A1
           .:A2
           .:A3
           4:A4)");
  Match3Track& lTrack = *tracks[0];
  ASSERT_EQ(lTrack.TileCount(), 3);
  int lFrames = 0;
  while (!AtRest() && lFrames++ < 600) {
    Frame();
    ASSERT_EQ(Problems(lTrack), "") << "frame " << lFrames << Picture();
  }
  ASSERT_TRUE(AtRest()) << Picture();
  EXPECT_EQ(Tile(0, 4)->Id(), 4);
  EXPECT_EQ(Tile(0, 3)->Id(), 2);
  EXPECT_EQ(Tile(0, 2)->Id(), 1);
  EXPECT_GT(lFrames, 5);  // it fell, it did not jump
}

TEST_F(TrackTest, NonSlidableTileStaysAndSplitsTheChain) {
  Build(R"(1:A0
           203:A1
           .:A2
           .:A3)");
  Match3Track& lTrack = *tracks[0];
  ASSERT_TRUE(SettleAll()) << Picture();
  // Rubbish does not fall into the gap below it; tiles refill above it only.
  EXPECT_EQ(Tile(0, 1)->Id(), 203);
  EXPECT_EQ(Tile(0, 2), nullptr) << Picture();
  ASSERT_EQ(lTrack.TileCount(), 4);
  EXPECT_EQ(lTrack.TileAt(3)->Id(), 203);
  EXPECT_EQ(Problems(lTrack), "") << Picture();
}

TEST_F(TrackTest, RefillStopsWhenNoTileIsAllowed) {
  for (const auto& lData : catalogue->primaryTileData) pools->SetTileAllowed(lData->id, false);
  Build(R"(.:A0
           .:A1
           .:A2)");
  tracks[0]->Upkeep();  // returns instead of asking for ever
  EXPECT_EQ(tracks[0]->TileCount(), 0);
  pools->SetTileAllowed(3, true);
  tracks[0]->Upkeep();
  EXPECT_EQ(tracks[0]->TileCount(), 3);
}

TEST_F(TrackTest, PiecesAndDirectionsFollowThePath) {
  Build(R"(.:A0 .:A1 .:A2
           .    .    .:A3
           .:A6 .:A5 .:A4)");
  const Match3Track& lTrack = *tracks[0];
  using T = TrackType;
  EXPECT_EQ(lTrack.PieceTypes(), (std::vector<T>{T::EntranceLeft, T::Horizontal, T::BendBottomLeft, T::Vertical,
                                                 T::BendTopLeft, T::Horizontal, T::StopperLeft}));
  EXPECT_EQ(lTrack.GetNextDirection(0), Direction::XPos);
  EXPECT_EQ(lTrack.GetPreviousDirection(0), Direction::None);
  EXPECT_EQ(lTrack.GetNextDirection(2), Direction::YPos);
  EXPECT_EQ(lTrack.GetPreviousDirection(2), Direction::XNeg);
  EXPECT_EQ(lTrack.GetNextDirection(4), Direction::XNeg);
  EXPECT_EQ(lTrack.GetPreviousDirection(4), Direction::YNeg);
  EXPECT_EQ(lTrack.GetNextDirection(6), Direction::None);
  EXPECT_EQ(lTrack.GetPreviousDirection(6), Direction::XPos);
  EXPECT_EQ(lTrack.GetNextDirection(7), Direction::None);
  EXPECT_EQ(lTrack.GetPosition(7), Vector2Int(-1, -1));
  EXPECT_EQ(lTrack.TrackParent()->GetTransform().ChildCount(), 2 + 7);
  EXPECT_EQ(lTrack.GetPositionOnTrack(-1), Vector3(-500, -500, -500));
  EXPECT_EQ(lTrack.GetPositionOnTrack(7), Vector3(-500, -500, -500));
  EXPECT_EQ(lTrack.GetPositionOnTrack(-0.5f), grid->GetWorldPosition(0, 0));
  EXPECT_EQ(lTrack.GetPositionOnTrack(1.5f), Vector3(1.5f, 0, 0));
  EXPECT_EQ(lTrack.GetPositionOnTrack(6.5f), grid->GetWorldPosition(0, 2));
}

TEST_F(TrackTest, LoopingEndIsASecondEntranceAndUpDownMapsToY) {
  Build(R"(.:a3 .:a2
           .:a0 .:a1)");
  using T = TrackType;
  EXPECT_EQ(tracks[0]->PieceTypes(), (std::vector<T>{T::EntranceLeft, T::BendTopLeft, T::BendBottomLeft, T::EntranceLeft}));
  Build(R"(.:B0
           .:B1)");
  EXPECT_EQ(tracks[1]->PieceTypes(), (std::vector<T>{T::EntranceTop, T::StopperBottom}));
  EXPECT_EQ(tracks[1]->GetNextDirection(0), Direction::YPos);
}

namespace {
class StayingTile : public Match3Tile {
  JR_COMPONENT(StayingTile)
 public:
  bool RetractsOnStart() const override { return false; }
};
}  // namespace

TEST_F(TrackTest, MoveAllTilesOffTrackParksInFrontOfTheFirstNonRetractingTile) {
  auto lData = std::make_shared<TileData>();
  lData->id = 900;
  lData->templatePath = "Tests/StayingTile";
  Resources::RegisterTemplate("Tests/StayingTile", [lData](GameObject& aRoot) {
    aRoot.AddComponent<StayingTile>().tileData = lData;
  });
  ASSERT_TRUE(pools->CreateTilePool(lData, 1, false));
  Build(R"(1:A0
           2:A1
           3:A2
           900:A3
           5:A4)");
  Match3Track& lTrack = *tracks[0];
  lTrack.MoveAllTilesOffTrack();
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(lTrack.TileAt(i)->TrackLerpValue(), static_cast<float>(i - 3));
    EXPECT_EQ(lTrack.TileAt(i)->cellIndex, -1);
    EXPECT_EQ(lTrack.TileAt(i)->GetTransform().Position(), Vector3(500, 500, 500));
  }
  EXPECT_FALSE(lTrack.TileAt(3)->prevTile);
  EXPECT_FLOAT_EQ(lTrack.TileAt(3)->TrackLerpValue(), 3.0f);
  EXPECT_EQ(Tile(0, 3)->Id(), 900);
  EXPECT_EQ(Tile(0, 0), nullptr);
}

// Level start on one column, as the board does it: adoption, then parking in front of the first tile
// that stays, then frames until nothing moves. Each case gives the column before and what stands in
// its cells afterwards ("?" any tile, "." no tile).
struct LevelStartCase {
  const char* name;
  const char* picture;
  const char* settled;
};
JR_CASE_PRINTS_NAME(LevelStartCase)

class LevelStartTest : public BoardFixture, public ::testing::WithParamInterface<LevelStartCase> {};

TEST_P(LevelStartTest, EveryTileComesInAndNothingIsDragged) {
  const LevelStartCase& lCase = GetParam();
  Build(lCase.picture);
  Match3Track& lTrack = *tracks[0];
  lTrack.PopulateTilesOnTrack();
  lTrack.MoveAllTilesOffTrack();
  for (int i = 0; i < 300; ++i) Frame();
  std::string lSettled;
  for (int y = 0; y < lTrack.GetTrackLength(); ++y) {
    const Match3Tile* lTile = Tile(0, y);
    if (!lSettled.empty()) lSettled += " ";
    lSettled += !lTile ? std::string(".") : lTile->Id() <= 6 && lTile->Id() >= 1 && !lTile->Modifier() ? "?" : std::to_string(lTile->Id());
  }
  EXPECT_EQ(lSettled, lCase.settled) << Picture();
  for (Match3Tile* lTile : lTrack.TilesOnTrack())
    EXPECT_EQ(lTile->state, TileState::None) << lTile->Id() << " at " << lTile->TrackLerpValue() << Picture();
  EXPECT_EQ(Problems(lTrack), "") << Picture();
}

const LevelStartCase kLevelStarts[] = {
    // Rubbish at the entrance is not dragged down by the tile behind it falling into the gap.
    {"RubbishIsNotDraggedByTheTileBehindIt", "203:A0\n1:A1\n.:A2\n.:A3", "203 . . ?"},
    // Behind rubbish, a tile resting at the far end does not hold the tile before the gap in place.
    {"NoLinkAcrossAGap", "203:A0\n1:A1\n.:A2\n2:A3", "203 . ? ?"},
    // Caged and crated tiles parked right in front of rubbish come in out of the tunnel.
    {"CagedTileInFrontOfRubbishComesIn", "2:A0\n1+300:A1\n203:A2\n3:A3", "? 1 203 ?"},
    {"CratedTileInFrontOfRubbishComesIn", "2:A0\n1+303:A1\n203:A2\n3:A3", "? 1 203 ?"},
    // One further out, with a plain tile between it and the rubbish, it comes in after that tile.
    {"CagedTileFurtherOutComesIn", "1+300:A0\n2:A1\n203:A2\n3:A3", "1 ? 203 ?"},
};
INSTANTIATE_TEST_SUITE_P(Columns, LevelStartTest, ::testing::ValuesIn(kLevelStarts),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });
