#pragma once
// The board's spatial index: which tile and which track modifier lies in each cell, cells to world
// positions and back, a scratch tile layer for the possible-move search, and the walls between cells.
// Cells with a negative coordinate are off the board and ignored by every operation.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "framework/InfiniteGrid.h"
#include "framework/Utilities.h"
#include "match3/board/grid/WallType.h"

class Match3Tile;
class Match3TrackModifier;

class Match3Grid {
 public:
  Match3Grid(const Vector3& aOrigin, const Vector2& aCellSize);

  bool SetTileOnGrid(Match3Tile* aTile, const Vector2Int& aCoords) { return SetTileOnGrid(aTile, aCoords.x, aCoords.y); }
  bool SetTileOnGrid(Match3Tile* aTile, int aX, int aY);
  Match3Tile* GetTileOnGrid(const Vector2Int& aCoords) const { return GetTileOnGrid(aCoords.x, aCoords.y); }
  Match3Tile* GetTileOnGrid(int aX, int aY) const;
  Match3Tile* RemoveTileFromGrid(const Vector2Int& aCoords) { return RemoveTileFromGrid(aCoords.x, aCoords.y); }
  Match3Tile* RemoveTileFromGrid(int aX, int aY);
  void SnapTileToGrid(const Vector2Int& aCoords) { SnapTileToGrid(aCoords.x, aCoords.y); }
  void SnapTileToGrid(int aX, int aY);

  bool SetTrackModifierOnGrid(Match3TrackModifier* aModifier, const Vector2Int& aCoords) {
    return SetTrackModifierOnGrid(aModifier, aCoords.x, aCoords.y);
  }
  bool SetTrackModifierOnGrid(Match3TrackModifier* aModifier, int aX, int aY);
  Match3TrackModifier* GetTrackModifierOnGrid(const Vector2Int& aCoords) const {
    return GetTrackModifierOnGrid(aCoords.x, aCoords.y);
  }
  Match3TrackModifier* GetTrackModifierOnGrid(int aX, int aY) const;
  Match3TrackModifier* RemoveTrackModifierFromGrid(const Vector2Int& aCoords) {
    return RemoveTrackModifierFromGrid(aCoords.x, aCoords.y);
  }
  Match3TrackModifier* RemoveTrackModifierFromGrid(int aX, int aY);
  void SnapTrackModifierToGrid(const Vector2Int& aCoords) { SnapTrackModifierToGrid(aCoords.x, aCoords.y); }
  void SnapTrackModifierToGrid(int aX, int aY);

  void GetItemsOnGrid(const Vector2Int& aCoords, Match3Tile*& aTile, Match3TrackModifier*& aTrackModifier) const {
    GetItemsOnGrid(aCoords.x, aCoords.y, aTile, aTrackModifier);
  }
  void GetItemsOnGrid(int aX, int aY, Match3Tile*& aTile, Match3TrackModifier*& aTrackModifier) const;
  void RemoveAllItemsFromGrid(const Vector2Int& aCoords, Match3Tile*& aRemovedTile,
                              Match3TrackModifier*& aRemovedTrackModifier) {
    RemoveAllItemsFromGrid(aCoords.x, aCoords.y, aRemovedTile, aRemovedTrackModifier);
  }
  void RemoveAllItemsFromGrid(int aX, int aY, Match3Tile*& aRemovedTile, Match3TrackModifier*& aRemovedTrackModifier);
  void SnapAllItemsToGrid(const Vector2Int& aCoords) { SnapAllItemsToGrid(aCoords.x, aCoords.y); }
  void SnapAllItemsToGrid(int aX, int aY);
  void GetAllTilesOnGrid(std::vector<Match3Tile*>& aList) const;
  void GetAllTrackModifiersOnGrid(std::vector<Match3TrackModifier*>& aList) const;
  void GetAllItemsOnGrid(std::vector<Match3Tile*>& aTileList, std::vector<Match3TrackModifier*>& aTrackModifierList) const;

  // The top-left corner of the cell.
  Vector3 GetWorldPosition(const Vector2Int& aCoords) const { return GetWorldPosition(aCoords.x, aCoords.y); }
  Vector3 GetWorldPosition(int aX, int aY) const;
  Vector2Int GetCoordinatesOnGrid(const Vector3& aWorldPosition) const;
  Vector2 GetCellSize() const { return mCellSize; }

  // Records a wall on the cell and mirrors it onto the neighbours; walls accumulate.
  void SetCellMatchability(WallType aWallType, const Vector2Int& aCoordinates);
  bool CanMatchLeft(const Vector2Int& aCoordinates) const { return CanMatch(aCoordinates, kLeftBit); }
  bool CanMatchRight(const Vector2Int& aCoordinates) const { return CanMatch(aCoordinates, kRightBit); }
  bool CanMatchTop(const Vector2Int& aCoordinates) const { return CanMatch(aCoordinates, kTopBit); }
  bool CanMatchBottom(const Vector2Int& aCoordinates) const { return CanMatch(aCoordinates, kBottomBit); }
  void ClearMatchability() { cellMatchability.clear(); }
  // The wall bits of a cell (0 for none), for tests and the board notation.
  uint8_t GetWallMask(const Vector2Int& aCoordinates) const;
  bool HasWallEntry(const Vector2Int& aCoordinates) const;

  void InitializeMatchCheckingGrid();
  void ClearMatchCheckingGrid() { matchDetectionGrid.Clear(); }
  Match3Tile* GetTileOnDetectionGrid(const Vector2Int& aCoords) const { return GetTileOnDetectionGrid(aCoords.x, aCoords.y); }
  Match3Tile* GetTileOnDetectionGrid(int aX, int aY) const {
    const Handle<Match3Tile>* lCell = matchDetectionGrid.Cell(aX, aY);
    return lCell ? lCell->Get() : nullptr;
  }
  void SetTileOnDetectionGrid(Match3Tile* aTile, const Vector2Int& aCoords) { SetTileOnDetectionGrid(aTile, aCoords.x, aCoords.y); }
  void SetTileOnDetectionGrid(Match3Tile* aTile, int aX, int aY);
  void RemoveTileFromDetectionGrid(const Vector2Int& aCoords) { RemoveTileFromDetectionGrid(aCoords.x, aCoords.y); }
  void RemoveTileFromDetectionGrid(int aX, int aY) {
    if (Handle<Match3Tile>* lCell = matchDetectionGrid.Cell(aX, aY)) lCell->Reset();
  }

  // Destroys the scene objects of every item of the three layers, empties them and the walls.
  void Cleanup();

  static constexpr uint8_t kBottomBit = 1;
  static constexpr uint8_t kTopBit = 2;
  static constexpr uint8_t kRightBit = 4;
  static constexpr uint8_t kLeftBit = 8;

 private:
  void SetCellMatchabilityRecursive(WallType aWallType, int aX, int aY, bool aRecursive);
  bool CanMatch(const Vector2Int& aCoordinates, uint8_t aFlagToCheck) const;
  void SetUpLayer(auto& aLayer, const Vector3& aOrigin);

  InfiniteGrid<Match3Tile> tileLayer;
  // The possible-move search's scratch layer: copied whole from the tile layer when a search starts and
  // rewritten at every shift it tries, so a dense array over the board's cells (x, y >= 0, at most
  // kMaxSide a side; the tile layer itself stays sparse).
  struct DetectionLayer {
    static constexpr int kMaxSide = 1024;
    std::vector<Handle<Match3Tile>> cells;  // row-major, width x height
    int width = 0;
    int height = 0;
    const Handle<Match3Tile>* Cell(int aX, int aY) const {
      return aX >= 0 && aY >= 0 && aX < width && aY < height ? &cells[static_cast<size_t>(aY * width + aX)] : nullptr;
    }
    Handle<Match3Tile>* Cell(int aX, int aY) {
      return aX >= 0 && aY >= 0 && aX < width && aY < height ? &cells[static_cast<size_t>(aY * width + aX)] : nullptr;
    }
    // The cell, growing the layer to hold it; null off the board or beyond kMaxSide.
    Handle<Match3Tile>* Reach(int aX, int aY);
    void Clear() {
      for (auto& lCell : cells) lCell.Reset();
    }
  };
  DetectionLayer matchDetectionGrid;
  InfiniteGrid<Match3TrackModifier> trackModifierLayer;
  std::unordered_map<int32_t, uint8_t> cellMatchability;
  Vector2 mCellSize;
};
