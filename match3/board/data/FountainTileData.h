#pragma once
// The ids and sprites a fountain tile cycles through; one asset shared by every fountain of a level.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FountainTileData {
 public:
  std::vector<int32_t> ids;                  // tile ids a fountain may show
  std::vector<std::string> fountainSprites;  // parallel to ids: the sprite for each id
  std::vector<int32_t> availableIds;         // not stored: primary ids allowed in the level being built

  const std::vector<int32_t>& Ids() const { return ids; }
  const std::vector<std::string>& FountainSprites() const { return fountainSprites; }
  std::vector<int32_t>& AvailableIds() { return availableIds; }

  // Loads the asset; a missing or malformed one (or lists of unequal length) logs one error and gives none.
  static std::shared_ptr<FountainTileData> Load(std::string_view aPath);
};
