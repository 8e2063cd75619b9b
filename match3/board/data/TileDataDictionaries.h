/*
 * Gives the catalogue three separate id tables, so a tile, a tile modifier and a track modifier
 * may use the same id, and lets them share records through pointers to const.
 */
#pragma once
// The catalogue's stored lookup tables by id.
#include <cstdint>
#include <memory>

#include "framework/SerializableDictionary.h"
#include "match3/board/data/TileData.h"
#include "match3/board/data/TileModifierData.h"
#include "match3/board/data/TrackModifierData.h"

JR_CLOSED_DICTIONARY(IntTileDataDictionary, int32_t, std::shared_ptr<const TileData>);
JR_CLOSED_DICTIONARY(IntTileModifierDataDictionary, int32_t, std::shared_ptr<const TileModifierData>);
JR_CLOSED_DICTIONARY(IntTrackModifierDataDictionary, int32_t, std::shared_ptr<const TrackModifierData>);
