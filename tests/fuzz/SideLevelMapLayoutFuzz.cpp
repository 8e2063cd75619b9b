// The side-level map's layout (content/LiveEvents/SideLevelsMap.json), read as the map's builder
// reads it: it refuses with a reason or loads, and a layout that loads keeps its promises (a node per
// level, every curve from its node to the next one, none on the last node, the speed above 0).
#include <cmath>

#include "liveops/SideLevelMapLayout.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
bool Near(Vector2 aA, Vector2 aB) {
  return std::abs(aA.x - aB.x) <= SideLevelMapLayout::kOnNode && std::abs(aA.y - aB.y) <= SideLevelMapLayout::kOnNode;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  std::string lError;
  const std::optional<SideLevelMapLayout> lLayout = SideLevelMapLayout::Parse(Fuzz::Text(aData, aSize), "Fuzz", lError);
  if (!lLayout) {
    if (lError.empty()) Fuzz::Fail("side-level map", "refused without saying why");
    return 0;
  }
  if (lLayout->levelNodes.empty() || lLayout->levelNodes.size() > SideLevelMapLayout::kMaxNodes)
    Fuzz::Fail("side-level map", "a trail of no nodes or too many loaded");
  if (!(lLayout->playerSpeed > 0)) Fuzz::Fail("side-level map", "a marker that never walks loaded");
  if (!lLayout->levelNodes.back().pathToNextNode.empty()) Fuzz::Fail("side-level map", "the last node leads somewhere");
  const auto lCheck = [&](const SideLevelMapNodeLayout& aNode, const SideLevelMapNodeLayout& aNext) {
    if (aNode.pathToNextNode.empty()) return;
    if (aNode.pathToNextNode.size() < 2 || !Near(aNode.pathToNextNode.front().point, aNode.position) ||
        !Near(aNode.pathToNextNode.back().point, aNext.position))
      Fuzz::Fail("side-level map", "a curve that does not run from its node to the next loaded");
  };
  lCheck(lLayout->startNode, lLayout->levelNodes.front());
  for (size_t i = 0; i + 1 < lLayout->levelNodes.size(); ++i) lCheck(lLayout->levelNodes[i], lLayout->levelNodes[i + 1]);
  return 0;
}
