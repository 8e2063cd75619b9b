/*
 * Checks how sprite names are turned into terminal glyphs, both with the table shipped in the
 * content folder and with small tables written inline. An inline text goes through Json::Parse and
 * GlyphTable::FromJson, and the tests then ask For about sprite names and look at the glyph,
 * colour, name and layer that come back. Tables that break a rule must yield no table and an error
 * giving the path to the offending field.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "player/GlyphTable.h"
#include "support/CaseName.h"
#include "joyridge/SourcePaths.h"

namespace {
// Meant for tables that should load. The parsed JSON is dereferenced unchecked, so the text has to
// be valid JSON. If the table is refused, the test is marked as failed with the error and an empty
// table is returned, which lets the caller's remaining checks run.
GlyphTable Parse(const char* aText) {
  std::string lError;
  auto lTable = GlyphTable::FromJson(*Json::Parse(aText), "glyphs.json", lError);
  EXPECT_TRUE(lTable) << lError;
  return lTable ? *lTable : GlyphTable{};
}

TEST(GlyphTable, TheShippedTableLoads) {
  std::string lError;
  const auto lTable = GlyphTable::Load(std::filesystem::path(JOYRIDGE_SOURCE_CONTENT) / "glyphs.json", lError);
  // An assertion and not an expectation, because everything below dereferences the table.
  ASSERT_TRUE(lTable) << lError;
  EXPECT_EQ(lTable->For("TileRed_3").colour, "red");
  // The board's kinds each have a glyph of their own.
  std::set<std::string> lGlyphs;
  // A player tells pieces apart by the glyph, so two of these sprites may not share one even if
  // their colours differ. The names are looked up as the game's sprites, which means that an entry
  // with too wide a prefix shows up here as a shared glyph.
  for (const char* lSprite : {"Tile_Red", "Tile_Green", "Tile_Blue", "Tile_Yellow", "Tile_Purple", "Tile_Orange",
                              "Booster_Firework", "Booster_Balloon", "Booster_Barrel", "Booster_Jackhammer",
                              "Booster_Rainbow", "Extra_Popcorn", "Extra_Fountain", "Extra_CandyApple", "Extra_Rubbish",
                              "Extra_Vomit", "Extra_IceCreamCone", "Extra_SpecialGuest", "Modifier_Cage",
                              "Modifier_Crate", "Modifier_Ice", "Modifier_Squirrel", "TrackModifier_Brambles",
                              "Booster_PotOfGold", "Booster_ShamrockClover", "Booster_Random", "Coin_Flying",
                              "TutorialHighlight", "TutorialArrow", "TutorialCursor", "HintMark", "RainbowMask_1",
                              "Track_Vertical", "TrackMark_Down", "TrackMark_Up", "TrackMark_Right", "TrackMark_Left",
                              "TrackMark_EntranceDown", "TrackMark_EntranceUp", "TrackMark_EntranceRight",
                              "TrackMark_EntranceLeft", "TrackMark_Loop", "TrackMark_Carousel", "TrackMark_Water",
                              "TrackMark_Queue", "TrackMark_Ship", "TrackMark_IceCream"}) {
    const Glyph& lGlyph = lTable->For(lSprite);
    // An empty name is legal in the format, but these sprites need one for the legend.
    EXPECT_FALSE(lGlyph.name.empty()) << lSprite;
    // The set refuses a glyph that it already holds, and the message then names the second sprite
    // to use it.
    EXPECT_TRUE(lGlyphs.insert(lGlyph.glyph).second) << lSprite << " shares its glyph " << lGlyph.glyph;
  }
  // Similar names can lie on different layers: "Track_Water_Horizontal" is special while
  // "TrackMark_Water" belongs to the track, so the prefixes in the table must keep them apart.
  EXPECT_EQ(lTable->For("Modifier_Crate").layer, GlyphLayer::Cover);
  EXPECT_EQ(lTable->For("Track_Water_Horizontal").layer, GlyphLayer::Special);
  EXPECT_EQ(lTable->For("TrackMark_Water").layer, GlyphLayer::Track);
  EXPECT_EQ(lTable->For("HintMark").layer, GlyphLayer::Mark);
  EXPECT_EQ(lTable->For("Wall_3").layer, GlyphLayer::Hidden);
}

// Name and layer are optional. The tile entry leaves both out and gets an empty name and the piece
// layer. Looking up "Cage" also shows that "Cage*" matches with nothing after the prefix.
TEST(GlyphTable, ReadsTheLegendNameAndTheBoardLayer) {
  const GlyphTable lTable = Parse(R"({"sprites": [
      {"sprite": "Cage*", "glyph": "#", "colour": "white", "name": "cage", "layer": "cover"},
      {"sprite": "Tile*", "glyph": "o", "colour": "white"}]})");
  EXPECT_EQ(lTable.For("Cage").name, "cage");
  EXPECT_EQ(lTable.For("Cage").layer, GlyphLayer::Cover);
  EXPECT_EQ(lTable.For("Tile").name, "");
  EXPECT_EQ(lTable.For("Tile").layer, GlyphLayer::Piece);
}

// "TileRedSpecialBig" starts with all three names, but the last has no star and matches only in
// full, so the longest prefix, "TileRed*", wins and gives "r". "TileBlue" is left with "Tile*",
// and "Lamp4" falls through to the default entry.
TEST(GlyphTable, ExactNameBeatsPrefixAndLongerPrefixBeatsShorter) {
  const GlyphTable lTable = Parse(R"({
    "default": {"glyph": "?", "colour": "grey"},
    "sprites": [
      {"sprite": "Tile*", "glyph": "o", "colour": "white"},
      {"sprite": "TileRed*", "glyph": "r", "colour": "red"},
      {"sprite": "TileRedSpecial", "glyph": "R", "colour": "bright-red"}
    ]})");
  EXPECT_EQ(lTable.For("TileBlue").glyph, "o");
  EXPECT_EQ(lTable.For("tilered_2").glyph, "r");  // case is ignored
  EXPECT_EQ(lTable.For("TileRedSpecial").glyph, "R");
  EXPECT_EQ(lTable.For("TileRedSpecialBig").glyph, "r");
  EXPECT_EQ(lTable.For("Lamp4").glyph, "?");
  // The colour name sets two outputs, an ANSI code for the terminal and an RGB value; 90 is the
  // ANSI foreground code for bright black, which shows as grey.
  EXPECT_EQ(lTable.For("Lamp4").ansiCode, 90);
  EXPECT_EQ(lTable.For("TileRedSpecial").rgb, (Color{1, 0, 0, 1}));
}

TEST(GlyphTable, WithoutADefaultEverySpriteIsAWhiteQuestionMark) {
  const GlyphTable lTable = Parse(R"({"sprites": []})");
  EXPECT_EQ(lTable.For("Anything").glyph, "?");
  // 37 is the ANSI foreground code for white.
  EXPECT_EQ(lTable.For("Anything").ansiCode, 37);
}

struct BadTableCase {
  std::string name;
  std::string json;
  // The whole message, including the file name that the test hands to FromJson.
  std::string error;
};
JR_CASE_PRINTS_NAME(BadTableCase)

class GlyphTableBad : public ::testing::TestWithParam<BadTableCase> {};

// The JSON itself is well formed in these cases, so what is refused is its content. The file name
// passed in serves the message; nothing is read from disk.
TEST_P(GlyphTableBad, NamesTheEntryAndTheField) {
  std::string lError;
  EXPECT_FALSE(GlyphTable::FromJson(*Json::Parse(GetParam().json), "glyphs.json", lError));
  EXPECT_EQ(lError, GetParam().error);
}

// List positions in the messages count from 0: in TwoCharacters the first entry is good and the
// second is at fault, so the path reads sprites[1].glyph. ControlGlyph is a single character and
// passes the length rule, but an escape character printed to a terminal would act as a command, so
// it has an error of its own.
INSTANTIATE_TEST_SUITE_P(
    Tables, GlyphTableBad,
    ::testing::Values(
        BadTableCase{"NotAnObject", "[]", "glyphs.json: is not an object"},
        BadTableCase{"SpritesNotAList", R"({"sprites": {}})", "glyphs.json: sprites: is not a list"},
        BadTableCase{"MissingSprite", R"({"sprites": [{"glyph": "o", "colour": "red"}]})",
                     "glyphs.json: sprites[0].sprite: missing"},
        BadTableCase{"TwoCharacters", R"({"sprites": [{"sprite": "A", "glyph": "o", "colour": "red"}, {"sprite": "B", "glyph": "oo", "colour": "red"}]})",
                     "glyphs.json: sprites[1].glyph: is not a text of one character"},
        BadTableCase{"UnknownColour", R"({"sprites": [{"sprite": "A", "glyph": "o", "colour": "mauve"}]})",
                     "glyphs.json: sprites[0].colour: names no colour: \"mauve\""},
        BadTableCase{"UnknownLayer", R"({"sprites": [{"sprite": "A", "glyph": "o", "colour": "red", "layer": "sky"}]})",
                     "glyphs.json: sprites[0].layer: is not one of piece, cover, mark, track, ground, special, hidden"},
        BadTableCase{"NameNotAText", R"({"sprites": [{"sprite": "A", "glyph": "o", "colour": "red", "name": 3}]})",
                     "glyphs.json: sprites[0].name: is not a text"},
        BadTableCase{"DefaultWithoutColour", R"({"default": {"glyph": "o"}})",
                     "glyphs.json: default.colour: missing"},
        BadTableCase{"EmptySprite", R"({"sprites": [{"sprite": "", "glyph": "o", "colour": "red"}]})",
                     "glyphs.json: sprites[0].sprite: is empty"},
        BadTableCase{"ControlGlyph", "{\"sprites\": [{\"sprite\": \"A\", \"glyph\": \"\\u001b\", \"colour\": \"red\"}]}",
                     "glyphs.json: sprites[0].glyph: is a control character, not a printable one"},
        BadTableCase{"SpriteNotAnObject", R"({"sprites": ["A"]})", "glyphs.json: sprites[0]: is not an object"}),
    [](const auto& aInfo) { return aInfo.param.name; });

// The heart is three bytes in UTF-8 but one character, so the length rule has to count characters.
// Counting bytes would refuse it just like "oo".
TEST(GlyphTable, OneCharacterMayTakeSeveralBytes) {
  EXPECT_EQ(Parse(R"({"sprites": [{"sprite": "Heart", "glyph": "♥", "colour": "red"}]})").For("Heart").glyph, "♥");
}
}  // namespace
