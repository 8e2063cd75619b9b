/*
 * Turns the map's JSON text into a layout, or into one error line and no layout at all. Load
 * fetches the text and Parse reads it: first the general fields, then the start node, then the
 * level nodes, and last the curves against the node positions. One ContentReader is passed through
 * the steps and carries the failure state, which the helpers test before going on. A helper
 * therefore returns nothing, and Parse asks the reader whether to continue.
 */
#include "liveops/SideLevelMapLayout.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/ContentReader.h"
#include "engine/Json.h"
#include "engine/Resources.h"

namespace {

// Allows a small gap on each axis separately, so a curve's end does not have to repeat the node's
// coordinates exactly.
bool Near(Vector2 aA, Vector2 aB) { return std::abs(aA.x - aB.x) <= SideLevelMapLayout::kOnNode && std::abs(aA.y - aB.y) <= SideLevelMapLayout::kOnNode; }

// A point of the map: within the extent either way.
void ReadPoint(ContentReader& aReader, const OrderedJson& aObject, std::string_view aField, const std::string& aWhere,
               Vector2& aOut, bool aRequired) {
  aReader.Read(aObject, aField, aWhere, aOut, aRequired);
  // A value that could not be read has no range to check.
  if (aReader.Failed()) return;
  if (std::abs(aOut.x) > SideLevelMapLayout::kMaxExtent || std::abs(aOut.y) > SideLevelMapLayout::kMaxExtent)
    aReader.Fail(ContentReader::Member(aWhere, aField),
                 fmt::format("is not within {} of the centre", SideLevelMapLayout::kMaxExtent));
}

void ReadNode(ContentReader& aReader, const OrderedJson& aValue, const std::string& aWhere, SideLevelMapNodeLayout& aNode) {
  if (!aReader.RequireObject(aValue, aWhere)) return;
  ReadPoint(aReader, aValue, "position", aWhere, aNode.position, true);
  aReader.ReadInRange(aValue, "targetX", aWhere, aNode.targetX, -SideLevelMapLayout::kMaxExtent,
                      SideLevelMapLayout::kMaxExtent, true);
  const OrderedJson* lPath = aReader.FindList(aValue, "pathToNextNode", aWhere, false);
  // Null without a failure means that the node simply has no curve, which is allowed.
  if (!lPath || aReader.Failed()) return;
  const std::string lPathWhere = ContentReader::Member(aWhere, "pathToNextNode");
  // A curve needs at least a beginning and an end; the upper limit bounds what one node can make
  // the loop read.
  if (lPath->size() < 2 || lPath->size() > SideLevelMapLayout::kMaxPathPoints) {
    aReader.Fail(lPathWhere, fmt::format("is not a list of 2 to {} points", SideLevelMapLayout::kMaxPathPoints));
    return;
  }
  for (size_t i = 0; i < lPath->size() && aReader.Ok(); ++i) {
    const std::string lWhere = ContentReader::Index(lPathWhere, i);
    const OrderedJson& lPoint = (*lPath)[i];
    if (!aReader.RequireObject(lPoint, lWhere)) return;
    SideLevelMapPathPoint lRead;
    ReadPoint(aReader, lPoint, "point", lWhere, lRead.point, true);
    ReadPoint(aReader, lPoint, "in", lWhere, lRead.in, false);
    ReadPoint(aReader, lPoint, "out", lWhere, lRead.out, false);
    // A point whose read failed is still appended, but the loop then stops and Parse discards the
    // whole layout.
    aNode.pathToNextNode.push_back(lRead);
  }
}

// Each curve runs from its node to the next; the last node has none.
void CheckPaths(ContentReader& aReader, const SideLevelMapLayout& aLayout) {
  const auto lCheck = [&](const SideLevelMapNodeLayout& aNode, const std::string& aWhere, const SideLevelMapNodeLayout* aNext) {
    // A node without a curve passes, whether or not a node follows it.
    if (aReader.Failed() || aNode.pathToNextNode.empty()) return;
    const std::string lPath = ContentReader::Member(aWhere, "pathToNextNode");
    if (!aNext) return aReader.Fail(lPath, "the last node leads to no node");
    // The first point must lie on the node itself and the last on the following node, so a marker
    // moved along the curve does not jump at either end.
    if (!Near(aNode.pathToNextNode.front().point, aNode.position))
      return aReader.Fail(ContentReader::Index(lPath, 0) + ".point", "is not on its node's position");
    if (!Near(aNode.pathToNextNode.back().point, aNext->position))
      return aReader.Fail(ContentReader::Index(lPath, aNode.pathToNextNode.size() - 1) + ".point",
                          "is not on the next node's position");
  };
  // front() needs at least one level node; Parse refuses an empty list before it calls this. With
  // three level nodes, the start is checked against index 0, index 0 against 1 and index 1 against
  // 2, while index 2 gets null and may have no curve.
  lCheck(aLayout.startNode, "startNode", &aLayout.levelNodes.front());
  for (size_t i = 0; i < aLayout.levelNodes.size(); ++i)
    lCheck(aLayout.levelNodes[i], ContentReader::Index("levelNodes", i),
           i + 1 < aLayout.levelNodes.size() ? &aLayout.levelNodes[i + 1] : nullptr);
}

}  // namespace

std::optional<SideLevelMapLayout> SideLevelMapLayout::Parse(std::string_view aText, std::string_view aFile,
                                                            std::string& aError) {
  std::string lParseError;
  std::optional<OrderedJson> lJson = Json::Parse(aText, &lParseError);
  if (!lJson) {
    aError = fmt::format("{}: not JSON ({})", aFile, lParseError);
    return std::nullopt;
  }
  ContentReader lReader;
  SideLevelMapLayout lLayout;
  // Shared exit for the failures recorded in the reader: it puts the reader's line, with the
  // file's name, into aError.
  const auto lFail = [&]() -> std::optional<SideLevelMapLayout> {
    aError = lReader.Line(aFile);
    return std::nullopt;
  };
  if (!lReader.RequireObject(*lJson, "")) return lFail();
  lReader.Read(*lJson, "contentSize", "", lLayout.contentSize, false);
  // Written as "not inside the range" and not as "outside it", so a NaN, for which each comparison
  // is false, is refused too.
  if (lReader.Ok() && (!(lLayout.contentSize.x >= 1 && lLayout.contentSize.x <= kMaxExtent) ||
                       !(lLayout.contentSize.y >= 1 && lLayout.contentSize.y <= kMaxExtent)))
    lReader.Fail("contentSize", fmt::format("is not from 1 to {} each way", kMaxExtent));
  // Each pair ties a field name to the address of its string in lLayout, so the loop writes
  // straight into the layout. These fields are optional.
  for (auto [lField, lOut] : {std::pair{"mapA", &lLayout.mapA}, std::pair{"mapB", &lLayout.mapB},
                              std::pair{"mapC", &lLayout.mapC}, std::pair{"levelIcon", &lLayout.levelIcon},
                              std::pair{"lastLevelIcon", &lLayout.lastLevelIcon},
                              std::pair{"wonLevelIcon", &lLayout.wonLevelIcon}, std::pair{"startIcon", &lLayout.startIcon}})
    lReader.Read(*lJson, lField, "", *lOut, false);
  // The lower bound keeps the speed above zero, at which a walk would never end. At 0.01 of a
  // curve per second a walk takes 100 seconds.
  lReader.ReadInRange(*lJson, "playerSpeed", "", lLayout.playerSpeed, 0.01f, 100.0f, false);
  lReader.ReadInRange(*lJson, "initializeTime", "", lLayout.initializeTime, 0.0f, 30.0f, false);
  if (lReader.Failed()) return lFail();
  const OrderedJson* lStart = lReader.Find(*lJson, "startNode", "", true);
  if (!lStart) return lFail();
  ReadNode(lReader, *lStart, "startNode", lLayout.startNode);
  const OrderedJson* lNodes = lReader.FindList(*lJson, "levelNodes", "", true);
  // Also catches a failure inside the start node, as ReadNode reports only through the reader.
  if (!lNodes || lReader.Failed()) return lFail();
  if (lNodes->empty() || lNodes->size() > kMaxNodes) {
    lReader.Fail("levelNodes", fmt::format("is not a list of 1 to {} nodes", kMaxNodes));
    return lFail();
  }
  // Sized before the loop so that each node is filled in place; the loop stops at the first bad
  // one.
  lLayout.levelNodes.resize(lNodes->size());
  for (size_t i = 0; i < lNodes->size() && lReader.Ok(); ++i)
    ReadNode(lReader, (*lNodes)[i], ContentReader::Index("levelNodes", i), lLayout.levelNodes[i]);
  // Has to come after all nodes are read, because each curve is compared with the position of the
  // node that follows. After an earlier failure its checks return at once.
  CheckPaths(lReader, lLayout);
  if (lReader.Failed()) return lFail();
  return lLayout;
}

// A missing resource and a faulty one both give no layout; aError tells them apart.
std::optional<SideLevelMapLayout> SideLevelMapLayout::Load(std::string& aError) {
  std::optional<TextAsset> lText = Resources::LoadText(kResourcePath);
  if (!lText) {
    aError = fmt::format("{}: missing", kResourcePath);
    return std::nullopt;
  }
  return Parse(lText->text, kResourcePath, aError);
}
