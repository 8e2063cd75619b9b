#pragma once
// The templates of the special board kinds: the special tiles, the tile modifiers with their
// animators, and the pieces of carousels, water tracks, swinging ships, queue lines and ice-cream
// tracks; and the board settings that go with them.
#include <memory>
#include <string_view>

class FountainTileData;
class Match3GameBoard;

// Called by RegisterBoardTemplates; registers over the plain base templates of the same paths.
void RegisterSpecialBoardTemplates();
// The fountain asset every fountain tile and the board share (loaded once; none when it is broken).
std::shared_ptr<FountainTileData> SharedFountainData();
// Puts the special track pieces, the special tile ids and the fountain asset (its allowed ids emptied)
// into a board's scene data; a scene builder calls it before any tile is made.
void ConfigureSpecialBoard(Match3GameBoard& aBoard);

inline constexpr std::string_view kFountainDataPath = "TileData/FountainTileData";
inline constexpr int kSpecialGuestId = 205;
inline constexpr int kIceCreamConeId = 206;
