#pragma once
// The terminal front end's picture of the game, read from the presentation stand-ins each time:
//   - while a board is shown (see BoardCells.h), the board cell by cell: column numbers above, row
//     numbers beside (row 0 at the top), two characters a cell (the piece, then what covers it or the
//     road it stands on; an empty cell shows its road), walls drawn between cells ('|' and "--"), and a
//     one-line legend of the glyphs on it; the glyphs, colours and layers come from the glyph table;
//   - otherwise the main camera's view as a grid of characters, when anything is drawn in it: every
//     visible sprite renderer (enabled on an active object, a sprite set, alpha above 0, its layer in
//     the camera's culling mask, in front of the camera) at the cell of its screen point, drawn back to
//     front by sorting layer, then sorting order, then creation order;
//   - then the visible UI of the open menus, canvas by canvas in sorting order, each under its name
//     ("[SuperSettings]", without "(Clone)"), one line per drawn text and per control:
//       <Label> Name              a button (Name is what "press" takes); "<Music: off> MusicButton" when
//                                 its image's sprite ends in "_on" or "_off", ": selected" for "_selected"
//       [x] Label  Name           a toggle, on ([ ] off)
//       [0.5 of 0..1] Label  Name a slider
//       Caption Value             a text on an object named "<X>Caption" and the text of its sibling "<X>"
//     A control that cannot be used now ends in " (not usable)".
// A snapshot is a PNG of the camera's view at the screen's size: the camera's background colour, then
// each visible sprite as a rectangle over its bounds, filled with its glyph colour tinted by the
// renderer's colour (blended by its alpha), in the same order.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "player/GlyphTable.h"

class GameObject;

class TerminalView {
 public:
  static constexpr int kDefaultColumns = 36;

  // What the view lists of the open menus, in order.
  struct UiItem {
    enum class Kind { Heading, Text, Button, Toggle, Slider };
    Kind kind = Kind::Text;
    std::string line;            // as shown, without the indent
    std::string name;            // a control's object name: what "press" takes
    std::string path;            // a control's path from its root object ("SuperSettings(Clone)/RateButton")
    Handle<GameObject> object;   // a control's object
  };

  // aColumns wide; the rows follow the screen's shape (a character is about twice as high as wide).
  explicit TerminalView(GlyphTable aGlyphs = {}, bool aColour = false, int aColumns = kDefaultColumns);

  // The board or the grid (when anything is drawn), then the UI lines, each line ending in a newline.
  std::string Render() const;
  // The grid alone, one text per row, top row first (no colours).
  std::vector<std::string> GridRows() const;
  // The board drawn cell by cell with its legend, when a board is shown; empty otherwise (no colours).
  std::vector<std::string> BoardLines() const;
  // The UI lines alone (no colours).
  std::vector<std::string> UiLines() const;
  std::vector<UiItem> UiItems() const;
  // The names of the canvases on screen (nested ones too), in order: what a redraw after a change looks for.
  std::vector<std::string> PanelNames() const;

  // The camera's view as 8-bit RGB rows, top row first, Screen::Width() x Screen::Height().
  std::vector<uint8_t> Picture(int& aWidth, int& aHeight) const;
  // Writes Picture as a PNG (written to a temporary name, then renamed) into a folder that exists;
  // false with aError saying why.
  bool WriteSnapshot(const std::filesystem::path& aFile, std::string& aError) const;

  const GlyphTable& Glyphs() const { return mGlyphs; }
  int Columns() const { return mColumns; }
  int Rows() const;

  // A menu's name as the player reads it: without the "(Clone)" of a copied template.
  static std::string PanelName(const std::string& aObjectName);

 private:
  struct Cell {
    const Glyph* glyph = nullptr;  // none: empty
  };
  std::vector<std::vector<Cell>> Grid() const;
  std::vector<std::string> Board(bool aColour) const;
  std::string Paint(const Glyph& aGlyph, bool aColour) const;

  GlyphTable mGlyphs;
  bool mColour;
  int mColumns;
};
