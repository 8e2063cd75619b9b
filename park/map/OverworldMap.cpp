/*
 * Keeps track of the current park map and converts between map cells, world points and chunk
 * coordinates. Two grids are in play: the global grid, created on demand with 1 x 1 cells, serves
 * park positions, while the grid on the map's own object places the chunks. Chunks reach that
 * second grid by finding their map on themselves or among their ancestors. Look-ups are cached in
 * handles, and a handle that comes back empty leads to a new search.
 */
#include "park/map/OverworldMap.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "park/map/GridLayout.h"

Handle<OverworldMap>& OverworldMap::Stored() {
  static Handle<OverworldMap> sCurrent;
  return sCurrent;
}

OverworldMap* OverworldMap::Current() {
  if (OverworldMap* lMap = Stored().Get()) return lMap;
  for (OverworldMap* lMap : GameObject::FindObjectsOfType<OverworldMap>()) {
    if (!lMap->IsActiveAndEnabled()) continue;
    Stored() = Handle<OverworldMap>(lMap);
    return lMap;
  }
  return nullptr;
}

void OverworldMap::SetCurrent(OverworldMap* aMap) { Stored() = Handle<OverworldMap>(aMap); }

void OverworldMap::Awake() {
  // Taken from the map's pose at wake-up; moving or turning the map later does not update it.
  xzWorldPlane = Plane(GetTransform().Up(), GetTransform().Position());
  SetCurrent(this);
}

GridLayout& OverworldMap::GlobalGrid() {
  if (GridLayout* lGrid = globalGrid.Get()) return *lGrid;
  GameObject& lObject = GameObject::Create("_GlobalGrid");
  GridLayout& lGrid = lObject.AddComponent<GridLayout>();
  lObject.GetTransform().SetParent(&GetTransform(), true);
  lObject.GetTransform().SetLocalRotation(Quaternion(1, 0, 0, 0));
  lObject.GetTransform().SetLocalScale({1, 1, 1});
  // The zero size makes every world-to-cell result 0 on cell z, and XZY lays the cells on the
  // ground: cell (3, 4, 0) is grid-local (3, 0, 4).
  lGrid.cellSize = {1, 1, 0};
  lGrid.cellSwizzle = GridLayout::CellSwizzle::XZY;
  globalGrid = Handle<GridLayout>(&lGrid);
  return lGrid;
}

GridLayout* OverworldMap::ChunkGrid() {
  if (!cachedChunkGrid.Get()) cachedChunkGrid = Handle<GridLayout>(GetComponent<GridLayout>());
  return cachedChunkGrid.Get();
}

const std::vector<Handle<OverworldChunk>>& OverworldMap::AllChunks() {
  if (!chunksGathered) {
    // Set before the search, so a map without chunks is not searched again; chunks added later do
    // not join the list.
    chunksGathered = true;
    for (OverworldChunk* lChunk : GetGameObject().GetComponentsInChildren<OverworldChunk>(true))
      allChunks.emplace_back(lChunk);
  }
  return allChunks;
}

OverworldChunk* OverworldMap::GetChunk(const Vector3Int& aCoords) {
  for (OverworldChunk* lChunk : GetGameObject().GetComponentsInChildren<OverworldChunk>(false))
    if (lChunk->ChunkCoords() == aCoords) return lChunk;
  return nullptr;
}

void OverworldMap::PlaceOnMap(Transform& aToPlace) {
  aToPlace.SetParent(&GetTransform(), true);
  aToPlace.SetLocalRotation(Quaternion(1, 0, 0, 0));
  aToPlace.SetLocalScale({1, 1, 1});
}

Vector3 OverworldMap::CellToWorld(const Vector3Int& aCell) { return GlobalGrid().CellToWorld(aCell); }

Vector2Int OverworldMap::WorldToCell(const Vector3& aWorld) {
  const Vector3Int lCell = GlobalGrid().WorldToCell(aWorld);
  return {lCell.x, lCell.y};
}

OverworldMap* OverworldChunk::Map() {
  if (OverworldMap* lMap = cachedMap.Get()) return lMap;
  for (Transform* lAt = &GetTransform(); lAt; lAt = lAt->GetParent())
    if (OverworldMap* lMap = lAt->GetGameObject().GetComponent<OverworldMap>()) {
      cachedMap = Handle<OverworldMap>(lMap);
      return lMap;
    }
  return nullptr;
}

Vector3Int OverworldChunk::ChunkCoords() {
  OverworldMap* lMap = Map();
  GridLayout* lGrid = lMap ? lMap->ChunkGrid() : nullptr;
  return lGrid ? lGrid->WorldToCell(GetTransform().Position()) : Vector3Int{0, 0, 0};
}

void OverworldChunk::SetChunkCoords(const Vector3Int& aCoords) {
  OverworldMap* lMap = Map();
  GridLayout* lGrid = lMap ? lMap->ChunkGrid() : nullptr;
  if (!lGrid) return;
  // The chunk grid lies on the map's own object: its local frame is the map's.
  const Vector3 lWorld = lGrid->CellToWorld(aCoords);
  Transform* lParent = GetTransform().GetParent();
  // The local position is relative to the parent, so the world corner is first taken into the
  // parent's frame.
  GetTransform().SetLocalPosition(lParent ? lParent->InverseTransformPoint(lWorld) : lWorld);
}
