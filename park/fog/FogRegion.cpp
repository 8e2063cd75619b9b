/*
 * Decides whether a rectangle of fog is still closed, and gathers the renderers standing in it so
 * that they can be tinted as a group. Init turns the fog corners into world points, and those into
 * map cells and chunks; only the chunks between the corners are searched, and an object's own cell
 * then decides whether it belongs. Without the fog manager's grid or a current map, Init logs an
 * error and collects nothing.
 */
#include "park/fog/FogRegion.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "park/fog/FogManager.h"
#include "park/map/GridLayout.h"
#include "park/map/OverworldMap.h"
#include "story/StoryManager.h"

namespace {
template <typename T>
void AddOnce(std::vector<Handle<T>>& aList, T* aItem) {
  // The search keeps a renderer from being listed twice when the area is collected again.
  for (const Handle<T>& h : aList)
    if (h.Get() == aItem) return;
  aList.emplace_back(aItem);
}
}  // namespace

bool FogRegion::ShouldObscure() const {
  // Without a story part there is nothing to wait for. With one, a missing story manager counts as
  // not complete, so the region stays fogged rather than opening early.
  if (revealAfterStoryPartId.empty()) return false;
  StoryManager* lStory = StoryManager::Instance();
  return !lStory || !lStory->IsStoryPartComplete(revealAfterStoryPartId);
}

void FogRegion::Init() {
  FogManager* lManager = FogManager::Instance();
  GridLayout* lFogGrid = lManager ? lManager->FogGrid() : nullptr;
  if (!lFogGrid) {
    Log::ErrorF("Failed to init FogRegion {0}. No fogGrid.", GetGameObject().GetName());
    return;
  }
  OverworldMap* lMap = OverworldMap::Current();
  if (!lMap) {
    Log::ErrorF("Failed to init FogRegion {0}. No current map.", GetGameObject().GetName());
    return;
  }
  // World positions are the common ground here: the fog, map and chunk grids each number their
  // cells in their own way.
  const Vector3 lMinWorld = lFogGrid->CellToWorld(fogMinCoords);
  const Vector3 lMaxWorld = lFogGrid->CellToWorld(fogMaxCoords);
  const Vector3Int lLowest = lMap->GlobalGrid().WorldToCell(lMinWorld);
  const Vector3Int lHighest = lMap->GlobalGrid().WorldToCell(lMaxWorld);
  GridLayout* lChunkGrid = lMap->ChunkGrid();
  if (!lChunkGrid) return;
  const Vector3Int lLowChunk = lChunkGrid->WorldToCell(lMinWorld);
  const Vector3Int lHighChunk = lChunkGrid->WorldToCell(lMaxWorld);
  // Unlike the cell range, the chunk range includes its upper end, because the upper corner can
  // lie inside a chunk that still holds part of the area. Objects beyond the area are dropped by
  // the cell test.
  for (int x = lLowChunk.x; x <= lHighChunk.x; ++x)
    for (int y = lLowChunk.y; y <= lHighChunk.y; ++y)
      if (OverworldChunk* lChunk = lMap->GetChunk({x, y, 0})) AddComponentsForChunk(*lChunk, lLowest, lHighest);
}

bool FogRegion::IsObjectInGlobalArea(const GameObject& aObject, const Vector3Int& aLowest, const Vector3Int& aHighest) {
  OverworldMap* lMap = OverworldMap::Current();
  if (!lMap) return false;
  const Vector3Int lCell = lMap->GlobalGrid().WorldToCell(aObject.GetTransform().Position());
  // With lowest (4, 4) and highest (8, 8), cell (7, 4) is inside and cell (8, 4) is not.
  return aLowest.x <= lCell.x && lCell.x < aHighest.x && aLowest.y <= lCell.y && lCell.y < aHighest.y;
}

void FogRegion::AddComponentsForChunk(OverworldChunk& aChunk, const Vector3Int& aLowest, const Vector3Int& aHighest) {
  // Inactive renderers are collected too, so an object that is switched on later already carries
  // the region's tint.
  for (SpriteRenderer* lRenderer : aChunk.GetGameObject().GetComponentsInChildren<SpriteRenderer>(true))
    if (IsObjectInGlobalArea(lRenderer->GetGameObject(), aLowest, aHighest)) AddOnce(spriteRenderers, lRenderer);
  for (MeshRenderer* lRenderer : aChunk.GetGameObject().GetComponentsInChildren<MeshRenderer>(true))
    if (IsObjectInGlobalArea(lRenderer->GetGameObject(), aLowest, aHighest)) AddOnce(meshRenderers, lRenderer);
}

void FogRegion::ApplyObjectColor(const Color& aColor) {
  for (const Handle<SpriteRenderer>& lHandle : spriteRenderers)
    if (SpriteRenderer* lRenderer = lHandle.Get()) lRenderer->SetColor(aColor);
  for (const Handle<MeshRenderer>& lHandle : meshRenderers)
    if (MeshRenderer* lRenderer = lHandle.Get())
      for (Material& lMaterial : lRenderer->Materials()) lMaterial.SetColor(aColor);
}
