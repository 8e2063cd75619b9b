#pragma once
// Registers the board's templates: tiles, tile modifiers, track modifiers, track pieces and the stopper
// highlight. Safe to call more than once.
#include <string_view>

void RegisterBoardTemplates();

// The booster tiles are level play's: it hands the board the registration of their templates once,
// and every RegisterBoardTemplates call ends with it, over the board's plain booster templates of the
// same paths. Until then the boosters are the plain ones.
void SetBoosterTemplateRegistration(void (*aRegister)());

// The base tile catalogue's resource path.
inline constexpr std::string_view kBaseTileDataListPath = "TileData/TileDataList";
