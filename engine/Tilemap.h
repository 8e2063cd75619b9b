#pragma once
// Grids and tilemaps.
//
// A Grid maps integer cells to world positions: cell (x, y, z) has its minimum corner at
// origin + (x, y, z) x (cellSize + cellGap), through the grid object's transform; a tilemap is a child
// of a grid (or uses a unit grid when it has none). A tilemap holds a tile (a sprite name) and a colour
// per cell; the colour a cell is drawn in is its own colour times the tilemap's colour.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Math.h"

class Grid : public Component {
  JR_COMPONENT(Grid)
 public:
  Grid() = default;
  Vector3 cellSize{1, 1, 0};
  Vector3 cellGap{0, 0, 0};

  Vector3 CellToLocal(const Vector3Int& aCell) const;
  Vector3 CellToWorld(const Vector3Int& aCell) const;
  Vector3 GetCellCenterWorld(const Vector3Int& aCell) const;
  Vector3Int WorldToCell(const Vector3& aWorld) const;
};

class Tilemap : public Component {
  JR_COMPONENT(Tilemap)
 public:
  Tilemap() = default;

  // The tilemap's colour, which multiplies every cell's.
  Color GetColor() const { return mColor; }
  void SetColor(const Color& aColor) { mColor = aColor; }

  // Setting an empty tile clears the cell.
  void SetTile(const Vector3Int& aCell, std::string aTile);
  const std::string& GetTile(const Vector3Int& aCell) const;
  bool HasTile(const Vector3Int& aCell) const;
  void ClearAllTiles() { mCells.clear(); }
  int TileCount() const { return static_cast<int>(mCells.size()); }
  std::vector<Vector3Int> Cells() const;

  // A cell's own colour (white when never set or when the cell is empty).
  Color GetCellColor(const Vector3Int& aCell) const;
  // Sets the colour of a cell holding a tile; an empty cell logs a warning and keeps nothing.
  void SetCellColor(const Vector3Int& aCell, const Color& aColor);
  // The colour the cell is drawn in: its colour times the tilemap's.
  Color GetDrawnColor(const Vector3Int& aCell) const { return GetCellColor(aCell) * mColor; }

  // Positions through the parent grid.
  Vector3 CellToWorld(const Vector3Int& aCell) const;
  Vector3 GetCellCenterWorld(const Vector3Int& aCell) const;
  Vector3Int WorldToCell(const Vector3& aWorld) const;
  // The bounding box of the cells holding tiles (min inclusive, max exclusive).
  void CellBounds(Vector3Int& aMin, Vector3Int& aMax) const;

  // Drawing order, as for renderers.
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

 private:
  struct Cell {
    std::string tile;
    Color color = Colors::White;
  };
  using Key = std::tuple<int, int, int>;
  static Key KeyOf(const Vector3Int& aCell) { return {aCell.x, aCell.y, aCell.z}; }
  const Grid* ParentGrid() const;
  std::map<Key, Cell> mCells;
  Color mColor = Colors::White;
};
