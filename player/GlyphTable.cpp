#include "player/GlyphTable.h"
#include "player/TerminalText.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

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
  size_t lCount = 0;
  for (const unsigned char lByte : aText)
    if ((lByte & 0xC0) != 0x80) ++lCount;
  return lCount;
}

// Reads one {"glyph", "colour"} object into aGlyph; false with aError naming aWhere and the field.
bool ReadGlyph(const OrderedJson& aJson, const std::string& aWhere, Glyph& aGlyph, std::string& aError) {
  if (!aJson.is_object()) {
    aError = fmt::format("{}: not an object", aWhere);
    return false;
  }
  const auto lGlyph = aJson.find("glyph");
  if (lGlyph == aJson.end() || !lGlyph->is_string() || CodePoints(lGlyph->get<std::string>()) != 1) {
    aError = fmt::format("{}: \"glyph\" must be a text of one character", aWhere);
    return false;
  }
  if (TerminalText::HasControl(lGlyph->get<std::string>())) {
    aError = fmt::format("{}: \"glyph\" must be a printable character, not a control character", aWhere);
    return false;
  }
  const auto lColour = aJson.find("colour");
  if (lColour == aJson.end() || !lColour->is_string()) {
    aError = fmt::format("{}: \"colour\" must be a colour name", aWhere);
    return false;
  }
  aGlyph.glyph = lGlyph->get<std::string>();
  aGlyph.colour = lColour->get<std::string>();
  if (const auto lName = aJson.find("name"); lName != aJson.end()) {
    if (!lName->is_string()) {
      aError = fmt::format("{}: \"name\" must be a text", aWhere);
      return false;
    }
    aGlyph.name = TerminalText::Escaped(lName->get<std::string>());
  }
  if (const auto lLayer = aJson.find("layer"); lLayer != aJson.end()) {
    static constexpr std::array<std::pair<std::string_view, GlyphLayer>, 7> kLayers{{{"piece", GlyphLayer::Piece},
                                                                                    {"cover", GlyphLayer::Cover},
                                                                                    {"mark", GlyphLayer::Mark},
                                                                                    {"track", GlyphLayer::Track},
                                                                                    {"ground", GlyphLayer::Ground},
                                                                                    {"special", GlyphLayer::Special},
                                                                                    {"hidden", GlyphLayer::Hidden}}};
    const auto lFound = lLayer->is_string()
                            ? std::find_if(kLayers.begin(), kLayers.end(),
                                           [&](const auto& aPair) { return aPair.first == lLayer->get<std::string>(); })
                            : kLayers.end();
    if (lFound == kLayers.end()) {
      aError = fmt::format("{}: \"layer\" must be piece, cover, ground, special or hidden", aWhere);
      return false;
    }
    aGlyph.layer = lFound->second;
  }
  if (!GlyphTable::NamedColour(aGlyph.colour, aGlyph.ansiCode, aGlyph.rgb)) {
    aError = fmt::format("{}: \"colour\" names no colour: \"{}\"", aWhere, aGlyph.colour);
    return false;
  }
  return true;
}
}  // namespace

bool GlyphTable::NamedColour(std::string_view aName, int& aAnsiCode, Color& aRgb) {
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
  if (!aJson.is_object()) {
    aError = fmt::format("{}: not an object", aFileName);
    return std::nullopt;
  }
  if (const auto lDefault = aJson.find("default"); lDefault != aJson.end())
    if (!ReadGlyph(*lDefault, fmt::format("{}: default", aFileName), lTable.mDefault, aError)) return std::nullopt;
  const auto lSprites = aJson.find("sprites");
  if (lSprites == aJson.end()) return lTable;
  if (!lSprites->is_array()) {
    aError = fmt::format("{}: \"sprites\" must be a list", aFileName);
    return std::nullopt;
  }
  for (size_t i = 0; i < lSprites->size(); ++i) {
    const OrderedJson& lItem = (*lSprites)[i];
    const std::string lWhere = fmt::format("{}: sprites[{}]", aFileName, i);
    Entry lEntry;
    const auto lSprite = lItem.is_object() ? lItem.find("sprite") : lItem.end();
    if (!lItem.is_object() || lSprite == lItem.end() || !lSprite->is_string() ||
        lSprite->get<std::string>().empty()) {
      aError = fmt::format("{}: \"sprite\" must be a sprite name", lWhere);
      return std::nullopt;
    }
    lEntry.key = Files::Lower(lSprite->get<std::string>());
    if (lEntry.key.back() == '*') {
      lEntry.prefix = true;
      lEntry.key.pop_back();
    }
    if (!ReadGlyph(lItem, lWhere, lEntry.glyph, aError)) return std::nullopt;
    lTable.mEntries.push_back(std::move(lEntry));
  }
  return lTable;
}

std::optional<GlyphTable> GlyphTable::Load(const std::filesystem::path& aFile, std::string& aError) {
  const auto lText = Files::ReadText(aFile);
  if (!lText) {
    aError = fmt::format("{}: cannot be read", aFile.string());
    return std::nullopt;
  }
  std::string lParseError;
  const auto lJson = Json::Parse(*lText, &lParseError);
  if (!lJson) {
    aError = fmt::format("{}: not JSON: {}", aFile.string(), lParseError);
    return std::nullopt;
  }
  return FromJson(*lJson, aFile.string(), aError);
}

const Glyph& GlyphTable::For(std::string_view aSpriteName) const {
  const std::string lName = Files::Lower(aSpriteName);
  const Entry* lBest = nullptr;
  for (const auto& lEntry : mEntries) {
    if (!lEntry.prefix) {
      if (lEntry.key == lName) return lEntry.glyph;
      continue;
    }
    if (lName.starts_with(lEntry.key) && (!lBest || lEntry.key.size() > lBest->key.size())) lBest = &lEntry;
  }
  return lBest ? lBest->glyph : mDefault;
}
