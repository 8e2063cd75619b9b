#pragma once
// The level bot: plays one level of a level sequence headless through the real level scene (the
// "Match3" scene's controller, board, boosters and panels on a test engine, no front end), choosing
// each move from the board's own possible-move search (NoMatchDetection::ListMoves) and making it as
// a player would, with a press, a drag along the track and a release (or a tap on a booster).
//
// Two players:
// - Greedy scores every listed move on a copy of the board, without running the scene: the groups
//   the shift lines up (any shape, walls respected), the goal tiles, modifiers and obstacles in and
//   beside them, the booster a long group makes, and what a booster's blast would reach. It plays the
//   best (ties broken by its seed). It fires the boosters it makes when their blast reaches what the
//   goals still need, or when a goal asks for that booster.
// - Random plays a move drawn uniformly among the listed ones: every one of them spends a swap.
// A move that turns out to spend no swap on the real board (the search and the drag disagree) is
// struck off until the board changes; a board whose listed moves all fail is reported as stuck.
//
// Choices: the bot plays a level without its tutorial (as a player who has seen it), seeds the shared
// random generator before the level loads (so a seed names a board), and stops at the level's
// decision: a win when the level enters its win outro, a loss when the swaps run out (or the board
// stays stuck). Frames are the fixed frame time of the test engine.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

enum class BotPolicy { Greedy, Random };

const char* PolicyName(BotPolicy aPolicy);

// One frame of a recorded run: its frame time and the input given before it was stepped.
struct ReplayInput {
  enum class Kind { Down, Move, Up, FinishIntro };
  Kind kind = Kind::Down;
  Vector2 point{0, 0};  // screen point
};
struct ReplayFrame {
  float frameTime = 0;
  std::vector<ReplayInput> inputs;
  uint64_t hash = 0;  // the level's state hash after the frame
};
// A run of a level: what it needs to be played again, frame for frame.
struct Replay {
  std::string sequence = "LevelSequence";
  int32_t levelIndex = 0;
  uint32_t seed = 0;
  std::vector<ReplayFrame> frames;

  std::string ToJson() const;
  // aWhere names the text in the error line; nullopt (and one line in aError) when it does not read.
  static std::optional<Replay> FromJson(const std::string& aText, const std::string& aWhere, std::string& aError);
};

struct BotPlay {
  std::string level;  // the level data's name
  BotPolicy policy = BotPolicy::Greedy;
  uint32_t seed = 0;
  bool won = false;
  int32_t swaps = 0;      // the level's swap budget
  int32_t swapsLeft = 0;  // at the decision
  int32_t moves = 0;      // moves that spent a swap
  std::vector<int32_t> popsPerMove;  // tiles popped by each move, its cascade included
  int32_t biggestMoveShare = 0;      // the largest share of the board one move popped, in percent
  int32_t halfBoardMoves = 0;        // moves that popped as many tiles as half the board's cells, or more
  int64_t frames = 0;
  int32_t failedMoves = 0;  // listed moves that spent no swap on the real board
  std::string stopped;      // why the play ended without the level's decision; empty otherwise
  std::string goals;        // at the end: each goal as "id count/required", by id
  double secondsChoosing = 0;  // thread CPU time spent listing and scoring moves
  double secondsFrames = 0;    // thread CPU time spent stepping the scene
};

struct BotOptions {
  BotPolicy policy = BotPolicy::Greedy;
  uint32_t seed = 1;
  int64_t maxFrames = 60000;
  Replay* record = nullptr;  // when set, the run is recorded here
  // Swaps added to the level's budget at the start (for measuring the moves a player needs: with
  // plenty, moves is what the goals took).
  int32_t extraSwaps = 0;
};

class LevelBot {
 public:
  // Plays "Level_" + aIndex of the sequence. Needs the game's content (the test engine's default).
  static BotPlay Play(const std::string& aSequence, int32_t aIndex, const BotOptions& aOptions);
  // Plays a recording again; aHashes gets the state hash after every frame. False (with the frame in
  // aError) when the level does not load.
  static bool PlayBack(const Replay& aReplay, std::vector<uint64_t>& aHashes, std::string& aError);
  // The level data names of a sequence, in order (read through the running test engine's content).
  static std::vector<std::string> Sequence(const std::string& aSequence);
};

// The campaign's curve: one row per level, over several seeds of each player.
struct CurveRow {
  int32_t index = 0;
  std::string level;
  int32_t difficulty = 0;  // the difficulty table's 0, 1 or 2
  int32_t swaps = 0;
  int32_t seeds = 0;
  double greedyWinRate = 0;
  double randomWinRate = 0;
  double greedyMedianSwapsLeft = 0;  // over the greedy player's wins
  double greedyMedianSwapsLeftShare = 0;  // the same over the swap budget
  double medianPopsPerMove = 0;      // over every move of both players
  int32_t biggestMoveShare = 0;      // percent of the board, over every move of both players
  double halfBoardShare = 0;         // share of the moves of both players that popped half the board or more
};

// Plays aSeeds seeds of each player on every level of aIndices (all when empty).
std::vector<CurveRow> PlayCurve(const std::string& aSequence, int32_t aSeeds, const std::vector<int32_t>& aIndices,
                                std::vector<BotPlay>* aPlays = nullptr, int32_t aExtraSwaps = 0);
// The table as Markdown.
std::string CurveTable(const std::vector<CurveRow>& aRows);
// A PNG plot of the curve: win rates and the share of swaps left, level by level; false with aError.
bool WriteCurvePlot(const std::vector<CurveRow>& aRows, const std::string& aPath, std::string& aError);
