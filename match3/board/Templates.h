#pragma once
// Registers the board's templates: tiles, tile modifiers, track modifiers, track pieces and the stopper
// highlight. Safe to call more than once.
#include <string_view>

void RegisterBoardTemplates();

// The base tile catalogue's resource path.
inline constexpr std::string_view kBaseTileDataListPath = "TileData/TileDataList";
