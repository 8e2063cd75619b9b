/*
 * Turns a level's JSON into a LevelData that is either complete and consistent or not returned at
 * all. Load fetches the asset and passes it to FromJson, which reads the fields, then compares the
 * lengths of paired lists, then checks the range of the cells. One ContentReader carries the
 * failure through all these stages, so the outcome is decided in a single place at the end.
 */
#include "match3/board/data/LevelData.h"

#include <fmt/format.h>

#include "engine/ContentReader.h"
#include "engine/Log.h"
#include "engine/Resources.h"


namespace {
// The part after the last slash: "LevelData/Level12" gives "Level12", and a path without a slash
// is returned whole.
std::string AssetName(std::string_view aPath) {
  const size_t lSlash = aPath.find_last_of('/');
  return std::string(lSlash == std::string_view::npos ? aPath : aPath.substr(lSlash + 1));
}

// Fails the reader when two paired lists differ in length, blaming the shorter one at its first
// missing index. With 4 coordinates and 3 ids, the error names the id list at index 3, which is
// where an entry has to be added.
template <typename A, typename B>
void CheckParallel(ContentReader& aReader, const char* aFirst, const std::vector<A>& aA, const char* aSecond,
                   const std::vector<B>& aB) {
  if (aA.size() == aB.size()) return;
  const bool lSecondShort = aB.size() < aA.size();
  const size_t lIndex = std::min(aA.size(), aB.size());
  aReader.Fail(ContentReader::Index(lSecondShort ? aSecond : aFirst, lIndex),
               fmt::format("missing: {} has {} entries, {} has {}", aFirst, aA.size(), aSecond, aB.size()));
}
}  // namespace

std::shared_ptr<const LevelData> LevelData::Load(std::string_view aPath) {
  // The short name serves both as the level's name and as the label in error lines.
  const std::string lName = AssetName(aPath);
  std::string lError;
  auto lJson = Resources::LoadJson(aPath, &lError);
  if (!lJson) {
    Log::Error(fmt::format("LevelData {}: cannot load \"{}\": {}", lName, aPath,
                           lError.empty() ? "no such asset" : lError));
    return nullptr;
  }
  return FromJson(*lJson, lName);
}

std::shared_ptr<const LevelData> LevelData::FromJson(const OrderedJson& aJson, const std::string& aName) {
  ContentReader lReader;
  auto lLevel = std::make_shared<LevelData>();
  lLevel->name = aName;
  if (!aJson.is_object()) lReader.Fail("", "is not an object");

  // The track list is a required field, unlike the ones read below, which keep their defaults when
  // absent: swaps stays 0 and the lists stay empty.
  if (const OrderedJson* lTracks = lReader.Find(aJson, "allTracks", "", true)) {
    if (!lTracks->is_array()) lReader.Fail("allTracks", "is not a list");
    // Stops at the first track that fails. The array test is repeated because a value of the wrong
    // type reaches this loop too.
    for (size_t i = 0; !lReader.Failed() && lTracks->is_array() && i < lTracks->size(); ++i)
      if (auto lTrack = TrackData::Read((*lTracks)[i], ContentReader::Index("allTracks", i), lReader))
        lLevel->allTracks.push_back(std::move(lTrack));
  }
  lReader.Read(aJson, "swaps", "", lLevel->swaps);
  lReader.Read(aJson, "availableTileIds", "", lLevel->availableTileIds);
  lReader.Read(aJson, "availableTileWeight", "", lLevel->availableTileWeight);
  lReader.Read(aJson, "goalIds", "", lLevel->goalIds);
  lReader.Read(aJson, "goalRequirements", "", lLevel->goalRequirements);
  lReader.Read(aJson, "existingTileCoords", "", lLevel->existingTileCoords);
  lReader.Read(aJson, "existingTileIds", "", lLevel->existingTileIds);
  lReader.Read(aJson, "extraTileCoords", "", lLevel->extraTileCoords);
  lReader.Read(aJson, "extraTileIds", "", lLevel->extraTileIds);
  lReader.Read(aJson, "modifierCoords", "", lLevel->modifierCoords);
  lReader.Read(aJson, "modifierIds", "", lLevel->modifierIds);
  lReader.Read(aJson, "trackModifierCoords", "", lLevel->trackModifierCoords);
  lReader.Read(aJson, "trackModifierIds", "", lLevel->trackModifierIds);
  lReader.Read(aJson, "wallCoords", "", lLevel->wallCoords);
  lReader.Read(aJson, "wallTypes", "", lLevel->wallTypes);
  lReader.Read(aJson, "allowedBoostersInGame", "", lLevel->allowedBoostersInGame);
  lReader.Read(aJson, "allowedBoostersCarryIn", "", lLevel->allowedBoostersCarryIn);
  lReader.Read(aJson, "allowedEliteBoosters", "", lLevel->allowedEliteBoosters);

  // Code that walks one list of a pair by index can then read the other at the same index without
  // a bounds check. The allowed booster lists are not paired with another list, so they are not
  // compared.
  CheckParallel(lReader, "availableTileIds", lLevel->availableTileIds, "availableTileWeight",
                lLevel->availableTileWeight);
  CheckParallel(lReader, "goalIds", lLevel->goalIds, "goalRequirements", lLevel->goalRequirements);
  CheckParallel(lReader, "existingTileCoords", lLevel->existingTileCoords, "existingTileIds",
                lLevel->existingTileIds);
  CheckParallel(lReader, "extraTileCoords", lLevel->extraTileCoords, "extraTileIds", lLevel->extraTileIds);
  CheckParallel(lReader, "modifierCoords", lLevel->modifierCoords, "modifierIds", lLevel->modifierIds);
  CheckParallel(lReader, "trackModifierCoords", lLevel->trackModifierCoords, "trackModifierIds",
                lLevel->trackModifierIds);
  CheckParallel(lReader, "wallCoords", lLevel->wallCoords, "wallTypes", lLevel->wallTypes);

  // The grid keys a cell by its Cantor pair, which stays distinct only while x + y is within
  // kMaxCellSum: a level reaching past it would put two cells under one key.
  auto lCheckCells = [&lReader](const std::string& aWhere, const std::vector<Vector2Int>& aCells) {
    for (size_t i = 0; i < aCells.size() && !lReader.Failed(); ++i)
      if (static_cast<int64_t>(aCells[i].x) + aCells[i].y > kMaxCellSum)
        lReader.Fail(ContentReader::Index(aWhere, i),
                     fmt::format("({}, {}) lies past the grid's range (x + y at most {})", aCells[i].x, aCells[i].y,
                                 kMaxCellSum));
  };
  // Tracks come first, so when several lists hold a cell out of range, the error names the
  // track's. The position in the track list is part of the reported path, as each track has its
  // own cells.
  for (size_t t = 0; t < lLevel->allTracks.size(); ++t)
    if (lLevel->allTracks[t])
      lCheckCells(ContentReader::Member(ContentReader::Index("allTracks", t), "trackPositions"),
                  lLevel->allTracks[t]->trackPositions);
  lCheckCells("existingTileCoords", lLevel->existingTileCoords);
  lCheckCells("extraTileCoords", lLevel->extraTileCoords);
  lCheckCells("modifierCoords", lLevel->modifierCoords);
  lCheckCells("trackModifierCoords", lLevel->trackModifierCoords);
  lCheckCells("wallCoords", lLevel->wallCoords);

  // The half-filled level is dropped here, so callers need to test only for null.
  if (lReader.Failed()) {
    Log::Error(fmt::format("LevelData {}: {}", aName, lReader.Error()));
    return nullptr;
  }
  // Handed out as const, so holders share one level without being able to change it through this
  // pointer.
  return lLevel;
}
