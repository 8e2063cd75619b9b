#pragma once
// A sparse 2D grid of scene components placed in world space: at most one item per cell (x, y) with
// x, y >= 0 and no upper bound; only occupied cells take memory. The grid knows where its cell (0, 0)
// lies (origin), the size of a cell, and the world direction of each axis, so it converts cells to
// world positions and back and snaps a stored item onto its cell.
//
// - Cells are stored under their Cantor key (Utilities::CantorPairing); callers keep x + y within
//   46340. A cell with a negative coordinate is outside the grid: storing, lookup and removal ignore
//   it (world positions are defined for any cell).
// - Items are held by handle: an item whose object has been destroyed reads as empty. The grid owns
//   nothing; only DestroyAllItemsOnGrid destroys the items' objects (at the end of the frame).
// - Enumeration (GetAllItemsOnGrid, CopyTo, DestroyAllItemsOnGrid) goes in insertion order, a new
//   entry taking the slot of the most recent removal.
// - Cell sizes must be positive.
#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "framework/Direction.h"
#include "framework/SerializableDictionary.h"
#include "framework/Utilities.h"

namespace detail {
// The origin, cell size and axes shared by both grid kinds.
class GridFrame {
 public:
  void SetOrigin(const Vector3& aOrigin) { origin = aOrigin; }
  Vector3 GetOrigin() const { return origin; }
  void SetGridSpaceSize(const Vector2& aSize) { SetGridSpaceSize(aSize.x, aSize.y); }
  void SetGridSpaceSize(float aX, float aY) {
    spaceWidth = aX;
    spaceHeight = aY;
  }
  Vector2 GetGridSpaceSize() const { return {spaceWidth, spaceHeight}; }

  // Sets both directions from the plane (xy: +X, +Y; xz: +X, +Z; zy: +Z, +Y; any other value keeps
  // them), then turns a positive direction negative where its flag is false.
  void SetAxes(PlanarAxis aPlane, bool aHorizontalPositive, bool aVerticalPositive) {
    switch (aPlane) {
      case PlanarAxis::xy: horizontalDirection = Direction::XPos, verticalDirection = Direction::YPos; break;
      case PlanarAxis::xz: horizontalDirection = Direction::XPos, verticalDirection = Direction::ZPos; break;
      case PlanarAxis::zy: horizontalDirection = Direction::ZPos, verticalDirection = Direction::YPos; break;
      default: break;
    }
    if (!aHorizontalPositive) {
      if (horizontalDirection == Direction::XPos) horizontalDirection = Direction::XNeg;
      else if (horizontalDirection == Direction::ZPos) horizontalDirection = Direction::ZNeg;
    }
    if (!aVerticalPositive) {
      if (verticalDirection == Direction::YPos) verticalDirection = Direction::YNeg;
      else if (verticalDirection == Direction::ZPos) verticalDirection = Direction::ZNeg;
    }
  }
  PlanarAxis GetAxes(bool& aHorizontalPositive, bool& aVerticalPositive) const {
    aHorizontalPositive = !(horizontalDirection == Direction::XNeg || horizontalDirection == Direction::ZNeg);
    aVerticalPositive = !(verticalDirection == Direction::YNeg || verticalDirection == Direction::ZNeg);
    const bool lHorizontalZ = horizontalDirection == Direction::ZPos || horizontalDirection == Direction::ZNeg;
    const bool lHorizontalX = horizontalDirection == Direction::XPos || horizontalDirection == Direction::XNeg;
    const bool lVerticalZ = verticalDirection == Direction::ZPos || verticalDirection == Direction::ZNeg;
    if (lHorizontalZ) return PlanarAxis::zy;
    if (lHorizontalX && lVerticalZ) return PlanarAxis::xz;
    return PlanarAxis::xy;
  }
  Direction HorizontalDirection() const { return horizontalDirection; }
  Direction VerticalDirection() const { return verticalDirection; }

  // The world position of the cell's reference point; cell (0, 0) is the origin.
  Vector3 GetWorldPosition(int aX, int aY) const {
    Vector3 lPosition = origin;
    Step(lPosition, horizontalDirection, spaceWidth * static_cast<float>(aX));
    Step(lPosition, verticalDirection, spaceHeight * static_cast<float>(aY));
    return lPosition;
  }
  Vector3 GetWorldPosition(const Vector2Int& aPosition) const { return GetWorldPosition(aPosition.x, aPosition.y); }

  // The cell that contains the world position (possibly negative). Along a positive axis a cell spans
  // [o + k s, o + (k + 1) s); along a negative one (o - (k + 1) s, o - k s].
  Vector2Int GetCoordinatesOnGrid(const Vector3& aWorldPosition) const {
    return {Coordinate(aWorldPosition, horizontalDirection, spaceWidth),
            Coordinate(aWorldPosition, verticalDirection, spaceHeight)};
  }

 protected:
  static int Axis(Direction aDirection) { return static_cast<int>(aDirection) / 2; }
  static bool IsKnown(Direction aDirection) {
    return static_cast<int>(aDirection) >= 0 && static_cast<int>(aDirection) <= 5;
  }
  static bool IsNegative(Direction aDirection) { return (static_cast<int>(aDirection) & 1) != 0; }
  static void Step(Vector3& aPosition, Direction aDirection, float aAmount) {
    if (!IsKnown(aDirection)) return;
    aPosition[Axis(aDirection)] += IsNegative(aDirection) ? -aAmount : aAmount;
  }
  int Coordinate(const Vector3& aWorld, Direction aDirection, float aSize) const {
    if (!IsKnown(aDirection)) return 0;
    const int lAxis = Axis(aDirection);
    const float lSize = IsNegative(aDirection) ? -aSize : aSize;
    return static_cast<int>(std::floor((aWorld[lAxis] - origin[lAxis]) / lSize));
  }

  Vector3 origin{0, 0, 0};                          // world position of cell (0, 0)
  float spaceWidth = 1;                             // world length of a cell along the horizontal axis
  float spaceHeight = 1;                            // world length of a cell along the vertical axis
  Direction verticalDirection = Direction::YPos;    // world direction in which y grows
  Direction horizontalDirection = Direction::XPos;  // world direction in which x grows
};
}  // namespace detail

template <typename T>
class InfiniteGrid : public detail::GridFrame {
 public:
  InfiniteGrid() = default;

  // Stores the item in the cell. False for a negative coordinate, an empty or destroyed item, or an
  // occupied cell (which logs "Two items are trying to occupy the same cell: x, y" and keeps its
  // item). The item's own position is not changed.
  bool SetOnGrid(T* aItem, int aX, int aY) {
    if (aX < 0 || aY < 0 || !IsLive(aItem)) return false;
    const int32_t lKey = Utilities::CantorPairing(aX, aY);
    if (itemsOnGrid.ContainsKey(lKey)) {
      Log::InfoF("Two items are trying to occupy the same cell: {}, {}", aX, aY);
      return false;
    }
    itemsOnGrid.Add(lKey, Handle<T>(aItem));
    return true;
  }
  bool SetOnGrid(T* aItem, const Vector2Int& aPosition) { return SetOnGrid(aItem, aPosition.x, aPosition.y); }
  // Stores the item under a ready-made cell key; false (no log) for a negative key, an empty or
  // destroyed item, or a taken key.
  bool SetOnGrid(T* aItem, int32_t aCantor) {
    if (aCantor < 0 || !IsLive(aItem) || itemsOnGrid.ContainsKey(aCantor)) return false;
    itemsOnGrid.Add(aCantor, Handle<T>(aItem));
    return true;
  }

  // The cell's item; none for a negative coordinate, an empty cell or a destroyed item.
  T* GetItemOnGrid(int aX, int aY) const {
    if (aX < 0 || aY < 0) return nullptr;
    Handle<T> lItem;
    itemsOnGrid.TryGetValue(Utilities::CantorPairing(aX, aY), lItem);
    return lItem.Get();
  }
  T* GetItemOnGrid(const Vector2Int& aPosition) const { return GetItemOnGrid(aPosition.x, aPosition.y); }

  // Appends every stored item (destroyed ones read as none) to aList in insertion order.
  void GetAllItemsOnGrid(std::vector<T*>& aList) const {
    for (const auto& lEntry : itemsOnGrid) aList.push_back(lEntry.Value.Get());
  }

  // Takes the item out of its cell and returns it; none (nothing changes) for a negative coordinate or
  // an empty cell.
  T* RemoveItemFromGrid(int aX, int aY) {
    if (aX < 0 || aY < 0) return nullptr;
    const int32_t lKey = Utilities::CantorPairing(aX, aY);
    Handle<T> lItem;
    if (!itemsOnGrid.TryGetValue(lKey, lItem)) return nullptr;
    itemsOnGrid.Remove(lKey);
    return lItem.Get();
  }
  T* RemoveItemFromGrid(const Vector2Int& aPosition) { return RemoveItemFromGrid(aPosition.x, aPosition.y); }

  // Empties the grid; the items are untouched.
  void RemoveAllItemsFromGrid() { itemsOnGrid.Clear(); }
  // Destroys the object of every stored item, in insertion order, then empties the grid.
  void DestroyAllItemsOnGrid() {
    for (const auto& lEntry : itemsOnGrid)
      if (T* lItem = lEntry.Value.Get()) GameObject::Destroy(&lItem->GetGameObject());
    itemsOnGrid.Clear();
  }

  // Moves the cell's item to the cell's world position; nothing for a negative coordinate or an
  // empty cell.
  void SnapItemToGrid(int aX, int aY) {
    if (T* lItem = GetItemOnGrid(aX, aY)) lItem->GetTransform().SetPosition(GetWorldPosition(aX, aY));
  }
  void SnapItemToGrid(const Vector2Int& aPosition) { SnapItemToGrid(aPosition.x, aPosition.y); }

  // Stores every item of this grid under the same key in the other grid, in insertion order; keys
  // taken there keep their item, destroyed items are not copied. Origin, sizes and axes stay.
  void CopyTo(InfiniteGrid* aOtherGrid) const {
    if (!aOtherGrid) return;
    for (const auto& lEntry : itemsOnGrid) aOtherGrid->SetOnGrid(lEntry.Value.Get(), lEntry.Key);
  }

  // Calls aVisit(cellKey, item) for every stored item (destroyed ones as none), in insertion order.
  template <typename F>
  void ForEachItem(F&& aVisit) const {
    for (const auto& lEntry : itemsOnGrid) aVisit(lEntry.Key, lEntry.Value.Get());
  }

  int32_t Count() const { return itemsOnGrid.Count(); }

 private:
  static bool IsLive(T* aItem) { return aItem && Handle<T>(aItem).Get() != nullptr; }

  SerializableDictionary<int32_t, Handle<T>> itemsOnGrid;  // cell key -> item
};

// The same grid for plain objects (held by pointer, not owned). Lookups report success as a result;
// it cannot snap, and "destroying" its items only empties it.
template <typename T>
class InfiniteGridNonComponent : public detail::GridFrame {
 public:
  InfiniteGridNonComponent() = default;

  // False for a negative coordinate, a null item or an occupied cell (no log).
  bool SetOnGrid(T* aItem, int aX, int aY) {
    if (aX < 0 || aY < 0) return false;
    return SetOnGrid(aItem, Utilities::CantorPairing(aX, aY));
  }
  bool SetOnGrid(T* aItem, const Vector2Int& aPosition) { return SetOnGrid(aItem, aPosition.x, aPosition.y); }
  bool SetOnGrid(T* aItem, int32_t aCantor) {
    if (aCantor < 0 || !aItem || itemsOnGrid.ContainsKey(aCantor)) return false;
    itemsOnGrid.Add(aCantor, aItem);
    return true;
  }

  bool GetItemOnGrid(int aX, int aY, T*& aRet) const {
    aRet = nullptr;
    if (aX < 0 || aY < 0) return false;
    return itemsOnGrid.TryGetValue(Utilities::CantorPairing(aX, aY), aRet);
  }
  bool GetItemOnGrid(const Vector2Int& aPosition, T*& aRet) const {
    return GetItemOnGrid(aPosition.x, aPosition.y, aRet);
  }
  void GetAllItemsOnGrid(std::vector<T*>& aList) const {
    for (const auto& lEntry : itemsOnGrid) aList.push_back(lEntry.Value);
  }
  bool RemoveItemFromGrid(int aX, int aY, T*& aRet) {
    if (!GetItemOnGrid(aX, aY, aRet)) return false;
    itemsOnGrid.Remove(Utilities::CantorPairing(aX, aY));
    return true;
  }
  bool RemoveItemFromGrid(const Vector2Int& aPosition, T*& aRet) {
    return RemoveItemFromGrid(aPosition.x, aPosition.y, aRet);
  }
  void RemoveAllItemsFromGrid() { itemsOnGrid.Clear(); }
  void DestroyAllItemsOnGrid() { itemsOnGrid.Clear(); }
  void CopyTo(InfiniteGridNonComponent* aOtherGrid) const {
    if (!aOtherGrid) return;
    for (const auto& lEntry : itemsOnGrid) aOtherGrid->SetOnGrid(lEntry.Value, lEntry.Key);
  }
  int32_t Count() const { return itemsOnGrid.Count(); }

 private:
  SerializableDictionary<int32_t, T*> itemsOnGrid;  // cell key -> item
};
