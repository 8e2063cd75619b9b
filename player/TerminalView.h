#pragma once
// The terminal front end's picture of the game, read from the presentation stand-ins each time:
//   - the main camera's view as a grid of characters: every visible sprite renderer (enabled on an
//     active object, a sprite set, its layer in the camera's culling mask, in front of the camera) at
//     the cell of its screen point, drawn back to front by sorting layer, then sorting order, then
//     creation order, with the glyph and colour its sprite name picks from the glyph table;
//   - then the visible UI of the open menus, canvas by canvas in sorting order, one line per drawn
//     text and per button (its label, then the name that "press" takes).
// A snapshot is a PNG of the camera's view at the screen's size: the camera's background colour, then
// each visible sprite as a rectangle over its bounds, filled with its glyph colour tinted by the
// renderer's colour (blended by its alpha), in the same order.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "player/GlyphTable.h"

class TerminalView {
 public:
  static constexpr int kDefaultColumns = 36;

  // aColumns wide; the rows follow the screen's shape (a character is about twice as high as wide).
  explicit TerminalView(GlyphTable aGlyphs = {}, bool aColour = false, int aColumns = kDefaultColumns);

  // The grid and the UI lines, each line ending in a newline.
  std::string Render() const;
  // The grid alone, one text per row, top row first (no colours).
  std::vector<std::string> GridRows() const;
  // The UI lines alone (no colours).
  std::vector<std::string> UiLines() const;

  // The camera's view as 8-bit RGB rows, top row first, Screen::Width() x Screen::Height().
  std::vector<uint8_t> Picture(int& aWidth, int& aHeight) const;
  // Writes Picture as a PNG (written to a temporary name, then renamed); false with aError saying why.
  bool WriteSnapshot(const std::filesystem::path& aFile, std::string& aError) const;

  int Columns() const { return mColumns; }
  int Rows() const;

 private:
  struct Cell {
    const Glyph* glyph = nullptr;  // none: empty
  };
  std::vector<std::vector<Cell>> Grid() const;

  GlyphTable mGlyphs;
  bool mColour;
  int mColumns;
};
