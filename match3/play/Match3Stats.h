#pragma once
// The statistics of the level being played, held by the player data and replaced at every level
// load; the win handlers and the events that run after a level read them.
#include <cstdint>
#include <map>

struct Match3Stats {
  int32_t coinsCollected = 0;  // coins earned in this level
  int32_t turnsRemaining = 0;  // swaps left at the win, plus booster tiles left on the board
  float matchTime = 0;         // seconds spent in normal play and placing elite boosters
  std::map<int32_t, int32_t> tileStats;  // pops per reported id, counted only in normal play

  const std::map<int32_t, int32_t>& TileStats() const { return tileStats; }
  void IncrementTilePop(int32_t aId, int32_t aAmount) { tileStats[aId] += aAmount; }
};
