// joyridge-levelbot: plays the campaign with the level bot and writes the difficulty curve.
//
//   joyridge-levelbot --seeds 20 --table curve.md --plot curve.png   every level, 20 seeds a player
//   joyridge-levelbot --levels 3,12 --seeds 5 --plays                two levels, one line a play
//   joyridge-levelbot --levels 1 --seed 3 --record level1.json       records the greedy play of a level
#include <cstdio>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bot/LevelBot.h"

// Reads the options, then takes one of two paths. With --record it plays a single level once,
// writes the replay and returns before the curve code, so --table, --plot and --plays have no
// effect there. Otherwise PlayCurve fills both the rows and the list of single plays, and the
// printed lines, table and plot are made from those. Exit codes: 2 for --record without a level, 1
// for an output that could not be written, 0 otherwise, a lost level included; the parse macro
// returns its own code.
int main(int argc, char** argv) {
  CLI::App lApp{"Plays the campaign's levels with the level bot and writes the difficulty curve"};
  std::string lSequence = "LevelSequence";
  int32_t lSeeds = 10;
  std::vector<int32_t> lLevels;
  std::string lTable;
  std::string lPlot;
  std::string lRecord;
  uint32_t lSeed = 1;
  bool lPlays = false;
  int32_t lExtraSwaps = 0;
  lApp.add_option("--sequence", lSequence, "the level sequence");
  lApp.add_option("--seeds", lSeeds, "seeds of each player on each level")->check(CLI::Range(1, 1000));
  lApp.add_option("--levels", lLevels, "level numbers, from 1 (default: every level)")->delimiter(',');
  lApp.add_option("--table", lTable, "write the table (Markdown) here");
  lApp.add_option("--plot", lPlot, "write the plot (PNG) here");
  lApp.add_option("--record", lRecord, "record the greedy play of the first level given, with --seed, here");
  lApp.add_option("--seed", lSeed, "the seed of --record");
  lApp.add_flag("--plays", lPlays, "print one line for every play");
  lApp.add_option("--extra-swaps", lExtraSwaps, "swaps added to every level's budget (moves then shows what the goals take)");
  CLI11_PARSE(lApp, argc, argv);

  std::vector<int32_t> lIndices;
  // Levels are typed from 1 but indexed from 0: --levels 3,12 gives 2 and 11. With no levels the
  // list stays empty, which PlayCurve takes as every level.
  for (int32_t lLevel : lLevels) lIndices.push_back(lLevel - 1);
  if (!lRecord.empty()) {
    if (lIndices.empty()) {
      std::cerr << "joyridge-levelbot: --record needs --levels\n";
      return 2;
    }
    Replay lReplay;
    BotOptions lOptions;
    lOptions.seed = lSeed;
    // The options only borrow the replay, so it has to outlive the call to Play. The policy stays
    // at its default, Greedy.
    lOptions.record = &lReplay;
    const BotPlay lPlay = LevelBot::Play(lSequence, lIndices.front(), lOptions);
    std::ofstream lOut(lRecord, std::ios::binary | std::ios::trunc);
    lOut << lReplay.ToJson() << "\n";
    // A file that failed to open leaves the stream failed, so this test after the write covers
    // that case too.
    if (!lOut) {
      std::cerr << "joyridge-levelbot: could not write " << lRecord << "\n";
      return 1;
    }
    std::cout << fmt::format("{}: {} with {} of {} swaps left in {} frames, recorded in {}\n", lPlay.level,
                             lPlay.won ? "won" : "lost", lPlay.swapsLeft, lPlay.swaps, lPlay.frames, lRecord);
    return 0;
  }
  std::vector<BotPlay> lAll;
  const std::vector<CurveRow> lRows = PlayCurve(lSequence, lSeeds, lIndices, &lAll, lExtraSwaps);
  if (lPlays)
    for (const BotPlay& p : lAll) {
      // Each count is followed by a space, so pops of 3 and 5 print as [3 5 ].
      std::string lPops;
      for (int32_t n : p.popsPerMove) lPops += fmt::format("{} ", n);
      std::cout << fmt::format("{} {} seed {}: {} swaps left {}/{} moves {} failed {} frames {}{} pops [{}] goals [{}]\n",
                               p.level, PolicyName(p.policy), p.seed, p.won ? "won" : "lost", p.swapsLeft, p.swaps, p.moves,
                               p.failedMoves, p.frames, p.stopped.empty() ? "" : " (" + p.stopped + ")", lPops, p.goals);
    }
  // Sums thread CPU time, not elapsed time: 40 plays costing 120 seconds print as 20 plays a
  // minute.
  double lSeconds = 0;
  for (const BotPlay& p : lAll) lSeconds += p.secondsChoosing + p.secondsFrames;
  const std::string lText = CurveTable(lRows);
  std::cout << lText;
  // Without plays or measured time there is no rate, and the check keeps the division from a zero
  // divisor.
  if (!lAll.empty() && lSeconds > 0)
    std::cout << fmt::format("\n{} plays, {:.0f} plays a minute of thread time\n", lAll.size(), 60.0 * lAll.size() / lSeconds);
  // The table is already on standard output, so a failed write here does not lose the results.
  if (!lTable.empty()) {
    std::ofstream lOut(lTable, std::ios::trunc);
    lOut << lText;
    if (!lOut) {
      std::cerr << "joyridge-levelbot: could not write " << lTable << "\n";
      return 1;
    }
  }
  // Comes after the table, so a plot that fails still leaves the table file written.
  if (!lPlot.empty()) {
    std::string lError;
    if (!WriteCurvePlot(lRows, lPlot, lError)) {
      std::cerr << "joyridge-levelbot: " << lError << "\n";
      return 1;
    }
  }
  return 0;
}
