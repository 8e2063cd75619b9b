/*
 * Converts between the text picture of a board and its data, in both directions. Parse splits the
 * text into rows and tokens, hands each token to ParseToken, and then gathers the cells that carry
 * a track letter into ordered paths. Any failure ends the parse at once with one message and no
 * sketch, so a caller gets a whole board or none. Describe goes the other way from a live grid: it
 * writes the tiles first, hangs the track suffixes on them and pads the columns last.
 */
#include "match3/board/BoardNotation.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "match3/board/grid/Match3Grid.h"
#include "match3/board/modifiers/Match3TileModifier.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tracks/Match3Track.h"

namespace {
// Takes an optional minus sign and digits only, with no plus sign or spaces, and leaves aOut
// untouched on failure.
bool ParseInt(std::string_view aText, int32_t& aOut) {
  if (aText.empty()) return false;
  size_t i = 0;
  bool lNegative = false;
  if (aText[0] == '-') {
    lNegative = true;
    i = 1;
  }
  if (i >= aText.size()) return false;
  int64_t lValue = 0;
  for (; i < aText.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(aText[i]))) return false;
    lValue = lValue * 10 + (aText[i] - '0');
    // Checked after each digit, so the 64-bit value cannot overflow however long the text is. The
    // limit is on the magnitude, so -2147483647 is the lowest number accepted.
    if (lValue > INT32_MAX) return false;
  }
  aOut = static_cast<int32_t>(lNegative ? -lValue : lValue);
  return true;
}

// Peels the token from the right: first the track after ":", then the modifier after "+", and what
// is left is the tile. "3+300:A2" gives track A with index 2, then modifier 300, then tile 3.
// aCell may be partly filled when this returns false.
bool ParseToken(std::string_view aToken, BoardNotation::Cell& aCell) {
  std::string_view lRest = aToken;
  const size_t lColon = lRest.find(':');
  if (lColon != std::string_view::npos) {
    std::string_view lTrack = lRest.substr(lColon + 1);
    lRest = lRest.substr(0, lColon);
    if (lTrack.size() < 2 || !std::isalpha(static_cast<unsigned char>(lTrack[0]))) return false;
    aCell.track = lTrack[0];
    if (!ParseInt(lTrack.substr(1), aCell.trackIndex) || aCell.trackIndex < 0) return false;
  }
  const size_t lPlus = lRest.find('+');
  if (lPlus != std::string_view::npos) {
    if (!ParseInt(lRest.substr(lPlus + 1), aCell.modifierId)) return false;
    lRest = lRest.substr(0, lPlus);
  }
  // A modifier needs a tile to sit on, so ".+300" is refused while "." and ".:A3" pass.
  if (lRest == ".") return aCell.modifierId < 0;
  return ParseInt(lRest, aCell.tileId);
}
}  // namespace

std::optional<BoardNotation::Sketch> BoardNotation::Parse(std::string_view aText, std::string* aError) {
  Sketch lSketch;
  std::istringstream lLines{std::string(aText)};
  std::string lLine;
  int lRow = 0;
  auto lFail = [&](const std::string& aWhat) -> std::optional<Sketch> {
    if (aError) *aError = aWhat;
    return std::nullopt;
  };
  while (std::getline(lLines, lLine)) {
    std::istringstream lTokens(lLine);
    std::vector<std::string> lRowTokens;
    std::string lToken;
    while (lTokens >> lToken) lRowTokens.push_back(lToken);
    // Blank lines are skipped without counting as rows, so the row numbers in the messages count
    // only lines that hold tokens. Text without any tokens gives a 0 by 0 sketch, not a failure.
    if (lRowTokens.empty()) continue;
    if (lSketch.width == 0) lSketch.width = static_cast<int>(lRowTokens.size());
    if (static_cast<int>(lRowTokens.size()) != lSketch.width)
      return lFail(fmt::format("row {} has {} cells, row 0 has {}", lRow, lRowTokens.size(), lSketch.width));
    for (size_t lColumn = 0; lColumn < lRowTokens.size(); ++lColumn) {
      Cell lCell;
      if (!ParseToken(lRowTokens[lColumn], lCell))
        return lFail(fmt::format("row {}, column {}: \"{}\" is not a cell", lRow, lColumn, lRowTokens[lColumn]));
      lSketch.cells.push_back(lCell);
    }
    ++lRow;
  }
  lSketch.height = lRow;

  // Paths are keyed by letter, then by index. The inner map sorts the cells into path order
  // wherever they lie in the picture, and its failed emplace reveals a duplicate index.
  std::map<char, std::map<int32_t, Vector2Int>> lPaths;
  for (int y = 0; y < lSketch.height; ++y)
    for (int x = 0; x < lSketch.width; ++x) {
      const Cell& lCell = lSketch.At(x, y);
      if (!lCell.track) continue;
      if (!lPaths[lCell.track].emplace(lCell.trackIndex, Vector2Int(x, y)).second)
        return lFail(fmt::format("track {} has index {} twice", lCell.track, lCell.trackIndex));
    }
  std::vector<char> lLetters;
  for (const auto& [lLetter, lPath] : lPaths) lLetters.push_back(lLetter);
  // Orders letters without regard to case, the upper case first on a tie: A, a, B, b. A plain sort
  // would put all upper-case letters before the lower-case ones.
  std::sort(lLetters.begin(), lLetters.end(), [](char a, char b) {
    return std::toupper(a) != std::toupper(b) ? std::toupper(a) < std::toupper(b) : a < b;
  });
  for (char lLetter : lLetters) {
    TrackData lTrack;
    lTrack.trackLoops = std::islower(static_cast<unsigned char>(lLetter)) != 0;
    int32_t lExpected = 0;
    for (const auto& [lIndex, lCell] : lPaths[lLetter]) {
      // The indexes arrive in ascending order, so the first mismatch is the first gap: 0, 1, 3
      // fails with "has no index 2".
      if (lIndex != lExpected) return lFail(fmt::format("track {} has no index {}", lLetter, lExpected));
      lTrack.trackPositions.push_back(lCell);
      ++lExpected;
    }
    lSketch.tracks.push_back(std::move(lTrack));
    lSketch.trackLetters.push_back(lLetter);
  }
  return lSketch;
}

std::string BoardNotation::Describe(const Match3Grid& aGrid, const std::vector<const Match3Track*>& aTracks,
                                    int aWidth, int aHeight) {
  std::vector<std::string> lTokens(static_cast<size_t>(aWidth * aHeight));
  for (int y = 0; y < aHeight; ++y)
    for (int x = 0; x < aWidth; ++x) {
      std::string lToken = ".";
      if (const Match3Tile* lTile = aGrid.GetTileOnGrid(x, y)) {
        lToken = std::to_string(lTile->Id());
        if (lTile->ContainsActiveModifier()) lToken += "+" + std::to_string(lTile->Modifier()->Id());
      }
      lTokens[static_cast<size_t>(y * aWidth + x)] = lToken;
    }
  for (size_t k = 0; k < aTracks.size(); ++k) {
    const Match3Track* lTrack = aTracks[k];
    if (!lTrack) continue;
    // The letter follows the position in aTracks, and a null entry still uses up its letter. After
    // 26 tracks the letters start again at A.
    const char lLetter = static_cast<char>((lTrack->Looping() ? 'a' : 'A') + static_cast<int>(k % 26));
    for (int i = 0; i < lTrack->GetTrackLength(); ++i) {
      const Vector2Int lCell = lTrack->GetPosition(i);
      // Track positions outside the picture are left out, since they have no token to be added to.
      if (lCell.x < 0 || lCell.y < 0 || lCell.x >= aWidth || lCell.y >= aHeight) continue;
      lTokens[static_cast<size_t>(lCell.y * aWidth + lCell.x)] += fmt::format(":{}{}", lLetter, i);
    }
  }
  // Columns are as wide as the longest token plus one space. With a longest token of 8 characters,
  // a "." is followed by 8 spaces; the last column gets no padding.
  size_t lColumn = 1;
  for (const auto& lToken : lTokens) lColumn = std::max(lColumn, lToken.size());
  std::string lOut;
  for (int y = 0; y < aHeight; ++y) {
    for (int x = 0; x < aWidth; ++x) {
      const std::string& lToken = lTokens[static_cast<size_t>(y * aWidth + x)];
      lOut += lToken;
      if (x + 1 < aWidth) lOut += std::string(lColumn - lToken.size() + 1, ' ');
    }
    lOut += "\n";
  }
  return lOut;
}
