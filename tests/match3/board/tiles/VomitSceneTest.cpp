// The vomit meter as the BoardTest scene drives it: the facade passes pop events on, the controller
// runs the meter's upkeep before the board's, and the throws land on the board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameBoardFixture.h"
#include "match3/board/NoMatchDetection.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/VomitController.h"

namespace {
constexpr int32_t kVomitId = 204;

// The drag level of the board tests with a vomit goal: dragging column 0 up one cell pops three 5s.
constexpr const char* kVomitDragLevel = R"({
  "allTracks": [
    {"trackPositions": [[0,0],[0,1],[0,2],[0,3]], "trackLoops": true, "classification": 0},
    {"trackPositions": [[1,0],[1,1],[1,2],[1,3]], "trackLoops": false, "classification": 0},
    {"trackPositions": [[2,0],[2,1],[2,2],[2,3]], "trackLoops": false, "classification": 0}],
  "swaps": 10, "availableTileIds": [1, 2, 3, 4, 5], "availableTileWeight": [1, 1, 1, 1, 1],
  "goalIds": [204], "goalRequirements": [6],
  "existingTileCoords": [[0,0],[0,1],[0,2],[0,3],[1,0],[1,1],[1,2],[1,3],[2,0],[2,1],[2,2],[2,3]],
  "existingTileIds":    [1, 2, 3, 5, 2, 3, 5, 4, 3, 4, 5, 1]})";

class VomitSceneTest : public GameBoardFixture {
 protected:
  int VomitTilesOnBoard() const {
    std::vector<Match3Tile*> lTiles;
    board->GetBoard(lTiles);
    int lCount = 0;
    for (const Match3Tile* lTile : lTiles) lCount += lTile->Id() == kVomitId ? 1 : 0;
    return lCount;
  }
};

TEST_F(VomitSceneTest, APoppedGroupFillsTheMeterOfAVomitLevel) {
  AssembleJson(kVomitDragLevel);
  ASSERT_TRUE(Settle());
  VomitController* lVomit = controller->Vomit();
  ASSERT_NE(lVomit, nullptr);
  ASSERT_TRUE(lVomit->vomitEnabled);
  EXPECT_FLOAT_EQ(lVomit->vomitPoints, 0);
  Drag({0, 3}, {0, 2});
  ASSERT_TRUE(StepUntil(120, [&] { return facade->popped[5] == 3; }));
  ASSERT_TRUE(Settle());
  // One group, one event: the base gain, and the display caught up with it.
  EXPECT_FLOAT_EQ(lVomit->vomitPoints, lVomit->minVomitPointGain * 0.01f);
  EXPECT_FLOAT_EQ(lVomit->FillAmount(), lVomit->vomitPoints);
  EXPECT_NE(controller->StatusText().find("Vomit: 10%"), std::string::npos) << controller->StatusText();
  // At rest the cascade bonus starts again.
  Step();
  EXPECT_FLOAT_EQ(lVomit->currentVomitBonus, 0);
}

TEST_F(VomitSceneTest, LevelSpecialVomitFillsAndThrowsOntoTheBoard) {
  AssemblePack("Level_Special_Vomit");
  ASSERT_TRUE(Settle());
  VomitController* lVomit = controller->Vomit();
  ASSERT_NE(lVomit, nullptr);
  ASSERT_TRUE(lVomit->vomitEnabled);
  ASSERT_EQ(VomitTilesOnBoard(), 0);
  // Pop events, one a frame, through the facade as the board sends them (the board rests between
  // them here, so each is worth the base gain).
  int lEvents = 0;
  while (lVomit->vomitPoints < 1.0f && lEvents < 30) {
    facade->AddVomitPoints();
    facade->AddVomitPoints();  // a second pop in the same frame is the same event
    Step();
    ++lEvents;
  }
  ASSERT_GE(lVomit->vomitPoints, 1.0f);
  EXPECT_GE(lEvents, 10);
  // The display rises to full at one bar a second, spends the bar and throws.
  ASSERT_TRUE(StepUntil(120, [&] { return lVomit->spawningVomit > 0; }));
  EXPECT_LT(lVomit->vomitPoints, 1.0f);
  EXPECT_EQ(lVomit->spawningVomit, lVomit->vomitTilesToSpawn);
  // The search waits until every throw has landed.
  bool lSearchedWhileThrowing = false;
  ASSERT_TRUE(StepUntil(600, [&] {
    lSearchedWhileThrowing = lSearchedWhileThrowing || (lVomit->spawningVomit > 0 &&
                                                        board->NoMatchDetector()->CurrentResult() ==
                                                            NoMatchDetection::Result::Waiting);
    return lVomit->IsStagnant() && board->BoardIsStagnant();
  }));
  EXPECT_FALSE(lSearchedWhileThrowing);
  EXPECT_EQ(VomitTilesOnBoard(), lVomit->vomitTilesToSpawn) << Ids();
}

TEST_F(VomitSceneTest, ALevelWithoutAVomitGoalKeepsTheMeterOff) {
  AssemblePack("Level_Special_Vomit");
  ASSERT_TRUE(controller->Vomit()->vomitEnabled);
  AssemblePack("Level_Special_Water");  // the next level resets the meter
  ASSERT_TRUE(Settle());
  VomitController* lVomit = controller->Vomit();
  EXPECT_FALSE(lVomit->vomitEnabled);
  for (int i = 0; i < 10; ++i) {
    facade->AddVomitPoints();
    Step();
  }
  EXPECT_FLOAT_EQ(lVomit->vomitPoints, 0);
  EXPECT_EQ(controller->StatusText().find("Vomit"), std::string::npos);
}

}  // namespace
