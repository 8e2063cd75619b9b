#pragma once
// How the terminal view draws a sprite: a glyph and a colour picked from the sprite's name, read from
// content/glyphs.json:
//   {
//     "default": {"glyph": "?", "colour": "white"},
//     "sprites": [
//       {"sprite": "Tile_Red", "glyph": "R", "colour": "red", "name": "red"},    exact name (case ignored)
//       {"sprite": "Track*", "glyph": ".", "colour": "grey", "layer": "ground"}  a name prefix
//     ]
//   }
// An exact name wins over a prefix; of two prefixes the longer wins. The colours are the terminal's
// named ones: black, red, green, yellow, blue, magenta, cyan, white, grey and their "bright-" forms.
// "name" (optional) is what the board's legend calls the glyph. "layer" (optional, "piece" unless
// given) says where a sprite goes when the board is drawn cell by cell:
//   "piece"   what sits in the cell (tiles, boosters, extra tiles): the cell's first character;
//   "cover"   what lies over a piece (cage, crate, ice, brambles): the cell's second character;
//   "mark"    a passing mark on a cell (a hint, the lesson's frame, a rainbow's pick): the cell's
//             second character when nothing covers the piece;
//   "track"   a track mark (the board's "TrackMark_*" names, drawn from the tracks themselves, not from
//             a sprite): the cell's third character;
//   "ground"  the ground of an empty cell: its first character when no piece stands there;
//   "special" a sprite of a track piece of its own kind: drawn as ground (the kind's mark comes from
//             the track's "TrackMark_*");
//   "hidden"  not drawn on the board (walls, which are drawn between cells, and pointer marks).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "engine/Math.h"

enum class GlyphLayer { Piece, Cover, Mark, Track, Ground, Special, Hidden };

struct Glyph {
  std::string glyph = "?";  // one character (UTF-8)
  std::string name;         // what the legend says; empty: the glyph is left out of the legend
  GlyphLayer layer = GlyphLayer::Piece;
  std::string colour = "white";
  int ansiCode = 37;        // the SGR foreground code
  Color rgb = Colors::White;  // what a snapshot fills with
};

class GlyphTable {
 public:
  // Every sprite draws as the default glyph.
  GlyphTable() = default;

  // Reads the table; nullopt with aError naming the file, the entry and the field when it is bad.
  static std::optional<GlyphTable> FromJson(const OrderedJson& aJson, std::string_view aFileName, std::string& aError);
  static std::optional<GlyphTable> Load(const std::filesystem::path& aFile, std::string& aError);

  const Glyph& For(std::string_view aSpriteName) const;
  const Glyph& Default() const { return mDefault; }

  // The SGR code and RGB of a named colour; false when there is no such colour.
  static bool NamedColour(std::string_view aName, int& aAnsiCode, Color& aRgb);

 private:
  struct Entry {
    std::string key;  // lower case, without the '*'
    bool prefix = false;
    Glyph glyph;
  };
  Glyph mDefault;
  std::vector<Entry> mEntries;
};
