#include "park/map/OverworldLayout.h"

#include <cctype>
#include <set>

#include <fmt/format.h>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
constexpr int kMaxSide = 256;  // cells; a larger map is a typo, not a park

bool ReadCell(const OrderedJson& aJson, const char* aField, Vector2Int& aCell, std::string& aError) {
  auto lIt = aJson.find(aField);
  if (lIt == aJson.end() || !lIt->is_object()) {
    aError = fmt::format("field \"{}\" is missing or not an object", aField);
    return false;
  }
  for (const char* lAxis : {"x", "y"}) {
    auto lValue = lIt->find(lAxis);
    if (lValue == lIt->end() || !lValue->is_number_integer()) {
      aError = fmt::format("field \"{}.{}\" is missing or not a whole number", aField, lAxis);
      return false;
    }
    const int64_t lNumber = lValue->get<int64_t>();
    if (lNumber < -kMaxSide || lNumber > kMaxSide) {
      aError = fmt::format("field \"{}.{}\" is out of range", aField, lAxis);
      return false;
    }
    (lAxis[0] == 'x' ? aCell.x : aCell.y) = static_cast<int>(lNumber);
  }
  return true;
}

bool ReadText(const OrderedJson& aJson, const char* aField, std::string& aText, std::string& aError) {
  auto lIt = aJson.find(aField);
  if (lIt == aJson.end() || !lIt->is_string() || lIt->get<std::string>().empty()) {
    aError = fmt::format("field \"{}\" is missing or not a text", aField);
    return false;
  }
  aText = lIt->get<std::string>();
  return true;
}
}  // namespace

char OverworldLayout::GroundAt(Vector2Int aCell) const {
  if (aCell.x < 0 || aCell.y < 0 || aCell.x >= Width() || aCell.y >= Height()) return ' ';
  return ground[static_cast<size_t>(Height() - 1 - aCell.y)][static_cast<size_t>(aCell.x)];
}

std::optional<OverworldLayout> OverworldLayout::Load(std::string_view aResourcePath) {
  std::optional<TextAsset> lText = Resources::LoadText(aResourcePath);
  if (!lText) {
    Log::ErrorF("Park map {}: no such content file", aResourcePath);
    return std::nullopt;
  }
  return Parse(lText->text, aResourcePath);
}

std::optional<OverworldLayout> OverworldLayout::Parse(std::string_view aText, std::string_view aWhere) {
  const auto lFail = [&](const std::string& aError) -> std::optional<OverworldLayout> {
    Log::ErrorF("Park map {}: {}", aWhere, aError);
    return std::nullopt;
  };
  std::string lError;
  std::optional<OrderedJson> lJson = Json::Parse(aText, &lError);
  if (!lJson) return lFail(lError);
  if (!lJson->is_object()) return lFail("not a JSON object");
  OverworldLayout lLayout;
  if (auto lIt = lJson->find("chunkSize"); lIt != lJson->end()) {
    if (!lIt->is_number_integer() || lIt->get<int64_t>() < 1 || lIt->get<int64_t>() > kMaxSide)
      return lFail("field \"chunkSize\" is not a whole number from 1 to 256");
    lLayout.chunkSize = lIt->get<int>();
  }
  auto lGround = lJson->find("ground");
  if (lGround == lJson->end() || !lGround->is_array() || lGround->empty() || lGround->size() > kMaxSide)
    return lFail("field \"ground\" is missing or not a list of 1 to 256 rows");
  for (size_t i = 0; i < lGround->size(); ++i) {
    const OrderedJson& lRow = (*lGround)[i];
    if (!lRow.is_string()) return lFail(fmt::format("ground[{}]: not a text", i));
    const std::string lText = lRow.get<std::string>();
    if (lText.empty() || lText.size() > kMaxSide) return lFail(fmt::format("ground[{}]: 1 to 256 cells wide", i));
    if (!lLayout.ground.empty() && lText.size() != lLayout.ground.front().size())
      return lFail(fmt::format("ground[{}]: {} cells wide, the first row {}", i, lText.size(), lLayout.ground.front().size()));
    for (char c : lText)
      if (kGroundKinds.find(c) == std::string_view::npos)
        return lFail(fmt::format("ground[{}]: '{}' is not a kind of ground (one of \"{}\")", i, c, kGroundKinds));
    lLayout.ground.push_back(lText);
  }
  auto lBuildings = lJson->find("buildings");
  if (lBuildings != lJson->end() && !lBuildings->is_array()) return lFail("field \"buildings\" is not a list");
  std::set<std::string> lNames;
  std::set<char> lGlyphs;
  std::vector<std::vector<bool>> lTaken(static_cast<size_t>(lLayout.Height()),
                                        std::vector<bool>(static_cast<size_t>(lLayout.Width()), false));
  for (size_t i = 0; lBuildings != lJson->end() && i < lBuildings->size(); ++i) {
    const OrderedJson& lEntry = (*lBuildings)[i];
    if (!lEntry.is_object()) return lFail(fmt::format("buildings[{}]: not an object", i));
    BuildingPlacement lPlace;
    std::string lGlyph;
    if (!ReadText(lEntry, "name", lPlace.name, lError) || !ReadText(lEntry, "taskObject", lPlace.taskObject, lError) ||
        !ReadCell(lEntry, "cell", lPlace.cell, lError) || !ReadCell(lEntry, "size", lPlace.size, lError) ||
        !ReadText(lEntry, "glyph", lGlyph, lError))
      return lFail(fmt::format("buildings[{}]: {}", i, lError));
    if (lGlyph.size() != 1 || !std::isupper(static_cast<unsigned char>(lGlyph[0])))
      return lFail(fmt::format("buildings[{}]: field \"glyph\" is not one capital letter", i));
    lPlace.glyph = lGlyph[0];
    if (!lNames.insert(lPlace.name).second) return lFail(fmt::format("buildings[{}]: field \"name\" is used twice", i));
    if (!lGlyphs.insert(lPlace.glyph).second) return lFail(fmt::format("buildings[{}]: field \"glyph\" is used twice", i));
    if (lPlace.size.x < 1 || lPlace.size.y < 1) return lFail(fmt::format("buildings[{}]: field \"size\" is not at least 1 x 1", i));
    for (int y = lPlace.cell.y; y < lPlace.cell.y + lPlace.size.y; ++y)
      for (int x = lPlace.cell.x; x < lPlace.cell.x + lPlace.size.x; ++x) {
        if (x < 0 || y < 0 || x >= lLayout.Width() || y >= lLayout.Height())
          return lFail(fmt::format("buildings[{}]: field \"cell\" puts it off the ground", i));
        const bool lCell = lTaken[static_cast<size_t>(y)][static_cast<size_t>(x)];
        if (lCell) return lFail(fmt::format("buildings[{}]: field \"cell\" puts it on another building", i));
        lTaken[static_cast<size_t>(y)][static_cast<size_t>(x)] = true;
      }
    lLayout.buildings.push_back(std::move(lPlace));
  }
  return lLayout;
}
