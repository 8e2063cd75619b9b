#include "park/map/GridLayout.h"

#include <cmath>

#include "engine/Transform.h"

namespace {
// Cell axes to local axes and back.
Vector3 Swizzle(const Vector3& aCellSpace, GridLayout::CellSwizzle aSwizzle) {
  return aSwizzle == GridLayout::CellSwizzle::XZY ? Vector3{aCellSpace.x, aCellSpace.z, aCellSpace.y} : aCellSpace;
}

// Cell coordinates within this fraction of a cell of a cell boundary are on the boundary: a corner
// turned or scaled into world space and back comes back a hair off, and must not floor into the
// neighbouring cell.
constexpr double kBoundaryTolerance = 1e-4;

int FloorDiv(float aValue, float aSize) {
  if (aSize == 0) return 0;
  const double lCells = static_cast<double>(aValue) / static_cast<double>(aSize);
  const double lNearest = std::round(lCells);
  if (std::abs(lCells - lNearest) < kBoundaryTolerance) return static_cast<int>(lNearest);
  return static_cast<int>(std::floor(lCells));
}
}  // namespace

Vector3 GridLayout::CellToLocal(const Vector3Int& aCell) const {
  const Vector3 lCellSpace{aCell.x * cellSize.x, aCell.y * cellSize.y, aCell.z * cellSize.z};
  return Swizzle(lCellSpace, cellSwizzle);
}

Vector3Int GridLayout::LocalToCell(const Vector3& aLocal) const {
  const Vector3 lCellSpace = Swizzle(aLocal, cellSwizzle);  // the swizzle is its own inverse
  return {FloorDiv(lCellSpace.x, cellSize.x), FloorDiv(lCellSpace.y, cellSize.y), FloorDiv(lCellSpace.z, cellSize.z)};
}

Vector3 GridLayout::CellToWorld(const Vector3Int& aCell) const { return GetTransform().TransformPoint(CellToLocal(aCell)); }

Vector3Int GridLayout::WorldToCell(const Vector3& aWorld) const {
  return LocalToCell(GetTransform().InverseTransformPoint(aWorld));
}
