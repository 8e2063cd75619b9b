/*
 * Keeps tiles and track modifiers in two layers set up with the same origin, axes and cell size,
 * so one coordinate pair means the same cell in both. Walls live apart from the items, as a bit
 * mask per cell under its Cantor key; a wall is written to both cells that share the edge, so a
 * match check needs to read just one of them. The detection grid is a separate copy of the tile
 * layer: InitializeMatchCheckingGrid fills it, and later changes to either one do not reach the
 * other.
 */
#include "match3/board/grid/Match3Grid.h"

#include <algorithm>
#include <cmath>

#include "match3/board/modifiers/Match3TrackModifier.h"
#include "match3/board/tiles/Match3Tile.h"

namespace {
// What one wall type does: the bits it sets on its own cell (1 bottom, 2 top, 4 right, 8 left, as
// in Match3Grid) and the walls it implies next door. Each own bit needs a matching mirror, or the
// edge would be closed from one side only.
struct WallRule {
  uint8_t ownBits;
  // The one-sided walls mirrored onto neighbours, in order: (wall type, dx, dy).
  struct Mirror {
    WallType type;
    int dx;
    int dy;
  };
  std::vector<Mirror> mirrors;
};

// The table is indexed by the enum's number, so its rows must stay in the order of WallType. A
// value outside the table gets kNone, which sets no bits and has no mirrors.
const WallRule& RuleOf(WallType aType) {
  using W = WallType;
  static const WallRule kRules[] = {
      {8, {{W::Right, -1, 0}}},                                                 // Left
      {4, {{W::Left, 1, 0}}},                                                   // Right
      {2, {{W::Bottom, 0, -1}}},                                                // Top
      {1, {{W::Top, 0, 1}}},                                                    // Bottom
      {2 | 8, {{W::Right, -1, 0}, {W::Bottom, 0, -1}}},                         // TopLeft
      {2 | 4, {{W::Left, 1, 0}, {W::Bottom, 0, -1}}},                           // TopRight
      {1 | 8, {{W::Right, -1, 0}, {W::Top, 0, 1}}},                             // BottomLeft
      {1 | 4, {{W::Left, 1, 0}, {W::Top, 0, 1}}},                               // BottomRight
      {2 | 4 | 8, {{W::Right, -1, 0}, {W::Left, 1, 0}, {W::Bottom, 0, -1}}},    // n
      {1 | 2 | 8, {{W::Right, -1, 0}, {W::Bottom, 0, -1}, {W::Top, 0, 1}}},     // c
      {1 | 4 | 8, {{W::Right, -1, 0}, {W::Left, 1, 0}, {W::Top, 0, 1}}},        // u
      {1 | 2 | 4, {{W::Left, 1, 0}, {W::Bottom, 0, -1}, {W::Top, 0, 1}}},       // D
      {15, {{W::Right, -1, 0}, {W::Left, 1, 0}, {W::Bottom, 0, -1}, {W::Top, 0, 1}}},  // All
  };
  static const WallRule kNone{0, {}};
  const int lIndex = static_cast<int>(aType);
  return lIndex >= 0 && lIndex < static_cast<int>(std::size(kRules)) ? kRules[lIndex] : kNone;
}
}  // namespace

void Match3Grid::SetUpLayer(auto& aLayer, const Vector3& aOrigin) {
  aLayer.SetOrigin(aOrigin);
  aLayer.SetAxes(PlanarAxis::xy, true, false);
  aLayer.SetGridSpaceSize(mCellSize);
}

Match3Grid::Match3Grid(const Vector3& aOrigin, const Vector2& aCellSize) : mCellSize(aCellSize) {
  SetUpLayer(tileLayer, aOrigin);
  SetUpLayer(trackModifierLayer, aOrigin);
}

bool Match3Grid::SetTileOnGrid(Match3Tile* aTile, int aX, int aY) { return tileLayer.SetOnGrid(aTile, aX, aY); }
Match3Tile* Match3Grid::GetTileOnGrid(int aX, int aY) const { return tileLayer.GetItemOnGrid(aX, aY); }
Match3Tile* Match3Grid::RemoveTileFromGrid(int aX, int aY) { return tileLayer.RemoveItemFromGrid(aX, aY); }
void Match3Grid::SnapTileToGrid(int aX, int aY) { tileLayer.SnapItemToGrid(aX, aY); }

bool Match3Grid::SetTrackModifierOnGrid(Match3TrackModifier* aModifier, int aX, int aY) {
  return trackModifierLayer.SetOnGrid(aModifier, aX, aY);
}
Match3TrackModifier* Match3Grid::GetTrackModifierOnGrid(int aX, int aY) const {
  return trackModifierLayer.GetItemOnGrid(aX, aY);
}
Match3TrackModifier* Match3Grid::RemoveTrackModifierFromGrid(int aX, int aY) {
  return trackModifierLayer.RemoveItemFromGrid(aX, aY);
}
void Match3Grid::SnapTrackModifierToGrid(int aX, int aY) { trackModifierLayer.SnapItemToGrid(aX, aY); }

void Match3Grid::GetItemsOnGrid(int aX, int aY, Match3Tile*& aTile, Match3TrackModifier*& aTrackModifier) const {
  aTile = GetTileOnGrid(aX, aY);
  aTrackModifier = GetTrackModifierOnGrid(aX, aY);
}

void Match3Grid::RemoveAllItemsFromGrid(int aX, int aY, Match3Tile*& aRemovedTile,
                                        Match3TrackModifier*& aRemovedTrackModifier) {
  aRemovedTile = RemoveTileFromGrid(aX, aY);
  aRemovedTrackModifier = RemoveTrackModifierFromGrid(aX, aY);
}

void Match3Grid::SnapAllItemsToGrid(int aX, int aY) {
  SnapTileToGrid(aX, aY);
  SnapTrackModifierToGrid(aX, aY);
}

void Match3Grid::GetAllTilesOnGrid(std::vector<Match3Tile*>& aList) const { tileLayer.GetAllItemsOnGrid(aList); }
void Match3Grid::GetAllTrackModifiersOnGrid(std::vector<Match3TrackModifier*>& aList) const {
  trackModifierLayer.GetAllItemsOnGrid(aList);
}
void Match3Grid::GetAllItemsOnGrid(std::vector<Match3Tile*>& aTileList,
                                   std::vector<Match3TrackModifier*>& aTrackModifierList) const {
  GetAllTilesOnGrid(aTileList);
  GetAllTrackModifiersOnGrid(aTrackModifierList);
}

// Asking the tile layer is enough for track modifiers too, because both layers share one geometry.
Vector3 Match3Grid::GetWorldPosition(int aX, int aY) const { return tileLayer.GetWorldPosition(aX, aY); }
Vector2Int Match3Grid::GetCoordinatesOnGrid(const Vector3& aWorldPosition) const {
  return tileLayer.GetCoordinatesOnGrid(aWorldPosition);
}

void Match3Grid::SetCellMatchability(WallType aWallType, const Vector2Int& aCoordinates) {
  SetCellMatchabilityRecursive(aWallType, aCoordinates.x, aCoordinates.y, true);
}

// Adds the wall's bits to the cell, then, on the outer call only, adds the facing wall to each
// neighbour. The mirror calls pass false; otherwise two neighbours would mirror each other's wall
// without end. Example: Right on (2, 3) sets bit 4 there and calls Left on (3, 3), which sets bit
// 8.
void Match3Grid::SetCellMatchabilityRecursive(WallType aWallType, int aX, int aY, bool aRecursive) {
  // Also drops mirrors that fall off the board, such as the one a Left wall at x = 0 sends to x =
  // -1.
  if (aX < 0 || aY < 0) return;
  const int32_t lKey = Utilities::CantorPairing(aX, aY);
  auto lIt = cellMatchability.find(lKey);
  uint8_t lMask = lIt == cellMatchability.end() ? 0 : lIt->second;
  const WallRule& lRule = RuleOf(aWallType);
  lMask |= lRule.ownBits;
  if (aRecursive)
    for (const auto& lMirror : lRule.mirrors) SetCellMatchabilityRecursive(lMirror.type, aX + lMirror.dx, aY + lMirror.dy, false);
  // Looks the key up again instead of writing through lIt, since the mirror calls may have
  // inserted entries and a rehash invalidates iterators. lMask is still current, because mirrors
  // go to neighbours and never to this cell.
  cellMatchability[lKey] = lMask;
}

// A cell without an entry has no walls and can match on every side.
bool Match3Grid::CanMatch(const Vector2Int& aCoordinates, uint8_t aFlagToCheck) const {
  auto lIt = cellMatchability.find(Utilities::CantorPairing(aCoordinates));
  return lIt == cellMatchability.end() || (lIt->second & aFlagToCheck) == 0;
}

uint8_t Match3Grid::GetWallMask(const Vector2Int& aCoordinates) const {
  if (aCoordinates.x < 0 || aCoordinates.y < 0) return 0;
  auto lIt = cellMatchability.find(Utilities::CantorPairing(aCoordinates));
  return lIt == cellMatchability.end() ? 0 : lIt->second;
}

// Differs from a non-zero mask: a wall type outside the rule table still stores an entry, with
// mask 0.
bool Match3Grid::HasWallEntry(const Vector2Int& aCoordinates) const {
  return aCoordinates.x >= 0 && aCoordinates.y >= 0 &&
         cellMatchability.count(Utilities::CantorPairing(aCoordinates)) > 0;
}

// Grows each side just far enough and never shrinks it. The row length is part of a cell's index,
// so the old cells are moved one by one: growing 3 x 2 to reach (4, 1) gives 5 x 2, and cell (2,
// 1) goes from index 5 to 7. Growth replaces the array, so cell pointers obtained earlier must not
// be used after this call.
Handle<Match3Tile>* Match3Grid::DetectionLayer::Reach(int aX, int aY) {
  if (aX < 0 || aY < 0 || aX >= kMaxSide || aY >= kMaxSide) return nullptr;
  if (aX >= width || aY >= height) {
    const int lWidth = std::max(width, aX + 1), lHeight = std::max(height, aY + 1);
    std::vector<Handle<Match3Tile>> lCells(static_cast<size_t>(lWidth * lHeight));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        lCells[static_cast<size_t>(y * lWidth + x)] = std::move(cells[static_cast<size_t>(y * width + x)]);
    cells = std::move(lCells);
    width = lWidth;
    height = lHeight;
  }
  return Cell(aX, aY);
}

namespace {
// The cell of a Cantor key (the inverse of Utilities::CantorPairing for x, y >= 0).
Vector2Int CellOfKey(int32_t aKey) {
  // w is the diagonal x + y, estimated in floating point; the two loops then correct a rounding
  // error with integers. For key 8 the estimate is 3, the diagonal starts at 3 * 4 / 2 = 6, so y =
  // 2 and x = 1.
  int64_t w = static_cast<int64_t>((std::sqrt(8.0 * static_cast<double>(aKey) + 1.0) - 1.0) / 2.0);
  while (w * (w + 1) / 2 > aKey) --w;
  while ((w + 1) * (w + 2) / 2 <= aKey) ++w;
  const int64_t y = aKey - w * (w + 1) / 2;
  return {static_cast<int>(w - y), static_cast<int>(y)};
}
}  // namespace

void Match3Grid::InitializeMatchCheckingGrid() {
  // Clearing first keeps tiles of the last search out of cells that are now empty. The array keeps
  // its size, so a board of the same extent needs no new growth.
  matchDetectionGrid.Clear();
  tileLayer.ForEachItem([this](int32_t aKey, Match3Tile* aTile) {
    if (!aTile) return;  // destroyed tiles are not copied
    const Vector2Int lCell = CellOfKey(aKey);
    // Reach gives null for a cell beyond kMaxSide, and its tile is then left out of the copy.
    if (Handle<Match3Tile>* lSlot = matchDetectionGrid.Reach(lCell.x, lCell.y)) *lSlot = aTile;
  });
}

void Match3Grid::SetTileOnDetectionGrid(Match3Tile* aTile, int aX, int aY) {
  // Only a real tile may grow the layer; writing null outside it has nothing to clear and does
  // nothing.
  if (Handle<Match3Tile>* lCell = aTile ? matchDetectionGrid.Reach(aX, aY) : matchDetectionGrid.Cell(aX, aY))
    *lCell = aTile;
}

void Match3Grid::Cleanup() {
  tileLayer.DestroyAllItemsOnGrid();
  // The scratch cells are walked as well, so a tile held only there is destroyed too. This must
  // come before Clear, which resets the handles the loop reads.
  for (auto& lCell : matchDetectionGrid.cells)
    if (Match3Tile* lTile = lCell.Get()) GameObject::Destroy(&lTile->GetGameObject());
  matchDetectionGrid.Clear();
  trackModifierLayer.DestroyAllItemsOnGrid();
  cellMatchability.clear();
}
