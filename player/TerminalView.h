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
//                                 (the words in the player's language, from the table Terminal.xml)
//       [x] Label  Name           a toggle, on ([ ] off)
//       [0.5 of 0..1] Label  Name a slider
//       Caption Value             a text on an object named "<X>Caption" and the text of its sibling "<X>"
//     A control that cannot be used now ends in " (not usable)".
//   - then "(tap to continue: tap 540 960)" while the game waits for a tap anywhere.
// The board's cells are three characters: the piece (or "." for an empty cell), what covers it or a
// passing mark (a hint, the lesson's frame; see GlyphTable.h), and the track's mark: an arrow the way
// the tiles ride on, a double arrow at the entrance, "↺" on a looping track's last cell, a kind's own
// mark on a track of its kind. Under the board one line per track (parallel straight tracks alike
// share one), then the legend of every mark on it.
// A snapshot is a PNG of the camera's view at the screen's size: the camera's background colour, then
// each visible sprite as a rectangle over its bounds, filled with its glyph colour tinted by the
// renderer's colour (blended by its alpha), in the same order.
#include <array>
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
  // Glyph-table names the board draws without a sprite: a hinted cell and a looping track's last cell.
  static constexpr const char* kHintMarkName = "HintMark";
  static constexpr const char* kLoopMarkName = "TrackMark_Loop";
  // The line under the view while the game waits for a tap anywhere.
  static constexpr const char* kWaitsForTapLine = "(tap to continue: tap 540 960)";
  static constexpr const char* kDialoguePanel = "DialoguePanel";
  static constexpr const char* kTextTable = "Terminal.xml";  // the view's own words in six languages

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
  // The names of the canvases on screen (nested ones too), in order.
  std::vector<std::string> PanelNames() const;
  // The game waits for a tap anywhere: a lesson's or a cutscene's script step that a tap passes, a
  // conversation in its panel, a won level's end panel.
  bool WaitsForTap() const;
  // What a redraw compares: the board, the park's steady lines, the UI lines and the tap line.
  std::vector<std::string> ScreenLines() const;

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
  // ": on", ": off", ": selected" (aState 1, 2, 3) in the player's language; empty for 0.
  std::string StateWord(int aState) const;

  GlyphTable mGlyphs;
  mutable std::string mStateLanguage;              // the language of mStateWords
  mutable std::array<std::string, 3> mStateWords;  // on, off, selected
  bool mColour;
  int mColumns;
};
