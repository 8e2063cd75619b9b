#pragma once
// One track of a level: its path, whether it loops, the tiles that enter first, and its kind.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Math.h"
#include "match3/board/tracks/TrackClassification.h"

class ContentReader;

class TrackData {
 public:
  std::vector<Vector2Int> trackPositions;  // the path from the entrance to the far end; side neighbours
  bool trackLoops = false;                 // tiles leaving the far end re-enter at the entrance
  std::vector<int32_t> forcedSpawnTiles;   // tile ids that enter before any random refill, first id first
  int32_t classification = 0;              // TrackClassification, 0..5

  const std::vector<Vector2Int>& TrackPositions() const { return trackPositions; }
  bool TrackLoops() const { return trackLoops; }
  const std::vector<int32_t>& ForcedSpawnTiles() const { return forcedSpawnTiles; }
  TrackClassification Classification() const { return static_cast<TrackClassification>(classification); }

  // Reads and checks one track: a path of at least two side-neighbour cells, a known classification.
  static std::shared_ptr<TrackData> Read(const OrderedJson& aJson, const std::string& aWhere,
                                         ContentReader& aReader);
};
