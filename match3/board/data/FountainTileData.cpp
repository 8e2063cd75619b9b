/*
 * Reads a fountain's two parallel lists from a JSON asset and hands them out only if both are
 * present and pair up one to one.
 */
#include "match3/board/data/FountainTileData.h"

#include <fmt/format.h>

#include "engine/ContentReader.h"
#include "engine/Log.h"
#include "engine/Resources.h"

std::shared_ptr<FountainTileData> FountainTileData::Load(std::string_view aPath) {
  std::string lError;
  auto lJson = Resources::LoadJson(aPath, &lError);
  if (!lJson) {
    Log::Error(fmt::format("FountainTileData {}: {}", aPath, lError.empty() ? "no such asset" : lError));
    return nullptr;
  }
  ContentReader lReader;
  auto lData = std::make_shared<FountainTileData>();
  lReader.Read(*lJson, "ids", "", lData->ids, true);
  lReader.Read(*lJson, "fountainSprites", "", lData->fountainSprites, true);
  // Compared only after clean reads, as a failed read leaves lengths that mean nothing. The error
  // points at the first unpaired index: 5 ids with 3 sprites report index 3. availableIds is left
  // empty here.
  if (!lReader.Failed() && lData->ids.size() != lData->fountainSprites.size())
    lReader.Fail(ContentReader::Index("fountainSprites", std::min(lData->ids.size(), lData->fountainSprites.size())),
                 fmt::format("ids has {} entries, fountainSprites has {}", lData->ids.size(), lData->fountainSprites.size()));
  if (lReader.Failed()) {
    Log::Error(fmt::format("FountainTileData {}: {}", aPath, lReader.Error()));
    return nullptr;
  }
  return lData;
}
