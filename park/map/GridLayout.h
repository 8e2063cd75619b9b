#pragma once
// A grid laid over its object's transform: cells of cellSize with no gap, rectangle layout. The
// swizzle says which local axes the cell's x, y and z run along: XYZ as they are, XZY puts cell y on
// local z and cell z on local y (a grid lying on the ground).
//
// Cell to world gives the cell's corner with the smallest local coordinates (not its centre); world to
// cell floors each local coordinate divided by the cell size (a size of 0 gives 0 on that axis), a
// coordinate within 1/10000 of a cell of a boundary counting as on it, so a cell's corner taken to
// world space and back gives its own cell on a turned or scaled map too.
#include "engine/Component.h"
#include "engine/Math.h"

class GridLayout : public Component {
  JR_COMPONENT(GridLayout)
 public:
  enum class CellSwizzle { XYZ, XZY };

  GridLayout() = default;

  // Scene data.
  Vector3 cellSize{1, 1, 0};                // local units per cell on each cell axis
  CellSwizzle cellSwizzle = CellSwizzle::XYZ;

  Vector3 CellToLocal(const Vector3Int& aCell) const;
  Vector3Int LocalToCell(const Vector3& aLocal) const;
  Vector3 CellToWorld(const Vector3Int& aCell) const;
  Vector3Int WorldToCell(const Vector3& aWorld) const;
};
