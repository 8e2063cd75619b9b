/*
 * Plays whole boards through the fixture and checks what they come to: filling, camera, borders,
 * drags, taps, the move search, shuffles, boosters and repeatability. A test builds a level from
 * the pack or from JSON, runs frames with Settle, Step or StepUntil, then compares Ids, the tiles
 * on the grid and the counts kept by the facade. Board and facade are kept across rebuilds inside
 * a test, so the loops over seeds set the random state and clear popped before they judge a board.
 * Where chance would blur a result, the JSON lists the tiles itself.
 */
#include <gtest/gtest.h>

#include <set>

#include "GameBoardFixture.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "match3/board/BoardScenes.h"
#include "match3/board/NoMatchDetection.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/Match3TilePool.h"
#include "support/CaseName.h"

namespace {
constexpr int kSeeds = 50;

// Column 0 loops; the column of 5 at its bottom lines up with the two 5s of row 2 when dragged up
// one cell. Every cell is given, so the board is the same whatever the seed.
constexpr const char* kDragLevel = R"({
  "allTracks": [
    {"trackPositions": [[0,0],[0,1],[0,2],[0,3]], "trackLoops": true, "classification": 0},
    {"trackPositions": [[1,0],[1,1],[1,2],[1,3]], "trackLoops": false, "classification": 0},
    {"trackPositions": [[2,0],[2,1],[2,2],[2,3]], "trackLoops": false, "classification": 0}],
  "swaps": 10, "availableTileIds": [1, 2, 3, 4, 5], "availableTileWeight": [1, 1, 1, 1, 1],
  "existingTileCoords": [[0,0],[0,1],[0,2],[0,3],[1,0],[1,1],[1,2],[1,3],[2,0],[2,1],[2,2],[2,3]],
  "existingTileIds":    [1, 2, 3, 5, 2, 3, 5, 4, 3, 4, 5, 1]})";

// Asks for index 0, 1, 2 and so on until the sequence returns nothing. The failing last ask is
// needed: it writes the log line that the pack test looks for, which with eight names ends in
// "Level_8".
std::vector<std::string> PackLevels() {
  std::vector<std::string> lNames;
  for (int i = 0;; ++i) {
    auto lName = LevelNameInSequence(kBoardTestDefaultSequence, i);
    if (!lName) break;
    lNames.push_back(*lName);
  }
  return lNames;
}

class GameBoardTest : public GameBoardFixture {};

TEST_F(GameBoardTest, EveryPackLevelAssemblesWithoutAGroupOverManySeeds) {
  // Cleared before PackLevels runs, so the message checked at the end comes from this walk through
  // the sequence.
  Log().Clear();
  const auto lNames = PackLevels();
  // Guards against an empty or shortened list, with which the loops below would pass without
  // testing much.
  ASSERT_GE(lNames.size(), 8u);
  for (const std::string& lName : lNames) {
    for (uint32_t lSeed = 1; lSeed <= kSeeds; ++lSeed) {
      // The seed must be set before the level is built, because the fill draws its tiles from this
      // random state.
      Random::InitState(lSeed);
      // The counts would otherwise carry over from the seed before, and a pop would be blamed on
      // the wrong board.
      facade->popped.clear();
      AssemblePack(lName);
      ASSERT_TRUE(Settle()) << lName << " seed " << lSeed;
      // Two different failures: popped shows a group that formed and went while the board settled,
      // AnyGroup one that is still lying there.
      EXPECT_TRUE(facade->popped.empty()) << lName << " seed " << lSeed << "\n" << Ids();
      EXPECT_TRUE(AnyGroup().empty()) << lName << " seed " << lSeed << "\n" << Ids();
    }
  }
  // The sequence's last element is followed by none.
  EXPECT_TRUE(Log().ContainsPart("has no level in element Level_" + std::to_string(lNames.size())));
}

TEST_F(GameBoardTest, ATooNarrowLevelStillFillsEveryCellAfterTheDrawCap) {
  // One id allowed: every draw makes a group, so the fill gives up drawing and keeps the last tile.
  AssembleJson(R"({"allTracks": [{"trackPositions": [[0,0],[0,1],[0,2],[0,3],[0,4]], "trackLoops": false,
                   "classification": 0}], "availableTileIds": [1], "availableTileWeight": [1]})");
  // Counted straight after assembly, without Settle: the five cells of the one track must already
  // have their tiles.
  int lTiles = 0;
  for (const auto& lTrack : board->Tracks()) lTiles += lTrack->TileCount();
  EXPECT_EQ(lTiles, 5);
}

TEST_F(GameBoardTest, TilesRefusedByAnOccupiedCellGoBackToTheirPool) {
  // Two extra tiles for one cell: the second is refused. Rebuilding must not make new tiles each time.
  const char* kLevel = R"({"allTracks": [{"trackPositions": [[0,0],[0,1]], "trackLoops": false, "classification": 0}],
      "availableTileIds": [1, 2], "availableTileWeight": [1, 1],
      "extraTileCoords": [[2,0],[2,0]], "extraTileIds": [203, 203],
      "existingTileCoords": [[3,0],[3,0]], "existingTileIds": [4, 4]})";
  AssembleJson(kLevel);
  AssembleJson(kLevel);
  // The baseline is taken after the second build, the first one that can reuse tiles of an earlier
  // build. The four builds that follow must not raise it; losing a single tile per build would add
  // four.
  const size_t lAfterTwo = GameObject::FindObjectsOfType<Match3Tile>(true).size();
  for (int i = 0; i < 4; ++i) AssembleJson(kLevel);
  EXPECT_EQ(GameObject::FindObjectsOfType<Match3Tile>(true).size(), lAfterTwo);
}

TEST_F(GameBoardTest, CameraFitMatchesTheWorkedExample) {
  std::string lTracks;
  for (int x = 0; x < 7; ++x) {
    lTracks += x ? "," : "";
    lTracks += "{\"trackPositions\": [";
    // Gives column x its nine cells, [x,0] to [x,8]. The std::string in the middle turns the +
    // into string joining, since two character pointers cannot be added.
    for (int y = 0; y < 9; ++y) lTracks += (y ? "," : "") + std::string("[") + std::to_string(x) + "," + std::to_string(y) + "]";
    lTracks += "], \"trackLoops\": false, \"classification\": 0}";
  }
  const std::string lLevel = "{\"allTracks\": [" + lTracks + "]}";
  Screen::SetSize(1080, 1920);
  AssembleJson(lLevel);
  Camera* lCamera = Camera::Main();
  EXPECT_EQ(board->BottomRightCoords(), Vector2Int(6, 8));
  // The middle of 7 columns and 9 rows: 7 / 2 = 3.5 across and 9 / 2 = 4.5 down, negative because
  // rows grow toward lower world y.
  EXPECT_TRUE(Vec::Approximately(lCamera->GetTransform().Position(), Vector3(3.5f, -4.5f, -10)));
  // The 8 and 11 are the 7 columns plus one and the 9 rows plus two; 0.5625 is 1080 / 1920. The
  // width decides here: half of 8 is 4, and 4 / 0.5625 = 7.11, more than the 5.5 that the height
  // alone needs.
  EXPECT_NEAR(lCamera->orthographicSize, (8.0f / 11.0f) / 0.5625f * 5.5f, 1e-4f);
  EXPECT_NEAR(lCamera->orthographicSize, 7.11f, 0.01f);
  // A very wide screen fits the height.
  Screen::SetSize(4000, 1000);
  ASSERT_TRUE(Settle());
  AssembleJson(lLevel);
  // At 4000 by 1000 the width would need just 4 / 4 = 1, so half the height, 11 / 2 = 5.5, wins.
  EXPECT_FLOAT_EQ(lCamera->orthographicSize, 5.5f);
  // The screen size is set through a static call and not through the board, so it is put back to
  // portrait for what runs next.
  Screen::SetSize(1080, 1920);
}

// One board shape and the border around it. An expected name is the sprite's ending after
// "Background_Border", and its cell may lie outside the board, hence coordinates of -1.
struct BorderCase {
  const char* name;
  std::vector<Vector2Int> cells;
  std::vector<std::pair<std::string, Vector2Int>> expected;  // pieces that must be there
  std::vector<Vector2Int> bare;                              // cells with no border piece at all
};
JR_CASE_PRINTS_NAME(BorderCase)

class BoardBorders : public GameBoardFixture, public ::testing::WithParamInterface<BorderCase> {};

TEST_P(BoardBorders, PiecesSitOnTheOpenCellsAroundTheBoard) {
  const BorderCase& lCase = GetParam();
  std::string lCoords, lIds;
  for (const Vector2Int& c : lCase.cells) {
    lCoords += (lCoords.empty() ? "" : ",") + std::string("[") + std::to_string(c.x) + "," + std::to_string(c.y) + "]";
    lIds += (lIds.empty() ? "" : ",") + std::string("203");
  }
  // No tracks at all: the board's shape comes from the extra tiles alone, so a case can describe
  // any set of cells, even separate ones.
  AssembleJson("{\"allTracks\": [], \"extraTileCoords\": [" + lCoords + "], \"extraTileIds\": [" + lIds + "]}");
  // Keyed by sprite and cell together, because one open cell can hold several pieces: in
  // GapBetween the cell (0, 1) has both a bottom and a top edge.
  std::set<std::pair<std::string, std::pair<int, int>>> lPieces;
  std::set<std::pair<int, int>> lBordered;
  Transform& lBorders = board->BorderParent()->GetTransform();
  for (int i = 0; i < lBorders.ChildCount(); ++i) {
    GameObject& lPiece = lBorders.GetChild(i)->GetGameObject();
    const std::string lSprite = lPiece.GetComponent<SpriteRenderer>()->GetSprite();
    const Vector3 p = lPiece.GetTransform().Position();
    // World position back to cell: y changes sign, so (1, -2) is cell (1, 2). Rounding matters,
    // since a plain cast would turn 0.9999 into 0.
    const std::pair<int, int> lCell{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(-p.y))};
    lPieces.insert({lSprite, lCell});
    // The ground sprite hangs under the same parent as the border. It stays in lPieces for the
    // last check but must not make a board cell count as bordered.
    if (lSprite != "Cell_Asphalt") lBordered.insert(lCell);
  }
  for (const auto& [lName, lCell] : lCase.expected)
    EXPECT_TRUE(lPieces.count({"Background_Border" + lName, {lCell.x, lCell.y}})) << lName << " at " << lCell.x << "," << lCell.y;
  for (const Vector2Int& lCell : lCase.bare) EXPECT_FALSE(lBordered.count({lCell.x, lCell.y})) << lCell.x << "," << lCell.y;
  for (const Vector2Int& lCell : lCase.cells) EXPECT_TRUE(lPieces.count({"Cell_Asphalt", {lCell.x, lCell.y}}));
}

// A piece is named after the side of the board it lies on: right of the single cell (0, 0) is
// StraightRight at (1, 0). With a second cell beside it the right-hand corners move from x = 1 to
// x = 2. In the L shape the open cell (1, 1) touches the board above and to its left, which calls
// for an inner corner.
INSTANTIATE_TEST_SUITE_P(
    Framing, BoardBorders,
    ::testing::Values(
        BorderCase{"OneCell", {{0, 0}},
                   {{"StraightRight", {1, 0}}, {"StraightLeft", {-1, 0}}, {"StraightBottom", {0, 1}},
                    {"StraightTop", {0, -1}}, {"CornerOuterTopLeft", {-1, -1}}, {"CornerOuterTopRight", {1, -1}},
                    {"CornerOuterBottomLeft", {-1, 1}}, {"CornerOuterBottomRight", {1, 1}}},
                   {}},
        BorderCase{"TwoSideBySide", {{0, 0}, {1, 0}},
                   {{"CornerOuterTopLeft", {-1, -1}}, {"CornerOuterTopRight", {2, -1}},
                    {"CornerOuterBottomLeft", {-1, 1}}, {"CornerOuterBottomRight", {2, 1}}},
                   {}},
        BorderCase{"InnerCorner", {{0, 0}, {1, 0}, {0, 1}}, {{"CornerInnerBottomRight", {1, 1}}}, {}},
        BorderCase{"GapBetween", {{0, 0}, {0, 2}}, {{"StraightBottom", {0, 1}}, {"StraightTop", {0, 1}}}, {}}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(GameBoardTest, ADragThatLinesUpAGroupCommitsCostsOneSwapPopsOnTheTimersAndCascades) {
  AssembleJson(kDragLevel);
  ASSERT_TRUE(Settle());
  // The numbers below depend on this layout, so the test stops here if the board did not start as
  // written.
  ASSERT_EQ(Ids(), "1 2 3\n2 3 4\n3 5 5\n5 4 1\n");
  const int lSwaps = facade->swaps;
  // Set to something other than 0 so that the reset by a committed move can be seen.
  facade->shuffleCount = 2;
  // Column 0 goes up one cell and wraps: 1 2 3 5 becomes 2 3 5 1. Row 2 then reads 5 5 5, and no
  // other row or column has three alike.
  Drag({0, 3}, {0, 2});
  EXPECT_EQ(facade->swaps, lSwaps - 1);
  EXPECT_EQ(facade->shuffleCount, 0);
  // The group pops when the chain comes to rest: counted at once, off the grid after the pre-pop time.
  ASSERT_TRUE(StepUntil(120, [&] { return facade->popped[5] == 3; }));
  // The pops are already counted while their tiles are still going, so the board must not yet call
  // itself at rest.
  EXPECT_GT(board->PoppingTiles(), 0);
  EXPECT_FALSE(board->BoardIsStagnant());
  StepSeconds(0.2);
  for (int x = 0; x < 3; ++x) {
    Match3Tile* lTile = board->GetGrid()->GetTileOnGrid(x, 2);
    // The cell may by now be empty or hold a tile that moved in, even another 5. What may not be
    // there is a 5 still being destroyed.
    EXPECT_TRUE(!lTile || lTile->Id() != 5 || lTile->state != TileState::Destroying) << x;
  }
  ASSERT_TRUE(Settle());
  EXPECT_EQ(board->PoppingTiles(), 0);
  // Tiles that come in later may form more groups of 5s, so the total is held to a multiple of
  // three and not to exactly 3.
  EXPECT_EQ(facade->popped[5] % 3, 0);
  EXPECT_TRUE(AnyGroup().empty()) << Ids();
  // Lists and records all went back to their pools.
  EXPECT_EQ(board->FreeMatchLists(), board->MatchListCount());
  // As many free as exist means that none is still held by a finished match.
  EXPECT_EQ(board->FreeAdjacentRecords(), board->AdjacentRecordCount());
}

TEST_F(GameBoardTest, ADragWithoutAGroupTravelsBackAtNoCost) {
  AssembleJson(kDragLevel);
  ASSERT_TRUE(Settle());
  const std::string lBefore = Ids();
  const int lSwaps = facade->swaps;
  // Column 0 down one cell gives 5 1 2 3, and the rows become 5 2 3, 1 3 4, 2 5 5 and 3 4 1: no
  // three alike, so the chain has to return.
  Drag({0, 1}, {0, 2});
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Ids(), lBefore);
  EXPECT_EQ(facade->swaps, lSwaps);
  EXPECT_TRUE(facade->popped.empty());
}

TEST_F(GameBoardTest, ATapIsNoMoveAndLeavesTheChainWhereItWas) {
  AssembleJson(kDragLevel);
  ASSERT_TRUE(Settle());
  const std::string lBefore = Ids();
  const int lSwaps = facade->swaps;
  Tap({1, 1});
  // Asked before any settling: the release itself must have ended the hold, without leaving a
  // slide to play out.
  EXPECT_FALSE(board->IsSliding());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Ids(), lBefore);
  EXPECT_EQ(facade->swaps, lSwaps);
}

TEST_F(GameBoardTest, TheSearchGivesTheRealCellsOfAMove) {
  AssembleJson(kDragLevel);
  ASSERT_TRUE(Settle());
  NoMatchDetection* lSearch = board->NoMatchDetector();
  controller->SetEnabled(false);  // the search alone, started by hand
  // The order matters: with the controller off, end any search already under way, then take away
  // the board's lock, then start. A start while the lock is held would not give this test its own
  // search.
  lSearch->StopNoMatchDetection();
  lSearch->AllowMatchDetection().RemoveLock(board->NoMatchLock());
  lSearch->StartNoMatchDetection();
  // The search spreads its work over frames, so its result is polled until it leaves Waiting.
  ASSERT_TRUE(StepUntil(200, [&] { return lSearch->CurrentResult() != NoMatchDetection::Result::Waiting; }));
  ASSERT_EQ(lSearch->CurrentResult(), NoMatchDetection::Result::MatchFound);
  // These are the cells where the tiles rest now, the moving tile first. The 5 is named at (0, 3),
  // where a player would grab it, and not at (0, 2), where it would complete the row.
  EXPECT_EQ(lSearch->hintTiles, (std::vector<Vector2Int>{{0, 3}, {1, 2}, {2, 2}}));
  EXPECT_TRUE(Log().Contains("Match Found: (0, 3), (1, 2), (2, 2), "));
  // The board itself did not move, and a finished search is not repeated until the board changes.
  EXPECT_EQ(Ids(), "1 2 3\n2 3 4\n3 5 5\n5 4 1\n");
  // No frame is stepped after this call, so a search that began anew would show up as Waiting.
  lSearch->StartNoMatchDetection();
  EXPECT_EQ(lSearch->CurrentResult(), NoMatchDetection::Result::MatchFound);
}

TEST_F(GameBoardTest, AStoppedSearchLeavesNoTraceInTheDetectionLayer) {
  AssemblePack("Level_Busy");
  ASSERT_TRUE(Settle());
  controller->SetEnabled(false);
  NoMatchDetection* lSearch = board->NoMatchDetector();
  lSearch->StopNoMatchDetection();
  lSearch->AllowMatchDetection().RemoveLock(board->NoMatchLock());
  lSearch->StartNoMatchDetection();
  // Three frames let the search get under way, so that the stop has work to clear up.
  Step(3);
  lSearch->StopNoMatchDetection();
  EXPECT_EQ(lSearch->CurrentResult(), NoMatchDetection::Result::Stopped);
  // The search has a grid layer of its own beside the real one. A tile left behind there could
  // mislead the next search, so all 81 cells of the 9 by 9 area are looked at.
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) EXPECT_EQ(board->GetGrid()->GetTileOnDetectionGrid(x, y), nullptr);
}

TEST_F(GameBoardTest, AStuckBoardIsFoundAndReshuffledWithoutAGroup) {
  AssemblePack("Level_Stuck");
  // Waits for the controller to act by itself; the test never calls Shuffle here.
  ASSERT_TRUE(StepUntil(600, [&] { return controller->Shuffles() >= 1; }));
  EXPECT_TRUE(Log().Contains("No matches detected"));
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(facade->popped.empty());
  EXPECT_TRUE(AnyGroup().empty()) << Ids();
}

TEST_F(GameBoardTest, AShuffleKeepsBoostersAndModifiedTilesAndLeavesNoGroup) {
  for (uint32_t lSeed = 1; lSeed <= 100; ++lSeed) {
    Random::InitState(lSeed);
    AssemblePack("Level_Columns");
    ASSERT_TRUE(Settle());
    // 100 is a booster's id, placed in the cell (3, 3) of a settled board. The tile is fetched
    // again afterwards because the replacement may be a different object.
    ASSERT_TRUE(facade->ReplaceTileWithBooster(100, {3, 3}));
    Match3Tile* lBooster = board->GetGrid()->GetTileOnGrid(3, 3);
    Match3Tile* lCaged = board->GetGrid()->GetTileOnGrid(1, 5);
    Match3TileModifier* lCage = controller->Pools()->SpawnTileModifier(300);
    ASSERT_TRUE(lCage);
    lCaged->AttachModifier(lCage);
    // Cleared after the preparations, so that only pops from the shuffle onward count.
    facade->popped.clear();
    board->Shuffle();
    ASSERT_TRUE(Settle()) << lSeed;
    // Pointers are compared, not ids: the very same tile must still be in its cell, not another
    // one that looks alike.
    EXPECT_EQ(board->GetGrid()->GetTileOnGrid(3, 3), lBooster) << lSeed;
    EXPECT_EQ(board->GetGrid()->GetTileOnGrid(1, 5), lCaged) << lSeed;
    EXPECT_TRUE(facade->popped.empty()) << lSeed << "\n" << Ids();
    EXPECT_TRUE(AnyGroup().empty()) << lSeed << "\n" << Ids();
  }
}

TEST_F(GameBoardTest, TheSameSeedAndDragsGiveTheSameBoardFrameForFrame) {
  // One complete run, from seed to recorded frames. It notes 60 frames after the build and 20
  // after each of the nine drags, 240 in all; the frames inside Drag are played but not noted.
  const auto lPlay = [&] {
    std::vector<std::string> lFrames;
    Random::InitState(77);
    AssemblePack("Level_Busy");
    // Recording starts without Settle, so the tiles' arrival is compared too and not just the
    // finished board.
    for (int i = 0; i < 60; ++i) {
      Step();
      lFrames.push_back(Ids());
    }
    for (int lColumn = 0; lColumn < 9; ++lColumn) {
      Drag({lColumn, 4}, {lColumn, 6}, 6);
      for (int i = 0; i < 20; ++i) {
        Step();
        lFrames.push_back(Ids());
      }
    }
    return lFrames;
  };
  const auto lFirst = lPlay();
  // Lets the first run come to rest before the same board is built again. Anything the first run
  // left behind that influences play would show as a difference in the second.
  ASSERT_TRUE(Settle());
  const auto lSecond = lPlay();
  ASSERT_EQ(lFirst.size(), lSecond.size());
  // Stops at the first frame that differs, since the later ones would mostly differ as a
  // consequence.
  for (size_t i = 0; i < lFirst.size(); ++i) ASSERT_EQ(lFirst[i], lSecond[i]) << "frame " << i;
}
}  // namespace

namespace {
// A row of aCount tiles of id 1 without any track: a ready group that the tests set off with
// CheckForMatch, and whose cells stay empty once popped. aMore goes in before the closing brace
// and so has to begin with a comma.
std::string ExtraRow(int aCount, const std::string& aMore = "") {
  std::string lCoords, lIds;
  for (int x = 0; x < aCount; ++x) {
    lCoords += (x ? "," : "") + std::string("[") + std::to_string(x) + ",0]";
    lIds += (x ? "," : "") + std::string("1");
  }
  return "{\"allTracks\": [], \"extraTileCoords\": [" + lCoords + "], \"extraTileIds\": [" + lIds + "]" + aMore + "}";
}

TEST_F(GameBoardTest, APopTakenOverOnATileWithoutATrackLeavesItRestingInPlace) {
  AssembleJson(ExtraRow(3, R"(, "modifierCoords": [[0,0]], "modifierIds": [300])"));
  Match3Tile* lCaged = board->GetGrid()->GetTileOnGrid(0, 0);
  // The case needs a tile with a modifier and no track; without either, the checks below would
  // prove something else.
  ASSERT_TRUE(lCaged && lCaged->Modifier() && !lCaged->track);
  // Started from the plain neighbour, so the tile with the modifier is drawn in as a member of the
  // group.
  board->CheckForMatch(board->GetGrid()->GetTileOnGrid(1, 0));
  Step();  // the frame step puts the taken-over tile back to rest
  EXPECT_EQ(lCaged->state, TileState::None);
  EXPECT_EQ(board->GetGrid()->GetTileOnGrid(0, 0), lCaged);
  ASSERT_TRUE(StepUntil(120, [&] { return board->PoppingTiles() == 0; }));
  // The neighbour did pop, which shows that the match ran and that the modifier alone kept the
  // first tile.
  EXPECT_EQ(board->GetGrid()->GetTileOnGrid(1, 0), nullptr);
}

struct BoosterCase {
  const char* name;
  int groupSize;
  const char* allowed;  // allowedBoostersInGame as JSON
  int32_t expected;     // the booster left in the first tile's cell; -1 none
};
JR_CASE_PRINTS_NAME(BoosterCase)

class BoosterAward : public GameBoardFixture, public ::testing::WithParamInterface<BoosterCase> {};

TEST_P(BoosterAward, TheGroupsFirstTileBecomesTheAllowedBoosterAtOrBelowItsSize) {
  const BoosterCase& lCase = GetParam();
  // With a threshold of 4 the starting entry is the group size less 4, and the ids count up from
  // 100. Six tiles start at entry 2, or 102; if that is not allowed, entry 1 gives 101, then entry
  // 0 gives 100. Nine would start at entry 5 but is held to 103.
  board->boosterTileThreshold = 4;
  AssembleJson(ExtraRow(lCase.groupSize, std::string(", \"allowedBoostersInGame\": ") + lCase.allowed));
  // The match starts at (0, 0), which makes that tile the group's first and its cell the place
  // where the booster is left.
  board->CheckForMatch(board->GetGrid()->GetTileOnGrid(0, 0));
  ASSERT_TRUE(StepUntil(120, [&] { return board->PoppingTiles() == 0; }));
  Match3Tile* lLeft = board->GetGrid()->GetTileOnGrid(0, 0);
  // An empty cell reads as -1, so cases with and without a booster share one check.
  EXPECT_EQ(lLeft ? lLeft->Id() : -1, lCase.expected);
  EXPECT_EQ(board->GetGrid()->GetTileOnGrid(1, 0), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Matching, BoosterAward,
    ::testing::Values(BoosterCase{"ThreePopsPlain", 3, "[true, true, true, true, true]", -1},
                      BoosterCase{"FourGivesTheFirstEvenWhenDisallowed", 4, "[false, false, false, false, false]", 100},
                      BoosterCase{"SixWalksDownToAnAllowedOne", 6, "[true, true, false, true, true]", 101},
                      BoosterCase{"SixWalksDownToTheFirst", 6, "[true, false, false, true, true]", 100},
                      BoosterCase{"SixWithNoneAllowedPopsPlain", 6, "[false, false, false, true, true]", -1},
                      BoosterCase{"NineIsCappedBelowTheRainbow", 9, "[true, true, true, true, true]", 103}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });
}  // namespace

namespace {
// A modifier that only counts the clicks its tile passes on.
class ClickCounter : public Match3TileModifier {
  JR_COMPONENT(ClickCounter)
 public:
  int clicks = 0;
  // Called when a click reaches the tile. It has no effect on the board, so the count is all that
  // changes.
  bool HijackOnClick(Match3PublicInterface&) override {
    ++clicks;
    return true;
  }
};
}  // namespace

TEST_F(GameBoardTest, ATapClicksTheTileButADragDoesNot) {
  AssembleJson(kDragLevel);
  ASSERT_TRUE(Settle());
  Match3Tile* lTile = board->GetGrid()->GetTileOnGrid(1, 1);
  ASSERT_NE(lTile, nullptr);
  auto& lCounter = GameObject::Create("ClickCounter").AddComponent<ClickCounter>();
  auto lKind = std::make_shared<TileModifierData>();
  // Both flags keep the tile as movable as a plain one. If it could not slide, the drag below
  // would be no real drag, and a missing click would prove nothing.
  lKind->isSlidable = true;
  lKind->isMatchable = true;
  lCounter.tileModifierData = lKind;
  lTile->AttachModifier(&lCounter);
  Tap({1, 1});
  Step(2);
  EXPECT_EQ(lCounter.clicks, 1);
  Drag({1, 1}, {1, 2});
  ASSERT_TRUE(Settle());
  // Still 1 from the tap: the press and release of a drag must not add a second click.
  EXPECT_EQ(lCounter.clicks, 1);
}
