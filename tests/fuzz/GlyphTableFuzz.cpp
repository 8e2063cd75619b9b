// The terminal's glyph table (content/glyphs.json): read as the terminal view loads it, then asked for
// the glyphs of a few sprite names, exact, prefixed and unknown.
#include "engine/Json.h"
#include "player/GlyphTable.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  auto lJson = Json::Parse(Fuzz::Text(aData, aSize));
  if (!lJson) return 0;
  std::string lError;
  std::optional<GlyphTable> lTable = GlyphTable::FromJson(*lJson, "glyphs.json", lError);
  if (!lTable) {
    if (lError.empty()) Fuzz::Fail("glyph table", "refused without saying why");
    return 0;
  }
  for (const char* lName : {"", "Tile_Red", "TILE_RED", "Track_Straight", "Nothing*", "*"})
    if (lTable->For(lName).glyph.empty()) Fuzz::Fail("glyph table", "an empty glyph loaded");
  return 0;
}
