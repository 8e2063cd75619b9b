/*
 * Turns the JSON text of a park map into an OverworldLayout, or into one logged error line and no
 * layout. Load fetches the text and hands it to Parse, which runs a MapReader over the parsed
 * JSON; that reader fills one layout in place and notes faults in a shared ContentReader. The
 * ground must be read first, since the later steps measure cells against its width and height. A
 * fault anywhere discards the whole layout, so half-filled sets and lists left by an early return
 * do not reach a caller.
 */
#include "park/map/OverworldLayout.h"

#include <cctype>
#include <set>

#include <fmt/format.h>

#include "engine/ContentReader.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/LogOnce.h"
#include "engine/Resources.h"

namespace {
constexpr int kMaxSide = 256;  // cells; a larger map is a typo, not a park

// Cells run from (0, 0) to (width - 1, height - 1), with y counted upwards from the bottom row.
// Needs the ground to be read: before that, width and height are 0 and every cell is off the
// ground.
bool OnGround(const OverworldLayout& aLayout, Vector2Int aCell) {
  return aCell.x >= 0 && aCell.y >= 0 && aCell.x < aLayout.Width() && aCell.y < aLayout.Height();
}

// Reads a park map in named steps, one per list; the content reader keeps the first fault.
struct MapReader {
  OverworldLayout layout;
  ContentReader reader;
  // Names and letters seen so far, to catch repeats. Nav nodes and curves share `places`, so a
  // curve cannot take a node's name; buildings have a set of their own and may share a name with
  // either.
  std::set<std::string> buildingNames, glyphs, places;
  // One flag per ground cell, set when a building covers it. Indexed [y][x] with y counted from
  // the bottom, unlike layout.ground, whose first row is the highest y.
  std::vector<std::vector<bool>> taken;

  void ReadAll(const OrderedJson& aJson) {
    if (!reader.RequireObject(aJson, "")) return;
    reader.ReadInRange(aJson, "chunkSize", "", layout.chunkSize, 1, kMaxSide);
    ReadGround(aJson);
    if (reader.Failed()) return;
    taken.assign(static_cast<size_t>(layout.Height()), std::vector<bool>(static_cast<size_t>(layout.Width()), false));
    reader.ForEach(aJson, "buildings", "", false, [&](const OrderedJson& e, const std::string& w) { ReadBuilding(e, w); });
    reader.ForEach(aJson, "navNodes", "", false, [&](const OrderedJson& e, const std::string& w) { ReadNavNode(e, w); });
    reader.ForEach(aJson, "curves", "", false, [&](const OrderedJson& e, const std::string& w) { ReadCurve(e, w); });
  }

  void ReadGround(const OrderedJson& aJson) {
    const OrderedJson* lRows = reader.FindList(aJson, "ground", "", true);
    if (!lRows) return;
    if (lRows->empty() || lRows->size() > kMaxSide) return reader.Fail("ground", "is not a list of 1 to 256 rows");
    reader.ForEach(aJson, "ground", "", true, [&](const OrderedJson& e, const std::string& w) { ReadRow(e, w); });
  }

  void ReadRow(const OrderedJson& aRow, const std::string& aWhere) {
    if (!aRow.is_string()) return reader.Fail(aWhere, "is not a text");
    const std::string& lText = aRow.get_ref<const std::string&>();
    if (lText.empty() || lText.size() > kMaxSide) return reader.Fail(aWhere, "is not 1 to 256 cells wide");
    // The first accepted row sets the width for all the others; the error reports both widths.
    if (!layout.ground.empty() && lText.size() != layout.ground.front().size())
      return reader.Fail(aWhere, fmt::format("{} cells wide, the first row {}", lText.size(), layout.ground.front().size()));
    for (char c : lText)
      if (OverworldLayout::kGroundKinds.find(c) == std::string_view::npos) {
        // An unprintable byte is shown as hex, a tab as \x09, so the error line stays readable.
        // The cast matters because isprint is undefined for a negative char.
        const std::string lShown = std::isprint(static_cast<unsigned char>(c)) ? std::string(1, c) : fmt::format("\\x{:02X}", static_cast<unsigned char>(c));
        return reader.Fail(aWhere, fmt::format("'{}' is not a kind of ground (one of \"{}\")", lShown, OverworldLayout::kGroundKinds));
      }
    layout.ground.push_back(lText);
  }

  void ReadBuilding(const OrderedJson& e, const std::string& w) {
    if (!reader.RequireObject(e, w)) return;
    BuildingPlacement lPlace;
    std::string lGlyph;
    reader.ReadName(e, "name", w, lPlace.name);
    reader.ReadName(e, "taskObject", w, lPlace.taskObject);
    reader.ReadAxesCell(e, "cell", w, lPlace.cell, kMaxSide);
    reader.ReadAxesCell(e, "size", w, lPlace.size, kMaxSide);
    reader.ReadName(e, "glyph", w, lGlyph);
    reader.ForEach(e, "storyKeyFrames", w, false, [&](const OrderedJson& f, const std::string& fw) {
      ReadKeyFrame(f, fw, lPlace);
    });
    // The checks below index lGlyph and loop over the rectangle, so they need fields that were
    // read without a fault.
    if (reader.Failed()) return;
    const auto lField = [&](const char* aField) { return ContentReader::Member(w, aField); };
    if (lGlyph.size() != 1 || !std::isupper(static_cast<unsigned char>(lGlyph[0])))
      return reader.Fail(lField("glyph"), "is not one capital letter");
    lPlace.glyph = lGlyph[0];
    if (!buildingNames.insert(lPlace.name).second) return reader.Fail(lField("name"), "is used twice");
    if (!glyphs.insert(lGlyph).second) return reader.Fail(lField("glyph"), "is used twice");
    if (lPlace.size.x < 1 || lPlace.size.y < 1) return reader.Fail(lField("size"), "is not at least 1 x 1");
    // Walks the covered rectangle, ends excluded, and claims each cell: cell (5, 0) with size 3 x
    // 1 claims x 5, 6 and 7 at y 0. A cell claimed by an earlier building is an overlap, while
    // touching edges are fine.
    for (int y = lPlace.cell.y; y < lPlace.cell.y + lPlace.size.y; ++y)
      for (int x = lPlace.cell.x; x < lPlace.cell.x + lPlace.size.x; ++x) {
        if (!OnGround(layout, {x, y})) return reader.Fail(lField("cell"), "puts it off the ground");
        std::vector<bool>::reference lTaken = taken[static_cast<size_t>(y)][static_cast<size_t>(x)];
        if (lTaken) return reader.Fail(lField("cell"), "puts it on another building");
        lTaken = true;
      }
    layout.buildings.push_back(std::move(lPlace));
  }

  void ReadKeyFrame(const OrderedJson& e, const std::string& w, BuildingPlacement& aPlace) {
    if (!reader.RequireObject(e, w)) return;
    LayoutKeyFrame lKey;
    reader.ReadName(e, "storyPartId", w, lKey.storyPartId);
    reader.Read(e, "isDestroyed", w, lKey.isDestroyed);
    reader.Read(e, "isActive", w, lKey.isActive);
    reader.Read(e, "isComplete", w, lKey.isComplete);
    if (reader.Ok()) aPlace.storyKeyFrames.push_back(std::move(lKey));
  }

  void ReadNavNode(const OrderedJson& e, const std::string& w) {
    if (!reader.RequireObject(e, w)) return;
    LayoutNavNode lNode;
    reader.ReadName(e, "name", w, lNode.name);
    reader.ReadAxesCell(e, "cell", w, lNode.cell, kMaxSide);
    if (reader.Failed()) return;
    if (!OnGround(layout, lNode.cell)) return reader.Fail(ContentReader::Member(w, "cell"), "is off the ground");
    if (!places.insert(lNode.name).second) return reader.Fail(ContentReader::Member(w, "name"), "is used twice");
    layout.navNodes.push_back(std::move(lNode));
  }

  void ReadCurve(const OrderedJson& e, const std::string& w) {
    if (!reader.RequireObject(e, w)) return;
    LayoutCurve lCurve;
    reader.ReadName(e, "name", w, lCurve.name);
    const OrderedJson* lCells = reader.FindList(e, "cells", w, true);
    if (!lCells) return;
    if (lCells->empty() || lCells->size() > kMaxSide)
      return reader.Fail(ContentReader::Member(w, "cells"), "is not a list of 1 to 256 cells");
    // Neighbouring cells of a curve need not touch, and a cell may come up twice; the check made
    // on a cell that was read is that it lies on the ground.
    reader.ForEach(e, "cells", w, true, [&](const OrderedJson& c, const std::string& cw) {
      Vector2Int lCell;
      if (!reader.ReadAxesCell(c, cw, lCell, kMaxSide)) return;
      if (!OnGround(layout, lCell)) return reader.Fail(cw, "is off the ground");
      lCurve.cells.push_back(lCell);
    });
    if (reader.Failed()) return;
    if (!places.insert(lCurve.name).second) return reader.Fail(ContentReader::Member(w, "name"), "is used twice");
    layout.curves.push_back(std::move(lCurve));
  }
};
}  // namespace

char OverworldLayout::GroundAt(Vector2Int aCell) const {
  if (aCell.x < 0 || aCell.y < 0 || aCell.x >= Width() || aCell.y >= Height()) return ' ';
  // Rows are stored top first, so y is flipped: on a map 3 rows high, y 0 reads row 2, the last,
  // and y 2 reads row 0.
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
  std::string lError;
  std::optional<OrderedJson> lJson = Json::Parse(aText, &lError);
  if (!lJson) {
    LogOnce::ErrorF("Park map {}", ContentReader::Line(aWhere, lError));
    return std::nullopt;
  }
  MapReader lMap;
  lMap.ReadAll(*lJson);
  if (lMap.reader.Failed()) {
    LogOnce::ErrorF("Park map {}", lMap.reader.Line(aWhere));
    return std::nullopt;
  }
  // The layout is a member of a local, which a plain return would copy; the move hands its lists
  // over instead.
  return std::move(lMap.layout);
}
