/*
 * Converts between integer cells and world positions, and stores tiles sparsely in an ordered map.
 * Tilemap hands conversions to the Grid that ParentGrid finds, looked up on each call, and
 * otherwise uses its own transform with cells one unit in size. A cell is in the map exactly when
 * it holds a non-empty tile: SetTile alone adds entries, and HasTile, TileCount and CellBounds
 * rely on that.
 */
#include "engine/Tilemap.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace {
Vector3 Step(const Vector3& aSize, const Vector3& aGap) { return aSize + aGap; }
}  // namespace

Vector3 Grid::CellToLocal(const Vector3Int& aCell) const { return Vector3(aCell) * Step(cellSize, cellGap); }
Vector3 Grid::CellToWorld(const Vector3Int& aCell) const { return GetTransform().TransformPoint(CellToLocal(aCell)); }
Vector3 Grid::GetCellCenterWorld(const Vector3Int& aCell) const {
  // Half the cell size, not half the step, since the gap lies beyond the cell. With size 1 and gap
  // 0.5, cell 2 spans 3 to 4 and its centre is 3.5.
  return GetTransform().TransformPoint(CellToLocal(aCell) + cellSize * 0.5f);
}
Vector3Int Grid::WorldToCell(const Vector3& aWorld) const {
  const Vector3 lLocal = GetTransform().InverseTransformPoint(aWorld);
  const Vector3 lStep = Step(cellSize, cellGap);
  // An axis with no step, such as z by default, yields cell 0 instead of a division by zero. Floor
  // sends -0.25 to cell -1 where a plain cast would give 0. A point in a gap belongs to the cell
  // before it.
  auto Axis = [&](int i) { return lStep[i] != 0.0f ? static_cast<int>(std::floor(lLocal[i] / lStep[i])) : 0; };
  return {Axis(0), Axis(1), Axis(2)};
}

const Grid* Tilemap::ParentGrid() const { return GetGameObject().GetComponentInParent<Grid>(); }

void Tilemap::SetTile(const Vector3Int& aCell, std::string aTile) {
  if (aTile.empty()) {
    // The cell's colour goes with it, so a tile set here later starts white.
    mCells.erase(KeyOf(aCell));
    return;
  }
  // A new cell starts white; replacing an existing tile keeps its colour.
  mCells[KeyOf(aCell)].tile = std::move(aTile);
}

const std::string& Tilemap::GetTile(const Vector3Int& aCell) const {
  // Static so that the returned reference outlives the call.
  static const std::string sEmpty;
  auto lIt = mCells.find(KeyOf(aCell));
  return lIt == mCells.end() ? sEmpty : lIt->second.tile;
}

bool Tilemap::HasTile(const Vector3Int& aCell) const { return mCells.count(KeyOf(aCell)) > 0; }

std::vector<Vector3Int> Tilemap::Cells() const {
  std::vector<Vector3Int> lOut;
  // Map order: by x, then y, then z.
  for (const auto& [k, c] : mCells) lOut.emplace_back(std::get<0>(k), std::get<1>(k), std::get<2>(k));
  return lOut;
}

Color Tilemap::GetCellColor(const Vector3Int& aCell) const {
  auto lIt = mCells.find(KeyOf(aCell));
  return lIt == mCells.end() ? Colors::White : lIt->second.color;
}

void Tilemap::SetCellColor(const Vector3Int& aCell, const Color& aColor) {
  auto lIt = mCells.find(KeyOf(aCell));
  if (lIt == mCells.end()) {
    Log::WarningF("Tilemap.SetColor: no tile at ({}, {}, {}) on '{}'", aCell.x, aCell.y, aCell.z, GetGameObject().GetName());
    return;
  }
  lIt->second.color = aColor;
}

Vector3 Tilemap::CellToWorld(const Vector3Int& aCell) const {
  if (const Grid* g = ParentGrid()) return g->CellToWorld(aCell);
  return GetTransform().TransformPoint(Vector3(aCell));
}

Vector3 Tilemap::GetCellCenterWorld(const Vector3Int& aCell) const {
  if (const Grid* g = ParentGrid()) return g->GetCellCenterWorld(aCell);
  return GetTransform().TransformPoint(Vector3(aCell) + Vector3(0.5f, 0.5f, 0));
}

Vector3Int Tilemap::WorldToCell(const Vector3& aWorld) const {
  if (const Grid* g = ParentGrid()) return g->WorldToCell(aWorld);
  const Vector3 l = GetTransform().InverseTransformPoint(aWorld);
  return {static_cast<int>(std::floor(l.x)), static_cast<int>(std::floor(l.y)), static_cast<int>(std::floor(l.z))};
}

void Tilemap::CellBounds(Vector3Int& aMin, Vector3Int& aMax) const {
  if (mCells.empty()) {
    aMin = aMax = {0, 0, 0};
    return;
  }
  aMin = Vector3Int(INT32_MAX);
  aMax = Vector3Int(INT32_MIN);
  for (const Vector3Int& c : Cells()) {
    aMin = glm::min(aMin, c);
    // The maximum is exclusive: a single tile at (2, 3, 0) gives (2, 3, 0) to (3, 4, 1).
    aMax = glm::max(aMax, c + Vector3Int(1));
  }
}
