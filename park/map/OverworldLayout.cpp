#include "park/map/OverworldLayout.h"

#include <cctype>
#include <set>

#include <fmt/format.h>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/LogOnce.h"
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
bool ReadFlag(const OrderedJson& aJson, const char* aField, bool& aValue, std::string& aError) {
  auto lIt = aJson.find(aField);
  if (lIt == aJson.end()) return true;
  if (!lIt->is_boolean()) {
    aError = fmt::format("field \"{}\" is not true or false", aField);
    return false;
  }
  aValue = lIt->get<bool>();
  return true;
}

bool OnGround(const OverworldLayout& aLayout, Vector2Int aCell) {
  return aCell.x >= 0 && aCell.y >= 0 && aCell.x < aLayout.Width() && aCell.y < aLayout.Height();
}

// The story key frames of buildings[i]; true when absent.
bool ReadKeyFrames(const OrderedJson& aEntry, BuildingPlacement& aPlace, std::string& aError) {
  auto lIt = aEntry.find("storyKeyFrames");
  if (lIt == aEntry.end()) return true;
  if (!lIt->is_array()) {
    aError = "field \"storyKeyFrames\" is not a list";
    return false;
  }
  for (size_t k = 0; k < lIt->size(); ++k) {
    const OrderedJson& lFrame = (*lIt)[k];
    LayoutKeyFrame lKey;
    std::string lWhat;
    const bool lOk = lFrame.is_object() ? ReadText(lFrame, "storyPartId", lKey.storyPartId, lWhat) &&
                                              ReadFlag(lFrame, "isDestroyed", lKey.isDestroyed, lWhat) &&
                                              ReadFlag(lFrame, "isActive", lKey.isActive, lWhat) &&
                                              ReadFlag(lFrame, "isComplete", lKey.isComplete, lWhat)
                                        : (lWhat = "not an object", false);
    if (!lOk) {
      aError = fmt::format("storyKeyFrames[{}]: {}", k, lWhat);
      return false;
    }
    aPlace.storyKeyFrames.push_back(std::move(lKey));
  }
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
    LogOnce::ErrorF("Park map {}: no such content file", aResourcePath);
    return std::nullopt;
  }
  return Parse(lText->text, aResourcePath);
}

std::optional<OverworldLayout> OverworldLayout::Parse(std::string_view aText, std::string_view aWhere) {
  const auto lFail = [&](const std::string& aError) -> std::optional<OverworldLayout> {
    LogOnce::ErrorF("Park map {}: {}", aWhere, aError);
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
        !ReadText(lEntry, "glyph", lGlyph, lError) || !ReadKeyFrames(lEntry, lPlace, lError))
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
  std::set<std::string> lPlaces;
  auto lNodes = lJson->find("navNodes");
  if (lNodes != lJson->end() && !lNodes->is_array()) return lFail("field \"navNodes\" is not a list");
  for (size_t i = 0; lNodes != lJson->end() && i < lNodes->size(); ++i) {
    const OrderedJson& lEntry = (*lNodes)[i];
    if (!lEntry.is_object()) return lFail(fmt::format("navNodes[{}]: not an object", i));
    LayoutNavNode lNode;
    if (!ReadText(lEntry, "name", lNode.name, lError) || !ReadCell(lEntry, "cell", lNode.cell, lError))
      return lFail(fmt::format("navNodes[{}]: {}", i, lError));
    if (!OnGround(lLayout, lNode.cell)) return lFail(fmt::format("navNodes[{}]: field \"cell\" is off the ground", i));
    if (!lPlaces.insert(lNode.name).second) return lFail(fmt::format("navNodes[{}]: field \"name\" is used twice", i));
    lLayout.navNodes.push_back(std::move(lNode));
  }
  auto lCurves = lJson->find("curves");
  if (lCurves != lJson->end() && !lCurves->is_array()) return lFail("field \"curves\" is not a list");
  for (size_t i = 0; lCurves != lJson->end() && i < lCurves->size(); ++i) {
    const OrderedJson& lEntry = (*lCurves)[i];
    if (!lEntry.is_object()) return lFail(fmt::format("curves[{}]: not an object", i));
    LayoutCurve lCurve;
    if (!ReadText(lEntry, "name", lCurve.name, lError)) return lFail(fmt::format("curves[{}]: {}", i, lError));
    auto lCells = lEntry.find("cells");
    if (lCells == lEntry.end() || !lCells->is_array() || lCells->empty() || lCells->size() > kMaxSide)
      return lFail(fmt::format("curves[{}]: field \"cells\" is not a list of 1 to 256 cells", i));
    for (size_t c = 0; c < lCells->size(); ++c) {
      OrderedJson lHolder = OrderedJson::object();
      lHolder["cell"] = (*lCells)[c];
      Vector2Int lCell;
      if (!ReadCell(lHolder, "cell", lCell, lError)) return lFail(fmt::format("curves[{}].cells[{}]: {}", i, c, lError));
      if (!OnGround(lLayout, lCell)) return lFail(fmt::format("curves[{}].cells[{}]: off the ground", i, c));
      lCurve.cells.push_back(lCell);
    }
    if (!lPlaces.insert(lCurve.name).second) return lFail(fmt::format("curves[{}]: field \"name\" is used twice", i));
    lLayout.curves.push_back(std::move(lCurve));
  }
  return lLayout;
}
