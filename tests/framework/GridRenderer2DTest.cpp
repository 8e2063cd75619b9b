/*
 * Checks how a component beside a camera turns cell size, offsets and counts into pairs of 2D end
 * points, and how it draws those pairs each frame. Make fills the component from a GridCase and
 * wakes it, which computes the pairs once; later changes to the counts need RecalculateLines. With
 * borders, a count of n gives n + 1 lines in that direction; without them it gives n - 1, or none
 * when that is not positive.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "framework/GridRenderer2D.h"
#include "support/TestWorld.h"

namespace {

// The cases below use designated initialisers, which must follow the declaration order, so
// reordering these fields breaks them.
struct GridCase {
  std::string name;
  PlanarAxis plane = PlanarAxis::xy;
  bool horizontalPositive = true;
  bool verticalPositive = true;
  Vector2 cellSize{1, 1};
  Vector3 worldOffset{0, 0, 0};
  Vector2Int lineOffset{0, 0};
  Vector2Int lineCount{1, 1};
  bool borders = true;
  std::vector<Vector2> points;  // the stored pairs, column lines first
};

// Lets gtest print a failing case by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& aOut, const GridCase& aCase) { return aOut << aCase.name; }

class GridRenderer2DTest : public EngineFixture {
 protected:
  // Fields set as scene data, before the object wakes.
  GridRenderer2D& Make(const GridCase& aCase) {
    auto& lObj = GameObject::Create("GridCamera");
    // The lines are built on waking. An object left active would build them from the default
    // fields, before the case's values were set.
    lObj.SetActive(false);
    mCamera = &lObj.AddComponent<Camera>();
    auto& lGrid = lObj.AddComponent<GridRenderer2D>();
    lGrid.gridPlane = aCase.plane;
    lGrid.horizontalAxisPositive = aCase.horizontalPositive;
    lGrid.verticalAxisPositive = aCase.verticalPositive;
    lGrid.cellSize = aCase.cellSize;
    lGrid.gridWorldSpaceOffset = aCase.worldOffset;
    lGrid.renderLineOffset = aCase.lineOffset;
    lGrid.renderLineCount = aCase.lineCount;
    lGrid.includeBorders = aCase.borders;
    lObj.SetActive(true);
    return lGrid;
  }
  Camera* mCamera = nullptr;
};

class GridLinesTest : public GridRenderer2DTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridLinesTest, LinesAreBuiltAtCreation) {
  const GridCase& lCase = GetParam();
  const GridRenderer2D& lGrid = Make(lCase);
  EXPECT_EQ(lGrid.LineWorldPositions(), lCase.points);
}

// Three by two with borders gives 4 + 3 lines, so 14 points; inner lines alone give 2 + 1, so 6.
// In the negative case x starts at 10 - 1 * 2 = 8 and ends one cell on at 6, while y starts at 20
// - 2 * 0.5 = 19 and ends two cells on at 18. The offset's z of 5 does not appear in the points.
INSTANTIATE_TEST_SUITE_P(
    Grids, GridLinesTest,
    ::testing::Values(
        GridCase{.name = "ThreeByTwoWithBorders",
                 .lineCount = {3, 2},
                 .points = {{0, 0}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 2}, {3, 0}, {3, 2},
                            {0, 0}, {3, 0}, {0, 1}, {3, 1}, {0, 2}, {3, 2}}},
        GridCase{.name = "ThreeByTwoInnerLinesOnly",
                 .lineCount = {3, 2},
                 .borders = false,
                 .points = {{1, 0}, {1, 2}, {2, 0}, {2, 2}, {0, 1}, {3, 1}}},
        GridCase{.name = "NegativeAxesOffsetAndSkippedCells",
                 .horizontalPositive = false,
                 .verticalPositive = false,
                 .cellSize = {2, 0.5f},
                 .worldOffset = {10, 20, 5},
                 .lineOffset = {1, 2},
                 .lineCount = {1, 2},
                 .points = {{8, 19}, {8, 18}, {6, 19}, {6, 18},
                            {8, 19}, {6, 19}, {8, 18.5f}, {6, 18.5f}, {8, 18}, {6, 18}}},
        // Points keep only x and y: along z the column lines collapse to points.
        GridCase{.name = "XzPlaneCollapsesTheLinesAlongZ",
                 .plane = PlanarAxis::xz,
                 .lineCount = {1, 1},
                 .points = {{0, 0}, {0, 0}, {1, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}, {1, 0}}},
        GridCase{.name = "ZyPlaneCollapsesTheRowLines",
                 .plane = PlanarAxis::zy,
                 .lineCount = {1, 1},
                 .points = {{0, 0}, {0, 1}, {0, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 1}, {0, 1}}},
        GridCase{.name = "ZeroCountsWithBordersDrawTheOutlineOnly",
                 .lineCount = {0, 0},
                 .points = {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        GridCase{.name = "CountsBelowTheMinimumDrawNothing",
                 .lineCount = {0, 0},
                 .borders = false,
                 .points = {}}),
    [](const auto& aInfo) { return aInfo.param.name; });

TEST_F(GridRenderer2DTest, NegativeSizeAndOffsetAreStoredAsZero) {
  GridRenderer2D& lGrid = Make(GridCase{.name = "negative", .cellSize = {-1, 2}, .lineOffset = {-3, 1}, .lineCount = {1, 1}, .points = {}});
  // Clamping works on each component and is written back to the public field: -1 becomes 0 while
  // the 2 beside it stays.
  EXPECT_EQ(lGrid.cellSize, Vector2(0, 2));
  EXPECT_EQ(lGrid.renderLineOffset, Vector2Int(0, 1));
  // No width: every column line sits on x = 0, and the rows have no length.
  for (const Vector2& lPoint : lGrid.LineWorldPositions()) EXPECT_EQ(lPoint.x, 0);
}

TEST_F(GridRenderer2DTest, RecalculateFollowsChangedFields) {
  GridRenderer2D& lGrid = Make(GridCase{.name = "unit", .lineCount = {1, 1}, .points = {}});
  EXPECT_EQ(lGrid.LineWorldPositions().size(), 8u);
  lGrid.renderLineCount = {3, 2};
  EXPECT_EQ(lGrid.LineWorldPositions().size(), 8u);  // nothing moves until asked
  lGrid.RecalculateLines();
  // One cell gave 2 + 2 lines, hence 8 points; three by two gives 4 + 3 lines, hence 14.
  EXPECT_EQ(lGrid.LineWorldPositions().size(), 14u);
}

TEST_F(GridRenderer2DTest, EveryPairIsDrawnEachFrameInTheLineColour) {
  GridRenderer2D& lGrid = Make(GridCase{.name = "inner", .lineCount = {3, 2}, .borders = false, .points = {}});
  // The colour is read when the lines are drawn, so it may be set after the object woke and needs
  // no recalculation.
  lGrid.lineColor = Colors::Red;
  EXPECT_EQ(lGrid.MyCamera(), mCamera);
  Step();
  const std::vector<LineDrawing::Line> lLines = LineDrawing::Lines();
  // Two inner column lines come first, at x = 1 and x = 2, so index 2 is the single inner row line
  // at y = 1.
  ASSERT_EQ(lLines.size(), 3u);
  EXPECT_EQ(lLines[0].from, Vector3(1, 0, 0));
  EXPECT_EQ(lLines[0].to, Vector3(1, 2, 0));
  EXPECT_EQ(lLines[2].from, Vector3(0, 1, 0));
  EXPECT_EQ(lLines[2].to, Vector3(3, 1, 0));
  for (const auto& lLine : lLines) EXPECT_EQ(lLine.color, Colors::Red);
  Step();
  EXPECT_EQ(LineDrawing::Lines().size(), 3u);  // this frame's lines only
}

}  // namespace
