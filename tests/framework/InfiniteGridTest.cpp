/*
 * Checks a sparse grid that files items under one integer key per non-negative cell and maps cells
 * to world positions through an origin, a cell size and two signed axes. InfiniteGrid holds
 * components and reads a destroyed one as none; InfiniteGridNonComponent takes plain pointers and
 * reports through a bool and an out parameter. Storage and mapping are separate: storing an item
 * does not move it, and the mapping can yield negative cells that storage refuses.
 */
#include "framework/InfiniteGrid.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TestWorld.h"
#include "support/CaseName.h"

namespace {

class GridItem : public Component {
  JR_COMPONENT(GridItem)
 public:
  GridItem() = default;
};

class InfiniteGridTest : public EngineFixture {
 protected:
  GridItem* MakeItem(const std::string& aName) { return &GameObject::Create(aName).AddComponent<GridItem>(); }
  InfiniteGrid<GridItem> mGrid;
};

TEST_F(InfiniteGridTest, NegativeCellsAreOutsideTheGrid) {
  GridItem* lItem = MakeItem("a");
  EXPECT_FALSE(mGrid.SetOnGrid(lItem, -1, 0));
  EXPECT_FALSE(mGrid.SetOnGrid(lItem, 0, -1));
  EXPECT_FALSE(mGrid.SetOnGrid(lItem, Vector2Int(-3, 2)));
  EXPECT_EQ(mGrid.Count(), 0);
  // By the Cantor formula (-1, 0) gives -1 * 0 / 2 + 0 = 0, the key of (0, 0). With an item stored
  // there, the next lookup passes only if the coordinates themselves are checked.
  ASSERT_TRUE(mGrid.SetOnGrid(lItem, 0, 0));
  EXPECT_EQ(mGrid.GetItemOnGrid(-1, 0), nullptr);
  EXPECT_EQ(mGrid.RemoveItemFromGrid(0, -1), nullptr);
  EXPECT_EQ(mGrid.Count(), 1);
}

TEST_F(InfiniteGridTest, AnOccupiedCellRefusesASecondItemAndLogs) {
  GridItem* lFirst = MakeItem("first");
  GridItem* lSecond = MakeItem("second");
  ASSERT_TRUE(mGrid.SetOnGrid(lFirst, 2, 3));
  EXPECT_FALSE(mGrid.SetOnGrid(lSecond, Vector2Int(2, 3)));
  EXPECT_TRUE(Log().Contains("Two items are trying to occupy the same cell: 2, 3"));
  EXPECT_EQ(mGrid.GetItemOnGrid(2, 3), lFirst);
  // The key form refuses silently.
  Log().Clear();
  // The key of (2, 3) is 5 * 6 / 2 + 3 = 18, so this aims at the same taken cell without naming
  // its coordinates.
  EXPECT_FALSE(mGrid.SetOnGrid(lSecond, Utilities::CantorPairing(2, 3)));
  EXPECT_TRUE(Log().Lines().empty());
}

struct KeyCase {
  int x, y, key;
};

TEST_F(InfiniteGridTest, CellsAreStoredUnderTheirCantorKeys) {
  // The key is (x + y)(x + y + 1) / 2 + y, so (1, 1) gives 2 * 3 / 2 + 1 = 4. Swapping x and y
  // gives another key: (1, 0) is 1 and (0, 1) is 2.
  const std::vector<KeyCase> lCases = {{0, 0, 0}, {1, 0, 1}, {0, 1, 2}, {2, 0, 3}, {1, 1, 4}, {0, 2, 5}};
  for (const KeyCase& lCase : lCases) EXPECT_EQ(Utilities::CantorPairing(lCase.x, lCase.y), lCase.key);
  GridItem* lItem = MakeItem("a");
  ASSERT_TRUE(mGrid.SetOnGrid(lItem, 4));
  EXPECT_EQ(mGrid.GetItemOnGrid(1, 1), lItem);
  EXPECT_FALSE(mGrid.SetOnGrid(MakeItem("b"), -4));
}

TEST_F(InfiniteGridTest, EmptyOrDestroyedItemsAreNotStored) {
  EXPECT_FALSE(mGrid.SetOnGrid(nullptr, 0, 0));
  GridItem* lItem = MakeItem("a");
  ASSERT_TRUE(mGrid.SetOnGrid(lItem, 1, 0));
  GameObject::DestroyImmediate(&lItem->GetGameObject());
  // A destroyed item reads as none.
  EXPECT_EQ(mGrid.GetItemOnGrid(1, 0), nullptr);
}

struct AxesCase {
  const char* name;
  PlanarAxis plane;
  bool horizontalPositive, verticalPositive;
  Direction horizontal, vertical;
};
JR_CASE_PRINTS_NAME(AxesCase)

class InfiniteGridAxes : public ::testing::TestWithParam<AxesCase> {};

TEST_P(InfiniteGridAxes, SetAxesThenGetAxesGivesThemBack) {
  const AxesCase& c = GetParam();
  InfiniteGridNonComponent<int> lGrid;
  lGrid.SetAxes(c.plane, c.horizontalPositive, c.verticalPositive);
  EXPECT_EQ(lGrid.HorizontalDirection(), c.horizontal);
  EXPECT_EQ(lGrid.VerticalDirection(), c.vertical);
  // Both flags start out opposite to the expected values, so the checks hold only if GetAxes
  // writes them.
  bool lH = !c.horizontalPositive, lV = !c.verticalPositive;
  EXPECT_EQ(lGrid.GetAxes(lH, lV), c.plane);
  EXPECT_EQ(lH, c.horizontalPositive);
  EXPECT_EQ(lV, c.verticalPositive);
}

INSTANTIATE_TEST_SUITE_P(
    Planes, InfiniteGridAxes,
    ::testing::Values(AxesCase{"xyPP", PlanarAxis::xy, true, true, Direction::XPos, Direction::YPos},
                      AxesCase{"xyPN", PlanarAxis::xy, true, false, Direction::XPos, Direction::YNeg},
                      AxesCase{"xyNP", PlanarAxis::xy, false, true, Direction::XNeg, Direction::YPos},
                      AxesCase{"xzPP", PlanarAxis::xz, true, true, Direction::XPos, Direction::ZPos},
                      AxesCase{"xzNN", PlanarAxis::xz, false, false, Direction::XNeg, Direction::ZNeg},
                      AxesCase{"zyPP", PlanarAxis::zy, true, true, Direction::ZPos, Direction::YPos},
                      AxesCase{"zyNN", PlanarAxis::zy, false, false, Direction::ZNeg, Direction::YNeg}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST(InfiniteGridFrame, AnUnknownPlaneOnlyAppliesTheSigns) {
  InfiniteGridNonComponent<int> lGrid;
  lGrid.SetAxes(PlanarAxis::xz, true, true);
  // The value 3 matches no plane, so the x and z axes from the call before stay in use and only
  // the signs change: horizontal turns negative, vertical stays positive.
  lGrid.SetAxes(static_cast<PlanarAxis>(3), false, true);
  EXPECT_EQ(lGrid.HorizontalDirection(), Direction::XNeg);
  EXPECT_EQ(lGrid.VerticalDirection(), Direction::ZPos);
}

struct WorldCase {
  Vector3 world;
  Vector2Int cell;
};

TEST(InfiniteGridFrame, BoardAxesMapCellsAndWorldBothWays) {
  InfiniteGridNonComponent<int> lGrid;
  lGrid.SetAxes(PlanarAxis::xy, true, false);
  EXPECT_EQ(lGrid.GetWorldPosition(2, 3), Vector3(2, -3, 0));
  EXPECT_EQ(lGrid.GetWorldPosition(Vector2Int(0, 0)), Vector3(0, 0, 0));
  // Cells come from rounding down after the axis sign is applied, not from cutting off decimals.
  // World y = -3.2 on the negative axis is 3.2 cells, so row 3; y = 0.5 is -0.5 cells, so row -1.
  // The z value plays no part in the xy plane.
  const std::vector<WorldCase> lCases = {
      {{2.5f, -3.2f, 7}, {2, 3}}, {{0.5f, 0.5f, 0}, {0, -1}}, {{0, 0, 0}, {0, 0}},
      {{0.999f, -0.001f, 0}, {0, 0}}, {{-0.1f, -1.0f, 0}, {-1, 1}}};
  for (const WorldCase& c : lCases) EXPECT_EQ(lGrid.GetCoordinatesOnGrid(c.world), c.cell) << c.world.x << "," << c.world.y;
}

TEST(InfiniteGridFrame, OriginAndCellSizeScaleTheMapping) {
  InfiniteGridNonComponent<int> lGrid;
  lGrid.SetOrigin({10, 0, 5});
  lGrid.SetGridSpaceSize(Vector2(2, 0.5f));
  lGrid.SetAxes(PlanarAxis::zy, false, true);
  EXPECT_EQ(lGrid.GetOrigin(), Vector3(10, 0, 5));
  EXPECT_EQ(lGrid.GetGridSpaceSize(), Vector2(2, 0.5f));
  // Horizontal runs along negative z: 5 - 3 * 2 = -1, and vertical along y: 0 + 4 * 0.5 = 2. The x
  // of 10 comes straight from the origin, and the way back ignores x, so 99 does no harm there.
  EXPECT_EQ(lGrid.GetWorldPosition(3, 4), Vector3(10, 2, -1));
  EXPECT_EQ(lGrid.GetCoordinatesOnGrid({99, 2.2f, -1}), Vector2Int(3, 4));
  EXPECT_EQ(lGrid.GetWorldPosition(-1, 0), Vector3(10, 0, 7));
}

TEST_F(InfiniteGridTest, SnapMovesTheItemOntoItsCell) {
  mGrid.SetAxes(PlanarAxis::xy, true, false);
  mGrid.SetOrigin({1, 1, 0});
  GridItem* lItem = MakeItem("a");
  ASSERT_TRUE(mGrid.SetOnGrid(lItem, 2, 1));
  EXPECT_EQ(lItem->GetTransform().Position(), Vector3(0, 0, 0));  // storing does not move it
  mGrid.SnapItemToGrid(Vector2Int(2, 1));
  // From the origin (1, 1, 0), column 2 gives x = 1 + 2 = 3 and row 1 on the negative y axis gives
  // y = 1 - 1 = 0.
  EXPECT_EQ(lItem->GetTransform().Position(), Vector3(3, 0, 0));
  mGrid.SnapItemToGrid(-1, 0);  // nothing to snap
}

TEST_F(InfiniteGridTest, CopyToKeepsTakenKeysAndCopiesTheRest) {
  GridItem* a = MakeItem("a");
  GridItem* b = MakeItem("b");
  GridItem* c = MakeItem("c");
  GridItem* lOther = MakeItem("other");
  mGrid.SetOnGrid(a, 0, 0);
  mGrid.SetOnGrid(b, 1, 0);
  mGrid.SetOnGrid(c, 0, 1);
  InfiniteGrid<GridItem> lTarget;
  // Takes cell (1, 0) in the target beforehand, so the copy has to pass over b and leave this item
  // where it is.
  lTarget.SetOnGrid(lOther, 1, 0);
  GameObject::DestroyImmediate(&c->GetGameObject());
  mGrid.CopyTo(&lTarget);
  mGrid.CopyTo(nullptr);
  EXPECT_EQ(lTarget.GetItemOnGrid(0, 0), a);
  EXPECT_EQ(lTarget.GetItemOnGrid(1, 0), lOther);
  EXPECT_EQ(lTarget.Count(), 2);  // the destroyed item was not copied
}

TEST_F(InfiniteGridTest, ListingAppendsInInsertionOrderWithFreedSlotsReused) {
  GridItem* a = MakeItem("a");
  GridItem* b = MakeItem("b");
  GridItem* c = MakeItem("c");
  mGrid.SetOnGrid(a, 5, 5);
  mGrid.SetOnGrid(b, 0, 0);
  mGrid.SetOnGrid(c, 3, 1);
  EXPECT_EQ(mGrid.RemoveItemFromGrid(5, 5), a);
  EXPECT_EQ(mGrid.RemoveItemFromGrid(5, 5), nullptr);
  mGrid.SetOnGrid(a, 9, 0);  // takes the freed first slot
  std::vector<GridItem*> lList{nullptr};
  mGrid.GetAllItemsOnGrid(lList);
  // The list is appended to, so its leading null survives. The order follows slots, not keys: a
  // now has key 45, b 0 and c 11, yet a is listed first because it reused slot one.
  EXPECT_EQ(lList, (std::vector<GridItem*>{nullptr, a, b, c}));
}

TEST_F(InfiniteGridTest, RemoveAllLeavesItemsAliveDestroyAllDestroysThem) {
  // Handles can be tested after their item is destroyed, which a raw pointer would not allow.
  Handle<GridItem> a = MakeItem("a");
  Handle<GridItem> b = MakeItem("b");
  mGrid.SetOnGrid(a.Get(), 0, 0);
  mGrid.SetOnGrid(b.Get(), 1, 0);
  mGrid.RemoveAllItemsFromGrid();
  // A frame passes so that any destruction queued by the removal would show in the next check.
  Step();
  EXPECT_TRUE(a && b);
  EXPECT_EQ(mGrid.Count(), 0);
  mGrid.SetOnGrid(a.Get(), 0, 0);
  mGrid.SetOnGrid(b.Get(), 1, 0);
  mGrid.DestroyAllItemsOnGrid();
  EXPECT_EQ(mGrid.Count(), 0);
  Step();
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
}

TEST(InfiniteGridNonComponent, ReportsSuccessAsAResult) {
  InfiniteGridNonComponent<std::string> lGrid;
  std::string lA = "a", lB = "b";
  EXPECT_FALSE(lGrid.SetOnGrid(nullptr, 0, 0));
  ASSERT_TRUE(lGrid.SetOnGrid(&lA, 1, 2));
  EXPECT_FALSE(lGrid.SetOnGrid(&lB, Vector2Int(1, 2)));
  // Starts at another item so that the checks below can tell a written result from an untouched
  // one; a failed lookup writes null.
  std::string* lOut = &lB;
  EXPECT_TRUE(lGrid.GetItemOnGrid(1, 2, lOut));
  EXPECT_EQ(lOut, &lA);
  EXPECT_FALSE(lGrid.GetItemOnGrid(-1, 2, lOut));
  EXPECT_EQ(lOut, nullptr);
  EXPECT_FALSE(lGrid.RemoveItemFromGrid(0, 0, lOut));
  EXPECT_TRUE(lGrid.RemoveItemFromGrid(Vector2Int(1, 2), lOut));
  EXPECT_EQ(lOut, &lA);
  lGrid.SetOnGrid(&lA, 0, 0);
  // Here destroying only empties the grid. The items are locals of this test, so deleting them
  // through the grid would be undefined behaviour.
  lGrid.DestroyAllItemsOnGrid();
  EXPECT_EQ(lGrid.Count(), 0);
  EXPECT_EQ(lA, "a");
}

}  // namespace
