#pragma once
// A compact text picture of a board, one token per cell, rows top to bottom, tokens split by spaces:
//
//   <tile>[+<modifier>][:<track><index>]
//
// <tile> is a tile id or "." for no tile; <modifier> a tile-modifier id; <track> a letter naming a
// track (upper case: a track that stops, lower case: a looping one) and <index> the cell's place on
// that track's path. "." alone is an empty cell off every track. Test fixtures are written in it and
// failure messages print boards in it:
//
//   1:A0  2:A1  3+300:A2
//   .     .     .:A3
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "match3/board/data/TrackData.h"

class Match3Grid;
class Match3Track;

class BoardNotation {
 public:
  struct Cell {
    int32_t tileId = -1;      // -1: no tile
    int32_t modifierId = -1;  // -1: none
    char track = 0;           // 0: off every track
    int32_t trackIndex = -1;
  };
  struct Sketch {
    int width = 0;
    int height = 0;
    std::vector<Cell> cells;  // row by row
    std::vector<TrackData> tracks;  // by letter order of first appearance in A..Z / a..z
    std::vector<char> trackLetters;
    const Cell& At(int aX, int aY) const { return cells[static_cast<size_t>(aY * width + aX)]; }
  };

  // Reads a picture; none (with aError set to the row, column and token) when it does not parse or a
  // track's indexes are not 0..n-1.
  static std::optional<Sketch> Parse(std::string_view aText, std::string* aError = nullptr);
  // The picture of a live board: tile ids and active modifiers from the grid, tracks by their order in
  // aTracks (letter A, B, ... ; lower case when the track loops), aWidth by aHeight cells.
  static std::string Describe(const Match3Grid& aGrid, const std::vector<const Match3Track*>& aTracks, int aWidth,
                              int aHeight);
};
