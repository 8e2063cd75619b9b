// The developer panel of the level scene: made only with the development option; loads by index
// or by name as a test level; next and previous stop at the ends of the list.
#include "match3/play/debug/DebugLevelLoader.h"

#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "app/playerdata/PersistentGameData.h"
#include "app/scenes/DevelopmentMode.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/play/LevelScenes.h"
#include "match3/play/boosters/BoosterController.h"

namespace {
// The level made by LevelFixture::SetUp comes up while the development option is off, so this
// fixture switches the option on and builds the level a second time. The tests then reach the
// panel through loader, which belongs to that second level.
class DebugLevelLoaderTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    DevelopmentMode::SetEnabled(true);
    // The first level has no panel, as DebugLevelLoaderAbsent checks. It is destroyed and a frame
    // passes before the next is built, so that lookups by name or type don't meet two levels.
    GameObject::Destroy(GameObject::Find("Match3Level"));
    Step();
    base = &BuildLevel();
    // The pointers set by LevelFixture::SetUp led into the destroyed level, so each is taken again
    // from the new base.
    facade = base->publicInterface.Get();
    board = base->gameBoard.Get();
    Step();
    loader = base->DebugLoader();
    ASSERT_TRUE(loader);
  }
  void TearDown() override {
    DevelopmentMode::SetEnabled(false);
    // The option and the test level's name are kept outside the level scene, so both are reset
    // here or they could reach the next test.
    if (PersistentGameData* lData = PersistentGameData::Instance()) lData->testLevel.clear();
    LevelFixture::TearDown();
  }
  DebugLevelLoader* loader = nullptr;
};

// Built on the plain fixture, so nothing switches the option on before the level is made.
class DebugLevelLoaderAbsent : public LevelFixture {};

TEST_F(DebugLevelLoaderAbsent, APlayersRunHasNoDeveloperPanel) {
  ASSERT_FALSE(DevelopmentMode::Enabled());
  EXPECT_EQ(base->DebugLoader(), nullptr);
  EXPECT_EQ(GameObject::FindObjectOfType<DebugLevelLoader>(true), nullptr);
}

TEST_F(DebugLevelLoaderTest, ItListsTheMainSequenceAndLoadsALevelByIndexAsATestLevel) {
  EXPECT_TRUE(loader->IsInitialized());
  ASSERT_EQ(loader->IntegratedLevelNames().size(), 31u);
  EXPECT_EQ(loader->IntegratedLevelNames().front(), "Campaign_01");
  loader->OpenMenu();
  Step(3);  // the level buttons listen from the second frame
  // The buttons are named and labelled by the index counted from zero, so DebugLevel2 is the third
  // entry, Campaign_03.
  GameObject* lButton = GameObject::Find("DebugLevel2");
  ASSERT_NE(lButton, nullptr);
  EXPECT_EQ(lButton->GetTransform().Find("Label")->GetGameObject().GetComponent<Text>()->GetText(), "2 - Campaign_03");
  ASSERT_TRUE(lButton->GetComponent<Button>()->Press());
  EXPECT_EQ(base->LevelName(), "Campaign_03");
  loader->LoadLevel(4);
  EXPECT_EQ(base->LevelName(), "Campaign_05");
  EXPECT_EQ(loader->CurrentLevelNumber(), 4);
  EXPECT_EQ(PersistentGameData::Instance()->testLevel, "Campaign_05");
}

TEST_F(DebugLevelLoaderTest, ANameOutsideTheListLoadsAsLevelMinusOne) {
  // A listed name is turned back into its index, here 2. A text of digits is taken as an index, so
  // "7" gives Campaign_08. Another name still loads, but has no place in the list and reports -1.
  loader->LoadLevel(std::string("Campaign_03"));
  EXPECT_EQ(loader->CurrentLevelNumber(), 2);
  loader->LoadLevel(std::string("7"));
  EXPECT_EQ(base->LevelName(), "Campaign_08");
  loader->LoadLevel(std::string("Level_Columns"));
  ASSERT_EQ(base->LevelName(), "Level_Columns");
  EXPECT_EQ(loader->CurrentLevelNumber(), -1);
  EXPECT_EQ(PersistentGameData::Instance()->testLevel, "Level_Columns");
}

TEST_F(DebugLevelLoaderTest, NextAndPreviousStopAtTheEndsOfTheList) {
  // With 31 names the last index is 30, so next stays at 30 and previous stays at 0, with no wrap
  // to the other end. The closing step from 0 to 1 shows that next still works after a stop.
  loader->LoadLevel(30);
  loader->LoadNextLevel();
  EXPECT_EQ(loader->CurrentLevelNumber(), 30);
  loader->LoadLevel(0);
  loader->LoadPreviousLevel();
  EXPECT_EQ(loader->CurrentLevelNumber(), 0);
  loader->LoadNextLevel();
  EXPECT_EQ(base->LevelName(), "Campaign_02");
}

TEST_F(DebugLevelLoaderTest, TheMenuOpensOnlyOnceInitialized) {
  loader->OpenMenu();
  EXPECT_TRUE(GameObject::Find("DebugLevels"));
  loader->CloseMenu();
  EXPECT_FALSE(GameObject::Find("DebugLevels"));
}
// Key 6 and the panel's button each put two rainbow tiles side by side on the board.
std::vector<Vector2Int> RainbowCells(Match3Base& aBase) {
  std::vector<Vector2Int> lCells;
  std::vector<Match3Tile*> lTiles;
  aBase.Grid()->GetAllTilesOnGrid(lTiles);
  // The id is asked of the booster controller, so the tests hold no number of their own for it.
  const int32_t lRainbow = aBase.boosterController.Get()->RainbowId();
  for (Match3Tile* lTile : lTiles)
    if (lTile && lTile->Id() == lRainbow) lCells.push_back(lTile->coords);
  return lCells;
}

// The cells may come in either order, so they are sorted by x first: (4,2) and (3,2) give left
// (3,2), and right must equal (4,2). Two cells in one column fail, as their x is the same.
void ExpectOnePairSideBySide(const std::vector<Vector2Int>& aCells) {
  ASSERT_EQ(aCells.size(), 2u);
  const Vector2Int lLeft = aCells[0].x < aCells[1].x ? aCells[0] : aCells[1];
  const Vector2Int lRight = aCells[0].x < aCells[1].x ? aCells[1] : aCells[0];
  EXPECT_EQ(lRight, lLeft + Vector2Int(1, 0));
}

TEST_F(DebugLevelLoaderTest, KeySixPutsTwoRainbowTilesSideBySide) {
  Play(kDragLevel);
  // The drag level gives every cell an ordinary tile, so rainbow tiles found later come from the
  // key.
  ASSERT_TRUE(RainbowCells(*base).empty());
  World().Input().KeyDown(KeyCode::Alpha6);
  Step();
  World().Input().KeyUp(KeyCode::Alpha6);
  Step();
  ExpectOnePairSideBySide(RainbowCells(*base));
}

TEST_F(DebugLevelLoaderTest, TheDoubleRainbowButtonDoesTheSame) {
  Play(kDragLevel);
  loader->OpenMenu();
  GameObject* lButton = GameObject::Find("DebugDoubleRainbow");
  ASSERT_TRUE(lButton);
  ASSERT_TRUE(lButton->GetComponent<Button>()->Press());
  // No frame is stepped after the press: the button places the tiles within the call, while the
  // key needs a frame to be read.
  ExpectOnePairSideBySide(RainbowCells(*base));
}
}  // namespace
