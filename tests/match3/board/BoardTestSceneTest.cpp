// The BoardTest developer scene's own duties: when it shuffles, the tutorial weight aids over several
// builds, the read-out of a board anywhere on the grid, and the blank cells of level data.
#include <string>

#include <gtest/gtest.h>

#include "GameBoardFixture.h"
#include "engine/Log.h"
#include "match3/board/NoMatchDetection.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/Match3TilePool.h"
#include "match3/board/tracks/Match3Track.h"

namespace {
class BoardTestSceneTest : public GameBoardFixture {};

TEST_F(BoardTestSceneTest, AStuckBoardIsNotShuffledUnderAHeldTileButOnceItIsLetGo) {
  AssemblePack("Level_Stuck");
  ASSERT_TRUE(Settle());
  // The player holds a tile while the search finds no move.
  World().Input().PointerDown(ScreenOf(Vector2Int(0, 1)));
  ASSERT_TRUE(StepUntil(600, [&] { return board->NoMatchDetector()->NoMatchDetected(); }) || controller->Shuffles() > 0);
  StepSeconds(1);
  EXPECT_TRUE(board->IsSliding());
  EXPECT_EQ(controller->Shuffles(), 0) << "the scene shuffled under a held tile";
  World().Input().PointerUp(ScreenOf(Vector2Int(0, 1)));
  EXPECT_TRUE(StepUntil(600, [&] { return controller->Shuffles() == 1; }));
}

constexpr const char* kWeightsA = R"({
  "allTracks": [{"trackPositions": [[0,0],[0,1],[0,2]], "trackLoops": false, "classification": 0}],
  "availableTileIds": [1, 2, 3], "availableTileWeight": [5, 6, 7]})";
constexpr const char* kWeightsB = R"({
  "allTracks": [{"trackPositions": [[0,0],[0,1],[0,2]], "trackLoops": false, "classification": 0}],
  "availableTileIds": [2, 4, 5, 6], "availableTileWeight": [1, 2, 3, 4]})";

TEST_F(BoardTestSceneTest, TheWeightAidsRestoreTheLevelBuiltLast) {
  AssembleJson(kWeightsA);
  AssembleJson(kWeightsB);
  EXPECT_EQ(board->CachedTileAllows(), (std::vector<int32_t>{2, 4, 5, 6}));
  EXPECT_EQ(board->CachedTileWeights(), (std::vector<int32_t>{1, 2, 3, 4}));
  board->NormalizeTilePoolWeights();
  board->ResetTilePoolsToCachedWeights();
  // Only the second level's ids spawn after the aids.
  for (int i = 0; i < 200; ++i) {
    Match3Tile* lTile = controller->Pools()->SpawnRandomTile(true);
    ASSERT_NE(lTile, nullptr);
    EXPECT_NE(lTile->Id(), 1);
    EXPECT_NE(lTile->Id(), 3);
    controller->Pools()->ReturnTile(lTile);
  }
}

TEST_F(BoardTestSceneTest, TheReadOutOfABoardFarFromTheOriginShowsOnlyItsOwnRows) {
  AssembleJson(R"({
    "allTracks": [{"trackPositions": [[3000,2000],[3000,2001],[3000,2002]], "trackLoops": false, "classification": 0},
                  {"trackPositions": [[3001,2000],[3001,2001],[3001,2002]], "trackLoops": false, "classification": 0}],
    "availableTileIds": [1, 2, 3, 4], "availableTileWeight": [1, 1, 1, 1]})");
  ASSERT_TRUE(Settle());
  const std::string lText = controller->StatusText();
  size_t lRows = 0;
  for (size_t i = lText.find("\nRow "); i != std::string::npos; i = lText.find("\nRow ", i + 1)) ++lRows;
  EXPECT_EQ(lRows, 3u) << lText.substr(0, 300);
  EXPECT_NE(lText.find("\nRow 2000: "), std::string::npos) << lText.substr(0, 300);
  const size_t lLine = lText.find("\nRow 2001: ");
  ASSERT_NE(lLine, std::string::npos);
  const std::string lRow = lText.substr(lLine + 11, lText.find('\n', lLine + 1) - lLine - 11);
  EXPECT_EQ(std::count(lRow.begin(), lRow.end(), ' '), 1) << lRow;  // two cells: the board's columns
  // A second build on the same board clears the far board without walking from the origin.
  AssembleJson(kWeightsA);
  EXPECT_EQ(board->GetGrid()->GetTileOnGrid(3000, 2000), nullptr);
}

// A water row whose middle cell is marked blank, and a column whose top cell is.
constexpr const char* kBlanks = R"({
  "allTracks": [{"trackPositions": [[0,0],[1,0],[2,0]], "trackLoops": false, "classification": 3},
                {"trackPositions": [[0,1],[0,2],[0,3]], "trackLoops": false, "classification": 0}],
  "availableTileIds": [1, 2, 3, 4], "availableTileWeight": [1, 1, 1, 1],
  "existingTileCoords": [[1,0],[0,1]], "existingTileIds": [0, 0]})";

TEST_F(BoardTestSceneTest, ABlankOnWaterStaysEmptyAndABlankElsewhereIsFilledWithoutAnError) {
  for (int lBuild = 0; lBuild < 20; ++lBuild) {
    AssembleJson(kBlanks);
    EXPECT_EQ(board->GetGrid()->GetTileOnGrid(1, 0), nullptr) << "build " << lBuild;
    Match3Tile* lTop = board->GetGrid()->GetTileOnGrid(0, 1);
    ASSERT_TRUE(lTop || board->Tracks()[1]->TileCount() > 0);
    for (Match3Tile* lTile : board->Tracks()[1]->TilesOnTrack()) EXPECT_NE(lTile->Id(), board->blankId);
  }
  EXPECT_TRUE(Log().Texts(LogLevel::Error).empty()) << Log().Texts(LogLevel::Error).front();
}
}  // namespace
