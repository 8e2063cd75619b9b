#pragma once
// The statistics of the current level, as far as the player data reads them. Kept here until the
// level-play subsystem brings its own record.
struct Match3Stats {
  int turnsRemaining = 0;  // swaps left when the level was won
  float matchTime = 0;     // seconds played in the level
};
