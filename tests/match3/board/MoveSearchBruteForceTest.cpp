// The possible-move search against brute force: on many seeded small boards of every track kind, the
// search finds a move exactly when some legal slide does. The brute force holds every tile of every
// track, slides it one cell at a time each way as far as the track lets it, and asks the board whether
// releasing there would line up a group; then it slides back and lets go, so the board never changes.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "GameBoardFixture.h"
#include "engine/Random.h"
#include "framework/MultiLock.h"
#include "framework/Utilities.h"
#include "match3/board/NoMatchDetection.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tracks/Match3Track.h"
#include "support/CaseName.h"

namespace {
using Result = NoMatchDetection::Result;
constexpr int kBoardsPerKind = 20;
constexpr float kPastBuffer = 0.45f;

struct Layout {
  const char* name;
  const char* tracks;  // the allTracks member
};
JR_CASE_PRINTS_NAME(Layout)

// Small boards, one per track kind (and the standard track's looping and bent forms).
const Layout kLayouts[] = {
    {"StandardColumns", R"([
      {"trackPositions": [[0,0],[0,1],[0,2]], "trackLoops": false, "classification": 0},
      {"trackPositions": [[1,0],[1,1],[1,2]], "trackLoops": false, "classification": 0},
      {"trackPositions": [[2,0],[2,1],[2,2]], "trackLoops": false, "classification": 0}])"},
    {"LoopingColumns", R"([
      {"trackPositions": [[0,0],[0,1],[0,2],[0,3]], "trackLoops": true, "classification": 0},
      {"trackPositions": [[1,0],[1,1],[1,2],[1,3]], "trackLoops": false, "classification": 0},
      {"trackPositions": [[2,0],[2,1],[2,2],[2,3]], "trackLoops": true, "classification": 0}])"},
    {"BentTrackAndRows", R"([
      {"trackPositions": [[0,2],[0,1],[0,0],[1,0],[2,0]], "trackLoops": false, "classification": 0},
      {"trackPositions": [[1,1],[2,1],[3,1]], "trackLoops": false, "classification": 0}])"},
    {"Carousel", R"([
      {"trackPositions": [[0,0],[1,0],[2,0],[2,1],[2,2],[1,2],[0,2],[0,1]], "trackLoops": false, "classification": 2},
      {"trackPositions": [[3,0],[3,1],[3,2]], "trackLoops": false, "classification": 0},
      {"trackPositions": [[0,3],[1,3],[2,3],[3,3]], "trackLoops": false, "classification": 0}])"},
    {"Water", R"([
      {"trackPositions": [[0,0],[0,1]], "trackLoops": false, "classification": 0},
      {"trackPositions": [[1,0],[1,1]], "trackLoops": false, "classification": 0},
      {"trackPositions": [[0,2],[1,2],[2,2],[3,2]], "trackLoops": false, "classification": 3},
      {"trackPositions": [[2,0],[2,1]], "trackLoops": false, "classification": 0}])"},
    {"SwingingShip", R"([
      {"trackPositions": [[0,0],[0,1],[0,2]], "trackLoops": false, "classification": 0},
      {"trackPositions": [[1,0],[1,1],[1,2]], "trackLoops": false, "classification": 0},
      {"trackPositions": [[0,3],[1,3],[2,3],[3,3],[4,3],[5,3]], "trackLoops": false, "classification": 4},
      {"trackPositions": [[2,0],[2,1],[2,2]], "trackLoops": false, "classification": 0}])"},
    {"IceCream", R"([
      {"trackPositions": [[0,0],[0,1],[0,2],[0,3]], "trackLoops": false, "classification": 0},
      {"trackPositions": [[1,0],[1,1],[1,2],[1,3]], "trackLoops": false, "classification": 5},
      {"trackPositions": [[2,0],[2,1],[2,2],[2,3]], "trackLoops": false, "classification": 0}])"},
    {"Queue", R"([
      {"trackPositions": [[0,0],[0,1],[0,2]], "trackLoops": false, "classification": 0},
      {"trackPositions": [[1,0],[1,1],[1,2]], "trackLoops": false, "classification": 1},
      {"trackPositions": [[2,0],[2,1],[2,2]], "trackLoops": false, "classification": 0}])"},
};

class MoveSearchBruteForce : public GameBoardFixture, public ::testing::WithParamInterface<Layout> {
 protected:
  // The search's answer on the board at rest, with the board's own controller kept from acting on it.
  bool SearchFindsAMove() {
    NoMatchDetection& lDetector = *board->NoMatchDetector();
    lDetector.AllowMatchDetection().RemoveLock(holdLock);
    lDetector.StartNoMatchDetection();
    Result lResult = lDetector.CurrentResult();
    for (int f = 0; f < 3000 && lResult == Result::Waiting; ++f) {
      Step();
      lResult = lDetector.CurrentResult();
    }
    lDetector.AllowMatchDetection().AddLock(holdLock);
    lDetector.ClearResult();
    EXPECT_NE(lResult, Result::Waiting);
    // The listing runs the same passes at once: it lists a move exactly when the search finds one.
    const bool lListed = !lDetector.ListMoves().empty();
    EXPECT_EQ(lListed, lResult == Result::MatchFound);
    return lResult == Result::MatchFound;
  }

  Vector2 Centre(Vector2Int aCell) const {
    const Vector3 w = board->GetGrid()->GetWorldPosition(aCell) + Vector3(0.5f, -0.5f, 0);
    return {w.x, w.y};
  }
  Vector2 Screen(Vector2 aWorld) const { return ScreenOf(Vector3(aWorld.x, aWorld.y, 0)); }

  // Holds the tile at path index i and slides it up to the track's length toward the far end
  // (aSign 1) or the entrance (-1), then slides it back and lets go.
  bool SlideOf(const Match3Track& aTrack, int i, float aSign) {
    const Vector2Int lCell = aTrack.GetPosition(i);
    Match3Tile* lTile = board->GetGrid()->GetTileOnGrid(lCell);
    if (!lTile || lTile->track != &aTrack) return false;
    Vector3 n = Utilities::GetDirectionVector(aTrack.GetNextDirection(i));
    if (glm::length(n) == 0) n = -Utilities::GetDirectionVector(aTrack.GetPreviousDirection(i));
    const Vector2 d = Vector2(n.x, -n.y) * aSign;
    const Vector2 c = Centre(lCell);
    bool lFound = false;
    World().Input().PointerDown(Screen(c));
    Step();
    World().Input().PointerMove(Screen(c + d * kPastBuffer));
    Step();
    for (int k = 1; k <= aTrack.GetTrackLength() && !lFound; ++k) {
      World().Input().PointerMove(Screen(c + d * (kPastBuffer + static_cast<float>(k))));
      Step();
      lFound = board->DragLinesUpGroup();
    }
    // Back where it was held (a float on water may line up a group on the way: it is let go anyway).
    World().Input().PointerMove(Screen(c + d * kPastBuffer));
    Step();
    World().Input().PointerUp(Screen(c + d * kPastBuffer));
    Step();
    EXPECT_TRUE(StepUntil(600, [this] { return board->BoardIsStagnant(); }));
    return lFound;
  }

  // Builds board aSeed afresh and lets it rest (the same board every time).
  void Build(uint32_t aSeed) {
    Random::InitState(aSeed);
    AssembleJson(json);
    board->NoMatchDetector()->AllowMatchDetection().AddLock(holdLock);
    ASSERT_TRUE(StepUntil(900, [this] { return board->BoardIsStagnant(); }));
    Step(30);  // water settles its drift
  }

  // A tile on water floats where it is let go (or out at the far end), so after a slide that moved
  // one the board is built again.
  bool SomeSlideFindsAMove(uint32_t aSeed) {
    const std::string lBefore = Ids();
    bool lFound = false;
    for (size_t t = 0; t < board->Tracks().size() && !lFound; ++t)
      for (int i = 0; i < board->Tracks()[t]->GetTrackLength() && !lFound; ++i)
        for (float lSign : {1.0f, -1.0f}) {
          if (lFound) break;
          lFound = SlideOf(*board->Tracks()[t], i, lSign);
          if (Ids() == lBefore) continue;
          EXPECT_EQ(board->Tracks()[t]->TrackClass(), TrackClassification::Water) << "a slide let go changed the board";
          Build(aSeed);
          EXPECT_EQ(Ids(), lBefore);
        }
    return lFound;
  }

  std::string json;

  int32_t holdLock = MultiLock::GetUniqueLock();
};

TEST_P(MoveSearchBruteForce, SearchFindsAMoveExactlyWhenSomeSlideDoes) {
  int lWithMove = 0;
  for (int b = 0; b < kBoardsPerKind; ++b) {
    const uint32_t lSeed = 1000u + static_cast<uint32_t>(b);
    // Three to six colours: small boards of few colours mostly have a move, of many mostly not.
    const int lColours = 3 + b % 4;
    std::string lIds;
    std::string lWeights;
    for (int c = 1; c <= lColours; ++c) {
      lIds += fmt::format("{}{}", c > 1 ? "," : "", c);
      lWeights += c > 1 ? ",1" : "1";
    }
    json = fmt::format(R"({{"allTracks": {}, "swaps": 10, "availableTileIds": [{}], "availableTileWeight": [{}],
                                  "goalIds": [1], "goalRequirements": [99]}})",
                       GetParam().tracks, lIds, lWeights);
    Build(lSeed);
    SCOPED_TRACE(fmt::format("board {} (seed {}, {} colours):\n{}", b, lSeed, lColours, Ids()));
    const bool lSearch = SearchFindsAMove();
    const bool lSlide = SomeSlideFindsAMove(lSeed);
    EXPECT_EQ(lSearch, lSlide);
    lWithMove += lSlide ? 1 : 0;
  }
  // Both answers were put to the test.
  EXPECT_GT(lWithMove, 0);
  EXPECT_LT(lWithMove, kBoardsPerKind);
}
INSTANTIATE_TEST_SUITE_P(EveryTrackKind, MoveSearchBruteForce, ::testing::ValuesIn(kLayouts),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });
}  // namespace
