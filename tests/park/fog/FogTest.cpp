// The fog: the regions the story has not opened lie under tiles and tint their objects grey; a
// refresh with fade-out lifts newly opened regions over five seconds.
#include <gtest/gtest.h>

#include "../ParkLifeFixture.h"
#include "engine/Tilemap.h"
#include "park/fog/FogManager.h"
#include "park/fog/FogRegion.h"

namespace park_life_test {
namespace {

// Lays fog over parts of small maps and compares tile counts, opacities and sprite colours with
// the regions' bounds. A test makes the map first, then its props, the story and last the fog,
// because props hang under the map's chunks and the fog manager under the map itself. A region
// runs from its minimum up to but not including its maximum, so {0, 0} to {4, 4} covers 16 cells.
// White under the default fog of 0.72 keeps 0.28 in each colour channel.
const Color kGrey{1 - 0.72f, 1 - 0.72f, 1 - 0.72f, 1};  // the tint under the default fog

class FogTest : public ParkLifeTest {
 protected:
  // The fog manager under the map with one region per (story id, min, max).
  FogManager& Fog(GameObject& aMap, std::vector<std::tuple<std::string, Vector3Int, Vector3Int>> aRegions) {
    GameObject& lObject = GameObject::Create("FogManager", &aMap.GetTransform());
    lObject.SetActive(false);
    auto& lGrid = lObject.AddComponent<GridLayout>();
    lGrid.cellSize = {1, 1, 0};
    // Cell x and y lie along world x and z, so the fog is flat on the ground.
    lGrid.cellSwizzle = GridLayout::CellSwizzle::XZY;
    auto& lTiles = GameObject::Create("FogTiles", &lObject.GetTransform()).AddComponent<Tilemap>();
    auto& lFog = lObject.AddComponent<FogManager>();
    lFog.fogMap = &lTiles;
    for (size_t i = 0; i < aRegions.size(); ++i) {
      auto& lRegion = GameObject::Create("Region" + std::to_string(i), &lObject.GetTransform()).AddComponent<FogRegion>();
      lRegion.revealAfterStoryPartId = std::get<0>(aRegions[i]);
      lRegion.fogMinCoords = std::get<1>(aRegions[i]);
      lRegion.fogMaxCoords = std::get<2>(aRegions[i]);
    }
    lObject.SetActive(true);
    return lFog;
  }
  // A sprite standing on a map cell, under the chunk that holds it.
  SpriteRenderer& Prop(GameObject& aMap, Vector2Int aCell, bool aActive = true) {
    // Whole-number division finds the chunk: every cell from 0 to kChunk - 1 gives chunk 0. The
    // cell must lie on the map, as the chunk is used without a check.
    OverworldChunk* lChunk = aMap.GetComponent<OverworldMap>()->GetChunk({aCell.x / kChunk, aCell.y / kChunk, 0});
    GameObject& lObject = GameObject::Create("Prop", &lChunk->GetTransform());
    lObject.GetTransform().SetPosition(Centre(aCell.x, aCell.y));
    auto& lSprite = lObject.AddComponent<SpriteRenderer>("Lamp");
    lObject.SetActive(aActive);
    return lSprite;
  }
  static Tilemap& Tiles(FogManager& aFog) { return *aFog.fogMap.Get(); }
};

TEST_F(FogTest, AnUnopenedRegionIsFoggedAndItsObjectsGreyedAOpenRegionIsLeftAlone) {
  GameObject& lMap = Map({"........", "........", "........", "........", "........"});
  SpriteRenderer& lInside = Prop(lMap, {1, 1});
  SpriteRenderer& lAsleep = Prop(lMap, {2, 2}, false);
  SpriteRenderer& lOpen = Prop(lMap, {6, 1});
  StartParkStory();
  // The second region has an empty story id, which counts as open from the start, so only the
  // first one's 4 x 4 tiles are laid.
  FogManager& lFog = Fog(lMap, {{Id("gate"), {0, 0, 0}, {4, 4, 0}}, {"", {5, 0, 0}, {8, 3, 0}}});
  Step(3);
  EXPECT_EQ(Tiles(lFog).TileCount(), 16);
  EXPECT_EQ(Tiles(lFog).GetColor(), Color(0, 0, 0, 0.72f));
  EXPECT_NEAR(lFog.FogOpacityAt({3, 3, 0}), 0.72f, 1e-6f);
  // x = 4 is the region's maximum and already outside it.
  EXPECT_EQ(lFog.FogOpacityAt({4, 0, 0}), 0);
  EXPECT_EQ(lInside.GetColor(), kGrey);
  EXPECT_EQ(lAsleep.GetColor(), kGrey);  // inactive renderers are gathered too
  EXPECT_EQ(lOpen.GetColor(), Colors::White);
}

TEST_F(FogTest, AnObjectOneCellPastTheFogIsNotGreyed) {
  GameObject& lMap = Map({"........", "........", "........", "........", "........"});
  SpriteRenderer& lLastInside = Prop(lMap, {3, 3});
  SpriteRenderer& lPastX = Prop(lMap, {4, 1});
  SpriteRenderer& lPastY = Prop(lMap, {1, 4});
  StartParkStory();
  Fog(lMap, {{Id("gate"), {0, 0, 0}, {4, 4, 0}}});
  Step(3);
  EXPECT_EQ(lLastInside.GetColor(), kGrey);
  EXPECT_EQ(lPastX.GetColor(), Colors::White);
  EXPECT_EQ(lPastY.GetColor(), Colors::White);
}

TEST_F(FogTest, ARegionLiftsAtOnceWithoutFadeAndOverFiveSecondsWithIt) {
  GameObject& lMap = Map({"........", "........"});
  SpriteRenderer& lProp = Prop(lMap, {1, 0});
  StartParkStory();
  // Two regions of 2 x 2 cells wait for the same story part: 8 tiles in all, lifted together. The
  // prop stands in the first.
  FogManager& lFog = Fog(lMap, {{Id("gate"), {0, 0, 0}, {2, 2, 0}}, {Id("gate"), {4, 0, 0}, {6, 2, 0}}});
  Step(3);
  ASSERT_EQ(Tiles(lFog).TileCount(), 8);
  Buy("gate");
  lFog.RefreshFog(true);
  StepSeconds(2.5);
  // Half of the five seconds leaves half the fog, 0.36, and brings the prop's grey from 0.28 up to
  // 0.64.
  EXPECT_NEAR(lFog.FogOpacityAt({0, 0, 0}), 0.72f * 0.5f, 0.02f);
  EXPECT_NEAR(lProp.GetColor().x, 0.28f + 0.72f * 0.5f, 0.02f);
  // 5.1 seconds in total, just past the end of the fade.
  StepSeconds(2.6);
  EXPECT_EQ(Tiles(lFog).TileCount(), 0);
  EXPECT_EQ(lProp.GetColor(), Colors::White);
  // A refresh without fade takes a newly opened region away in the call (nothing left to lift here).
  lFog.RefreshFog(false);
  EXPECT_EQ(Tiles(lFog).TileCount(), 0);
}

TEST_F(FogTest, TheDefaultRegionCoversOneCellAnEmptyOneNoneAndAFogAlphaAboveOneIsOne) {
  GameObject& lMap = Map({"........", "........"});
  StartParkStory();
  // The second region's minimum equals its maximum, so it has no width and lays no tile.
  FogManager& lFog = Fog(lMap, {{Id("gate"), {0, 0, 0}, {1, 1, 0}}, {Id("gate"), {5, 1, 0}, {5, 1, 0}}});
  lFog.fogAlpha = 3;
  Step(3);
  EXPECT_EQ(Tiles(lFog).TileCount(), 1);
  EXPECT_EQ(lFog.TileTint(), Color(0, 0, 0, 1));
  // At full opacity each colour channel is 1 - 1 = 0, so objects turn black but stay opaque.
  EXPECT_EQ(lFog.ObjectTint(), Color(0, 0, 0, 1));
}

TEST_F(FogTest, ARegionWithoutAMapSaysSoAndTintsNothing) {
  StartParkStory();
  GameObject& lHolder = GameObject::Create("Holder");
  Fog(lHolder, {{Id("gate"), {0, 0, 0}, {1, 1, 0}}});
  // Checked without a step, so the message has to come while the fog object is being activated.
  EXPECT_TRUE(Log().Contains("Failed to init FogRegion Region0. No current map."));
}

}  // namespace
}  // namespace park_life_test
