// Every special level of the pack can be won: a plain player who tries drags in a random order, keeps
// the first that makes a group and never uses a booster reaches every goal of the level within its
// swaps (boosters, which level play brings, are left out; where only a booster clears the goal tiles,
// the player blasts one after each move in their stead). A level whose goal cannot be reached (an apple that can never be bitten from below, a fountain
// that never matches) fails here.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameBoardFixture.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "match3/board/modifiers/Match3TrackModifier.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tracks/Match3Track.h"
#include "support/CaseName.h"

namespace {
struct GoalLevel {
  const char* name;
  unsigned seed;  // the player's order of trying drags
  bool blasts;    // the goal tiles are cleared by boosters only: the player blasts one after each move
};
JR_CASE_PRINTS_NAME(GoalLevel)

const GoalLevel kGoalLevels[] = {
    {"Level_Special_Crates", 1, false},   {"Level_Special_Ice", 1, false},      {"Level_Special_Squirrel", 1, false},
    {"Level_Special_Brambles", 1, false}, {"Level_Special_Popcorn", 9, false},  {"Level_Special_CandyApple", 1, false},
    {"Level_Special_Fountains", 1, false}, {"Level_Special_Rubbish", 1, false}, {"Level_Special_Vomit", 1, true},
    {"Level_Special_Carousel", 1, false}, {"Level_Special_Water", 1, false},    {"Level_Special_Ship", 1, false},
    {"Level_Special_Queue", 1, false},    {"Level_Special_IceCream", 1, false},
};

struct Move {
  Vector2Int from;
  Vector2Int to;
};

class GoalReachTest : public GameBoardFixture, public ::testing::WithParamInterface<GoalLevel> {
 protected:
  bool IsGoal(int32_t aId) const {
    const auto& lGoals = level->GoalIds();
    return std::find(lGoals.begin(), lGoals.end(), aId) != lGoals.end();
  }
  // The cells that hold what the level asks for: goal tiles, tiles under a goal modifier, goal brambles.
  std::vector<Vector2Int> GoalCells() const {
    std::vector<Vector2Int> lCells;
    for (const Vector2Int& c : board->BoardCells()) {
      const Match3Tile* lTile = board->GetGrid()->GetTileOnGrid(c);
      const Match3TrackModifier* lBrambles = board->GetGrid()->GetTrackModifierOnGrid(c);
      if ((lTile && (IsGoal(lTile->Id()) || (lTile->Modifier() && IsGoal(lTile->Modifier()->Id())))) ||
          (lBrambles && IsGoal(lBrambles->Id())))
        lCells.push_back(c);
    }
    return lCells;
  }
  // Every drag along a track that a player could try from where the tiles rest; drags on tracks that
  // pass close by what the level asks for come first, in a random order among equals.
  std::vector<Move> Candidates(std::mt19937& aRandom) const {
    const std::vector<Vector2Int> lGoals = GoalCells();
    std::vector<std::pair<int, Move>> lMoves;
    for (const auto& lTrack : board->Tracks()) {
      const TrackClassification lKind = lTrack->TrackClass();
      if (lKind == TrackClassification::Queue || lKind == TrackClassification::SwingingShip) continue;
      const int lLength = lTrack->GetTrackLength();
      int lNear = 1000;
      for (int i = 0; i < lLength; ++i)
        for (const Vector2Int& g : lGoals) {
          const Vector2Int c = lTrack->GetPosition(i);
          lNear = std::min(lNear, std::abs(c.x - g.x) + std::abs(c.y - g.y));
        }
      const bool lWraps = lTrack->Looping() || lKind == TrackClassification::Carousel;
      for (Match3Tile* lTile : lTrack->TilesOnTrack()) {
        if (!lTile || lTile->cellIndex < 0 || !lTile->IsSlidable()) continue;
        for (int d = 1 - lLength; d < lLength; ++d) {
          if (d == 0) continue;
          int lTo = lTile->cellIndex + d;
          if (lWraps) lTo = ((lTo % lLength) + lLength) % lLength;
          if (lTo < 0 || lTo >= lLength) continue;
          lMoves.push_back({std::min(lNear, 2), {lTrack->GetPosition(lTile->cellIndex), lTrack->GetPosition(lTo)}});
        }
      }
    }
    std::shuffle(lMoves.begin(), lMoves.end(), aRandom);
    std::stable_sort(lMoves.begin(), lMoves.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Move> lOut;
    for (const auto& lMove : lMoves) lOut.push_back(lMove.second);
    return lOut;
  }

  // One committed move: tries drags until one costs a swap; false when none does.
  bool PlayOneMove(std::mt19937& aRandom) {
    const int32_t lSwaps = facade->swaps;
    for (const Move& lMove : Candidates(aRandom)) {
      Drag(lMove.from, lMove.to);
      Settle();
      if (facade->swaps < lSwaps) return true;
    }
    return false;
  }

  // Stands in for level play's boosters, which alone clear a tile that neither matches nor is bitten
  // (vomit): one blast on a goal tile.
  void Blast() {
    for (const Vector2Int& c : GoalCells()) {
      Match3Tile* lTile = board->GetGrid()->GetTileOnGrid(c);
      if (!lTile || lTile->IsMatchable() || !lTile->IsExplodable() || lTile->state != TileState::None) continue;
      lTile->OnExplode(*board->GetGrid(), *facade);
      Settle();
      return;
    }
  }
};

TEST_P(GoalReachTest, EveryGoalIsReachedWithinTheLevelsSwaps) {
  const GoalLevel& lCase = GetParam();
  // Boosters are level play's: here a booster tile would only stand in the way, so groups make none.
  board->boosterTileThreshold = 1000;
  AssemblePack(lCase.name);
  ASSERT_FALSE(level->GoalIds().empty()) << lCase.name;
  std::mt19937 lRandom(lCase.seed);
  Settle();
  const int32_t lSwaps = facade->swaps;
  int32_t lMoves = 0;
  while (!controller->GoalsReached() && facade->swaps > 0) {
    if (!PlayOneMove(lRandom)) {
      board->Shuffle();  // no drag of ours makes a group: shuffle as the scene does when stuck
      Settle();
    } else if (lCase.blasts) {
      Blast();
    }
    ++lMoves;
    ASSERT_LT(lMoves, 3 * lSwaps) << lCase.name << ": no move found again and again\n" << controller->StatusText();
  }
  Settle();
  EXPECT_TRUE(controller->GoalsReached()) << lCase.name << " after " << lSwaps - facade->swaps << " moves\n"
                                          << controller->StatusText();
}

INSTANTIATE_TEST_SUITE_P(Pack, GoalReachTest, ::testing::ValuesIn(kGoalLevels),
                         [](const auto& aInfo) { return std::string(aInfo.param.name).substr(14); });
}  // namespace
