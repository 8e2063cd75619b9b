// The park's map (content/Park/Overworld.json): read as the park loads it; a layout that loads keeps
// its promises (rows of one width, every building on the ground and on no other).
#include <vector>

#include "park/map/OverworldLayout.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  std::optional<OverworldLayout> lLayout = OverworldLayout::Parse(Fuzz::Text(aData, aSize), "Park/Fuzz");
  if (!lLayout) return 0;
  const int lWidth = lLayout->Width();
  const int lHeight = lLayout->Height();
  for (const std::string& lRow : lLayout->ground)
    if (static_cast<int>(lRow.size()) != lWidth) Fuzz::Fail("park map", "rows of different widths loaded");
  for (int y = -1; y <= lHeight; ++y)
    for (int x = -1; x <= lWidth; ++x) lLayout->GroundAt({x, y});
  std::vector<int> lTaken(static_cast<size_t>(lWidth * lHeight), 0);
  for (const BuildingPlacement& lPlace : lLayout->buildings)
    for (int y = lPlace.cell.y; y < lPlace.cell.y + lPlace.size.y; ++y)
      for (int x = lPlace.cell.x; x < lPlace.cell.x + lPlace.size.x; ++x) {
        if (lLayout->GroundAt({x, y}) == ' ') Fuzz::Fail("park map", "a building off the ground loaded");
        if (lTaken[static_cast<size_t>(y * lWidth + x)]++) Fuzz::Fail("park map", "two buildings on one cell loaded");
      }
  return 0;
}
