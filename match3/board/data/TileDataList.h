#pragma once
// The tile catalogue: every tile kind, tile-modifier kind and track-modifier kind, with tables by id,
// the board's cell size and the default tile scale. A level plays with the base catalogue, or with an
// overlay laid over it by CombineTileData.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "engine/Math.h"
#include "match3/board/data/TileDataDictionaries.h"

class TileDataList {
 public:
  std::vector<std::shared_ptr<const TileData>> primaryTileData;  // colour tiles; the first is the default goal
  std::vector<std::shared_ptr<const TileData>> boosterTileData;  // carry-in boosters first, rainbow last
  std::vector<std::shared_ptr<const TileData>> extraTileData;    // special tiles, the vomit tile
  std::vector<std::shared_ptr<const TileModifierData>> tileModifierData;
  std::vector<std::shared_ptr<const TrackModifierData>> trackModifierData;
  IntTileDataDictionary tileDataById;                  // all three tile lists
  IntTileModifierDataDictionary tileModifierDataById;
  IntTrackModifierDataDictionary trackModifierDataById;
  Vector2 tileSize{1, 1};                              // world size of one board cell
  Vector3 defaultTileScale{1, 1, 1};                   // tile anchor scale in and out of the pools

  const auto& PrimaryTileData() const { return primaryTileData; }
  const auto& BoosterTileData() const { return boosterTileData; }
  const auto& ExtraTileData() const { return extraTileData; }
  const auto& TileModifierDataList() const { return tileModifierData; }
  const auto& TrackModifierDataList() const { return trackModifierData; }
  const IntTileDataDictionary& TileDataById() const { return tileDataById; }
  const IntTileModifierDataDictionary& TileModifierDataById() const { return tileModifierDataById; }
  const IntTrackModifierDataDictionary& TrackModifierDataById() const { return trackModifierDataById; }
  const Vector2& TileSize() const { return tileSize; }
  const Vector3& DefaultTileScale() const { return defaultTileScale; }

  // New lists and tables holding the same (shared) records in the same order.
  std::shared_ptr<TileDataList> DeepCopy() const;
  // The level's catalogue: aMainData with each overlay laid over it in turn; aMainData is not changed.
  static std::shared_ptr<TileDataList> CombineTileData(const TileDataList& aMainData,
                                                        const std::vector<const TileDataList*>& aModifiers);

  // Loads a catalogue asset; the tables are filled from the lists. A missing or malformed catalogue,
  // or an id used twice, logs one error naming the asset, the field and the index, and gives none.
  static std::shared_ptr<TileDataList> Load(std::string_view aPath);
  static std::shared_ptr<TileDataList> FromJson(const OrderedJson& aJson, const std::string& aName);

 private:
  static void CombineTileData(std::vector<std::shared_ptr<const TileData>>& aArray, IntTileDataDictionary& aTable,
                              const std::vector<std::shared_ptr<const TileData>>& aOverlay);
  static void CombineTileData(std::vector<std::shared_ptr<const TileModifierData>>& aArray,
                              IntTileModifierDataDictionary& aTable,
                              const std::vector<std::shared_ptr<const TileModifierData>>& aOverlay);
  static void CombineTileData(std::vector<std::shared_ptr<const TrackModifierData>>& aArray,
                              IntTrackModifierDataDictionary& aTable,
                              const std::vector<std::shared_ptr<const TrackModifierData>>& aOverlay);
};
