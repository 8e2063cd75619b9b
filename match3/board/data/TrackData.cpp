/*
 * Reads one track from level JSON and passes it on only when its path can be walked cell by cell.
 * Each check reports to the reader, naming the member at fault, and gives null.
 */
#include "match3/board/data/TrackData.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/ContentReader.h"


std::shared_ptr<TrackData> TrackData::Read(const OrderedJson& aJson, const std::string& aWhere,
                                           ContentReader& aReader) {
  auto lData = std::make_shared<TrackData>();
  aReader.Read(aJson, "trackPositions", aWhere, lData->trackPositions, true);
  aReader.Read(aJson, "trackLoops", aWhere, lData->trackLoops);
  aReader.Read(aJson, "forcedSpawnTiles", aWhere, lData->forcedSpawnTiles);
  aReader.Read(aJson, "classification", aWhere, lData->classification);
  // The checks below would otherwise judge half-read values.
  if (aReader.Failed()) return nullptr;

  // Classification() casts this number unchecked, so it must be in range here; 6 fails as "6 is
  // outside 0..5".
  if (lData->classification < 0 || lData->classification >= kTrackClassificationCount) {
    aReader.Fail(ContentReader::Member(aWhere, "classification"),
                 fmt::format("{} is outside 0..{}", lData->classification, kTrackClassificationCount - 1));
    return nullptr;
  }
  const std::string lPath = ContentReader::Member(aWhere, "trackPositions");
  const auto& lCells = lData->trackPositions;
  if (lCells.size() < 2) {
    aReader.Fail(lPath, fmt::format("has {} cells, a track needs at least 2", lCells.size()));
    return nullptr;
  }
  for (size_t i = 1; i < lCells.size(); ++i) {
    const Vector2Int lStep = lCells[i] - lCells[i - 1];
    // From (2, 3), a step to (2, 4) sums to 1 and passes; the diagonal (3, 4) sums to 2 and a
    // repeated cell to 0, and both fail.
    if (std::abs(lStep.x) + std::abs(lStep.y) != 1) {
      aReader.Fail(ContentReader::Index(lPath, i),
                   fmt::format("({}, {}) is not a side neighbour of ({}, {})", lCells[i].x, lCells[i].y,
                               lCells[i - 1].x, lCells[i - 1].y));
      return nullptr;
    }
  }
  return lData;
}
