#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameBoardFixture.h"
#include "match3/board/NoMatchDetection.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/Match3TilePool.h"
#include "match3/board/tracks/Match3Track.h"
#include "support/CaseName.h"

namespace {
using Result = NoMatchDetection::Result;

// Every level gives every cell, so the board is the same whatever the seed; the listed cells are
// then emptied by hand (a water track keeps its gaps, and the controller is off so nothing refills).
struct SearchCase {
  const char* name;
  const char* level;
  std::vector<Vector2Int> emptied;
  Result result;
  std::vector<Vector2Int> hints;  // real cells of the move found
};
JR_CASE_PRINTS_NAME(SearchCase)

// Row 2 is a water track whose 1 has three empty cells to float through to (0,2), under the two 1s
// of the column above; the column is listed first and its own shifts find nothing.
constexpr const char* kFloatToTheColumn = R"({
  "allTracks": [
    {"trackPositions": [[0,0],[0,1]], "trackLoops": false, "classification": 0},
    {"trackPositions": [[0,2],[1,2],[2,2],[3,2],[4,2]], "trackLoops": false, "classification": 3}],
  "availableTileIds": [1, 2, 3, 4, 5], "availableTileWeight": [1, 1, 1, 1, 1],
  "existingTileCoords": [[0,0],[0,1],[0,2],[1,2],[2,2],[3,2],[4,2]],
  "existingTileIds":    [1, 1, 2, 3, 4, 1, 5]})";

// The same with a crate (not slidable) in the float's way.
constexpr const char* kCrateInTheWay = R"({
  "allTracks": [
    {"trackPositions": [[0,0],[0,1]], "trackLoops": false, "classification": 0},
    {"trackPositions": [[0,2],[1,2],[2,2],[3,2],[4,2]], "trackLoops": false, "classification": 3}],
  "availableTileIds": [1, 2, 3, 4, 5], "availableTileWeight": [1, 1, 1, 1, 1],
  "existingTileCoords": [[0,0],[0,1],[0,2],[1,2],[2,2],[3,2],[4,2]],
  "existingTileIds":    [1, 1, 2, 203, 4, 1, 5]})";

// The water track comes first and its own pushes find nothing. The bent track above it must shift one
// place toward its entrance at (0,1), and then the 1 on the water floats two cells to (0,2) under
// the pair: both at once.
constexpr const char* kShiftAndFloat = R"({
  "allTracks": [
    {"trackPositions": [[0,2],[1,2],[2,2],[3,2]], "trackLoops": false, "classification": 3},
    {"trackPositions": [[0,1],[0,0],[1,0],[2,0]], "trackLoops": false, "classification": 0}],
  "availableTileIds": [1, 2, 3, 4, 5], "availableTileWeight": [1, 1, 1, 1, 1],
  "existingTileCoords": [[0,2],[1,2],[2,2],[3,2],[0,1],[0,0],[1,0],[2,0]],
  "existingTileIds":    [2, 5, 1, 4, 3, 1, 1, 2]})";

// A ring whose 1 at (1,0) lines up with the two 1s of column 3 after one turn.
constexpr const char* kCarouselTurn = R"({
  "allTracks": [
    {"trackPositions": [[0,0],[1,0],[2,0],[2,1],[2,2],[1,2],[0,2],[0,1]], "trackLoops": false, "classification": 2},
    {"trackPositions": [[3,0],[3,1],[3,2]], "trackLoops": false, "classification": 0}],
  "availableTileIds": [1, 2, 3, 4, 5], "availableTileWeight": [1, 1, 1, 1, 1],
  "existingTileCoords": [[0,0],[1,0],[2,0],[2,1],[2,2],[1,2],[0,2],[0,1],[3,0],[3,1],[3,2]],
  "existingTileIds":    [2, 1, 3, 4, 5, 2, 3, 4, 1, 1, 2]})";

// The same ring with a crate on it: it does not turn, so there is no move.
constexpr const char* kCarouselWithACrate = R"({
  "allTracks": [
    {"trackPositions": [[0,0],[1,0],[2,0],[2,1],[2,2],[1,2],[0,2],[0,1]], "trackLoops": false, "classification": 2},
    {"trackPositions": [[3,0],[3,1],[3,2]], "trackLoops": false, "classification": 0}],
  "availableTileIds": [1, 2, 3, 4, 5], "availableTileWeight": [1, 1, 1, 1, 1],
  "existingTileCoords": [[0,0],[1,0],[2,0],[2,1],[2,2],[1,2],[0,2],[0,1],[3,0],[3,1],[3,2]],
  "existingTileIds":    [2, 1, 3, 4, 5, 203, 3, 4, 1, 1, 2]})";

const SearchCase kCases[] = {
    {"WaterFloatUnderAPair", kFloatToTheColumn, {{0, 2}, {1, 2}, {2, 2}}, Result::MatchFound,
     {{3, 2}, {0, 1}, {0, 0}}},
    {"WaterFloatBlockedByACrate", kCrateInTheWay, {{0, 2}, {2, 2}}, Result::NoMatchFound, {}},
    {"ShiftOfAnotherTrackPlusAFloat", kShiftAndFloat, {{0, 2}, {1, 2}, {0, 1}}, Result::MatchFound,
     {{0, 0}, {1, 0}, {2, 2}}},
    {"CarouselTurn", kCarouselTurn, {}, Result::MatchFound, {{1, 0}, {3, 0}, {3, 1}}},
    {"CarouselWithACrateDoesNotTurn", kCarouselWithACrate, {}, Result::NoMatchFound, {}},
};

class PossibleMoveTest : public GameBoardFixture, public ::testing::WithParamInterface<SearchCase> {
 protected:
  void Empty(Vector2Int aCell) {
    Match3Tile* lTile = board->GetGrid()->GetTileOnGrid(aCell);
    ASSERT_NE(lTile, nullptr) << aCell.x << "," << aCell.y;
    ASSERT_NE(lTile->track, nullptr);
    lTile->track->RemoveTileFromTrack(lTile);
    board->GetGrid()->RemoveTileFromGrid(aCell);
    lTile->track = nullptr;
    controller->Pools()->ReturnTile(lTile);
  }
};

TEST_P(PossibleMoveTest, FindsTheMoveOrNone) {
  const SearchCase& lCase = GetParam();
  AssembleJson(lCase.level);
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(AnyGroup().empty()) << Ids();
  controller->SetEnabled(false);  // the search alone, started by hand
  for (const Vector2Int& lCell : lCase.emptied) Empty(lCell);
  const std::string lBefore = Ids();
  NoMatchDetection* lSearch = board->NoMatchDetector();
  lSearch->StopNoMatchDetection();
  lSearch->AllowMatchDetection().RemoveLock(board->NoMatchLock());
  lSearch->StartNoMatchDetection();
  ASSERT_TRUE(StepUntil(300, [&] { return lSearch->CurrentResult() != Result::Waiting; }));
  EXPECT_EQ(lSearch->CurrentResult(), lCase.result) << lBefore;
  if (lCase.result == Result::MatchFound) {
    EXPECT_EQ(lSearch->hintTiles, lCase.hints) << lBefore;
  }
  // The real board never moved.
  EXPECT_EQ(Ids(), lBefore);
}

INSTANTIATE_TEST_SUITE_P(Search, PossibleMoveTest, ::testing::ValuesIn(kCases),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

}  // namespace
