#pragma once
// The park's map: the root of the map scene "Overworld". It owns the one coordinate system in which
// every park position is stored or scripted (a map cell, an integer pair), the ground plane and the
// chunks the ground is cut into.
//
// Cells: the global grid "_GlobalGrid" (made on first use, a child of the map at the world origin) has
// 1 x 1 cells lying on the ground: cell (x, y) is the grid-local point (x, 0, y), the cell's corner; a
// world point is cell (floor(local x), floor(local z)). A cell is passed as (x, y, 0); the third
// component of a world-to-cell result is dropped by callers.
#include <memory>
#include <set>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class GridLayout;
class OverworldChunk;
class Transform;

class OverworldMap : public Component {
  JR_COMPONENT(OverworldMap)
 public:
  // Layout values for the map's authors; nothing at run time reads them.
  static inline const Vector3 SimulatedCameraAngle{30, 45, 0};  // Euler degrees
  float tileWidth = 1;
  float tileHeight = 0.5f;
  int chunkWidthInTiles = 32;
  std::string groundTileMaterial;

  OverworldMap() = default;

  // The active map: the stored one, else the first active map of the loaded scenes (then stored);
  // null when there is none.
  static OverworldMap* Current();
  static void SetCurrent(OverworldMap* aMap);

  GridLayout& GlobalGrid();
  // The grid layout on the map's own object (null without one).
  GridLayout* ChunkGrid();
  const Plane& XZWorldPlane() const { return xzWorldPlane; }
  void SetXZWorldPlane(const Plane& aPlane) { xzWorldPlane = aPlane; }
  // Every chunk below the map, inactive ones included; gathered on first use and kept.
  const std::vector<Handle<OverworldChunk>>& AllChunks();
  // The first active chunk below the map, in hierarchy order, whose chunk coordinates are aCoords.
  OverworldChunk* GetChunk(const Vector3Int& aCoords);
  // Moves aToPlace under the map, keeping its world position; identity local rotation, unit scale.
  void PlaceOnMap(Transform& aToPlace);

  // Conversions through the global grid.
  Vector3 CellToWorld(Vector2Int aCell) { return CellToWorld(Vector3Int{aCell.x, aCell.y, 0}); }
  Vector3 CellToWorld(const Vector3Int& aCell);
  Vector2Int WorldToCell(const Vector3& aWorld);

 protected:
  void Awake() override;

 private:
  static Handle<OverworldMap>& Stored();

  bool chunksGathered = false;
  std::vector<Handle<OverworldChunk>> allChunks;
  Handle<GridLayout> cachedChunkGrid;
  Handle<GridLayout> globalGrid;
  Plane xzWorldPlane;
};

// One ground chunk below the map.
class OverworldChunk : public Component {
  JR_COMPONENT(OverworldChunk)
 public:
  OverworldChunk() = default;

  int chunkSize = 32;  // tiles a side; layout only

  // The map on this object or its nearest ancestor that has one (cached); null when none.
  OverworldMap* Map();
  // The chunk-grid cell holding the chunk's position; (0, 0, 0) without a map or chunk grid.
  Vector3Int ChunkCoords();
  // Moves the chunk to the corner of that chunk-grid cell; nothing without a map or chunk grid.
  void SetChunkCoords(const Vector3Int& aCoords);

 private:
  Handle<OverworldMap> cachedMap;
};
