/*
 * Checks the board grid: walls between cells, conversion between cells and world positions, the
 * side flags of an adjacent pop, and the tile and detection layers. The wall table applies a list
 * of walls to an empty grid and compares the resulting bit masks, and a later test reads such
 * walls back through the CanMatch calls. The layer tests work on the fixture's grid and show that
 * the detection layer is filled from the tile layer and can then change without touching it.
 */
#include <gtest/gtest.h>

#include <map>

#include "../BoardFixture.h"
#include "match3/board/grid/AdjacentPopData.h"
#include "support/CaseName.h"

struct WallCase {
  // Becomes part of the gtest name, so it must be unique in the table and use just letters, digits
  // or underscores.
  const char* name;
  std::vector<std::pair<WallType, Vector2Int>> walls;
  std::map<std::pair<int, int>, int> masks;  // every cell that must have an entry
};
JR_CASE_PRINTS_NAME(WallCase)

class WallTest : public ::testing::TestWithParam<WallCase> {};

TEST_P(WallTest, RecordsAndMirrorsWalls) {
  Match3Grid lGrid({0, 0, 0}, {1, 1});
  for (const auto& [lType, lCell] : GetParam().walls) lGrid.SetCellMatchability(lType, lCell);
  // The sweep starts at -1 and covers cells without walls, so a mirror written off the board or on
  // a wrong neighbour fails too.
  for (int x = -1; x < 6; ++x)
    for (int y = -1; y < 6; ++y) {
      auto lIt = GetParam().masks.find({x, y});
      EXPECT_EQ(lGrid.HasWallEntry({x, y}), lIt != GetParam().masks.end()) << x << ", " << y;
      EXPECT_EQ(lGrid.GetWallMask({x, y}), lIt == GetParam().masks.end() ? 0 : lIt->second) << x << ", " << y;
    }
}

// Mask bits are bottom 1, top 2, right 4 and left 8, with y growing downwards. TopLeft then Right
// on {3, 3} gathers 2 + 8 + 4 = 14, and the neighbours get the facing side: {2, 3} right 4, {3, 2}
// bottom 1, {4, 3} left 8.
INSTANTIATE_TEST_SUITE_P(
    Table, WallTest,
    ::testing::Values(
        WallCase{"TopOnTopRow", {{WallType::Top, {2, 0}}}, {{{2, 0}, 2}}},
        WallCase{"AllAtCorner", {{WallType::All, {0, 0}}}, {{{0, 0}, 15}, {{1, 0}, 8}, {{0, 1}, 2}}},
        WallCase{"TopLeftThenRight",
                 {{WallType::TopLeft, {3, 3}}, {WallType::Right, {3, 3}}},
                 {{{3, 3}, 14}, {{2, 3}, 4}, {{3, 2}, 1}, {{4, 3}, 8}}},
        WallCase{"OpenAbove", {{WallType::u, {1, 1}}}, {{{1, 1}, 13}, {{0, 1}, 4}, {{2, 1}, 8}, {{1, 2}, 2}}},
        WallCase{"OpenLeft", {{WallType::D, {2, 2}}}, {{{2, 2}, 7}, {{3, 2}, 8}, {{2, 1}, 1}, {{2, 3}, 2}}},
        WallCase{"OpenBelow", {{WallType::n, {2, 2}}}, {{{2, 2}, 14}, {{1, 2}, 4}, {{3, 2}, 8}, {{2, 1}, 1}}},
        WallCase{"OpenRight", {{WallType::c, {2, 2}}}, {{{2, 2}, 11}, {{1, 2}, 4}, {{2, 1}, 1}, {{2, 3}, 2}}},
        WallCase{"BottomRight", {{WallType::BottomRight, {0, 0}}}, {{{0, 0}, 5}, {{1, 0}, 8}, {{0, 1}, 2}}},
        WallCase{"BottomLeft", {{WallType::BottomLeft, {0, 0}}}, {{{0, 0}, 9}, {{0, 1}, 2}}},
        WallCase{"TopRight", {{WallType::TopRight, {1, 0}}}, {{{1, 0}, 6}, {{2, 0}, 8}}}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST(Match3Grid, SidesFollowTheWalls) {
  Match3Grid lGrid({0, 0, 0}, {1, 1});
  lGrid.SetCellMatchability(WallType::u, {1, 1});
  EXPECT_TRUE(lGrid.CanMatchTop({1, 1}));
  EXPECT_FALSE(lGrid.CanMatchLeft({1, 1}));
  EXPECT_FALSE(lGrid.CanMatchRight({1, 1}));
  EXPECT_FALSE(lGrid.CanMatchBottom({1, 1}));
  EXPECT_TRUE(lGrid.CanMatchBottom({1, 0}));
  EXPECT_TRUE(lGrid.CanMatchLeft({4, 4}));
  lGrid.ClearMatchability();
  EXPECT_TRUE(lGrid.CanMatchLeft({1, 1}));
}

TEST(Match3Grid, CellsAndWorldPositions) {
  Match3Grid lGrid({10, 20, 0}, {2, 3});
  // World y falls as the row rises: x is 10 + 2 * 2 = 14 and y is 20 - 3 * 3 = 11.
  EXPECT_EQ(lGrid.GetWorldPosition(2, 3), Vector3(14, 11, 0));
  EXPECT_EQ(lGrid.GetCoordinatesOnGrid({14.5f, 10.5f, 5}), Vector2Int(2, 3));
  // Half a cell left and a third of a cell above the origin must give -1, so the division rounds
  // down; rounding toward zero would report cell 0, 0.
  EXPECT_EQ(lGrid.GetCoordinatesOnGrid({9, 21, 0}), Vector2Int(-1, -1));
  EXPECT_EQ(lGrid.GetCellSize(), Vector2(2, 3));
}

TEST(AdjacentPopData, SidesAreBits) {
  AdjacentPopData lData;
  lData.SetTop(true);
  lData.SetLeft(true);
  // Top is 1 and left is 8 here, which differs from the wall masks, where top is 2.
  EXPECT_EQ(lData.directions, 9);
  lData.SetTop(false);
  EXPECT_EQ(lData.directions, 8);
  EXPECT_TRUE(lData.GetLeft());
  lData.Reset();
  EXPECT_EQ(lData.directions, 0);
}

class GridLayersTest : public BoardFixture {};

TEST_F(GridLayersTest, OccupiedCellKeepsItsFirstTile) {
  Match3Tile* lA = Spawn(1);
  Match3Tile* lB = Spawn(2);
  EXPECT_TRUE(grid->SetTileOnGrid(lA, 2, 3));
  EXPECT_FALSE(grid->SetTileOnGrid(lB, 2, 3));
  EXPECT_TRUE(Log().Contains("Two items are trying to occupy the same cell: 2, 3"));
  EXPECT_EQ(grid->GetTileOnGrid(2, 3), lA);
  EXPECT_FALSE(grid->SetTileOnGrid(lB, -1, 0));
  EXPECT_EQ(grid->RemoveTileFromGrid(2, 3), lA);
  EXPECT_EQ(grid->RemoveTileFromGrid(2, 3), nullptr);
}

TEST_F(GridLayersTest, DetectionLayerIsAReplaceableCopy) {
  Match3Tile* lA = Spawn(1);
  Match3Tile* lB = Spawn(2);
  Match3Tile* lC = Spawn(3);
  grid->SetTileOnGrid(lA, 0, 0);
  grid->SetTileOnGrid(lB, 1, 0);
  grid->InitializeMatchCheckingGrid();
  grid->SetTileOnDetectionGrid(lC, 0, 0);
  EXPECT_EQ(grid->GetTileOnDetectionGrid(0, 0), lC);
  EXPECT_EQ(grid->GetTileOnGrid(0, 0), lA);
  grid->RemoveTileFromGrid(1, 0);
  grid->InitializeMatchCheckingGrid();  // a second call starts from the current tile layer
  EXPECT_EQ(grid->GetTileOnDetectionGrid(0, 0), lA);
  EXPECT_EQ(grid->GetTileOnDetectionGrid(1, 0), nullptr);
  grid->ClearMatchCheckingGrid();
  EXPECT_EQ(grid->GetTileOnDetectionGrid(0, 0), nullptr);
}
