#pragma once
// Random board choices of the squirrel, popcorn kernels and the vomit meter: uniform draws over a list
// of tiles, taking only plain tiles (resting, of type Primary, without an active modifier).
#include <vector>

class Match3Tile;

namespace board_detail {
inline constexpr int kTargetDraws = 20;

bool IsPlainTile(const Match3Tile* aTile);
// aDraws uniform draws over aTiles; the first plain tile drawn when aFirstWins, else the last one;
// none when no draw met a plain tile. An empty list gives none without drawing.
Match3Tile* PickPlainTile(const std::vector<Match3Tile*>& aTiles, int aDraws, bool aFirstWins);
}  // namespace board_detail
