/*
 * Checks the tile catalogue: loading the shipped one, comparing its records, laying overlay
 * catalogues over a base, and refusing bad JSON. The small helpers build catalogues by hand, with
 * the icon text serving as a mark that tells which catalogue a record came from. A catalogue keeps
 * its records both in ordered lists and in a table by id, and the tests look at both because the
 * two must agree.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/Templates.h"
#include "match3/board/data/TileDataList.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/play/boosters/BoosterTemplates.h"
#include "support/TestWorld.h"

namespace {
// A bare record with just an id and an icon; it has no template, so it suits only tests that never
// ask for one.
std::shared_ptr<TileData> Tile(int32_t aId, std::string aIcon = "") {
  auto lData = std::make_shared<TileData>();
  lData->id = aId;
  lData->icon = std::move(aIcon);
  return lData;
}

// Puts the same shared record into the list and into the table by id, as two separate records
// would let the views drift apart. Every record gets aTag as its icon.
std::shared_ptr<TileDataList> Catalogue(std::vector<int32_t> aPrimary, std::vector<int32_t> aBoosters,
                                        const char* aTag = "") {
  auto lList = std::make_shared<TileDataList>();
  for (int32_t lId : aPrimary) {
    lList->primaryTileData.push_back(Tile(lId, aTag));
    lList->tileDataById.Add(lId, lList->primaryTileData.back());
  }
  for (int32_t lId : aBoosters) {
    lList->boosterTileData.push_back(Tile(lId, aTag));
    lList->tileDataById.Add(lId, lList->boosterTileData.back());
  }
  return lList;
}

// Keeps the list's order, so comparing the result checks positions as well as membership.
std::vector<int32_t> Ids(const std::vector<std::shared_ptr<const TileData>>& aList) {
  std::vector<int32_t> lIds;
  for (const auto& lData : aList) lIds.push_back(lData->id);
  return lIds;
}
}  // namespace

class TileDataListTest : public EngineFixture {};

TEST_F(TileDataListTest, ShippedCatalogueLoadsWithTablesAndTemplates) {
  // Both registrations come before the load, because the test goes on to ask every tile record for
  // its template.
  SetBoosterTemplateRegistration(RegisterBoosterTemplates);  // the booster tiles, as in the game
  RegisterBoardTemplates();
  auto lList = TileDataList::Load(kBaseTileDataListPath);
  ASSERT_TRUE(lList);
  EXPECT_EQ(Ids(lList->primaryTileData), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Ids(lList->boosterTileData), (std::vector<int32_t>{100, 101, 102, 103, 104}));
  EXPECT_EQ(lList->boosterTileData.back()->resourceName, "Booster_Rainbow");
  EXPECT_EQ(lList->tileDataById.Count(), 22);  // with the pot of gold, the random booster and the shamrock-clover
  // The blank kind that level data marks random cells with is a kind of the catalogue, not a spawn.
  std::shared_ptr<const TileData> lBlank;
  // The id is read from a newly made board component and not written out as a number, so the test
  // follows the board if its default changes.
  ASSERT_TRUE(lList->tileDataById.TryGetValue(GameObject::Create("Board").AddComponent<Match3GameBoard>().blankId, lBlank));
  EXPECT_FALSE(lBlank->isMatchable || lBlank->isSlidable || lBlank->isExplodable);
  for (const auto& lData : lList->primaryTileData) EXPECT_NE(lData->id, lBlank->id);
  // A fountain matches as the colour it shows and takes a blast (it changes colour instead of leaving).
  std::shared_ptr<const TileData> lFountain;
  ASSERT_TRUE(lList->tileDataById.TryGetValue(202, lFountain));
  EXPECT_TRUE(lFountain->isMatchable);
  EXPECT_TRUE(lFountain->isExplodable);
  EXPECT_EQ(lList->tileModifierDataById.Count(), 4);
  EXPECT_EQ(lList->trackModifierDataById.Count(), 1);
  EXPECT_EQ(lList->tileModifierData[0]->goalId, -1);
  // Goes through the table, so boosters and extra tiles are covered along with the primary ones.
  // Each template must carry a Match3Tile whose data has the record's own id; a template bound to
  // another record would put the wrong kind of tile on the board.
  for (const auto& lPair : lList->tileDataById) {
    ASSERT_NE(lPair.Value->Template(), nullptr) << lPair.Value->templatePath;
    EXPECT_NE(lPair.Value->Template()->GetComponent<Match3Tile>(), nullptr);
    EXPECT_EQ(lPair.Value->Template()->GetComponent<Match3Tile>()->tileData->id, lPair.Value->id);
  }
  for (const auto& lData : lList->tileModifierData) EXPECT_NE(lData->Template(), nullptr);
  for (const auto& lData : lList->trackModifierData) EXPECT_NE(lData->Template(), nullptr);
  EXPECT_TRUE(Log().Texts(LogLevel::Error).empty());
}

// Two records with the same id are equal even when their other fields differ, here the icon and
// the pop sound.
TEST_F(TileDataListTest, RecordsAreEqualByIdAlone) {
  auto lA = Tile(7, "a");
  auto lB = Tile(7, "b");
  EXPECT_TRUE(lA->Equals(lB.get()));
  // Equal records must give equal hash codes, or a hashed container could hold both as different
  // keys.
  EXPECT_EQ(lA->GetHashCode(), lB->GetHashCode());
  EXPECT_FALSE(lA->Equals(nullptr));
  // The static comparison accepts null on either side: two nulls are the same, and a null never
  // equals a record.
  EXPECT_TRUE(TileData::Same(nullptr, nullptr));
  EXPECT_FALSE(TileData::Same(nullptr, lA.get()));
  EXPECT_FALSE(TileData::Same(lA.get(), nullptr));
  TrackModifierData lC, lD;
  lC.id = lD.id = 4;
  lD.popSoundKey = "other";
  EXPECT_TRUE(lC == lD);
  EXPECT_EQ(lC.GetHashCode(), lD.GetHashCode());
}

// With no overlays the result has its own lists and table but points at the base's records. An
// addition to the copy must therefore not show in the base, and it is made to both the list and
// the table so that each is checked for sharing.
TEST_F(TileDataListTest, CombineWithNoOverlayIsAnIndependentCopy) {
  auto lBase = Catalogue({1, 2}, {100});
  auto lCopy = TileDataList::CombineTileData(*lBase, {});
  EXPECT_EQ(Ids(lCopy->primaryTileData), Ids(lBase->primaryTileData));
  // This compares pointers, not ids: it is the same record object.
  EXPECT_EQ(lCopy->primaryTileData[0], lBase->primaryTileData[0]);  // records shared
  lCopy->primaryTileData.push_back(Tile(3));
  lCopy->tileDataById.Add(3, lCopy->primaryTileData.back());
  EXPECT_EQ(lBase->primaryTileData.size(), 2u);
  EXPECT_FALSE(lBase->tileDataById.ContainsKey(3));
}

// Traced on the primary tiles: the base has 1, 2, 3; the first overlay replaces 2 where it stands
// and appends 9; the second replaces 2 again. The order is then 1, 2, 3, 9, with 2 marked second
// and 9 marked first.
TEST_F(TileDataListTest, OverlaysReplaceInPlaceAppendNewAndTheLaterWins) {
  auto lBase = Catalogue({1, 2, 3}, {100, 104});
  auto lFirst = Catalogue({2, 9}, {100}, "first");
  lFirst->tileSize = {2, 2};
  auto lSecond = Catalogue({2}, {}, "second");
  lSecond->tileSize = {0.5f, 0.75f};
  lSecond->defaultTileScale = {0.9f, 0.9f, 1};
  // The order of this list is the priority, later over earlier. The pointers are raw, so the
  // shared pointers above must outlive the call.
  auto lResult = TileDataList::CombineTileData(*lBase, {lFirst.get(), lSecond.get()});

  EXPECT_EQ(Ids(lResult->primaryTileData), (std::vector<int32_t>{1, 2, 3, 9}));
  EXPECT_EQ(lResult->primaryTileData[1]->icon, "second");
  EXPECT_EQ(lResult->primaryTileData[3]->icon, "first");
  EXPECT_EQ(Ids(lResult->boosterTileData), (std::vector<int32_t>{100, 104}));
  // The second overlay has no boosters, and that leaves the first one's replacement of 100 in
  // force.
  EXPECT_EQ(lResult->boosterTileData[0]->icon, "first");
  std::shared_ptr<const TileData> lById;
  // The table must follow the lists: a replaced id gives the newest record, and an appended id can
  // be found.
  ASSERT_TRUE(lResult->tileDataById.TryGetValue(2, lById));
  EXPECT_EQ(lById->icon, "second");
  ASSERT_TRUE(lResult->tileDataById.TryGetValue(9, lById));
  // The size comes from the last overlay and is not blended with the first one's 2 by 2.
  EXPECT_EQ(lResult->tileSize, Vector2(0.5f, 0.75f));
  EXPECT_EQ(lResult->defaultTileScale, Vector3(0.9f, 0.9f, 1));
  // The base is untouched.
  EXPECT_EQ(lBase->primaryTileData[1]->icon, "");
  // Still the three primary and two booster ids; 9 went only into the result.
  EXPECT_EQ(lBase->tileDataById.Count(), 5);
}

// Each of the three loads must return nothing and add exactly one line, and the list at the end
// checks them in that order.
TEST_F(TileDataListTest, BadCataloguesLogOneLine) {
  const char* kDuplicate = R"({"primaryTileData": [{"id": 1, "template": "Tiles/Tile_Red"}],
                               "extraTileData": [{"id": 1, "template": "Tiles/Tile_Blue"}]})";
  // The two uses of id 1 sit in different sections, so ids must be unique across the whole
  // catalogue. The error names the later use.
  EXPECT_FALSE(TileDataList::FromJson(*Json::Parse(kDuplicate), "TileData/Broken"));
  const char* kNoTemplate = R"({"primaryTileData": [{"id": 1}]})";
  EXPECT_FALSE(TileDataList::FromJson(*Json::Parse(kNoTemplate), "TileData/Broken"));
  // A time no float holds would turn into infinity.
  const char* kHugeTime = R"({"primaryTileData": [{"id": 1, "template": "Tiles/Tile_Red", "prePopTime": 1e300}]})";
  // 1e300 is a valid double, so the JSON itself parses; the largest float is about 3.4e38, so the
  // value has to be checked before it is narrowed.
  EXPECT_FALSE(TileDataList::FromJson(*Json::Parse(kHugeTime), "TileData/Broken"));
  EXPECT_EQ(Log().Texts(LogLevel::Error),
            (std::vector<std::string>{"TileDataList TileData/Broken: extraTileData[0].id: 1 is used twice",
                                      "TileDataList TileData/Broken: primaryTileData[0].template: missing",
                                      "TileDataList TileData/Broken: primaryTileData[0].prePopTime: is out of the range of float"}));
}
