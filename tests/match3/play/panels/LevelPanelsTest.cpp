// The goals' names on the level's panels: every picture a goal can show has a name in each of the
// game's six languages, and a picture the table lacks is named after its sprite.
#include <string>

#include <gtest/gtest.h>

#include "app/localization/TranslationContainer.h"
#include "match3/board/Templates.h"
#include "match3/board/data/TileData.h"
#include "match3/board/data/TileDataList.h"
#include "match3/board/data/TileModifierData.h"
#include "match3/board/data/TrackModifierData.h"
#include "match3/play/panels/LevelPanels.h"
#include "support/TestWorld.h"

class LevelPanelsTest : public EngineFixture {};

TEST_F(LevelPanelsTest, EveryGoalPictureIsNamedInEveryLanguage) {
  const auto lList = TileDataList::Load(kBaseTileDataListPath);
  ASSERT_TRUE(lList);
  std::vector<std::string> lIcons;
  for (const auto* lTiles : {&lList->primaryTileData, &lList->extraTileData, &lList->boosterTileData})
    for (const auto& lTile : *lTiles)
      if (lTile && !lTile->icon.empty()) lIcons.push_back(lTile->icon);
  for (const auto& lModifier : lList->tileModifierData)
    if (lModifier && !lModifier->Icon().empty()) lIcons.push_back(lModifier->Icon());
  for (const auto& lModifier : lList->trackModifierData)
    if (lModifier && !lModifier->Icon().empty()) lIcons.push_back(lModifier->Icon());
  ASSERT_GE(lIcons.size(), 20u);
  for (const char* lLanguage : {"en", "fr", "it", "de", "es", "nl"}) {
    const TranslationContainer lNames(kGoalNamesTable, std::string_view(lLanguage));
    for (const std::string& lIcon : lIcons)
      EXPECT_TRUE(lNames.Contains(lIcon) && !lNames.Item(lIcon).empty()) << lIcon << " in " << lLanguage;
  }
  EXPECT_EQ(PictureCaption("Tile_Red"), "Red");
  EXPECT_EQ(PictureCaption("Extra_Some_New_Thing"), "Some New Thing");
}
