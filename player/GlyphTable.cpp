/*
 * Builds a table from sprite names to glyphs out of JSON and answers lookups in it. Load reads and
 * parses the file, FromJson walks the object, and ReadGlyph checks one glyph and resolves its
 * colour through NamedColour. One ContentReader carries the fault state through the whole walk, so
 * a single bad entry rejects the table and gives the caller one error line. Names are lowered both
 * when stored and when looked up, which makes matching ignore case.
 */
#include "player/GlyphTable.h"
#include "player/TerminalText.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/ContentReader.h"
#include "engine/Files.h"

namespace {
struct NamedColourEntry {
  std::string_view name;
  int ansiCode;
  Color rgb;
};

// The usual terminal palette (xterm's defaults), so a snapshot looks like the terminal.
constexpr std::array kColours{
    NamedColourEntry{"black", 30, Color{0, 0, 0, 1}},
    NamedColourEntry{"red", 31, Color{205 / 255.0f, 0, 0, 1}},
    NamedColourEntry{"green", 32, Color{0, 205 / 255.0f, 0, 1}},
    NamedColourEntry{"yellow", 33, Color{205 / 255.0f, 205 / 255.0f, 0, 1}},
    NamedColourEntry{"blue", 34, Color{0, 0, 238 / 255.0f, 1}},
    NamedColourEntry{"magenta", 35, Color{205 / 255.0f, 0, 205 / 255.0f, 1}},
    NamedColourEntry{"cyan", 36, Color{0, 205 / 255.0f, 205 / 255.0f, 1}},
    NamedColourEntry{"white", 37, Color{229 / 255.0f, 229 / 255.0f, 229 / 255.0f, 1}},
    NamedColourEntry{"grey", 90, Color{127 / 255.0f, 127 / 255.0f, 127 / 255.0f, 1}},
    NamedColourEntry{"bright-red", 91, Color{1, 0, 0, 1}},
    NamedColourEntry{"bright-green", 92, Color{0, 1, 0, 1}},
    NamedColourEntry{"bright-yellow", 93, Color{1, 1, 0, 1}},
    NamedColourEntry{"bright-blue", 94, Color{92 / 255.0f, 92 / 255.0f, 1, 1}},
    NamedColourEntry{"bright-magenta", 95, Color{1, 0, 1, 1}},
    NamedColourEntry{"bright-cyan", 96, Color{0, 1, 1, 1}},
    NamedColourEntry{"bright-white", 97, Color{1, 1, 1, 1}},
};

// Characters of a UTF-8 text (bytes that do not continue a character).
size_t CodePoints(const std::string& aText) {
  // UTF-8 continuation bytes look like 10xxxxxx, so masking them with 0xC0 leaves 0x80. A two-byte
  // character C3 A9 counts 1: C3 is counted, A9 is not. A letter followed by a separate combining
  // accent counts 2.
  size_t lCount = 0;
  for (const unsigned char lByte : aText)
    if ((lByte & 0xC0) != 0x80) ++lCount;
  return lCount;
}

// The words accepted for "layer". Keep the size in step with the rows: a size too large would add
// entries with an empty name.
constexpr std::array<std::pair<std::string_view, GlyphLayer>, 7> kLayers{{{"piece", GlyphLayer::Piece},
                                                                          {"cover", GlyphLayer::Cover},
                                                                          {"mark", GlyphLayer::Mark},
                                                                          {"track", GlyphLayer::Track},
                                                                          {"ground", GlyphLayer::Ground},
                                                                          {"special", GlyphLayer::Special},
                                                                          {"hidden", GlyphLayer::Hidden}}};

// Reads one {"glyph", "colour"} object into aGlyph; the content reader keeps the first fault.
void ReadGlyph(ContentReader& aReader, const OrderedJson& aJson, const std::string& aWhere, Glyph& aGlyph) {
  if (!aReader.RequireObject(aJson, aWhere)) return;
  // Works on a copy, so aGlyph changes only once the checks have passed.
  Glyph lGlyph = aGlyph;
  std::string lName;
  aReader.Read(aJson, "glyph", aWhere, lGlyph.glyph, true);
  if (aReader.Failed()) return;
  const std::string lGlyphPlace = ContentReader::Member(aWhere, "glyph");
  if (CodePoints(lGlyph.glyph) != 1) return aReader.Fail(lGlyphPlace, "is not a text of one character");
  // The count above lets a tab or an escape through as one character, and printing it would
  // disturb the terminal.
  if (TerminalText::HasControl(lGlyph.glyph)) return aReader.Fail(lGlyphPlace, "is a control character, not a printable one");
  aReader.Read(aJson, "colour", aWhere, lGlyph.colour, true);
  const bool lNamed = aJson.contains("name");
  aReader.Read(aJson, "name", aWhere, lName);
  aReader.ReadOneOf(aJson, "layer", aWhere, lGlyph.layer, kLayers);
  if (aReader.Failed()) return;
  if (!GlyphTable::NamedColour(lGlyph.colour, lGlyph.ansiCode, lGlyph.rgb))
    return aReader.Fail(ContentReader::Member(aWhere, "colour"), "names no colour: " + ContentReader::Quoted(lGlyph.colour));
  // An absent name leaves the glyph's name as it was instead of blanking it.
  if (lNamed) lGlyph.name = TerminalText::Escaped(lName);
  aGlyph = std::move(lGlyph);
}
}  // namespace

bool GlyphTable::NamedColour(std::string_view aName, int& aAnsiCode, Color& aRgb) {
  // The names in kColours are lower case, so "Bright-Red" finds code 91. On a miss both outputs
  // stay untouched.
  const std::string lName = Files::Lower(aName);
  for (const auto& lEntry : kColours)
    if (lEntry.name == lName) {
      aAnsiCode = lEntry.ansiCode;
      aRgb = lEntry.rgb;
      return true;
    }
  return false;
}

std::optional<GlyphTable> GlyphTable::FromJson(const OrderedJson& aJson, std::string_view aFileName,
                                               std::string& aError) {
  GlyphTable lTable;
  ContentReader lReader;
  if (lReader.RequireObject(aJson, "")) {
    if (const OrderedJson* lDefault = lReader.Find(aJson, "default", "", false))
      ReadGlyph(lReader, *lDefault, "default", lTable.mDefault);
    lReader.ForEach(aJson, "sprites", "", false, [&](const OrderedJson& e, const std::string& w) {
      if (!lReader.RequireObject(e, w)) return;
      Entry lEntry;
      lReader.ReadName(e, "sprite", w, lEntry.key);
      if (lReader.Failed()) return;
      lEntry.key = Files::Lower(lEntry.key);
      // A trailing star makes the key a prefix: "Tile_*" is stored as "tile_". A lone "*" becomes
      // an empty prefix, which matches any sprite name.
      if (lEntry.key.back() == '*') {
        lEntry.prefix = true;
        lEntry.key.pop_back();
      }
      ReadGlyph(lReader, e, w, lEntry.glyph);
      if (lReader.Ok()) lTable.mEntries.push_back(std::move(lEntry));
    });
  }
  // Entries gathered before the fault are dropped with lTable; a partly filled table is not
  // returned.
  if (lReader.Failed()) {
    aError = lReader.Line(aFileName);
    return std::nullopt;
  }
  return lTable;
}

std::optional<GlyphTable> GlyphTable::Load(const std::filesystem::path& aFile, std::string& aError) {
  const auto lText = Files::ReadText(aFile);
  if (!lText) {
    aError = ContentReader::Line(aFile.string(), "cannot be read");
    return std::nullopt;
  }
  std::string lParseError;
  const auto lJson = Json::Parse(*lText, &lParseError);
  if (!lJson) {
    aError = ContentReader::Line(aFile.string(), "not JSON: " + lParseError);
    return std::nullopt;
  }
  return FromJson(*lJson, aFile.string(), aError);
}

// An exact key wins over a prefix wherever it stands in the list, so the scan cannot stop at the
// first matching prefix. The result refers into this table and must not outlive it.
const Glyph& GlyphTable::For(std::string_view aSpriteName) const {
  const std::string lName = Files::Lower(aSpriteName);
  const Entry* lBest = nullptr;
  for (const auto& lEntry : mEntries) {
    if (!lEntry.prefix) {
      if (lEntry.key == lName) return lEntry.glyph;
      continue;
    }
    // The longest prefix wins: for "tile_red_1", "tile_red" (8) beats "tile_" (5) in either order.
    // The strict comparison keeps the earlier of two identical prefixes.
    if (lName.starts_with(lEntry.key) && (!lBest || lEntry.key.size() > lBest->key.size())) lBest = &lEntry;
  }
  return lBest ? lBest->glyph : mDefault;
}
