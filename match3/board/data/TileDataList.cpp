/*
 * Builds the tile catalogue from JSON and lays further catalogues over it. Each record sits in an
 * ordered list and in a table by id, and both must be changed together. Loading validates
 * everything before it fills the tables; combining works on a copy of the main catalogue, so the
 * inputs stay as they were. Records themselves are const and shared between catalogues, and an
 * overlay swaps pointers instead of editing them.
 */
#include "match3/board/data/TileDataList.h"

#include <set>

#include <fmt/format.h>

#include "engine/ContentReader.h"
#include "engine/Log.h"
#include "engine/Resources.h"


// Copies the lists and tables but not the records, which both catalogues then share. That is
// enough for merging, since replacing an entry in the copy does not touch the source. A field
// added to the class has to be added here too, or combined catalogues lose it.
std::shared_ptr<TileDataList> TileDataList::DeepCopy() const {
  auto lCopy = std::make_shared<TileDataList>();
  lCopy->primaryTileData = primaryTileData;
  lCopy->boosterTileData = boosterTileData;
  lCopy->extraTileData = extraTileData;
  lCopy->tileModifierData = tileModifierData;
  lCopy->trackModifierData = trackModifierData;
  for (const auto& lPair : tileDataById) lCopy->tileDataById.Add(lPair.Key, lPair.Value);
  for (const auto& lPair : tileModifierDataById) lCopy->tileModifierDataById.Add(lPair.Key, lPair.Value);
  for (const auto& lPair : trackModifierDataById) lCopy->trackModifierDataById.Add(lPair.Key, lPair.Value);
  lCopy->tileSize = tileSize;
  lCopy->defaultTileScale = defaultTileScale;
  return lCopy;
}

namespace {
// Replaces the first record of the same kind in place, or appends; the table follows either way.
template <typename Record, typename Table>
void Merge(std::vector<std::shared_ptr<const Record>>& aArray, Table& aTable,
           const std::vector<std::shared_ptr<const Record>>& aOverlay) {
  // Replacing in place keeps the list order. A list with ids 1, 2 and an overlay with 2, 3 gives
  // 1, 2, 3, where 2 and 3 are the overlay's records.
  for (const auto& lEntry : aOverlay) {
    if (!lEntry) continue;
    bool lFound = false;
    for (auto& lExisting : aArray) {
      if (lExisting && lExisting->Equals(lEntry.get())) {
        lExisting = lEntry;
        // SetItem, because the id is normally in the table already and its old record has to give
        // way.
        aTable.SetItem(lEntry->Id(), lEntry);
        lFound = true;
        break;
      }
    }
    // Only aArray was searched, while the three tile lists share one table. An overlay therefore
    // replaces a tile in its list only when it names it under the same list.
    if (lFound) continue;
    aArray.push_back(lEntry);
    aTable.SetItem(lEntry->Id(), lEntry);
  }
}
}  // namespace

void TileDataList::CombineTileData(std::vector<std::shared_ptr<const TileData>>& aArray,
                                   IntTileDataDictionary& aTable,
                                   const std::vector<std::shared_ptr<const TileData>>& aOverlay) {
  Merge(aArray, aTable, aOverlay);
}
void TileDataList::CombineTileData(std::vector<std::shared_ptr<const TileModifierData>>& aArray,
                                   IntTileModifierDataDictionary& aTable,
                                   const std::vector<std::shared_ptr<const TileModifierData>>& aOverlay) {
  Merge(aArray, aTable, aOverlay);
}
void TileDataList::CombineTileData(std::vector<std::shared_ptr<const TrackModifierData>>& aArray,
                                   IntTrackModifierDataDictionary& aTable,
                                   const std::vector<std::shared_ptr<const TrackModifierData>>& aOverlay) {
  Merge(aArray, aTable, aOverlay);
}

// Overlays apply in order, so the last one to define an id wins. Null overlays are skipped, and
// with none at all the result is a plain copy of the main data.
std::shared_ptr<TileDataList> TileDataList::CombineTileData(const TileDataList& aMainData,
                                                            const std::vector<const TileDataList*>& aModifiers) {
  auto lResult = aMainData.DeepCopy();
  for (const TileDataList* lOverlay : aModifiers) {
    if (!lOverlay) continue;
    CombineTileData(lResult->primaryTileData, lResult->tileDataById, lOverlay->primaryTileData);
    CombineTileData(lResult->boosterTileData, lResult->tileDataById, lOverlay->boosterTileData);
    CombineTileData(lResult->extraTileData, lResult->tileDataById, lOverlay->extraTileData);
    CombineTileData(lResult->tileModifierData, lResult->tileModifierDataById, lOverlay->tileModifierData);
    CombineTileData(lResult->trackModifierData, lResult->trackModifierDataById, lOverlay->trackModifierData);
    // Taken from every overlay without a test, so one whose JSON leaves out the size or scale
    // still brings its own default values.
    lResult->tileSize = lOverlay->tileSize;
    lResult->defaultTileScale = lOverlay->defaultTileScale;
  }
  return lResult;
}

namespace {
// Appends one list's records to aOut and stops at the first failure. An absent list is allowed and
// leaves aOut as it is. aIds is passed in by the caller, so the same set can guard several lists
// against repeated ids.
template <typename Record>
void ReadRecords(ContentReader& aReader, const OrderedJson& aJson, const char* aField,
                 std::vector<std::shared_ptr<const Record>>& aOut, std::set<int32_t>& aIds) {
  const OrderedJson* lList = aReader.Find(aJson, aField, "", false);
  if (!lList || aReader.Failed()) return;
  if (!lList->is_array()) return aReader.Fail(aField, "is not a list");
  for (size_t i = 0; i < lList->size() && !aReader.Failed(); ++i) {
    const std::string lWhere = ContentReader::Index(aField, i);
    auto lRecord = Record::Read((*lList)[i], lWhere, aReader);
    if (!lRecord) return;
    // insert reports false for an id already in the set. The error points at the second use, not
    // the first.
    if (!aIds.insert(lRecord->id).second)
      return aReader.Fail(ContentReader::Member(lWhere, "id"), fmt::format("{} is used twice", lRecord->id));
    aOut.push_back(std::move(lRecord));
  }
}
}  // namespace

std::shared_ptr<TileDataList> TileDataList::Load(std::string_view aPath) {
  std::string lError;
  auto lJson = Resources::LoadJson(aPath, &lError);
  if (!lJson) {
    Log::Error(fmt::format("TileDataList {}: {}", aPath, lError.empty() ? "no such asset" : lError));
    return nullptr;
  }
  return FromJson(*lJson, std::string(aPath));
}

std::shared_ptr<TileDataList> TileDataList::FromJson(const OrderedJson& aJson, const std::string& aName) {
  ContentReader lReader;
  auto lList = std::make_shared<TileDataList>();
  if (!aJson.is_object()) lReader.Fail("", "is not an object");
  // The three tile lists share one set because they share one table: id 7 as both a primary tile
  // and a booster is an error, while a tile and a tile modifier may both be 7.
  std::set<int32_t> lTileIds, lModifierIds, lTrackModifierIds;
  ReadRecords(lReader, aJson, "primaryTileData", lList->primaryTileData, lTileIds);
  ReadRecords(lReader, aJson, "boosterTileData", lList->boosterTileData, lTileIds);
  ReadRecords(lReader, aJson, "extraTileData", lList->extraTileData, lTileIds);
  ReadRecords(lReader, aJson, "tileModifierData", lList->tileModifierData, lModifierIds);
  ReadRecords(lReader, aJson, "trackModifierData", lList->trackModifierData, lTrackModifierIds);
  lReader.Read(aJson, "tileSize", "", lList->tileSize);
  lReader.Read(aJson, "defaultTileScale", "", lList->defaultTileScale);
  // Zero is refused as well as negative sizes, in either direction.
  if (!lReader.Failed() && (lList->tileSize.x <= 0 || lList->tileSize.y <= 0))
    lReader.Fail("tileSize", "must be positive");
  if (lReader.Failed()) {
    Log::Error(fmt::format("TileDataList {}: {}", aName, lReader.Error()));
    return nullptr;
  }
  // Filled only after validation, when ids are known to be unique within each table, so each Add
  // brings a new key.
  for (const auto* lArray : {&lList->primaryTileData, &lList->boosterTileData, &lList->extraTileData})
    for (const auto& lData : *lArray) lList->tileDataById.Add(lData->id, lData);
  for (const auto& lData : lList->tileModifierData) lList->tileModifierDataById.Add(lData->id, lData);
  for (const auto& lData : lList->trackModifierData) lList->trackModifierDataById.Add(lData->id, lData);
  return lList;
}
