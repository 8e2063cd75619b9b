// The park's map: cells and world points both ways through the global grid, the chunks, the current
// map, and the layout content's checks.
#include <gtest/gtest.h>

#include "support/CaseName.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "park/map/GridLayout.h"
#include "park/map/OverworldLayout.h"
#include "park/map/OverworldMap.h"
#include "support/TestWorld.h"

namespace {

// Builds the maps that the tests below share. EngineFixture supplies the engine around them, so a
// test can create game objects without a scene.
class OverworldMapTest : public EngineFixture {
 protected:
  // Returns an active map whose own grid has cells of aChunk world units. That grid places the
  // chunks, while single cells go through the map's global grid, so the cell tests get the same
  // answers whatever the chunk size.
  OverworldMap& MakeMap(int aChunk = 8) {
    GameObject& lRoot = GameObject::Create("Overworld");
    // The root stays inactive until the grid has its size and swizzle and the map is attached.
    // Activating it comes last, so the map does not come to life beside a half-configured grid.
    lRoot.SetActive(false);
    auto& lGrid = lRoot.AddComponent<GridLayout>();
    lGrid.cellSize = {static_cast<float>(aChunk), static_cast<float>(aChunk), 0};
    // XZY lays the grid on the ground: a cell's y runs along world z, so cell (3, 7) has its
    // corner at (3, 0, 7).
    lGrid.cellSwizzle = GridLayout::CellSwizzle::XZY;
    auto& lMap = lRoot.AddComponent<OverworldMap>();
    lRoot.SetActive(true);
    return lMap;
  }
};

// One world point and the cell it must fall in; the cell's y stands for world z.
struct CellCase {
  const char* name;
  Vector3 world;
  Vector2Int cell;
};
JR_CASE_PRINTS_NAME(CellCase)

class WorldToCell : public OverworldMapTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(WorldToCell, FloorsTheGroundCoordinates) {
  OverworldMap& lMap = MakeMap();
  EXPECT_EQ(lMap.WorldToCell(GetParam().world), GetParam().cell);
}

// Rounding is towards minus infinity, not towards zero: x = -0.5 belongs to cell -1, where a plain
// cast to int would give 0 and make the cells on both sides of the origin share an index. The
// height case has y = -7 and still gives (5, 2), since z = 2.25 supplies the second coordinate.
INSTANTIATE_TEST_SUITE_P(
    Map, WorldToCell,
    ::testing::Values(CellCase{"Origin", {0, 0, 0}, {0, 0}}, CellCase{"InsideTheFirstCell", {0.99f, 3, 0.5f}, {0, 0}},
                      CellCase{"HeightIsIgnored", {5.5f, -7, 2.25f}, {5, 2}},
                      CellCase{"NegativeFloorsDown", {-0.5f, 0, -0.01f}, {-1, -1}},
                      CellCase{"FarCorner", {23.999f, 0, 11.5f}, {23, 11}}),
    [](const ::testing::TestParamInfo<CellCase>& aInfo) { return std::string(aInfo.param.name); });

// CellToWorld gives the corner with the smallest coordinates, not the centre. Adding half a unit
// on x and z moves to the middle of the one-unit cell, from where flooring must return the same
// cell, negative ones included.
TEST_F(OverworldMapTest, ACellIsItsCornerOnTheGroundAndConvertsBack) {
  OverworldMap& lMap = MakeMap();
  EXPECT_EQ(lMap.CellToWorld(Vector2Int{0, 0}), Vector3(0, 0, 0));
  EXPECT_EQ(lMap.CellToWorld(Vector2Int{3, 7}), Vector3(3, 0, 7));
  EXPECT_EQ(lMap.CellToWorld(Vector2Int{-2, 1}), Vector3(-2, 0, 1));
  for (Vector2Int lCell : {Vector2Int{0, 0}, Vector2Int{3, 7}, Vector2Int{-2, 1}})
    EXPECT_EQ(lMap.WorldToCell(lMap.CellToWorld(lCell) + Vector3(0.5f, 0, 0.5f)), lCell);
}

// On a turned or scaled map every cell's corner converts back to its own cell, not a neighbour.
struct PlacementCase {
  const char* name;
  // Euler angles in degrees, applied to the grid's own transform.
  Vector3 degrees;
  Vector3 scale;
  Vector3 position;
};
JR_CASE_PRINTS_NAME(PlacementCase)

class TurnedGrid : public OverworldMapTest, public ::testing::WithParamInterface<PlacementCase> {};

// A corner lies exactly on the border between cells, so after a turn or a scale the smallest
// rounding error could floor it into the neighbour. The test goes through GridLayout directly,
// without a map, and converts each corner there and back.
TEST_P(TurnedGrid, EveryCornerOfTheParkConvertsBackToItsCell) {
  GameObject& lRoot = GameObject::Create("Grid");
  auto& lGrid = lRoot.AddComponent<GridLayout>();
  lGrid.cellSwizzle = GridLayout::CellSwizzle::XZY;
  lRoot.GetTransform().SetLocalEulerAngles(GetParam().degrees);
  lRoot.GetTransform().SetLocalScale(GetParam().scale);
  lRoot.GetTransform().SetPosition(GetParam().position);
  int lWrong = 0;
  // The loops run two cells past the 24 x 12 park on each side, which also covers negative cells:
  // 29 x 17, or 493 round trips.
  for (int x = -2; x <= 26; ++x)
    for (int y = -2; y <= 14; ++y) {
      const Vector3Int lCell{x, y, 0};
      const Vector3Int lBack = lGrid.WorldToCell(lGrid.CellToWorld(lCell));
      if (lBack != lCell) ++lWrong;
      EXPECT_EQ(lBack, lCell) << x << "," << y;
      // Gives up at the sixth mismatch, after it has been reported, so a broken conversion does
      // not flood the output with hundreds of failures.
      if (lWrong > 5) return;
    }
}
// The factors and angles are ones that binary floats cannot carry through exactly, such as 0.7 or
// 37 degrees. Tilted also turns about x, so corners leave the plane y = 0 and the height takes
// part in the way back.
INSTANTIATE_TEST_SUITE_P(Map, TurnedGrid,
                         ::testing::Values(PlacementCase{"Turned", {0, 37, 0}, {1, 1, 1}, {0, 0, 0}},
                                           PlacementCase{"Scaled", {0, 0, 0}, {0.7f, 1, 1.3f}, {0.1f, 0, 0.3f}},
                                           PlacementCase{"TurnedAndScaled", {0, 123.4f, 0}, {1.1f, 1, 0.9f}, {-3.3f, 0, 7.7f}},
                                           PlacementCase{"Tilted", {30, 45, 0}, {1, 1, 1}, {0, 0, 0}}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

// The first call to GlobalGrid creates a child object and later calls return the same one; a
// second child would show in the count. Being a child, it moves with the map: with the map at (10,
// 0, 20), cell (1, 1) has its corner at (11, 0, 21).
TEST_F(OverworldMapTest, TheGlobalGridIsMadeOnceAndFollowsAMovedMap) {
  OverworldMap& lMap = MakeMap();
  GridLayout& lFirst = lMap.GlobalGrid();
  EXPECT_EQ(&lMap.GlobalGrid(), &lFirst);
  EXPECT_EQ(lMap.GetTransform().ChildCount(), 1);
  EXPECT_EQ(lFirst.GetGameObject().GetName(), "_GlobalGrid");
  lMap.GetTransform().SetPosition({10, 0, 20});
  EXPECT_EQ(lMap.CellToWorld(Vector2Int{1, 1}), Vector3(11, 0, 21));
  EXPECT_EQ(lMap.WorldToCell({10.5f, 0, 20.5f}), Vector2Int(0, 0));
}

// The newest map takes over as the current one. Once it is destroyed, Current must not hand out
// the dead map but find the one that remains.
TEST_F(OverworldMapTest, CurrentIsTheCreatedMapAndIsFoundAgainWhenItGoes) {
  OverworldMap& lFirst = MakeMap();
  EXPECT_EQ(OverworldMap::Current(), &lFirst);
  OverworldMap& lSecond = MakeMap();
  EXPECT_EQ(OverworldMap::Current(), &lSecond);
  // The immediate form is needed because the next line asks for the current map without a step in
  // between.
  GameObject::DestroyImmediate(&lSecond.GetGameObject());
  EXPECT_EQ(OverworldMap::Current(), &lFirst);
  EXPECT_EQ(lFirst.XZWorldPlane().normal, Vector3(0, 1, 0));
}

// Chunk coordinates count chunks, not cells: with chunks of 8, the chunk at (1, 0, 0) stands at
// world x = 8.
TEST_F(OverworldMapTest, ChunksSitOnTheChunkGridAndInactiveOnesAreOnlyListed) {
  OverworldMap& lMap = MakeMap(8);
  auto& lA = GameObject::Create("A", &lMap.GetTransform()).AddComponent<OverworldChunk>();
  auto& lB = GameObject::Create("B", &lMap.GetTransform()).AddComponent<OverworldChunk>();
  lA.SetChunkCoords({1, 0, 0});
  lB.SetChunkCoords({0, 1, 0});
  EXPECT_EQ(lA.GetTransform().Position(), Vector3(8, 0, 0));
  EXPECT_EQ(lB.ChunkCoords(), Vector3Int(0, 1, 0));
  EXPECT_EQ(lMap.GetChunk({0, 1, 0}), &lB);
  // Switching a chunk off hides it from the lookup by coordinates, yet AllChunks still counts it.
  lB.GetGameObject().SetActive(false);
  EXPECT_EQ(lMap.GetChunk({0, 1, 0}), nullptr);
  EXPECT_EQ(lMap.AllChunks().size(), 2u);
  // A chunk with no map above it has no grid to be measured on and reports zero coordinates.
  OverworldChunk& lLoose = GameObject::Create("Loose").AddComponent<OverworldChunk>();
  EXPECT_EQ(lLoose.ChunkCoords(), Vector3Int(0, 0, 0));
}

// Pins the shipped content's size and building count, so a deliberate change to the park's layout
// has to be made here as well. Columns run from 0 to 23, so x = 24 is outside and GroundAt answers
// with a space instead of reading past the row.
TEST(OverworldLayout, TheShippedParkLoadsWithEveryBuildingOnTheGround) {
  TestWorld lWorld;
  std::optional<OverworldLayout> lLayout = OverworldLayout::Load();
  ASSERT_TRUE(lLayout);
  EXPECT_EQ(lLayout->Width(), 24);
  EXPECT_EQ(lLayout->Height(), 12);
  EXPECT_EQ(lLayout->buildings.size(), 6u);
  EXPECT_EQ(lLayout->GroundAt({11, 1}), '#');
  EXPECT_EQ(lLayout->GroundAt({24, 0}), ' ');
}

struct BadLayout {
  const char* name;
  const char* text;
  // The part of the log message after the file name. Left empty, it checks just the prefix, as for
  // text that is not JSON at all.
  const char* error;
};
JR_CASE_PRINTS_NAME(BadLayout)

class OverworldLayoutErrors : public ::testing::TestWithParam<BadLayout> {};

// Parse must both return nothing and log the reason; the path passed in serves as the name in the
// message.
TEST_P(OverworldLayoutErrors, NameTheFileTheIndexAndTheField) {
  TestWorld lWorld;
  EXPECT_FALSE(OverworldLayout::Parse(GetParam().text, "Park/Test"));
  EXPECT_TRUE(lWorld.Log().ContainsPart(std::string("Park map Park/Test: ") + GetParam().error));
}

constexpr const char* kB = R"("name":"A","taskObject":"T","glyph":"A")";
// Each text breaks one rule. In OffTheGround a building two cells wide at x = 2 would end at 4 on
// a row of 3. In Overlap, A covers x = 0 and 1 and B starts at 1. NodeNamedTwice shows that
// navigation nodes and curves share one set of names. KeyFrameFlag gives the number 1, which does
// not count as true. ControlInTheGround holds a JSON newline escape, which the message must print
// as \x0A rather than as a real line break.
INSTANTIATE_TEST_SUITE_P(
    Layout, OverworldLayoutErrors,
    ::testing::Values(
        BadLayout{"NotJson", "{", ""}, BadLayout{"NoGround", "{}", "ground: missing"},
        BadLayout{"RaggedRows", R"({"ground":["...",".."]})", "ground[1]: 2 cells wide, the first row 3"},
        BadLayout{"UnknownGround", R"({"ground":["..x"]})", "ground[0]: 'x' is not a kind of ground"},
        BadLayout{"OffTheGround",
                  R"({"ground":["..."],"buildings":[{"name":"A","taskObject":"T","glyph":"A","cell":{"x":2,"y":0},"size":{"x":2,"y":1}}]})",
                  "buildings[0].cell: puts it off the ground"},
        BadLayout{"Overlap",
                  R"({"ground":["..."],"buildings":[{"name":"A","taskObject":"T","glyph":"A","cell":{"x":0,"y":0},"size":{"x":2,"y":1}},{"name":"B","taskObject":"T","glyph":"B","cell":{"x":1,"y":0},"size":{"x":1,"y":1}}]})",
                  "buildings[1].cell: puts it on another building"},
        BadLayout{"MissingCell", R"({"ground":["..."],"buildings":[{"name":"A","taskObject":"T","glyph":"A"}]})",
                  "buildings[0].cell: missing"},
        BadLayout{"LowerCaseGlyph",
                  R"({"ground":["..."],"buildings":[{"name":"A","taskObject":"T","glyph":"a","cell":{"x":0,"y":0},"size":{"x":1,"y":1}}]})",
                  "buildings[0].glyph: is not one capital letter"},
        BadLayout{"KeyFrameFlag",
                  R"({"ground":["..."],"buildings":[{"name":"A","taskObject":"T","glyph":"A","cell":{"x":0,"y":0},"size":{"x":1,"y":1},"storyKeyFrames":[{"storyPartId":"p","isActive":1}]}]})",
                  "buildings[0].storyKeyFrames[0].isActive: is not true or false"},
        BadLayout{"NodeNamedTwice",
                  R"({"ground":["..."],"navNodes":[{"name":"N","cell":{"x":0,"y":0}}],"curves":[{"name":"N","cells":[{"x":1,"y":0}]}]})",
                  "curves[0].name: is used twice"},
        BadLayout{"CurveOffTheGround", R"({"ground":["..."],"curves":[{"name":"C","cells":[{"x":0,"y":0},{"x":0,"y":1}]}]})",
                  "curves[0].cells[1]: is off the ground"},
        BadLayout{"ChunkSize", R"({"chunkSize":0,"ground":["..."]})", "chunkSize: is not from 1 to 256"},
        BadLayout{"ControlInTheGround", "{\"ground\":[\".\\n.\"]}", "ground[0]: '\\x0A' is not a kind of ground"}),
    [](const ::testing::TestParamInfo<BadLayout>& aInfo) { return std::string(aInfo.param.name); });

}  // namespace
